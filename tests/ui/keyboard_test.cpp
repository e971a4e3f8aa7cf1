// The windows played with the keyboard alone: the focus going through the menu's items and the
// tiles, Enter and Space doing what clicks do, the arrows sliding tiles, Escape leaving, keys
// typed during a slide, the focus shown only to a player who uses the keyboard, and every move of
// the focus told to a screen reader.
#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QKeySequence>
#include <QMessageBox>
#include <map>
#include <string>

#include "Unit1.h"
#include "Unit2.h"
#include "Unit4.h"
#include "Unit5.h"
#include "accessible_view.h"
#include "colours.h"
#include "game_driver.h"
#include "game_state.h"
#include "levels.h"
#include "modal_answers.h"
#include "picture_difference.h"
#include "picture_sizes.h"
#include "program.h"
#include "program_windows.h"
#include "recording_pacer.h"
#include "shuffle_seed.h"
#include "tile_description.h"
#include "user_input.h"

namespace {

using Step = RecordingPacer::Step;

// The colour a window shows at a point of its client area, whatever the screen's pixel ratio.
QColor ColourAt(QWidget& window, QPoint point) {
    const QImage image = window.grab().toImage();
    return image.pixelColor(point * image.devicePixelRatio());
}

bool LooksLike(const QColor& seen, const QColor& expected) {
    return ChannelDifference(seen.rgb(), expected.rgb()) <= kAlikeTolerance;
}

std::string NameOf(const tk::Control* control) {
    return control ? control->objectName().toStdString() : "nothing";
}

bool ActiveAndFocusedOn(tk::Form& window, const tk::Control* control) {
    return window.isActiveWindow() && window.FocusedControl() == control;
}

bool FocusedToAScreenReader(tk::Control& control) {
    return AccessibleOf(control).state().focused;
}

class KeyboardTest : public ProgramWindows {
protected:
    void SetUp() override {
        ProgramWindows::SetUp();
        Form2->Show();
        ASSERT_TRUE(ProcessEventsUntil([] { return Form2->isActiveWindow(); }));
    }

    RecordingPacer pacer;
    tk::ScopedPacer scopedPacer{pacer};
};

using MenuKeys = KeyboardTest;

struct FocusStep {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    tk::Label* focused;  // where the focus is after the key
};

void ExpectFocusSteps(const std::vector<FocusStep>& steps) {
    AccessibilityEvents events;
    for (const FocusStep& step : steps) {
        const tk::Control* before = Form2->FocusedControl();
        SCOPED_TRACE(testing::Message() << "key " << QKeySequence(step.key).toString().toStdString()
                                        << (step.modifiers != Qt::NoModifier ? " with Shift" : "")
                                        << " from " << NameOf(before));
        events.Clear();
        PressKey(*Form2, step.key, step.modifiers);
        EXPECT_EQ(Form2->FocusedControl(), step.focused) << NameOf(Form2->FocusedControl());
        EXPECT_EQ(events.NamesSent(QAccessible::Focus),
                  std::vector<QString>{step.focused->Caption()})
            << "a screen reader hears of every move of the focus, and of nothing else";
        EXPECT_TRUE(FocusedToAScreenReader(*step.focused));
    }
}

// Down and Tab go down the items as they stand on screen, Up and Shift+Tab back up, each round
// the end; the grey start item is passed over until a level is chosen.
TEST_F(MenuKeys, FocusGoesThroughTheItemsOnScreenInScreenOrderRoundAndRound) {
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    EXPECT_EQ(Form2->FocusedControl(), Form2->Label2)
        << "the menu takes the focus on its first item";
    ExpectFocusSteps({{Qt::Key_Down, {}, Form2->Label13},
                      {Qt::Key_Down, {}, Form2->Label3},
                      {Qt::Key_Tab, {}, Form2->Label4},
                      {Qt::Key_Tab, {}, Form2->Label2},
                      {Qt::Key_Up, {}, Form2->Label4},
                      {Qt::Key_Tab, shift, Form2->Label3},
                      {Qt::Key_Up, {}, Form2->Label13},
                      {Qt::Key_Tab, shift, Form2->Label2}});

    PressKey(*Form2, Qt::Key_Return);
    EXPECT_EQ(Form2->FocusedControl(), Form2->Label6) << "the list that slid in has the focus";
    ExpectFocusSteps({{Qt::Key_Down, {}, Form2->Label7},
                      {Qt::Key_Tab, {}, Form2->Label8},
                      {Qt::Key_Down, {}, Form2->Label9},
                      {Qt::Key_Down, {}, Form2->Label10},
                      {Qt::Key_Tab, {}, Form2->Label12},
                      {Qt::Key_Down, {}, Form2->Label6},
                      {Qt::Key_Up, {}, Form2->Label12},
                      {Qt::Key_Tab, shift, Form2->Label10}});

    PressKey(*Form2, Qt::Key_Space);
    ASSERT_TRUE(Form2->LevelChosen);
    EXPECT_EQ(Form2->FocusedControl(), Form2->Label11) << "the choice leads on to the start item";
    ExpectFocusSteps({{Qt::Key_Tab, {}, Form2->Label12},
                      {Qt::Key_Down, {}, Form2->Label6},
                      {Qt::Key_Tab, shift, Form2->Label12},
                      {Qt::Key_Up, {}, Form2->Label11}});
}

TEST_F(MenuKeys, EnterAndSpaceDoWhatAClickOnTheFocusedItemDoes) {
    PressKey(*Form2, Qt::Key_Down);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        const bool before = Form2->MenuAnimation;
        PressKey(*Form2, key);
        EXPECT_EQ(Form2->MenuAnimation, !before) << "the switch flips";
    }
    ASSERT_TRUE(Form2->MenuAnimation);

