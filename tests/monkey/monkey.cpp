/*
 * Plays the program at random as a user would, and checks after each action that the windows,
 * board and counts changed just as that action allows. Act picks the handler for the screen that
 * is up; the handler draws an action by weight, notes the state before it, sends the input and
 * compares. The returned Action describes the step and carries a flag set when the step ended the
 * program. All choices come from one seeded generator, so the order and number of draws decide the
 * whole run. The recorded shuffle seed and moves let a game be played through to a win.
 */
#include "monkey.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QMenu>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <ostream>

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "application.h"
#include "game_driver.h"
#include "game_state.h"
#include "levels.h"
#include "modal_answers.h"
#include "modal_watch.h"
#include "picture_sizes.h"
#include "user_input.h"

namespace {

// Longer shuffles are only ever played at random: the way back through them costs too much to
// work out at every win.
constexpr int32_t kLongestWinnableShuffle = 500;

// Ending the program is rare: most of a run goes to playing.
constexpr int kActionsPerEnd = 300;

// What the menu's items control, compared before and after a click.
struct MenuState {
    bool onScreen;
    bool listOpen;
    bool animation;
    bool levelChosen;
    int32_t shuffleCount;
    // Comparing whole states catches side effects too: a click that should change one field fails
    // if it changes another.
    friend bool operator==(const MenuState&, const MenuState&) = default;
};

// gtest finds this by argument-dependent lookup when a comparison of two MenuStates fails, so the
// message shows named fields rather than raw bytes.
[[maybe_unused]] void PrintTo(const MenuState& s, std::ostream* out) {
    *out << "{on screen " << s.onScreen << ", level list " << s.listOpen << ", animation "
         << s.animation << ", level chosen " << s.levelChosen << ", shuffle " << s.shuffleCount
         << "}";
}

MenuState MenuNow() {
    // The level list has no flag of its own here: it counts as open while Label11 is visible.
    return {Form2->isVisible(), Form2->Label11->isVisible(), Form2->MenuAnimation,
            Form2->LevelChosen, Form2->ShuffleCount};
}

struct Screens {
    bool menu, game, result;
    friend bool operator==(const Screens&, const Screens&) = default;
};

Screens ScreensNow() {
    return {Form2->isVisible(), Form1->isVisible(), Form4->isVisible()};
}

std::string Where(QPoint point) {
    return QStringLiteral("(%1,%2)").arg(point.x()).arg(point.y()).toStdString();
}

// The pointer leaves the window, as the window system reports it.
void LeaveWindow(QWidget& window) {
    // The event goes to the native window handle rather than the widget, so Qt itself works out
    // which control loses the pointer. The handle is null until the native window exists, so the
    // window must have been shown.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(window.windowHandle(), &leave);
}

std::string NameOf(const QWidget* widget) {
    if (!widget) {
        return "nothing";
    }
    const QString name = widget->objectName();
    // Unnamed widgets fall back to their class name, so the action log still says what was hit.
    return name.isEmpty() ? widget->metaObject()->className() : name.toStdString();
}

int32_t TileOfView(const QWidget* widget) {
    const auto& views = Form1->label;
    const auto found = std::find(views.begin(), views.end(), widget);
    // Views are stored from 0 and tiles numbered from 1, so label[4] gives 5. The 0 left over
    // stands for anything that is not a tile, including a null widget.
    return found == views.end() ? 0 : int32_t(found - views.begin()) + 1;
}

bool Adjacent(CellPos a, CellPos b) {
    // The distances add up to 1 for cells sharing a side; diagonal neighbours give 2 and a cell
    // with itself gives 0.
    return std::abs(a.Col - b.Col) + std::abs(a.Row - b.Row) == 1;
}

// On a sound board this gives two tiles when the empty cell is in a corner, three at an edge and
// four inside, in rising tile order.
std::vector<int32_t> TilesBesideEmpty() {
    std::vector<int32_t> beside;
    for (int32_t tile = 1; tile <= kTileCount; ++tile) {
        if (Adjacent(GameBoard.TilePos[tile], GameBoard.EmptyPos)) {
            beside.push_back(tile);
        }
    }
    return beside;
}

bool Solved(const Board& board) {
    // The empty cell needs no test of its own: with all tiles at home just one cell is left for
    // it.
    for (int32_t tile = 1; tile <= kTileCount; ++tile) {
        if (board.TilePos[tile] != HomeCell(tile)) {
            return false;
        }
    }
    return true;
}

QRect CellRect(CellPos cell) {
    return {(cell.Col - 1) * TileSize, (cell.Row - 1) * TileSize, TileSize, TileSize};
}

// The items that light up under the pointer.
bool IsMenuItem(const QWidget* widget) {
    // The list includes Label4, which the click weights leave out, and leaves out `cursor`, which
    // the weights include.
    for (const tk::Label* item :
         {Form2->Label2, Form2->Label3, Form2->Label4, Form2->Label6, Form2->Label7, Form2->Label8,
          Form2->Label9, Form2->Label10, Form2->Label11, Form2->Label12, Form2->Label13}) {
        if (widget == item) {
            return true;
        }
    }
    return false;
}

// The menu's controls that take clicks, with how often the monkey aims at each; the exit is left
// to the rare actions that end the program.
std::array<std::pair<tk::Label*, int>, 11> MenuItemWeights() {
    return {{{Form2->Label2, 30},
             {Form2->Label13, 15},
             {Form2->Label3, 4},
             {Form2->Label6, 12},
             {Form2->Label7, 8},
             {Form2->Label8, 4},
             {Form2->Label9, 1},
             {Form2->Label10, 1},
             {Form2->Label11, 30},
             {Form2->Label12, 8},
             {Form2->cursor, 2}}};
}

bool InView(const QWidget& control) {
    // A control can count as visible while lying outside the window's rectangle, where no click
    // could reach it. The geometry is relative to the parent, so this suits controls placed
    // directly on the window.
    return control.isVisible() && control.geometry().intersects(control.window()->rect());
}

int LevelOfItem(const QWidget* widget) {
    // The order must follow kLevels, because the position found here is used as an index into it.
    const std::array<const QWidget*, kLevels.size()> items{
        Form2->Label6, Form2->Label7, Form2->Label8, Form2->Label9, Form2->Label10};
    const auto found = std::find(items.begin(), items.end(), widget);
    return found == items.end() ? -1 : int(found - items.begin());
}

}  // namespace

