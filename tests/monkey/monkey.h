#pragma once

#include <QPoint>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "shuffle_seed.h"

class QWidget;

// A user who does anything at all to whichever window is on screen: clicks and hovers anywhere,
// games played at random and now and then won, close commands, the confirmation answered every
// way, About opened and closed. Every choice comes from one seeded generator, so a run replays
// exactly. Each action checks its own outcome through gtest as it goes (a tile beside the empty
// cell moves and is counted, a blocked click changes nothing); what must hold after any action is
// left to the caller.
class Monkey {
public:
    explicit Monkey(uint32_t seed);
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    struct Action {
        std::string what;
        bool endsProgram = false;  // the action is one that ends the program
    };
    Action Act();

    // The program was started again with fresh windows.
    void Restarted();
    // A game has been set up since the windows were created, so the board means something.
    bool GameSetUp() const { return gameSetUp_; }
    // How much of the program a run reached.
    struct Tally {
        int gamesStarted = 0;
        int gamesWon = 0;
        int aboutShown = 0;
        int questionsAnswered = 0;
    };
    const Tally& Reached() const { return tally_; }

private:
    // The seed of each new game's shuffle, asked for by the game window.
    uint32_t SeedForNewGame();

    Action OnMenu();
    Action OnGame();
    Action OnResult();

    Action ClickOnMenu(QPoint point);
    Action OpenAbout(QPoint point);
    void ActInsideAbout();
    Action HoverOnMenu(QPoint point);
    Action ClickOnGame(QPoint point);
    Action AskForHint();
    Action CloseGame();
    Action WinGame();
    Action ClickOnResult(QPoint point);
    Action HoverOnResult(QPoint point);
    Action TickTimers();
    Action CloseHiddenWindow();
    // The exit item, a close command to the menu, or the task bar's close command
    // and the end of the desktop session, which close the menu from outside.
    Action EndProgram();

    int Below(int bound);
    bool Chance(int percent);
    size_t Weighted(std::initializer_list<int> weights);
    QPoint PointIn(const QWidget& window);
    QPoint PointInControl(const QWidget& control);

    std::mt19937 random_;
    bool gameSetUp_ = false;
    uint32_t gameSeed_ = 0;
    int32_t gameShuffleCount_ = 0;
    std::vector<int32_t> movesThisGame_;  // the tiles moved by clicks since the game began
    Tally tally_;
    // Every game shuffled while the monkey lives takes its seed from it, so a run replays exactly.
    const ScopedShuffleSeed seedSource_{[this] { return SeedForNewGame(); }};
};