    PressKey(*Form2, Qt::Key_Up);
    pacer.steps.clear();
    PressKey(*Form2, Qt::Key_Enter);  // the keypad's Enter
    EXPECT_EQ(pacer.Count(Step::Repaint), 12 * (4 + 5)) << "the list slides in as for a click";
    EXPECT_EQ(Form2->Label6->Left(), 104);
    EXPECT_TRUE(Form2->Label12->isVisible());

    PressKey(*Form2, Qt::Key_Down);
    pacer.steps.clear();
    PressKey(*Form2, Qt::Key_Space);
    EXPECT_EQ(Form2->ShuffleCount, kLevels[1].ShuffleCount);
    EXPECT_EQ(pacer.Count(Step::Repaint), 4) << "the start item blinks as for a click";
    EXPECT_EQ(Form2->cursor->Top(), Form2->Label7->Top());

    const ScopedShuffleSeed replay(kReplaySeed);
    ASSERT_EQ(Form2->FocusedControl(), Form2->Label11) << "the choice leads on to the start item";
    PressKey(*Form2, Qt::Key_Return);
    EXPECT_TRUE(Form1->Visible());
    EXPECT_FALSE(Form2->Visible());
    EXPECT_TRUE(Session.GameRunning);
}

TEST_F(MenuKeys, EscapeLeavesTheLevelListAsBackDoesAndDoesNothingElsewhere) {
    PressKey(*Form2, Qt::Key_Escape);
    EXPECT_TRUE(pacer.steps.empty());
    EXPECT_EQ(Form2->Label2->Left(), 104);
    EXPECT_EQ(Form2->FocusedControl(), Form2->Label2);

    PressKey(*Form2, Qt::Key_Return);
    PressKey(*Form2, Qt::Key_Space);
    PressKey(*Form2, Qt::Key_Down);
    pacer.steps.clear();
    PressKey(*Form2, Qt::Key_Escape);
    EXPECT_EQ(pacer.Count(Step::Repaint), 12 * (5 + 4)) << "the lists slide as for НАЗАД";
    EXPECT_EQ(Form2->Label2->Left(), 104);
    EXPECT_EQ(Form2->Label6->Left(), 416);
    EXPECT_FALSE(Form2->Label12->isVisible());
    EXPECT_FALSE(Form2->cursor->isVisible());
    EXPECT_EQ(Form2->FocusedControl(), Form2->Label2) << "the main items have the focus again";
}

