// The windows as a screen reader sees them: every window's accessible tree against a table, and
// presses through the action interface doing what clicks do.
#include <gtest/gtest.h>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "accessible_view.h"
#include "game_driver.h"
#include "game_state.h"
#include "levels.h"
#include "modal_answers.h"
#include "moves.h"
#include "new_game.h"
#include "picture_sizes.h"
#include "program_windows.h"
#include "qt_text.h"
#include "recording_pacer.h"
#include "shuffle_seed.h"
#include "tile_description.h"
#include "user_input.h"

namespace {

using Role = QAccessible::Role;
// The language screen readers are told the windows' texts are in, whatever the user's own: a
// reader that speaks each language in its own voice then reads them in a Russian one.
const QString kRussian = QStringLiteral("ru");
constexpr Role kButton = QAccessible::Button;
constexpr Role kText = QAccessible::StaticText;

// A button a screen reader can press, showing and available unless the row says otherwise.
Seen Button(const QString& name, bool showing, bool available = true, bool selected = false) {
    // The values are positional: role, name, showing, available, checked, selected, pressable. A
    // button is never checked and can always be pressed, even while it is unavailable.
    return {kButton, name, showing, available, false, selected, true};
}
// Plain text is expected to be showing and available in each use here, and offers no press action.
Seen Text(const QString& name) {
    return {kText, name, true, true, false, false, false};
}
// A level: one of five radio buttons, checked while it is the chosen one.
Seen Level(const QString& name, bool showing, bool chosen) {
    // The chosen level is reported as checked, not as selected, as is usual for a radio button.
    return {QAccessible::RadioButton, name, showing, true, chosen, false, true};
}
Seen Switch(bool checked, bool showing) {
    return {QAccessible::CheckBox, "АНИМАЦИЯ", showing, true, checked, false, true};
}

// Shows the menu with a recording pacer in place of the real one, so that tests can count the
// repaints of a slide.
class MenuAccessibility : public ProgramWindows {
protected:
    void SetUp() override {
        ProgramWindows::SetUp();
        Form2->Show();
    }

    // The menu's tree in creation order; the background and the level marker are left out.
    static std::vector<Seen> MenuTree(bool listOpen, bool levelChosen, int selected = -1) {
        // Items of the page not in view stay in the tree and are only marked as not showing, so
        // both pages list the same children in the same order. The heading and Label5 belong to
        // both.
        const bool main = !listOpen;
        // Two items share the name ИГРАТЬ: the first, on the level page, starts the game and is
        // available only once a level is chosen; the second, on the main page, opens that level
        // page.
        std::vector<Seen> tree{
            Text("МЕНЮ"),
            Button("ВЫХОД", main),
            Text(Form2->Label5->Caption()),
            Button("ИГРАТЬ", listOpen, levelChosen),
            Button("НАЗАД", listOpen),
            Button("ИГРАТЬ", main),
            Button("ОБ АВТОРЕ", main),
        };
        // With the default of -1 no index matches, so no level is checked.
        for (int level = 0; level < int(kLevels.size()); ++level) {
            tree.push_back(Level(ToQString(kLevels[level].Caption), listOpen, level == selected));
        }
        // The switch's state is read from the menu itself, so the tree agrees with whatever the
        // flag is; the test of the switch checks the flag and the check mark separately.
        tree.push_back(Switch(Form2->MenuAnimation, main));
        return tree;
    }

    // Only showing children are searched, so ИГРАТЬ finds the item of whichever page is in view.
    static QAccessibleInterface* Item(const QString& name, Role role = kButton) {
        return ShowingChild(*Form2, role, name);
    }

