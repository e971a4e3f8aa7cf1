// The windows that come up over another window that stays on screen name it as their parent, so
// that a window system that places windows itself, as a Wayland compositor does, keeps them over
// it; the windows that take the screen alone name none.
#include <gtest/gtest.h>
#include <QWindow>

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit5.h"
#include "game_driver.h"
#include "modal_answers.h"
#include "program_windows.h"
#include "recording_pacer.h"
#include "user_input.h"

namespace {

using OwnedWindowsTest = ProgramWindows;

const QWindow* ParentOf(const QWidget& window) {
    return window.windowHandle() ? window.windowHandle()->transientParent() : nullptr;
}

TEST_F(OwnedWindowsTest, AboutProgressAndQuestionNameTheWindowBehindThem) {
    RecordingPacer pacer;
    tk::ScopedPacer scopedPacer(pacer);
    Form2->Show();

    const QWindow* aboutParent = nullptr;
    AnswerNextModalBox(Answer::CloseBox, [&](QWidget& box) { aboutParent = ParentOf(box); });
    ClickAt(*Form2, CentreOf(*Form2->Label3));
    EXPECT_EQ(aboutParent, Form2->windowHandle()) << "About";

    StartGameFromMenu(0);
    ASSERT_TRUE(Form1->Visible());
    EXPECT_EQ(ParentOf(*Form3), Form2->windowHandle()) << "progress";
    EXPECT_EQ(ParentOf(*Form1), nullptr) << "the game window stands alone";

    const QWindow* questionParent = nullptr;
    AnswerNextModalBox(Answer::No, [&](QWidget& box) { questionParent = ParentOf(box); });
    Form1->Close();
    EXPECT_EQ(questionParent, Form1->windowHandle()) << "the question on leaving a game";
}

}  // namespace
