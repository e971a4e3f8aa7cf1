#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The record of the game being played; reset by every new game.
struct GameSession {
    bool GameRunning = false;  // false while a new game is set up and shuffled
    int32_t MoveCount = 0;
    int32_t ElapsedSeconds = 0;  // clock ticks since the game began, never the system time
    std::u16string BannerText;
    bool TileAnimation = false;
    bool SavedTileAnimation = false;  // the menu's switch, held while the shuffle runs unanimated
    int32_t StepDelayMs = 0;          // pause after each step of a sliding tile

    // The game window listens to these; both are raised from inside CommitMove.
    std::function<void(const std::u16string& movesText)> OnMovesText;
    std::function<void()> OnSolved;
};
