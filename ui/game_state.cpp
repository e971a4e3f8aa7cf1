#include "game_state.h"

#include "new_game.h"

Board GameBoard;
GameSession Session;
uint32_t (*ShuffleSeed)() = ClockSeed;