Monkey::Monkey(uint32_t seed) : random_(seed) {}

void Monkey::Restarted() {
    // The generator and the tally carry on across a restart; only what belongs to the current game
    // is dropped.
    gameSetUp_ = false;
    movesThisGame_.clear();
}

uint32_t Monkey::SeedForNewGame() {
    gameSetUp_ = true;
    ++tally_.gamesStarted;
    // The seed is drawn from the monkey's own generator, so the shuffle repeats with the run. It
    // is kept together with the shuffle count because WinGame needs both to work out the way back.
    gameSeed_ = random_();
    gameShuffleCount_ = Form2->ShuffleCount;
    // WinGame undoes the listed moves to reach the shuffled layout, so moves of an earlier game
    // must not remain.
    movesThisGame_.clear();
    return gameSeed_;
}

Monkey::Action Monkey::Act() {
    // Drawn before looking at the screen, so the program can end from any of them, about once in
    // 300 actions.
    if (Below(kActionsPerEnd) == 0) {
        return EndProgram();
    }
    if (Form2->isVisible()) {
        return OnMenu();
    }
    if (Form1->isVisible()) {
        return OnGame();
    }
    if (Form4->isVisible()) {
        return OnResult();
    }
    ADD_FAILURE() << "no window is on screen to act on";
    return {"nothing"};
}