TEST_F(MenuKeys, TheFocusLightsUpLikeThePointerButOnlyOnceAKeyHasBeenPressed) {
    const QPoint bare(10, 10);  // on the picture, clear of every item
    // Lit where the window shows the item's corner; an item slid out of the window shows nothing.
    const auto lit = [](const tk::Label* item) {
        const QPoint corner = item->geometry().topLeft() + QPoint(2, 2);
        return Form2->rect().contains(corner) && LooksLike(ColourAt(*Form2, corner), tk::clPurple);
    };

    // A player who never touches the keyboard sees nothing of the focus, wherever it goes.
    HoverAt(*Form2, bare);
    EXPECT_FALSE(lit(Form2->Label2));
    ClickAt(*Form2, CentreOf(*Form2->Label2));
    ASSERT_EQ(Form2->FocusedControl(), Form2->Label6);
    HoverAt(*Form2, bare);
    EXPECT_FALSE(lit(Form2->Label6));
    ClickAt(*Form2, CentreOf(*Form2->Label12));
    HoverAt(*Form2, bare);

    PressKey(*Form2, Qt::Key_Down);
    EXPECT_TRUE(lit(Form2->Label13));
    EXPECT_FALSE(lit(Form2->Label2));
    // The pointer lights its own item and takes only its own light away when it leaves.
    HoverAt(*Form2, CentreOf(*Form2->Label3));
    EXPECT_TRUE(lit(Form2->Label3));
    EXPECT_TRUE(lit(Form2->Label13));
    HoverAt(*Form2, CentreOf(*Form2->Label13));
    HoverAt(*Form2, bare);
    EXPECT_FALSE(lit(Form2->Label3));
    EXPECT_TRUE(lit(Form2->Label13));
    EXPECT_TRUE(Form2->Label13->Transparent()) << "the focus is no highlight of the pointer's";

    // The pressed item's light goes as the list slides out, as under the pointer.
    PressKey(*Form2, Qt::Key_Up);
    std::vector<bool> litDuringSlide;
    pacer.onRepaint = [&](QWidget&) { litDuringSlide.push_back(lit(Form2->Label2)); };
    PressKey(*Form2, Qt::Key_Return);
    EXPECT_EQ(litDuringSlide, std::vector<bool>(litDuringSlide.size(), false));
    EXPECT_TRUE(lit(Form2->Label6));
}

TEST_F(MenuKeys, OnlyItemsTakeTheFocusAndOnlyTheFocusedOneSaysItHasIt) {
    for (QObject* child : Form2->children()) {
        auto* control = dynamic_cast<tk::Control*>(child);
        if (control->AccessibleRole() == QAccessible::NoRole) {
            continue;
        }
        SCOPED_TRACE(control->objectName().toStdString());
        const QAccessible::State state = AccessibleOf(*control).state();
        const bool item = control->AccessibleRole() != QAccessible::StaticText;
        EXPECT_EQ(bool(state.focusable), item);
        EXPECT_EQ(bool(state.focused), control == Form2->Label2);
    }
}

using AboutKeys = KeyboardTest;

TEST_F(AboutKeys, EscapeEnterAndSpaceCloseIt) {
    PressKey(*Form2, Qt::Key_Down);
    PressKey(*Form2, Qt::Key_Down);
    ASSERT_EQ(Form2->FocusedControl(), Form2->Label3);
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        bool aboutActive = false;
        bool closedByTheKey = false;
        OnNextModalWindow([&](QWidget& window) {
            aboutActive =
                &window == Form5 && ProcessEventsUntil([] { return Form5->isActiveWindow(); });
            PressKey(window, key);
            closedByTheKey = !window.isVisible();
            if (!closedByTheKey) {
                Form5->Close();  // so that the menu's key can return and the test go on
            }
        });
        PressKey(*Form2, Qt::Key_Return);
        EXPECT_TRUE(aboutActive) << "About takes the keys as it opens";
        EXPECT_TRUE(closedByTheKey);
        EXPECT_TRUE(ProcessEventsUntil([] { return ActiveAndFocusedOn(*Form2, Form2->Label3); }))
            << "the menu has the keys again, on the item it had";
    }
}

