// The windows' frames as Windows reads them from their styles: none of the five may be resized or
// maximised, as on Linux, and only the game window can be minimised.
#include <windows.h>

#include <gtest/gtest.h>

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "program_windows.h"
#include "user_input.h"

namespace {

LONG_PTR StyleOf(const QWidget& window) {
    return GetWindowLongPtrW(reinterpret_cast<HWND>(window.winId()), GWL_STYLE);
}

using WindowFrames = ProgramWindows;

TEST_F(WindowFrames, NoWindowCanBeResizedOrMaximisedAndOnlyTheGameMinimised) {
    struct Case {
        const char* name;
        tk::Form* form;
        bool minimisable;
    };
    for (const Case& c :
         {Case{"menu", Form2, false}, Case{"game", Form1, true}, Case{"progress", Form3, false},
          Case{"result", Form4, false}, Case{"About", Form5, false}}) {
        SCOPED_TRACE(c.name);
        c.form->Show();
        ASSERT_TRUE(ProcessEventsUntil([&c] { return c.form->isVisible(); }));
        const LONG_PTR style = StyleOf(*c.form);
        EXPECT_EQ(style & WS_THICKFRAME, 0) << "a sizable border";
        EXPECT_EQ(style & WS_MAXIMIZEBOX, 0) << "a maximise button";
        EXPECT_EQ((style & WS_MINIMIZEBOX) != 0, c.minimisable) << "the minimise button";
        c.form->Hide();
    }
}

}  // namespace