Monkey::Action Monkey::OnMenu() {
    switch (Weighted({40, 12, 12, 6, 2})) {
        case 0: {
            // Most of all the items that lead on, rarely the exit.
            std::vector<std::pair<tk::Label*, int>> shown;
            int total = 0;
            for (const auto& [item, weight] : MenuItemWeights()) {
                // Items out of view are dropped before the total is taken, so the remaining
                // weights still share the whole range of the roll.
                if (InView(*item)) {
                    shown.push_back({item, weight});
                    total += weight;
                }
            }
            int roll = Below(total);
            for (const auto& [item, weight] : shown) {
                // With weights 30 and 15 shown, the roll runs from 0 to 44: 0 to 29 go below zero
                // at the first item, 30 to 44 at the second.
                roll -= weight;
                if (roll < 0) {
                    return ClickOnMenu(PointInControl(*item));
                }
            }
            ADD_FAILURE() << "the menu shows none of its items";
            return {"nothing to click on the menu"};
        }
        case 1:
            return ClickOnMenu(PointIn(*Form2));
        case 2:
            return HoverOnMenu(PointIn(*Form2));
        case 3: {
            // Onto an item and off the window again: the item goes dark.
            std::vector<tk::Label*> shown;
            for (const auto& [item, weight] : MenuItemWeights()) {
                // Controls that do not light up are skipped, as the check below needs an item that
                // was lit and goes dark.
                if (InView(*item) && IsMenuItem(item)) {
                    shown.push_back(item);
                }
            }
            tk::Label* item = shown[Below(int(shown.size()))];
            HoverAt(*Form2, PointInControl(*item));
            LeaveWindow(*Form2);
            EXPECT_TRUE(item->Transparent())
                << NameOf(item) << " stayed lit after the pointer left";
            return {"hover " + NameOf(item) + " and leave the menu"};
        }
        default:
            return CloseHiddenWindow();
    }
}

Monkey::Action Monkey::ClickOnMenu(QPoint point) {
    // Looked up before the click, since the click may show or hide controls and another one could
    // then lie at this point.
    const QWidget* target = Form2->childAt(point);
    // About runs a modal loop inside the click, so it needs a watch in place beforehand.
    if (target == Form2->Label3) {
        return OpenAbout(point);
    }
    const std::string what = "click " + Where(point) + " on the menu, on " + NameOf(target);
    const MenuState before = MenuNow();
    ClickAt(*Form2, point);
    // The program is ending, so nothing is expected of the windows any more and the flag tells the
    // caller so.
    if (target == Form2->Label4) {
        return {what, true};
    }
    // Without a chosen level the same item falls through to the comparison below, which then
    // expects no change at all.
    if (target == Form2->Label11 && before.levelChosen) {
        EXPECT_TRUE(Form1->isVisible()) << what << ": no game started";
        EXPECT_FALSE(Form2->isVisible()) << what << ": the menu stayed";
        EXPECT_TRUE(Session.GameRunning);
        EXPECT_EQ(Session.MoveCount, 0);
        EXPECT_EQ(Session.TileAnimation, before.animation);
        // The count was recorded when the new game asked for its seed, so this shows that the game
        // was set up with the menu's level.
        EXPECT_EQ(gameShuffleCount_, before.shuffleCount);
        return {what};
    }
    // The branches change just the fields their item controls; a click on anything else must leave
    // the state as it was.
    MenuState expected = before;
    if (target == Form2->Label2) {
        expected.listOpen = true;
        // Opening the list again withdraws an earlier choice, so a level has to be picked anew
        // before a game can start.
        expected.levelChosen = false;
    } else if (target == Form2->Label12) {
        expected.listOpen = false;
    } else if (target == Form2->Label13) {
        expected.animation = !before.animation;
    } else if (const int level = LevelOfItem(target); level >= 0) {
        expected.levelChosen = true;
        expected.shuffleCount = kLevels[level].ShuffleCount;
    }
    EXPECT_EQ(MenuNow(), expected) << what;
    return {what};
}

