// Winning a game: the result window with the moves and the time, the way back to the menu as it
// was left, and the next game.
#include <gtest/gtest.h>
#include <QApplication>

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "game_driver.h"
#include "game_state.h"
#include "levels.h"
#include "program_windows.h"
#include "recording_pacer.h"
#include "test_application.h"
#include "user_input.h"

namespace {

class Winning : public ProgramWindows {
protected:
    void SetUp() override {
        ProgramWindows::SetUp();
        Form2->Show();
    }

    // Starts a game at the easiest level and plays it back to the solved layout, with `ticks`
    // clock ticks before the winning move.
    int32_t PlayToWin(int ticks) {
        StartGameFromMenu(0);
        // Worked out from the level's shuffle count and the replay seed, not read from the board,
        // so these clicks solve the game only if it was dealt with that same seed.
        const std::vector<int32_t> solution =
            SolutionOfShuffle(kLevels[0].ShuffleCount, kReplaySeed);
        EXPECT_FALSE(solution.empty());
        for (size_t i = 0; i < solution.size(); ++i) {
            // The ticks are direct calls of the timer's handler just before the last click, so a
            // long game needs no real waiting; with 0 ticks the loop does nothing.
            if (i + 1 == solution.size()) {
                for (int tick = 0; tick < ticks; ++tick) {
                    Form1->Timer1.OnTimer();
                }
            }
            // Winning hides the game window, so finding it hidden before a click means the board
            // was solved with moves still to play.
            EXPECT_TRUE(Form1->Visible()) << "won too early, at move " << i;
            ClickTile(solution[i]);
        }
        return static_cast<int32_t>(solution.size());
    }

    // Declared before scopedPacer, which is built on it: members are destroyed in reverse order,
    // so the pacer outlives its scope.
    RecordingPacer pacer;
    tk::ScopedPacer scopedPacer{pacer};
};

TEST_F(Winning, TheWinningClickShowsMovesAndTimeAndHidesTheGame) {
    const int32_t moves = PlayToWin(75);

    EXPECT_TRUE(Form4->Visible());
    EXPECT_FALSE(Form1->Visible());
    EXPECT_FALSE(Form2->Visible());
    EXPECT_EQ(Form4->Label8->Caption(), QString::number(moves)) << "the winning move counts";
    // One tick counts as one second: 75 ticks make 1 minute 15 seconds.
    EXPECT_EQ(Form4->Label9->Caption(), "00:01:15");
    EXPECT_TRUE(Session.GameRunning);

    Form1->Timer1.OnTimer();
    EXPECT_EQ(Form4->Label9->Caption(), "00:01:15") << "the clock goes on behind, unseen";
    EXPECT_TRUE(Form1->Timer1.Ticking());
    EXPECT_TRUE(Form1->Timer2.Ticking());
}

// The first game's 4000 ticks come to 01:06:40, so a time carried over into the second game would
// show. The click on Label1 goes back to the menu, from which PlayToWin starts.
TEST_F(Winning, AWinBeforeTheFirstTickShowsNoTimeEvenAfterALongGame) {
    PlayToWin(4000);
    ClickAt(*Form4, CentreOf(*Form4->Label1));
    PlayToWin(0);
    EXPECT_EQ(Form4->Label9->Caption(), "00:00:00");
}

TEST_F(Winning, MenuLeadsBackToTheMenuAsItWasLeftAndOnToAFreshGame) {
    PlayToWin(3);
    HoverAt(*Form4, CentreOf(*Form4->Label1));
    EXPECT_FALSE(Form4->Label1->Transparent()) << "МЕНЮ lights up under the pointer";

    ClickAt(*Form4, CentreOf(*Form4->Label1));

    EXPECT_TRUE(Form2->Visible());
    EXPECT_FALSE(Form4->Visible());
    EXPECT_TRUE(Form2->LevelChosen);
    EXPECT_TRUE(Form2->Label11->isVisible());
    EXPECT_TRUE(Form2->cursor->isVisible());
    EXPECT_EQ(Form2->cursor->Top(), Form2->Label6->Top());

    // No level is picked again: the choice kept from the finished game is enough for Label11 to
    // start the next one.
    ClickAt(*Form2, CentreOf(*Form2->Label11));
    EXPECT_TRUE(Form1->Visible());
    EXPECT_EQ(Session.MoveCount, 0);
    EXPECT_EQ(Form1->StatusBar1->PanelText(TForm1::MovesPanel), "Ходов: 0");
    EXPECT_EQ(Form1->StatusBar1->PanelText(TForm1::ClockPanel), "Время: 00:00:00");
}

TEST_F(Winning, ACloseCommandToTheResultWindowEndsTheProgram) {
    PlayToWin(0);
    EXPECT_EQ(ExitStatusAfter([] { Form4->Close(); }), 0);
    EXPECT_FALSE(Form2->Visible());
    EXPECT_FALSE(Form4->Visible());
}

TEST_F(Winning, AHundredGamesCreateNoWindowControlOrPicture) {
    const auto liveWidgets = [] { return QApplication::allWidgets().size(); };
    PlayToWin(0);
    ClickAt(*Form4, CentreOf(*Form4->Label1));
    // Counted after one full round, so widgets made on first use do not pass for growth.
    const auto widgetsAfterFirst = liveWidgets();
    QSet<qint64> holderPictures;
    // Copies of a Qt picture share its cache key until one is changed, so a tile given a newly
    // made picture would have a key outside this set.
    for (const tk::ImageView* holder : Form1->Image) {
        holderPictures.insert(holder->Picture().cacheKey());
    }

    for (int game = 2; game <= 100; ++game) {
        PlayToWin(0);
        ClickAt(*Form4, CentreOf(*Form4->Label1));
    }

    EXPECT_EQ(liveWidgets(), widgetsAfterFirst);
    for (const tk::ImageView* tile : Form1->label) {
        EXPECT_TRUE(holderPictures.contains(tile->Picture().cacheKey()))
            << "a tile shows a picture that is none of the holders'";
    }
}

}  // namespace
