/*
 * Resets the global board and session before the windows are wired to them, and clears the global
 * form pointers once their forms are destroyed, so that no pointer is left dangling between one
 * test and the next.
 */
#include "program_windows.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "game_state.h"
#include "program.h"
#include "test_application.h"

const std::shared_ptr<const Pictures>& ProgramWindows::SharedPictures() {
    static const auto pictures = std::make_shared<const Pictures>(
        ScreenPictureScale(), DecodeFirstFramePictures(ScreenPictureScale()));
    return pictures;
}

void ProgramWindows::SetUp() {
    GameBoard = {};
    Session = {};
    CreateWindows(TestApplication(), SharedPictures(), GameBoard, Session);
}

void ProgramWindows::TearDown() {
    TestApplication().DestroyForms();
    Form1 = nullptr;
    Form2 = nullptr;
    Form3 = nullptr;
    Form4 = nullptr;
    Form5 = nullptr;
}