    // Declared before the scope that installs it: members are destroyed in reverse order, so the
    // pacer outlives its use.
    RecordingPacer pacer;
    tk::ScopedPacer scopedPacer{pacer};
};

TEST_F(MenuAccessibility, TheMenuIsAWindowOfNamedItemsWhereTheLevelListWaitsOutside) {
    QAccessibleInterface& menu = AccessibleOf(*Form2);
    EXPECT_EQ(menu.role(), QAccessible::Window);
    EXPECT_EQ(menu.text(QAccessible::Name), "Добро пожаловать!");
    EXPECT_EQ(ChildrenSeen(*Form2), MenuTree(false, false));
    // A screen reader walks the tree in both directions, so each child must know its parent and
    // the parent must give back the index it was reached by.
    for (int i = 0; i < menu.childCount(); ++i) {
        EXPECT_EQ(menu.indexOfChild(menu.child(i)), i);
        EXPECT_EQ(menu.child(i)->parent(), &menu);
    }
}

TEST_F(MenuAccessibility, PressesSlideTheListInChooseALevelAndStartTheGame) {
    // The press is not waited for by the call itself, so the event loop has to run until Label12,
    // an item of the level page, is on screen.
    Press(*Item("ИГРАТЬ"));
    ASSERT_TRUE(ProcessEventsUntil([] { return Form2->Label12->isVisible(); }));
    // That makes 108 repaints, counted since the fixture was made. A list that jumped into place
    // would record fewer, and a repaint while the menu was first shown would make the total too
    // high.
    EXPECT_EQ(pacer.Count(RecordingPacer::Step::Repaint), 12 * (4 + 5))
        << "the press slides the items step by step, as a click does";
    EXPECT_EQ(ChildrenSeen(*Form2), MenuTree(true, false));

    Press(*Item(ToQString(kLevels[1].Caption), QAccessible::RadioButton));
    ASSERT_TRUE(ProcessEventsUntil([] { return Form2->LevelChosen; }));
    EXPECT_EQ(Form2->ShuffleCount, kLevels[1].ShuffleCount);
    // Choosing a level changes two rows: level 1 becomes checked and the start item becomes
    // available.
    EXPECT_EQ(ChildrenSeen(*Form2), MenuTree(true, true, 1));
    // The focus goes on to the start item, which names the level it starts.
    ASSERT_EQ(Form2->FocusedControl(), Form2->Label11);
    EXPECT_EQ(AccessibleOf(*Form2->Label11).text(QAccessible::Description),
              "уровень " + ToQString(kLevels[1].Caption));

    // The seed is set before the press that starts the game and stays in force until the test
    // ends.
    const ScopedShuffleSeed replay(kReplaySeed);
    // The level page is in view now, so this finds its start item and not the one that opened the
    // page.
    Press(*Item("ИГРАТЬ"));
    ASSERT_TRUE(ProcessEventsUntil([] { return Form1->Visible(); }));
    EXPECT_FALSE(Form2->Visible());
    EXPECT_TRUE(Session.GameRunning);
}

TEST_F(MenuAccessibility, TheGreyStartItemIsUnavailableAndItsPressDoesNothing) {
    Press(*Item("ИГРАТЬ"));
    ASSERT_TRUE(ProcessEventsUntil([] { return Form2->Label12->isVisible(); }));
    // The same name now finds the level page's start item, still unavailable because no level has
    // been chosen.
    Press(*Item("ИГРАТЬ"));
    // Presses run in order, so once the list has gone again the grey item's press has run.
    Press(*Item("НАЗАД"));
    ASSERT_TRUE(ProcessEventsUntil([] { return !Form2->Label12->isVisible(); }));
    EXPECT_FALSE(Form1->Visible());
    EXPECT_TRUE(Form2->Visible());
    EXPECT_EQ(ChildrenSeen(*Form2), MenuTree(false, false));
}

TEST_F(MenuAccessibility, TheAnimationSwitchIsACheckBoxCheckedWhileAnimationIsOn) {
    // The item is looked up again for each check, so the state is read after the change and not
    // from an earlier answer.
    ASSERT_TRUE(SeenAs(*Item("АНИМАЦИЯ", QAccessible::CheckBox)).checked);
    Press(*Item("АНИМАЦИЯ", QAccessible::CheckBox));
    ASSERT_TRUE(ProcessEventsUntil([] { return !Form2->MenuAnimation; }));
    EXPECT_FALSE(SeenAs(*Item("АНИМАЦИЯ", QAccessible::CheckBox)).checked);
    // The second change comes from outside the action interface, and the check mark must follow it
    // as well.
    ToggleAnimation();
    EXPECT_TRUE(SeenAs(*Item("АНИМАЦИЯ", QAccessible::CheckBox)).checked);
}

TEST_F(MenuAccessibility, AboutIsADialogWhileItIsShownModally) {
    // The role depends on how the window is shown: a plain window before and after, a dialog only
    // during the modal showing.
    EXPECT_EQ(AccessibleOf(*Form5).role(), QAccessible::Window);
    bool inspected = false;
    AnswerNextModalBox(Answer::CloseBox, [&](QWidget& box) {
        // Set before the assertions: a failed ASSERT leaves only this lambda, and the test outside
        // still waits for the flag.
        inspected = true;
        ASSERT_EQ(&box, Form5);
        QAccessibleInterface& about = AccessibleOf(*Form5);
        EXPECT_EQ(about.role(), QAccessible::Dialog);
        EXPECT_EQ(about.text(QAccessible::Name), "Об Авторе...");
        const std::vector<Seen> children = ChildrenSeen(*Form5);
        // The window has a picture and four labels, but the first two labels are read as one text,
        // which leaves four children. The assertion also guards the indexing below, where child 1
        // is the joined text and child 3 is Label4.
        ASSERT_EQ(children.size(), 4u);
        EXPECT_EQ(children[0].role, QAccessible::Graphic);
        // The developer's name is read with the line that introduces it, as one text of more
        // than two words: Orca leaves out a dialog's shorter texts.
        EXPECT_EQ(children[1], Text("Разработчик программы: " + Form5->Label2->Caption()));
        EXPECT_EQ(TextOf(*about.child(1)), children[1].name);
        EXPECT_EQ(TextOf(*about.child(3)), Form5->Label4->Caption());
        EXPECT_EQ(LanguageOf(*about.child(1)), kRussian);
        EXPECT_EQ(LanguageOf(*about.child(3)), kRussian);
    });
    Press(*Item("ОБ АВТОРЕ"));
    // The modal showing runs inside this wait, so the window is closed again when the role is read
    // below.
    ASSERT_TRUE(ProcessEventsUntil([&] { return inspected; }));
    EXPECT_EQ(AccessibleOf(*Form5).role(), QAccessible::Window);
}

class GameAccessibility : public MenuAccessibility {
protected:
    void SetUp() override {
        MenuAccessibility::SetUp();
        // The game is started through the menu, at the first level. If the window does not appear,
        // the fatal failure in the set-up keeps the test's body from running.
        StartGameFromMenu(0);
        ASSERT_TRUE(Form1->Visible());
    }

