// One short game on a real X server, played with real pointer clicks sent through the server:
// menu, level, the new game on screen, every move of the solution, the result, back to the menu
// and out through "ВЫХОД". The board is read from the program's own game state.
#include <gtest/gtest.h>
#include <QProcess>
#include <QWidget>

#include "Unit2.h"
#include "game_by_pointer.h"
#include "program_windows.h"
#include "test_application.h"
#include "user_input.h"

namespace {

// Moves the real pointer onto the control's centre and clicks there, as a person would; the
// program sees the click when its event loop next runs. The point is given within the control's
// window in the screen's own pixels, which holds at any scale and on any monitor.
void PointerClick(const QWidget& control) {
    const QWidget& window = *control.window();
    const QPointF centre =
        QPointF(control.mapTo(&window, control.rect().center())) * window.devicePixelRatioF();
    const QStringList click{"mousemove",
                            "--sync",
                            "--window",
                            QString::number(window.winId()),
                            QString::number(qRound(centre.x())),
                            QString::number(qRound(centre.y())),
                            "click",
                            "1"};
    ASSERT_EQ(QProcess::execute("xdotool", click), 0);
}

using PlayOneGame = ProgramWindows;

TEST_F(PlayOneGame, FromTheMenuToTheResultAndOut) {
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "this test wants a real X server";
    Form2->Show();
    ASSERT_TRUE(ProcessEventsUntil([] { return OnScreen(*Form2); }));
    ASSERT_NO_FATAL_FAILURE(PlayOneGameByPointer(PointerClick));
}

}  // namespace
