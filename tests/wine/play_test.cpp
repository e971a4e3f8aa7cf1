// The program's windows on Windows' own platform, under Wine on an X server, driven by the
// system's own input as a player's mouse makes it: the pointer put on a control and its button
// pressed and let go through SendInput, which Windows routes to whatever window lies there. The
// board is read from the program's own game state. At Wine's 192 DPI the screen is twice as dense,
// and the windows show the pictures drawn for it.
#include <windows.h>

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

#include "Unit1.h"
#include "Unit2.h"
#include "Unit4.h"
#include "game_by_pointer.h"
#include "game_driver.h"
#include "game_state.h"
#include "levels.h"
#include "modal_answers.h"
#include "program_windows.h"
#include "shuffle_seed.h"
#include "test_application.h"
#include "user_input.h"

namespace {

constexpr int kAnswerLimitMs = 5000;

void SendButton(DWORD flags) {
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    ASSERT_EQ(SendInput(1, &input, sizeof input), 1u);
}

// Puts the pointer on the control's centre and clicks there; the program sees the click when its
// event loop next runs. The point is counted in the window's own device pixels from its client
// area's corner, which Windows places on the screen.
void PointerClick(const QWidget& control) {
    const QWidget& window = *control.window();
    const QPointF centre =
        QPointF(control.mapTo(&window, control.rect().center())) * window.devicePixelRatioF();
    POINT point{qRound(centre.x()), qRound(centre.y())};
    ASSERT_TRUE(ClientToScreen(reinterpret_cast<HWND>(window.winId()), &point));
    ASSERT_TRUE(SetCursorPos(point.x, point.y));
    SendButton(MOUSEEVENTF_LEFTDOWN);
    SendButton(MOUSEEVENTF_LEFTUP);
}

// Presses a key and lets it go, as the keyboard does; Windows gives it to the active window.
void TypeKey(WORD key) {
    INPUT inputs[2] = {};
    for (INPUT& input : inputs) {
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        // The arrows are the keys of their own block, not the keypad's.
        input.ki.dwFlags = key >= VK_LEFT && key <= VK_DOWN ? KEYEVENTF_EXTENDEDKEY : 0;
    }
    inputs[1].ki.dwFlags |= KEYEVENTF_KEYUP;
    ASSERT_EQ(SendInput(2, inputs, sizeof(INPUT)), 2u);
}

// The arrow that slides the tile into the empty cell beside it: the way the tile travels.
WORD ArrowMoving(int32_t tile) {
    const CellPos from = GameBoard.TilePos[tile];
    const CellPos to = GameBoard.EmptyPos;
    if (from.Row == to.Row) {
        return to.Col < from.Col ? VK_LEFT : VK_RIGHT;
    }
    return to.Row < from.Row ? VK_UP : VK_DOWN;
}

class OnWindows : public ProgramWindows {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), "windows") << "needs Windows' own platform";
        ProgramWindows::SetUp();
    }
};

TEST_F(OnWindows, OneGameFromTheMenuToTheResultAndOut) {
    Form2->Show();
    ASSERT_TRUE(ProcessEventsUntil([] { return OnScreen(*Form2); }));
    // The scale Wine's DPI makes, and the pictures drawn for it: @2x at 192 DPI.
    const int scale = qEnvironmentVariableIntValue("KVADRELKA_SCALE");
    ASSERT_GE(scale, 1) << "KVADRELKA_SCALE names the scale Wine's DPI is set for";
    EXPECT_EQ(Form2->devicePixelRatio(), scale);
    EXPECT_EQ(SharedPictures()->MenuBackground().devicePixelRatio(), scale);
    EXPECT_EQ(SharedPictures()->Tile(1, false).devicePixelRatio(), scale);
    ASSERT_NO_FATAL_FAILURE(PlayOneGameByPointer(PointerClick));
}

// Moves the pointer to a point of the screen as a mouse moves it, through the system's input.
void PointerMoveTo(POINT point) {
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dx = MulDiv(point.x, 65536, GetSystemMetrics(SM_CXSCREEN));
    input.mi.dy = MulDiv(point.y, 65536, GetSystemMetrics(SM_CYSCREEN));
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    ASSERT_EQ(SendInput(1, &input, sizeof input), 1u);
}

