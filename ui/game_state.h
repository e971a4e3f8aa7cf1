#pragma once

#include "board.h"
#include "game_session.h"

// The one game of the program: its board and its session, alive from start to end and reset by
// every new game. The windows hand these to the engine's operations.
extern Board GameBoard;
extern GameSession Session;
