/*
 * Takes a session from setup to play: BeginNewGame turns counting off, so the solved layout and
 * scramble clicks go uncounted until StartPlay turns it on.
 */
#include "new_game.h"

#include <chrono>

#include "moves.h"

void BeginNewGame(GameSession& session, bool animationOn) {
    // Kept for StartPlay to restore, since animation is off during setup.
    session.SavedTileAnimation = animationOn;
    session.TileAnimation = false;
    session.StepDelayMs = 0;
    session.MoveCount = 0;
    if (session.OnMovesText) {
        session.OnMovesText(MovesText(0));
    }
    session.ElapsedSeconds = 0;
    session.GameRunning = false;
}

void ResetToSolved(Board& board, GameSession& session) {
    for (int32_t col = 1; col <= kBoardSide; ++col) {
        for (int32_t row = 1; row <= kBoardSide; ++row) {
            CellAt(board, {col, row}) = kBoardSide * (row - 1) + col;
        }
    }
    board.EmptyPos = {kBoardSide, kBoardSide};
    // Overwrites the 16 the loop put in the last cell.
    CellAt(board, board.EmptyPos) = kEmptyCell;
    for (int32_t tile = 1; tile <= kTileCount; ++tile) {
        board.TilePos[tile] = HomeCell(tile);
    }
    // Must run with GameRunning false, or the reset would count as a move and report a win.
    CommitMove(board, session);
}

void StartPlay(GameSession& session) {
    session.GameRunning = true;
    session.StepDelayMs = 1;
    session.TileAnimation = session.SavedTileAnimation;
}

uint32_t ClockSeed() {
    const auto ticks =
        static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    return static_cast<uint32_t>(ticks ^ (ticks >> 32));
}

int32_t ShufflePercent(int32_t i, int32_t count) {
    const int64_t scaled = int64_t{i} * 100;
    const int64_t quotient = scaled / count;
    const int64_t twiceRemainder = 2 * (scaled % count);
    // With count 200, i = 1 gives 0.5 and stays 0, while i = 3 gives 1.5 and becomes 2.
    const bool roundUp = twiceRemainder > count || (twiceRemainder == count && quotient % 2 == 1);
    return static_cast<int32_t>(quotient + (roundUp ? 1 : 0));
}