// The pointer comes from beside the menu straight onto an item in one move, through the system's
// input: the item lights up at once. (Wine's input brings a move with the enter; the enter alone,
// as Qt 6.4's Windows platform can bring it, is the window tests' case.)
TEST_F(OnWindows, AMenuItemLightsUpAtThePointersFirstMoveOntoIt) {
    Form2->Show();
    ASSERT_TRUE(ProcessEventsUntil([] { return OnScreen(*Form2); }));
    const auto window = reinterpret_cast<HWND>(Form2->winId());
    RECT frame;
    ASSERT_TRUE(GetWindowRect(window, &frame));
    ASSERT_NO_FATAL_FAILURE(PointerMoveTo({frame.left - 10, (frame.top + frame.bottom) / 2}));
    const tk::Label& item = *Form2->Label2;
    ASSERT_TRUE(ProcessEventsUntil([&item] { return item.Transparent(); }, kAnswerLimitMs))
        << "the item is lit with the pointer beside the window";
    const QPointF centre =
        QPointF(item.mapTo(Form2, item.rect().center())) * Form2->devicePixelRatioF();
    POINT point{qRound(centre.x()), qRound(centre.y())};
    ASSERT_TRUE(ClientToScreen(window, &point));
    ASSERT_NO_FATAL_FAILURE(PointerMoveTo(point));
    EXPECT_TRUE(ProcessEventsUntil([&item] { return !item.Transparent(); }, kAnswerLimitMs));
}

// The same game by keys alone, typed through the system: the menu's items chosen with Enter and
// Space, every tile slid with the arrow that points the way it goes.
TEST_F(OnWindows, OneGameByKeysAlone) {
    Form2->Show();
    ASSERT_TRUE(ProcessEventsUntil([] { return OnScreen(*Form2) && Form2->isActiveWindow(); }));

    TypeKey(VK_RETURN);  // "ИГРАТЬ", which has the focus first
    ASSERT_TRUE(ProcessEventsUntil([] { return Form2->Label11->isVisible(); }));
    const ScopedShuffleSeed replay(kReplaySeed);
    TypeKey(VK_SPACE);  // "ЧАЙНИК", first in the list and focused as it opens
    ASSERT_TRUE(ProcessEventsUntil([] { return Form2->LevelChosen; }));
    TypeKey(VK_RETURN);  // the second "ИГРАТЬ", focused once a level is chosen
    ASSERT_TRUE(ProcessEventsUntil([] { return OnScreen(*Form1) && Form1->isActiveWindow(); }));

    const std::vector<int32_t> solution = SolutionOfShuffle(kLevels[0].ShuffleCount, kReplaySeed);
    ASSERT_FALSE(solution.empty());
    for (size_t move = 0; move < solution.size(); ++move) {
        TypeKey(ArrowMoving(solution[move]));
        ASSERT_TRUE(ProcessEventsUntil([move] { return Session.MoveCount == int32_t(move) + 1; }))
            << "move " << move + 1 << " of tile " << solution[move];
    }
    ASSERT_TRUE(ProcessEventsUntil([] { return OnScreen(*Form4); }));
    EXPECT_EQ(Form4->Label8->Caption(), QString::number(solution.size()));
}

// The close command of the game window's title bar, as Windows sends it, asks whether to abandon
// the game, in the player's language: Russian here, Qt's words on the buttons included. "Нет"
// keeps the game.
TEST_F(OnWindows, TheGameWindowsCloseCommandAsksInRussian) {
    Form2->Show();
    ASSERT_TRUE(ProcessEventsUntil([] { return OnScreen(*Form2); }));
    StartGameFromMenu(0);
    ASSERT_TRUE(ProcessEventsUntil([] { return OnScreen(*Form1); }));

    // The box runs an event loop of its own, inside which it is looked at and answered.
    bool asked = false;
    OnNextModalWindow([&asked](QWidget& window) {
        asked = true;
        auto* box = qobject_cast<QMessageBox*>(&window);
        ASSERT_NE(box, nullptr) << "the modal window is no question box";
        // Should the click not reach the box, the test goes on without it.
        QTimer::singleShot(kAnswerLimitMs, box, [box] {
            ADD_FAILURE() << "the click on Нет did not reach the box";
            box->close();
        });
        EXPECT_EQ(box->windowTitle(), "Подтверждение");
        EXPECT_EQ(box->text(), "Вы действительно хотите прервать игру?");
        QStringList words;
        for (QAbstractButton* button : box->buttons()) {
            words << button->text().remove('&');
        }
        words.sort();
        EXPECT_EQ(words, QStringList({"Да", "Нет"}));
        QAbstractButton* no = box->button(QMessageBox::No);
        ASSERT_NE(no, nullptr);
        PointerClick(*no);
    });
    PostMessageW(reinterpret_cast<HWND>(Form1->winId()), WM_SYSCOMMAND, SC_CLOSE, 0);
    ASSERT_TRUE(
        ProcessEventsUntil([&asked] { return asked && !QApplication::activeModalWidget(); }));
    EXPECT_TRUE(OnScreen(*Form1));
}

}  // namespace