Monkey::Action Monkey::OpenAbout(QPoint point) {
    bool terminated = false;
    // The watch must exist before the click: ClickAt returns only after the modal loop ends, and
    // the handler runs inside that loop. That is also why it can capture local variables by
    // reference.
    ModalWatch watch([&](QWidget& modal) {
        EXPECT_EQ(&modal, Form5) << "ОБ АВТОРЕ opened another modal window";
        EXPECT_TRUE(Form2->isVisible()) << "the menu went while About was up";
        // Between none and three actions are tried while About is up.
        for (int actions = Below(4); actions > 0; --actions) {
            ActInsideAbout();
        }
        // Now and then the desktop ends the program while About is up.
        terminated = Chance(5);
        // Each branch has to bring the modal loop to an end, or the click that opened About would
        // not return.
        if (terminated) {
            tk::Application::Terminate();
        } else {
            Form5->Close();
        }
    });
    ClickAt(*Form2, point);
    EXPECT_TRUE(watch.Seen()) << "ОБ АВТОРЕ opened no modal window";
    tally_.aboutShown += watch.Seen() ? 1 : 0;
    // After a termination the state of the windows is no longer checked.
    if (!terminated) {
        EXPECT_FALSE(Form5->isVisible()) << "About stayed up after its close command";
        EXPECT_TRUE(Form2->isVisible()) << "the menu went with About";
    }
    return {"open About at " + Where(point) +
                (terminated ? " and end the program while it is up" : " and close it"),
            terminated};
}

void Monkey::ActInsideAbout() {
    switch (Weighted({2, 1, 1})) {
        case 0: {
            // Half of these actions click the menu behind About, which must ignore them while the
            // modal window is up.
            const MenuState before = MenuNow();
            const QPoint point = PointIn(*Form2);
            ClickAt(*Form2, point);
            EXPECT_EQ(MenuNow(), before)
                << "the menu took a click at " << Where(point) << " while About was up";
            EXPECT_FALSE(Form1->isVisible()) << "a game started while About was up";
            break;
        }
        case 1:
            ClickAt(*Form5, PointIn(*Form5));
            break;
        default:
            HoverAt(*Form5, PointIn(*Form5));
            break;
    }
    // Checked after any of the actions: none of them may close About or put another modal window
    // over it.
    EXPECT_TRUE(Form5->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), Form5);
}

Monkey::Action Monkey::HoverOnMenu(QPoint point) {
    const QWidget* target = Form2->childAt(point);
    const MenuState before = MenuNow();
    HoverAt(*Form2, point);
    if (IsMenuItem(target)) {
        // A lit item is one that is not transparent. The cast holds because IsMenuItem matched the
        // pointer against a list of labels.
        EXPECT_FALSE(static_cast<const tk::Label*>(target)->Transparent())
            << NameOf(target) << " did not light up under the pointer at " << Where(point);
    }
    EXPECT_EQ(MenuNow(), before) << "hovering changed the menu";
    return {"hover " + Where(point) + " on the menu, over " + NameOf(target)};
}

Monkey::Action Monkey::OnGame() {
    switch (Weighted({50, 15, 8, 5, 7, 4, 5, 2, 4, 1})) {
        // Half of the actions here or so click a tile that can move, which keeps the game
        // progressing.
        case 0: {
            const std::vector<int32_t> beside = TilesBesideEmpty();
            EXPECT_FALSE(beside.empty()) << "no tile stands beside the empty cell";
            if (beside.empty()) {
                return {"nothing to move"};
            }
            const int32_t tile = beside[Below(int(beside.size()))];
            return ClickOnGame(PointInControl(*Form1->label[tile - 1]));
        }
        case 1:
            // Any tile at all, so often one that is blocked and must stay where it is.
            return ClickOnGame(PointInControl(*Form1->label[Below(kTileCount)]));
        case 2: {
            // Aims at the gap itself, where no tile should take the click.
            const QRect empty = CellRect(GameBoard.EmptyPos);
            return ClickOnGame(empty.topLeft() +
                               QPoint(Below(empty.width()), Below(empty.height())));
        }
        case 3:
            return ClickOnGame(PointIn(*Form1));
        case 4: {
            const QPoint point = PointIn(*Form1);
            const auto tiles = GameBoard.TilePos;
            HoverAt(*Form1, point);
            EXPECT_EQ(GameBoard.TilePos, tiles) << "hovering moved a tile";
            return {"hover " + Where(point) + " on the game"};
        }
        case 5:
            return TickTimers();
        case 6:
            return CloseGame();
        case 7:
            return WinGame();
        case 8:
            return AskForHint();
        default:
            return CloseHiddenWindow();
    }
}