tk::ImageView* View(int32_t tile) {
    return Form1->label[tile - 1];
}

int32_t TileAt(CellPos cell) {
    const bool onBoard =
        cell.Col >= 1 && cell.Col <= kBoardSide && cell.Row >= 1 && cell.Row <= kBoardSide;
    return onBoard ? CellAt(GameBoard, cell) : kEmptyCell;
}

// The tiles and the empty cell, row by row.
std::vector<tk::Control*> CellsInReadingOrder() {
    std::vector<tk::Control*> order;
    for (int32_t row = 1; row <= kBoardSide; ++row) {
        for (int32_t col = 1; col <= kBoardSide; ++col) {
            const int32_t tile = TileAt({col, row});
            order.push_back(tile == kEmptyCell ? Form1->EmptyCell : View(tile));
        }
    }
    return order;
}

// The game at the second level, started by the mouse: the keyboard is the player's from here.
class GameKeys : public KeyboardTest {
protected:
    void SetUp() override {
        KeyboardTest::SetUp();
        StartGameFromMenu(1);
        ASSERT_TRUE(ProcessEventsUntil([] { return Form1->isActiveWindow(); }));
    }
};

// Where the tile an arrow moves stands, seen from the empty cell: on the side the arrow points
// away from.
struct Arrow {
    Qt::Key key;
    int dCol, dRow;
};
constexpr Arrow kLeft{Qt::Key_Left, +1, 0};
constexpr Arrow kUp{Qt::Key_Up, 0, +1};
constexpr Arrow kRight{Qt::Key_Right, -1, 0};
constexpr Arrow kDown{Qt::Key_Down, 0, -1};

// The arrow that slides the tile, which must stand beside the empty cell.
Arrow ArrowMoving(int32_t tile) {
    const CellPos at = GameBoard.TilePos[tile];
    const CellPos empty = GameBoard.EmptyPos;
    for (const Arrow& arrow : {kLeft, kUp, kRight, kDown}) {
        if (at == CellPos{empty.Col + arrow.dCol, empty.Row + arrow.dRow}) {
            return arrow;
        }
    }
    ADD_FAILURE() << "tile " << tile << " cannot move";
    return {};
}

// Four presses of one arrow take the empty cell to the far edge and then find no tile: each of
// the four arrows is pressed both where it moves a tile and where it does nothing. The player
// hears the moved tile each time, the one that held the focus already too, and the empty cell
// after an arrow that moved nothing.
TEST_F(GameKeys, ArrowsSlideTheTileOnTheirFarSideOfTheEmptyCellAndElseDoNothing) {
    AccessibilityEvents events;
    std::map<Qt::Key, std::pair<int, int>> movedAndNot;
    for (const Arrow& arrow : {kLeft, kUp, kRight, kDown, kLeft, kUp}) {
        for (int press = 0; press < kBoardSide; ++press) {
            const CellPos empty = GameBoard.EmptyPos;
            const int32_t tile = TileAt({empty.Col + arrow.dCol, empty.Row + arrow.dRow});
            SCOPED_TRACE(testing::Message()
                         << QKeySequence(arrow.key).toString().toStdString()
                         << " with the empty cell at " << empty.Col << "," << empty.Row);
            const auto tilesBefore = GameBoard.TilePos;
            const int32_t movesBefore = Session.MoveCount;
            pacer.steps.clear();
            events.Clear();
            PressKey(*Form1, arrow.key);
            ASSERT_TRUE(Form1->Visible()) << "the board was solved on the way";
            if (tile == kEmptyCell) {
                ++movedAndNot[arrow.key].second;
                EXPECT_EQ(GameBoard.TilePos, tilesBefore);
                EXPECT_EQ(Session.MoveCount, movesBefore);
                EXPECT_TRUE(pacer.steps.empty());
                EXPECT_EQ(Form1->FocusedControl(), Form1->EmptyCell)
                    << "an arrow that moves nothing leads to the empty cell";
                EXPECT_EQ(events.NamesSent(QAccessible::Focus),
                          std::vector<QString>{EmptyCellName(GameBoard)});
                continue;
            }
            ++movedAndNot[arrow.key].first;
            EXPECT_EQ(GameBoard.TilePos[tile], empty);
            EXPECT_EQ(View(tile)->pos(),
                      QPoint((empty.Col - 1) * TileSize, (empty.Row - 1) * TileSize));
            EXPECT_EQ(Session.MoveCount, movesBefore + 1);
            EXPECT_EQ(pacer.Count(Step::Repaint), 9) << "the tile slides as for a click";
            EXPECT_EQ(Form1->FocusedControl(), View(tile)) << "the focus follows the moved tile";
            EXPECT_EQ(events.NamesSent(QAccessible::Focus),
                      std::vector<QString>{QString::number(tile)});
            EXPECT_TRUE(events.Sent(QAccessible::NameChanged,
                                    QStringLiteral("Ходов: %1").arg(Session.MoveCount)));
        }
    }
    for (const Arrow& arrow : {kLeft, kUp, kRight, kDown}) {
        SCOPED_TRACE(QKeySequence(arrow.key).toString().toStdString());
        EXPECT_GT(movedAndNot[arrow.key].first, 0);
        EXPECT_GT(movedAndNot[arrow.key].second, 0);
    }
}

