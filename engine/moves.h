#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "board.h"
#include "game_session.h"

// The tile that travels in the given direction when it slides into the empty cell: the one beside
// the empty cell on the opposite side (Left takes the tile to the right of the empty cell). None
// where that side is the board's edge, and for MoveDir::None. TryMoveTile on the tile answered
// moves it that way.
std::optional<int32_t> TileMovingToward(const Board& board, MoveDir dir);

// Finishes a move that TryMoveTile made: rebuilds the cells, then counts the move.
void CommitMove(Board& board, GameSession& session);

// While a game runs: counts the move, publishes the moves text and reports a solved board.
void CountMoveAndCheckSolved(Board& board, GameSession& session);

// "Ходов: " and the count; the prefix is exactly seven characters.
std::u16string MovesText(int32_t moves);