    // The tiles and the empty cell as the board holds them, row by row.
    static std::vector<Seen> BoardTree() {
        std::vector<Seen> tree;
        for (int32_t row = 1; row <= kBoardSide; ++row) {
            for (int32_t col = 1; col <= kBoardSide; ++col) {
                // Rows and columns count from 1, and a CellPos takes the column first. Swapping
                // the two would list the board column by column.
                const int32_t tile = CellAt(GameBoard, CellPos{col, row});
                // The empty cell is text and so cannot be pressed; its name tells where it stands.
                // A tile is a button named by its number.
                tree.push_back(tile == kEmptyCell ? Text(EmptyCellName(GameBoard))
                                                  : Button(QString::number(tile), true));
            }
        }
        // The status bar comes after the cells and has no name of its own; its panels carry the
        // texts.
        tree.push_back({QAccessible::StatusBar, {}, true, true, false, false, false});
        return tree;
    }

    static void ExpectDescriptionsFollowTheBoard() {
        QAccessibleInterface& game = AccessibleOf(*Form1);
        // There is one cell more than there are tiles, hence the inclusive bound; the status bar
        // follows at the next index and is not reached.
        for (int i = 0; i <= kTileCount; ++i) {
            if (game.child(i)->object() == Form1->EmptyCell) {
                continue;
            }
            // The name is the tile's number, so the child tells which description to expect. The
            // wording itself is checked against fixed texts in the TileDescription test.
            const int32_t tile = game.child(i)->text(QAccessible::Name).toInt();
            EXPECT_EQ(game.child(i)->text(QAccessible::Description),
                      TileDescription(GameBoard, tile));
        }
    }