TEST_F(GameKeys, TabGoesThroughTheCellsInReadingOrderAndEnterOrSpacePressesTheFocusedTile) {
    const std::vector<tk::Control*> order = CellsInReadingOrder();
    EXPECT_EQ(Form1->FocusedControl(), Form1->EmptyCell) << "the game starts on the empty cell";
    const size_t start = std::ranges::find(order, Form1->EmptyCell) - order.begin();
    AccessibilityEvents events;
    std::vector<tk::Control*> visited, expected;
    std::vector<QString> expectedHeard;
    for (size_t i = 1; i <= order.size(); ++i) {
        PressKey(*Form1, Qt::Key_Tab);
        visited.push_back(Form1->FocusedControl());
        expected.push_back(order[(start + i) % order.size()]);
        expectedHeard.push_back(expected.back()->AccessibleName());
    }
    EXPECT_EQ(visited, expected) << "reading order, round to the empty cell again";
    EXPECT_EQ(events.NamesSent(QAccessible::Focus), expectedHeard);
    PressKey(*Form1, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(Form1->FocusedControl(), order[(start + order.size() - 1) % order.size()]);
    if (Form1->FocusedControl() == Form1->EmptyCell) {
        PressKey(*Form1, Qt::Key_Tab);
    }

    // A screen reader reads the focused tile's place with its name.
    ASSERT_NE(Form1->FocusedControl(), nullptr);
    QAccessibleInterface& focused = AccessibleOf(*Form1->FocusedControl());
    EXPECT_TRUE(focused.state().focused);
    EXPECT_TRUE(focused.state().focusable);
    const int32_t tile = focused.text(QAccessible::Name).toInt();
    EXPECT_EQ(focused.text(QAccessible::Description), TileDescription(GameBoard, tile));

    // Enter on a tile that cannot move does nothing; Space on one that can moves it.
    const auto tabTo = [](bool movable) {
        for (int tab = 0; tab <= kTileCount; ++tab) {
            const tk::Control* tile = Form1->FocusedControl();
            if (tile && tile != Form1->EmptyCell &&
                BesideEmptyCell(GameBoard, tile->AccessibleName().toInt()) == movable) {
                return true;
            }
            PressKey(*Form1, Qt::Key_Tab);
        }
        return false;
    };
    // Either way the focused tile is read again, so that the player hears what became of it.
    ASSERT_TRUE(tabTo(false));
    const auto tilesBefore = GameBoard.TilePos;
    const QString unmovable = Form1->FocusedControl()->AccessibleName();
    pacer.steps.clear();
    events.Clear();
    PressKey(*Form1, Qt::Key_Return);
    EXPECT_EQ(GameBoard.TilePos, tilesBefore);
    EXPECT_TRUE(pacer.steps.empty());
    EXPECT_EQ(events.NamesSent(QAccessible::Focus), std::vector<QString>{unmovable});
    ASSERT_TRUE(tabTo(true));
    const int32_t movable = Form1->FocusedControl()->AccessibleName().toInt();
    const CellPos empty = GameBoard.EmptyPos;
    events.Clear();
    PressKey(*Form1, Qt::Key_Space);
    EXPECT_EQ(GameBoard.TilePos[movable], empty);
    EXPECT_EQ(Session.MoveCount, 1);
    EXPECT_EQ(pacer.Count(Step::Repaint), 9);
    EXPECT_EQ(events.NamesSent(QAccessible::Focus), std::vector<QString>{QString::number(movable)});
    EXPECT_EQ(AccessibleOf(*Form1->FocusedControl()).text(QAccessible::Description),
              TileDescription(GameBoard, movable));

    // 0 takes the focus to the empty cell, which says where it stands.
    events.Clear();
    PressKey(*Form1, Qt::Key_0);
    EXPECT_EQ(Form1->FocusedControl(), Form1->EmptyCell);
    EXPECT_EQ(events.NamesSent(QAccessible::Focus), std::vector<QString>{EmptyCellName(GameBoard)});
}

TEST_F(GameKeys, TheFocusedTileIsFramedOnlyOnceAKeyHasBeenPressed) {
    const QPoint frame(1, 1);  // inside the frame, on the tile's own corner
    const auto framed = [&](const tk::Control* tile) {
        return LooksLike(ColourAt(*Form1, tile->pos() + frame), tk::clPurple);
    };
    tk::Control* first = Form1->FocusedControl();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(framed(first));
    PressKey(*Form1, Qt::Key_Tab);
    EXPECT_TRUE(framed(Form1->FocusedControl()));
    EXPECT_FALSE(framed(first));
}

TEST_F(GameKeys, KeysTypedDuringASlideAreHandledAfterItOneMoveEachAndRepeatsNotAtAll) {
    // Two arrows that move two different tiles one after the other.
    Arrow first{}, second{};
    int32_t firstTile = kEmptyCell, secondTile = kEmptyCell;
    for (const Arrow& a : {kLeft, kUp, kRight, kDown}) {
        const CellPos empty = GameBoard.EmptyPos;
        const CellPos from{empty.Col + a.dCol, empty.Row + a.dRow};
        if (TileAt(from) == kEmptyCell) {
            continue;
        }
        for (const Arrow& b : {kLeft, kUp, kRight, kDown}) {
            const int32_t next = TileAt({from.Col + b.dCol, from.Row + b.dRow});
            if (next != kEmptyCell) {
                first = a;
                second = b;
                firstTile = TileAt(from);
                secondTile = next;
            }
        }
    }
    ASSERT_NE(secondTile, kEmptyCell);

    // A sliding tile stands between two cells at every painted step.
    const auto between = [] {
        for (int32_t tile = 1; tile <= kTileCount; ++tile) {
            const QPoint at = View(tile)->pos();
            if (at.x() % TileSize != 0 || at.y() % TileSize != 0) {
                return tile;
            }
        }
        return kEmptyCell;
    };
    std::vector<int32_t> movedAtEachStep;
    std::vector<int32_t> movesCountedAtEachStep;
    pacer.onRepaint = [&](QWidget&) {
        if (movedAtEachStep.empty()) {
            QueueKey(*Form1, second.key);
            for (int repeat = 0; repeat < 3; ++repeat) {
                QueueKey(*Form1, second.key, /*repeat=*/true);
            }
        }
        movedAtEachStep.push_back(between());
        movesCountedAtEachStep.push_back(Session.MoveCount);
    };
    PressKey(*Form1, first.key);
    ASSERT_TRUE(ProcessEventsUntil([] { return Session.MoveCount >= 2; }));
    QCoreApplication::processEvents();  // whatever else waited in the queue

    std::vector<int32_t> expectedMoved(9, firstTile);
    expectedMoved.insert(expectedMoved.end(), 9, secondTile);
    EXPECT_EQ(movedAtEachStep, expectedMoved) << "the second tile waited for the first";
    std::vector<int32_t> expectedCounts(9, 0);
    expectedCounts.insert(expectedCounts.end(), 9, 1);
    EXPECT_EQ(movesCountedAtEachStep, expectedCounts);
    EXPECT_EQ(Session.MoveCount, 2) << "the held key's repeats moved more tiles";

    // A key held down outside a slide moves one tile too, however long it repeats.
    PressKey(*Form1, first.key);
    const int32_t moves = Session.MoveCount;
    for (int repeat = 0; repeat < 5; ++repeat) {
        RepeatKey(*Form1, first.key);
    }
    EXPECT_EQ(Session.MoveCount, moves);
}

TEST_F(GameKeys, EscapeAsksTheLeavingQuestionThatEnterConfirmsAndEscapeRefuses) {
    PressKey(*Form1, Qt::Key_Tab);
    const auto tiles = GameBoard.TilePos;
    QString question;
    AnswerNextModalBox(Answer::Escape,
                       [&](QWidget& box) { question = static_cast<QMessageBox&>(box).text(); });
    PressKey(*Form1, Qt::Key_Escape);
    EXPECT_EQ(question, "Вы действительно хотите прервать игру?");
    EXPECT_TRUE(Form1->Visible());
    EXPECT_EQ(GameBoard.TilePos, tiles);
    EXPECT_TRUE(ProcessEventsUntil([] { return Form1->isActiveWindow(); }))
        << "the game has the keys again";

    AnswerNextModalBox(Answer::Enter);
    PressKey(*Form1, Qt::Key_Escape);
    EXPECT_FALSE(Form1->Visible());
    EXPECT_TRUE(Form2->Visible());
    EXPECT_TRUE(ProcessEventsUntil([] { return Form2->isActiveWindow(); }));
}

// Winning by the arrows alone, then back to the menu from the result window by Enter or Space,
// and on into the next game.
TEST_F(KeyboardTest, TheResultWindowTakesTheFocusOnMenuWhichEnterOrSpacePresses) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        const AccessibilityEvents events;
        StartGameFromMenu(0);
        ASSERT_TRUE(ProcessEventsUntil([] { return Form1->isActiveWindow(); }));
        EXPECT_EQ(Form1->FocusedControl(), Form1->EmptyCell)
            << "every game starts on the empty cell";
        const std::vector<int32_t> solution =
            SolutionOfShuffle(kLevels[0].ShuffleCount, kReplaySeed);
        // An arrow typed during the winning slide comes to a game window that is gone by then.
        bool queued = false;
        pacer.onRepaint = [&](QWidget&) {
            if (!queued && Session.MoveCount + 1 == int32_t(solution.size())) {
                QueueKey(*Form1, kRight.key);
                queued = true;
            }
        };
        for (const int32_t tile : solution) {
            PressKey(*Form1, ArrowMoving(tile).key);
        }
        ASSERT_TRUE(Form4->Visible());
        ASSERT_TRUE(queued);
        ASSERT_TRUE(ProcessEventsUntil([] { return ActiveAndFocusedOn(*Form4, Form4->Label1); }));
        EXPECT_EQ(Session.MoveCount, int32_t(solution.size()))
            << "the hidden game took the key typed after the win";
        EXPECT_TRUE(events.Sent(QAccessible::Focus, "МЕНЮ")) << "a screen reader hears where it is";
        EXPECT_TRUE(FocusedToAScreenReader(*Form4->Label1));
        PressKey(*Form4, key);
        EXPECT_FALSE(Form4->Visible());
        EXPECT_TRUE(Form2->Visible());
        EXPECT_TRUE(ProcessEventsUntil([] { return Form2->isActiveWindow(); }));
        pacer.onRepaint = nullptr;
    }
}

}  // namespace