// By the key, or by the context menu, chosen or left with Escape: the search runs on beside the
// actions that follow, and whatever it brings changes neither the board nor the counts.
Monkey::Action Monkey::AskForHint() {
    const Board before = GameBoard;
    const int32_t movesBefore = Session.MoveCount;
    std::string what;
    // The key, leaving the menu and choosing its item each get about a third: one draw in three
    // for the key, and the other two split evenly.
    switch (Below(3)) {
        case 0:
            PressKey(*Form1, Qt::Key_H);
            what = "key H on the game";
            break;
        default: {
            const QPoint point = PointIn(*Form1);
            RightClickAt(*Form1, point);
            QMenu& menu = Form1->PopupMenu1.Menu();
            EXPECT_TRUE(menu.isVisible()) << "no context menu at " << Where(point);
            // If the menu did not open, choosing an item is impossible, so this takes the Escape
            // path without a further draw.
            if (!menu.isVisible() || Below(2) == 0) {
                PressKey(menu, Qt::Key_Escape);
                what = "context menu at " + Where(point) + ", left";
            } else {
                // The item's rectangle is in the menu's own coordinates, which is why the click is
                // sent to the menu and not to the game window.
                ClickAt(menu, menu.actionGeometry(menu.actions().front()).center());
                what = "context menu at " + Where(point) + ", Подсказка";
            }
        }
    }
    EXPECT_EQ(GameBoard.TilePos, before.TilePos) << what << ": a tile moved";
    EXPECT_EQ(Session.MoveCount, movesBefore) << what << ": a move was counted";
    EXPECT_TRUE(Form1->isVisible()) << what << ": the game went";
    return {what};
}

Monkey::Action Monkey::ClickOnGame(QPoint point) {
    const QWidget* target = Form1->childAt(point);
    const int32_t tile = TileOfView(target);
    const std::string what = "click " + Where(point) + " on the game, on " + NameOf(target);
    // Copied before the click, because the checks below compare the old positions with the new
    // ones.
    const Board before = GameBoard;
    const int32_t movesBefore = Session.MoveCount;
    // Predicted from the positions alone: the click must move a tile exactly when it hits one that
    // shares a side with the empty cell.
    const bool moves = tile != 0 && Adjacent(before.TilePos[tile], before.EmptyPos);

    ClickAt(*Form1, point);

    if (!moves) {
        EXPECT_EQ(GameBoard.TilePos, before.TilePos) << what << ": a tile moved";
        EXPECT_EQ(Session.MoveCount, movesBefore) << what << ": a move was counted";
        EXPECT_TRUE(Form1->isVisible()) << what << ": the game went";
        return {what};
    }
    // Kept in playing order, since WinGame walks the list backwards to undo the moves.
    movesThisGame_.push_back(tile);
    EXPECT_EQ(GameBoard.TilePos[tile], before.EmptyPos) << what << ": the tile did not move";
    EXPECT_EQ(GameBoard.EmptyPos, before.TilePos[tile]) << what << ": the empty cell did not move";
    EXPECT_EQ(Session.MoveCount, movesBefore + 1) << what << ": the move was not counted";
    // Worked out from the tile positions, independently of the game's own verdict, so both a
    // missed win and a false one show up.
    const bool won = Solved(GameBoard);
    EXPECT_EQ(Form4->isVisible(), won) << what << (won ? ": a win went unseen" : ": a false win");
    EXPECT_EQ(Form1->isVisible(), !won) << what;
    if (won && Form4->isVisible()) {
        ++tally_.gamesWon;
        EXPECT_EQ(Form4->Label8->Caption(), QString::number(Session.MoveCount))
            << "the result shows other moves than were made";
    }
    return {what};
}

