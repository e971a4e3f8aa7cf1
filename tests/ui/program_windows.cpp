#include "program_windows.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "game_state.h"
#include "program.h"
#include "test_application.h"

void ProgramWindows::SetUp() {
    static const bool picturesLoaded = [] {
        SetProgramPictures(Pictures(ScreenPictureScale()));
        return true;
    }();
    ASSERT_TRUE(picturesLoaded);
    GameBoard = {};
    Session = {};
    CreateWindows(TestApplication());
}

void ProgramWindows::TearDown() {
    TestApplication().DestroyForms();
    Form1 = nullptr;
    Form2 = nullptr;
    Form3 = nullptr;
    Form4 = nullptr;
    Form5 = nullptr;
}
