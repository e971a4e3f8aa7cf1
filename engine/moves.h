#pragma once

#include <cstdint>
#include <string>

#include "board.h"
#include "game_session.h"

// Finishes a move that TryMoveTile made: rebuilds the cells, then counts the move.
void CommitMove(Board& board, GameSession& session);

// While a game runs: counts the move, publishes the moves text and reports a solved board.
void CountMoveAndCheckSolved(Board& board, GameSession& session);

// "Ходов: " and the count; the prefix is exactly seven characters.
std::u16string MovesText(int32_t moves);