Monkey::Action Monkey::CloseGame() {
    const std::array<std::pair<Answer, const char*>, 4> answers{
        {{Answer::Yes, "yes"},
         {Answer::No, "no"},
         {Answer::Escape, "Esc"},
         {Answer::CloseBox, "its close box"}}};
    const auto [answer, answerName] = answers[Below(int(answers.size()))];
    const bool clickWhileAsked = Chance(30);
    const Board before = GameBoard;
    const int32_t movesBefore = Session.MoveCount;
    bool asked = false;
    // Has to be set up before Close, which does not return until the question is answered.
    AnswerNextModalBox(answer, [&](QWidget&) {
        asked = true;
        if (clickWhileAsked) {
            // These are the tiles that would move if the board still took clicks, so an unchanged
            // board shows that the question blocks it.
            for (const int32_t tile : TilesBesideEmpty()) {
                ClickAt(*Form1, CentreOf(*Form1->label[tile - 1]));
            }
        }
    });
    Form1->Close();
    EXPECT_TRUE(asked) << "closing the game asked nothing";
    tally_.questionsAnswered += asked ? 1 : 0;
    EXPECT_EQ(GameBoard.TilePos, before.TilePos) << "the board changed while the question was up";
    EXPECT_EQ(Session.MoveCount, movesBefore);
    // No, Esc and the close box all mean staying in the game; Yes alone leads back to the menu.
    const bool leaves = answer == Answer::Yes;
    EXPECT_EQ(Form1->isVisible(), !leaves) << "answered " << answerName;
    EXPECT_EQ(Form2->isVisible(), leaves) << "answered " << answerName;
    return {std::string("close the game, answer ") + answerName +
            (clickWhileAsked ? ", clicking the board meanwhile" : "")};
}

// Takes the game back to its shuffled layout by undoing every move made, then plays the shuffle
// backwards; each click is checked like any other, and the last one must win.
Monkey::Action Monkey::WinGame() {
    if (gameShuffleCount_ > kLongestWinnableShuffle) {
        return TickTimers();
    }
    // Clicking the same tile again undoes its move, as the empty cell is where the tile came from.
    // Moves 5, 9 are thus undone by 9, 5, and the shuffle's solution follows from there.
    std::vector<int32_t> plan(movesThisGame_.rbegin(), movesThisGame_.rend());
    const std::vector<int32_t> solution = SolutionOfShuffle(gameShuffleCount_, gameSeed_);
    plan.insert(plan.end(), solution.begin(), solution.end());
    if (plan.empty()) {
        // The shuffle came back to the solved layout, which counts only once a move reaches it.
        const int32_t tile = TilesBesideEmpty().front();
        // Moving a tile out and back makes two moves and ends on the solved layout, this time
        // reached by a move.
        plan = {tile, tile};
    }
    for (const int32_t tile : plan) {
        // The undoing may pass through the solved layout and win early, which hides the board and
        // leaves the rest of the plan without a target. After a failure further clicks would only
        // bury its cause.
        if (!Form1->isVisible() || testing::Test::HasFailure()) {
            break;
        }
        ClickOnGame(PointInControl(*Form1->label[tile - 1]));
    }
    EXPECT_TRUE(Form4->isVisible()) << "playing the game back to its start and on did not win it";
    return {"win the game in " + std::to_string(plan.size()) + " clicks"};
}

Monkey::Action Monkey::OnResult() {
    switch (Weighted({30, 15, 20, 8, 5, 1, 2})) {
        case 0:
            return ClickOnResult(PointInControl(*Form4->Label1));
        case 1:
            return ClickOnResult(PointIn(*Form4));
        case 2:
            return HoverOnResult(PointIn(*Form4));
        case 3:
            // The pointer must first be on the label, or its dark state afterwards would prove
            // nothing.
            HoverAt(*Form4, PointInControl(*Form4->Label1));
            LeaveWindow(*Form4);
            EXPECT_TRUE(Form4->Label1->Transparent()) << "МЕНЮ stayed lit after the pointer left";
            return {"hover МЕНЮ and leave the result"};
        case 4:
            return TickTimers();
        case 5:
            return CloseHiddenWindow();
        default:
            // The result is up only briefly, so its close command comes more often than the
            // rare ends elsewhere.
            Form4->Close();
            return {"close the result", true};
    }
}

Monkey::Action Monkey::ClickOnResult(QPoint point) {
    const QWidget* target = Form4->childAt(point);
    const std::string what = "click " + Where(point) + " on the result, on " + NameOf(target);
    ClickAt(*Form4, point);
    // Label1 is the one control that leads away; a click anywhere else must keep the result up.
    const bool toMenu = target == Form4->Label1;
    EXPECT_EQ(Form2->isVisible(), toMenu) << what;
    EXPECT_EQ(Form4->isVisible(), !toMenu) << what;
    return {what};
}

