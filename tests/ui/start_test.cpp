// The program's start: five windows created once in order, only the menu on screen, each with
// its frame, size and place.
#include <gtest/gtest.h>

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "program_windows.h"
#include "screen.h"
#include "test_application.h"

namespace {

using StartTest = ProgramWindows;

TEST_F(StartTest, CreatesFiveWindowsInOrderWithTheMenuAsMainWindow) {
    const std::vector<tk::Form*> expected{Form2, Form1, Form3, Form4, Form5};
    EXPECT_EQ(TestApplication().Forms(), expected);
    EXPECT_EQ(TestApplication().MainForm(), Form2);
}

TEST_F(StartTest, OnlyTheMenuIsShownWhenTheLoopStarts) {
    TestApplication().MainForm()->Show();
    for (tk::Form* form : TestApplication().Forms()) {
        EXPECT_EQ(form->Visible(), form == Form2) << form->Caption().toStdString();
    }
}

TEST_F(StartTest, WindowsHaveTheirSizesCaptionsAndPlaces) {
    struct Expected {
        tk::Form* form;
        QSize client;
        QString caption;
        bool centred;
    };
    const QSize screen = tk::PrimaryScreenSize();
    for (const Expected& e :
         {Expected{Form2, {393, 486}, "Добро пожаловать!", true},
          Expected{Form1, {436, 453}, "", false}, Expected{Form3, {289, 68}, "", true},
          Expected{Form4, {393, 486}, "Победа!", true},
          Expected{Form5, {659, 364}, "Об Авторе...", true}}) {
        SCOPED_TRACE(e.caption.toStdString());
        EXPECT_EQ(e.form->ClientSize(), e.client);
        EXPECT_EQ(e.form->Caption(), e.caption);
        if (e.centred) {
            EXPECT_EQ(e.form->Left(), (screen.width() - e.form->OuterSize().width()) / 2);
            EXPECT_EQ(e.form->Top(), (screen.height() - e.form->OuterSize().height()) / 2);
        }
    }
    EXPECT_TRUE(Form2->MenuAnimation);
}

}  // namespace
