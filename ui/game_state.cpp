/*
 * Holds the storage for the board and session the windows share.
 */
#include "game_state.h"

Board GameBoard;
GameSession Session;