Monkey::Action Monkey::HoverOnResult(QPoint point) {
    const QWidget* target = Form4->childAt(point);
    HoverAt(*Form4, point);
    if (target == Form4->Label1) {
        EXPECT_FALSE(Form4->Label1->Transparent()) << "МЕНЮ did not light up under the pointer";
    }
    EXPECT_TRUE(Form4->isVisible());
    return {"hover " + Where(point) + " on the result, over " + NameOf(target)};
}

// Time passing, faster than the clock: the game's clock and banner tick on whichever screen is up.
Monkey::Action Monkey::TickTimers() {
    const int32_t secondsBefore = Session.ElapsedSeconds;
    // Zero to two ticks, so the banner also gets to move without the clock.
    const int clockTicks = Below(3);
    for (int tick = 0; tick < clockTicks; ++tick) {
        // The handler is called directly instead of waiting for the timer, so the exact number of
        // seconds added is known.
        Form1->Timer1.OnTimer();
    }
    Form1->Timer2.OnTimer();
    EXPECT_EQ(Session.ElapsedSeconds, secondsBefore + clockTicks);
    return {std::to_string(clockTicks) + " clock ticks and a banner tick"};
}

// A close command to a window that is not up changes nothing on screen.
Monkey::Action Monkey::EndProgram() {
    // On the menu with Label4 in view, half of the ends click it, a quarter close the window and a
    // quarter terminate. On the other screens the end always comes from Terminate.
    if (Form2->isVisible() && InView(*Form2->Label4) && Chance(50)) {
        return ClickOnMenu(PointInControl(*Form2->Label4));
    }
    if (Form2->isVisible() && Chance(50)) {
        Form2->Close();
        return {"close the menu", true};
    }
    tk::Application::Terminate();
    return {"end the program from outside", true};
}

Monkey::Action Monkey::CloseHiddenWindow() {
    // The casts give both branches the common base type, which the conditional expression needs.
    tk::Form* form = Chance(50) ? static_cast<tk::Form*>(Form3) : static_cast<tk::Form*>(Form5);
    const Screens before = ScreensNow();
    form->Close();
    EXPECT_EQ(ScreensNow(), before)
        << "closing the hidden " << NameOf(form) << " changed the screen";
    return {"close the hidden " + NameOf(form)};
}

int Monkey::Below(int bound) {
    // The distribution includes both ends, hence bound - 1. The bound must be at least 1, as the
    // range would otherwise be empty.
    return std::uniform_int_distribution<int>(0, bound - 1)(random_);
}

bool Monkey::Chance(int percent) {
    // For 5 percent the draws 0 to 4 out of 0 to 99 count, so 0 never succeeds and 100 always
    // does.
    return Below(100) < percent;
}

size_t Monkey::Weighted(std::initializer_list<int> weights) {
    int total = 0;
    for (const int weight : weights) {
        total += weight;
    }
    int roll = Below(total);
    size_t index = 0;
    for (const int weight : weights) {
        // For weights {2, 1, 1} the roll is 0 to 3: 0 and 1 give index 0, 2 gives 1 and 3 gives 2.
        // The roll stays below the total, so the loop stops before running past the last weight.
        roll -= weight;
        if (roll < 0) {
            break;
        }
        ++index;
    }
    return index;
}

QPoint Monkey::PointIn(const QWidget& window) {
    // The results run from 0 to width - 1 and height - 1, so the point is always inside the
    // window.
    return {Below(window.width()), Below(window.height())};
}

QPoint Monkey::PointInControl(const QWidget& control) {
    // Cut to the window so that a control reaching past its edge is still hit where it shows: at x
    // = -10 with width 40, the draw covers 0 to 29. Some part must lie inside, or there is nothing
    // to draw from.
    const QRect box = QRect(control.mapTo(control.window(), QPoint(0, 0)), control.size())
                          .intersected(control.window()->rect());
    return box.topLeft() + QPoint(Below(box.width()), Below(box.height()));
}