    static QAccessibleInterface& Panel(int index) {
        return *AccessibleOf(*Form1->StatusBar1).child(index);
    }

    // Gives the lowest-numbered tile that can move. The loop needs no bound, as even an empty cell
    // in a corner has two neighbours.
    static int32_t TileBesideEmpty() {
        int32_t tile = 1;
        while (!BesideEmptyCell(GameBoard, tile)) {
            ++tile;
        }
        return tile;
    }
};

TEST_F(GameAccessibility, TilesAreButtonsInReadingOrderFollowedByTheStatusBar) {
    QAccessibleInterface& game = AccessibleOf(*Form1);
    EXPECT_EQ(game.role(), QAccessible::Window);
    EXPECT_EQ(game.text(QAccessible::Name), Form1->Caption());
    EXPECT_EQ(ChildrenSeen(*Form1), BoardTree());
    ExpectDescriptionsFollowTheBoard();

    QAccessibleInterface& bar = AccessibleOf(*Form1->StatusBar1);
    EXPECT_EQ(EmptyCellName(GameBoard), QStringLiteral("пустая клетка, ряд %1, столбец %2")
                                            .arg(GameBoard.EmptyPos.Row)
                                            .arg(GameBoard.EmptyPos.Col));
    EXPECT_EQ(Form1->FocusedControl(), Form1->EmptyCell) << "the game starts on the empty cell";
    EXPECT_EQ(LanguageOf(*QAccessible::queryAccessibleInterface(Form1->EmptyCell)), kRussian);
    // A fatal check, since the loop below dereferences the three children.
    ASSERT_EQ(bar.childCount(), 3);
    // The panel constants serve both as child indexes and as panel numbers, so the accessible
    // order must match the bar's own.
    for (int panel : {TForm1::BannerPanel, TForm1::ClockPanel, TForm1::MovesPanel}) {
        EXPECT_EQ(bar.child(panel)->role(), kText);
        EXPECT_EQ(bar.indexOfChild(bar.child(panel)), panel);
        EXPECT_EQ(bar.child(panel)->parent(), &bar);
        EXPECT_EQ(TextOf(*bar.child(panel)), Form1->StatusBar1->PanelText(panel));
    }
    EXPECT_EQ(TextOf(Panel(TForm1::MovesPanel)), "Ходов: 0");
    EXPECT_EQ(LanguageOf(Panel(TForm1::MovesPanel)), kRussian);
}

TEST_F(GameAccessibility, PressingATileMovesItOnceAndAnnouncesOnlyTheMoves) {
    // The recorder must exist before the press to catch what the move sends.
    const AccessibilityEvents events;
    const int32_t tile = TileBesideEmpty();
    // Tiles are numbered from 1 and the label array from 0.
    const QPoint before = Form1->label[tile - 1]->pos();
    // The slide of the menu has already been recorded by the fixture's pacer, so only the
    // difference belongs to this move.
    const int repaintsBefore = pacer.Count(RecordingPacer::Step::Repaint);
    Press(*ShowingChild(*Form1, kButton, QString::number(tile)));
    ASSERT_TRUE(ProcessEventsUntil([] { return Session.MoveCount == 1; }));
    // One cell in any direction gives a length of TileSize; a tile moved twice or not at all would
    // give another value.
    EXPECT_EQ((Form1->label[tile - 1]->pos() - before).manhattanLength(), TileSize);
    EXPECT_EQ(pacer.Count(RecordingPacer::Step::Repaint) - repaintsBefore, 9)
        << "the press slides the tile as a click does";
    EXPECT_EQ(TextOf(Panel(TForm1::MovesPanel)), "Ходов: 1");
    EXPECT_TRUE(events.Sent(QAccessible::NameChanged, "Ходов: 1"));
    EXPECT_TRUE(events.Sent(QAccessible::TextUpdated, "Ходов: 1"));
    EXPECT_EQ(ChildrenSeen(*Form1), BoardTree());
    ExpectDescriptionsFollowTheBoard();

    // The handlers are called directly, so the test need not wait for real time to pass. The
    // clock's text changes to one second, yet no event may mention it: a reader speaking at each
    // tick would talk over the player.
    Form1->Timer1.OnTimer();
    Form1->Timer2.OnTimer();
    EXPECT_EQ(TextOf(Panel(TForm1::ClockPanel)), "Время: 00:00:01");
    EXPECT_FALSE(events.AnySentAbout(Form1->StatusBar1->PanelText(TForm1::ClockPanel)));
    EXPECT_FALSE(events.AnySentAbout(Form1->StatusBar1->PanelText(TForm1::BannerPanel)));
}

TEST_F(GameAccessibility, PressingATileThatCannotMoveChangesNothing) {
    // Finds the lowest-numbered tile that is not next to the empty cell.
    int32_t tile = 1;
    while (BesideEmptyCell(GameBoard, tile)) {
        ++tile;
    }
    Press(*ShowingChild(*Form1, kButton, QString::number(tile)));
    // Presses run in order: once the next one has moved a tile, the first has run too.
    Press(*ShowingChild(*Form1, kButton, QString::number(TileBesideEmpty())));
    ASSERT_TRUE(ProcessEventsUntil([] { return Session.MoveCount > 0; }));
    EXPECT_EQ(Session.MoveCount, 1);
}

// A showing, pressable button of that name anywhere under the object.
QAccessibleInterface* FindPressable(QAccessibleInterface& object, const QString& name) {
    // The search goes depth first, because a message box keeps its buttons inside a button box and
    // not as its direct children. The result is null when nothing matches.
    for (int i = 0; i < object.childCount(); ++i) {
        QAccessibleInterface* child = object.child(i);
        const Seen seen = SeenAs(*child);
        if (seen.role == kButton && seen.name == name && seen.showing && seen.pressable) {
            return child;
        }
        if (QAccessibleInterface* found = FindPressable(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

TEST_F(GameAccessibility, TheLeavingQuestionIsQtsOwnAccessibleBox) {
    bool inspected = false;
    // Close() below does not return until the question is answered, so a timer has to answer it
    // from inside the box's own event loop. The timer lives on the heap and deletes itself once it
    // has found the box.
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [&, poll] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The box may not be up yet at a tick; the next one, 5 ms later, looks again.
        if (!box || !box->isVisible()) {
            return;
        }
        // Stopped first, so that the box is inspected and answered once only.
        poll->stop();
        poll->deleteLater();
        inspected = true;
        QAccessibleInterface& question = AccessibleOf(*box);
        EXPECT_FALSE(question.state().invisible);
        QAccessibleInterface* no = FindPressable(question, "No");
        if (!no) {
            ADD_FAILURE() << "no pressable No button";
            // Without a button to press, the box is dismissed here; otherwise Close() would wait
            // for ever and the test would hang instead of failing.
            box->reject();
            return;
        }
        Press(*no);
    });
    poll->start();
    // Returns after the poll has answered the question, so both results can be checked straight
    // away.
    Form1->Close();
    EXPECT_TRUE(inspected);
    EXPECT_TRUE(Form1->Visible()) << "the No button's press kept the game";
}

TEST(TileDescription, SaysWhereATileStandsAndWhetherItCanMove) {
    Board board;
    // A session of the test's own, so that resetting the board leaves the program's Session alone.
    GameSession quiet;
    ResetToSolved(board, quiet);
    // On the solved board the empty cell is at row 4, column 4. Moving 15 there leaves row 4,
    // column 3 empty, so 15 is the one tile out of place.
    ASSERT_NE(TryMoveTile(board, 15), MoveDir::None);
    // Tiles 15, 11 and 14 stand to the right of, above and to the left of the empty cell and can
    // move. Tiles 10 and 12 touch it only diagonally, and 1 is far away, so these cannot.
    const std::vector<std::pair<int32_t, QString>> table{
        {15, "ряд 4, столбец 4, не на своём месте, можно сдвинуть"},
        {11, "ряд 3, столбец 3, на своём месте, можно сдвинуть"},
        {14, "ряд 4, столбец 2, на своём месте, можно сдвинуть"},
        {10, "ряд 3, столбец 2, на своём месте, сдвинуть нельзя"},
        {12, "ряд 3, столбец 4, на своём месте, сдвинуть нельзя"},
        {1, "ряд 1, столбец 1, на своём месте, сдвинуть нельзя"},
    };
    for (const auto& [tile, description] : table) {
        EXPECT_EQ(TileDescription(board, tile).toStdString(), description.toStdString()) << tile;
    }
}

class ResultAccessibility : public ProgramWindows {};

TEST_F(ResultAccessibility, TheMovesAndTimeAreReadableAndMenuLeadsBack) {
    // The panels are filled before the window is shown, as the window takes its figures from them:
    // "Ходов: 42" must appear there as plain "42", without the status bar's wording.
    Form1->StatusBar1->SetPanelText(TForm1::MovesPanel, "Ходов: 42");
    Form1->StatusBar1->SetPanelText(TForm1::ClockPanel, "Время: 00:01:05");
    Form4->Show();
    QAccessibleInterface& result = AccessibleOf(*Form4);
    EXPECT_EQ(result.role(), QAccessible::Window);
    EXPECT_EQ(result.text(QAccessible::Name), "Победа!");
    // Both captions come before both figures, so the figures are children 3 and 4 and the button
    // is child 5.
    const std::vector<Seen> tree{Text("РЕЗУЛЬТАТ"), Text("Число ходов:"), Text("Время игры:"),
                                 Text("42"),        Text("00:01:05"),     Button("МЕНЮ", true)};
    EXPECT_EQ(ChildrenSeen(*Form4), tree);
    EXPECT_EQ(TextOf(*result.child(3)), "42");
    EXPECT_EQ(TextOf(*result.child(4)), "00:01:05");
    // The screen reader comes to the window by МЕНЮ, which carries the result with it.
    EXPECT_EQ(result.child(5)->text(QAccessible::Description),
              "Число ходов: 42, Время игры: 00:01:05");

    Press(*ShowingChild(*Form4, kButton, "МЕНЮ"));
    ASSERT_TRUE(ProcessEventsUntil([] { return Form2->Visible(); }));
    EXPECT_FALSE(Form4->Visible());
}

class ProgressAccessibility : public ProgramWindows {};

TEST_F(ProgressAccessibility, TheWindowIsANotificationWhoseBarExposesItsPercentage) {
    Form3->Show();
    // A screen reader reads a notification out as it appears, by its name.
    EXPECT_EQ(AccessibleOf(*Form3).role(), QAccessible::Notification);
    EXPECT_EQ(AccessibleOf(*Form3).text(QAccessible::Name), "Создание игрового поля. Подождите...");
    Form3->ProgressBar1->SetPosition(42);
    QAccessibleInterface& bar = AccessibleOf(*Form3->ProgressBar1);
    EXPECT_EQ(bar.role(), QAccessible::ProgressBar);
    // A fatal check, because the interface is dereferenced in the lines that follow.
    ASSERT_NE(bar.valueInterface(), nullptr);
    EXPECT_EQ(bar.valueInterface()->currentValue().toInt(), 42);
    EXPECT_EQ(bar.valueInterface()->minimumValue().toInt(), 0);
    EXPECT_EQ(bar.valueInterface()->maximumValue().toInt(), 100);
    EXPECT_EQ(AccessibleOf(*Form3->Label1).text(QAccessible::Name),
              "Создание игрового поля. Подождите...");
    EXPECT_FALSE(AccessibleOf(*Form3->ProgressBar1).state().invisible);
    Form3->Close();
    // The bar itself was never hidden; its state has to follow the window that holds it.
    EXPECT_TRUE(AccessibleOf(*Form3->ProgressBar1).state().invisible);
}

}  // namespace
