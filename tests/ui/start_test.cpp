// The program's start: five windows created once in order, only the menu on screen, each with
// its frame, size and place.
#include <gtest/gtest.h>
#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <memory>
#include <vector>

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "game_driver.h"
#include "game_state.h"
#include "levels.h"
#include "program.h"
#include "program_windows.h"
#include "recording_pacer.h"
#include "test_application.h"
#include "tile_description.h"

namespace {

using StartTest = ProgramWindows;

TEST_F(StartTest, CreatesFiveWindowsInOrderWithTheMenuAsMainWindow) {
    const std::vector<tk::Form*> expected{Form2, Form1, Form3, Form4, Form5};
    EXPECT_EQ(TestApplication().Forms(), expected);
    for (const tk::Form* form : expected) {
        EXPECT_EQ(tk::Application::IsMainForm(*form), form == Form2)
            << form->objectName().toStdString();
    }
}

TEST_F(StartTest, OnlyTheMenuIsShownWhenTheLoopStarts) {
    for (tk::Form* form : TestApplication().Forms()) {
        if (tk::Application::IsMainForm(*form)) {
            form->Show();  // as the loop's start does
        }
    }
    for (tk::Form* form : TestApplication().Forms()) {
        EXPECT_EQ(form->Visible(), form == Form2) << form->Caption().toStdString();
    }
}

// Only what the first frame shows is decoded at the start. The tiles come with the first game,
// before its shuffle, and stay for the next; the result and About pictures come with their windows.
TEST_F(StartTest, PicturesAreDecodedWhenAWindowFirstNeedsThem) {
    TestApplication().DestroyForms();
    const auto pictures = std::make_shared<const Pictures>(
        ScreenPictureScale(), DecodeFirstFramePictures(ScreenPictureScale()));
    CreateWindows(TestApplication(), pictures, GameBoard, Session);
    RecordingPacer pacer;
    tk::ScopedPacer scopedPacer(pacer);
    Form2->Show();
    EXPECT_EQ(pictures->DecodedCount(), 1);

    int decodedAsTheShuffleBegins = 0;
    Form3->OnShow = [showProgress = Form3->OnShow, &pictures, &decodedAsTheShuffleBegins] {
        decodedAsTheShuffleBegins = pictures->DecodedCount();
        if (showProgress) {
            showProgress();
        }
    };
    const int withTiles = 1 + 2 * kTileCount;
    StartGameFromMenu(0);
    EXPECT_EQ(decodedAsTheShuffleBegins, withTiles);
    Form1->Hide();
    Form2->Show();
    StartGameFromMenu(0);
    EXPECT_EQ(pictures->DecodedCount(), withTiles);

    Form4->Show();
    EXPECT_EQ(pictures->DecodedCount(), withTiles + 1);
    Form5->Show();
    EXPECT_EQ(pictures->DecodedCount(), withTiles + 2);
}

TEST_F(StartTest, WindowsHaveTheirSizesCaptionsAndPlaces) {
    struct Expected {
        tk::Form* form;
        QSize client;
        QString caption;
        bool centred;
    };
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    for (const Expected& e :
         {Expected{Form2, {393, 486}, "Добро пожаловать!", true},
          Expected{Form1, {436, 453}, "", false}, Expected{Form3, {289, 68}, "", true},
          Expected{Form4, {393, 486}, "Победа!", true},
          Expected{Form5, {659, 364}, "Об Авторе...", true}}) {
        SCOPED_TRACE(e.caption.toStdString());
        EXPECT_EQ(e.form->size(), e.client);
        EXPECT_EQ(e.form->Caption(), e.caption);
        if (e.centred) {
            EXPECT_EQ(e.form->Left(),
                      screen.left() + (screen.width() - e.form->frameGeometry().width()) / 2);
            EXPECT_EQ(e.form->Top(),
                      screen.top() + (screen.height() - e.form->frameGeometry().height()) / 2);
        }
    }
    EXPECT_TRUE(Form2->MenuAnimation);
}

TEST_F(StartTest, HidingEveryWindowDoesNotEndTheProgram) {
    Form2->Show();
    EXPECT_EQ(ExitStatusAfter([] { Form2->Hide(); }, 300), 1) << "the program ended";
}

// The end of the desktop session reaches Qt as a Quit event: it closes the menu and ends the
// program at once, even from the middle of a game, with no question asked.
TEST_F(StartTest, TheSessionsEndClosesTheMenuWithoutAsking) {
    Form1->Show();
    bool asked = false;
    QTimer watch;  // a question would open a modal box: note it and send it away
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            asked = true;
            box->close();
        }
    });
    watch.start(5);
    EXPECT_EQ(ExitStatusAfter([] { QCoreApplication::postEvent(qApp, new QEvent(QEvent::Quit)); }),
              0);
    EXPECT_FALSE(asked);
    EXPECT_FALSE(Form2->Visible());
}

// The windows play whatever game the wiring hands them: a game on a board and session of the
// test's own counts its moves in the game window's status bar and ends in the result window, and
// the program's own game is left as it was.
class Wiring : public ProgramWindows {
protected:
    void SetUp() override {
        ProgramWindows::SetUp();
        TestApplication().DestroyForms();
        CreateWindows(TestApplication(), SharedPictures(), board, session);
    }

    // Members, so that they outlive the windows, which go in TearDown.
    Board board;
    GameSession session;
};

TEST_F(Wiring, TheGameItHandsInDrivesTheStatusBarAndTheResultWindow) {
    RecordingPacer pacer;
    tk::ScopedPacer scopedPacer(pacer);
    Form2->Show();
    StartGameFromMenu(0);
    ASSERT_TRUE(Form1->Visible());
    EXPECT_TRUE(session.GameRunning);
    EXPECT_FALSE(Session.GameRunning) << "the program's own session was played";

    const std::vector<int32_t> solution = SolutionOfShuffle(kLevels[0].ShuffleCount, kReplaySeed);
    ASSERT_GE(solution.size(), 2u);
    ClickTile(solution.front());
    EXPECT_EQ(session.MoveCount, 1);
    EXPECT_EQ(Form1->StatusBar1->PanelText(TForm1::MovesPanel), "Ходов: 1");
    for (int32_t tile = 1; tile <= kTileCount; ++tile) {
        EXPECT_EQ(Form1->label[tile - 1]->Description(), TileDescription(board, tile))
            << "tile " << tile;
    }
    for (size_t move = 1; move < solution.size(); ++move) {
        ClickTile(solution[move]);
    }
    EXPECT_TRUE(Form4->Visible());
    EXPECT_FALSE(Form1->Visible());
    EXPECT_EQ(Session.MoveCount, 0);
}

}  // namespace
