#pragma once

#include <cstdint>

#include "board.h"
#include "game_session.h"

// The one game of the program: its board and its session, alive from start to end and reset by
// every new game. The windows hand these to the engine's operations.
extern Board GameBoard;
extern GameSession Session;

// Where every new game's shuffle takes its seed: the clock, unless a test pins it to replay a game.
extern uint32_t (*ShuffleSeed)();
