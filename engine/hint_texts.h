#pragma once

#include <cstdint>
#include <string>

#include "board.h"

// What a hint says, on screen and to a screen reader: the tile to slide, the way it goes and how
// many moves the shortest way home still has.

// "ход", "хода" or "ходов", as Russian counts n moves: 1, 21, 101 ход; 2–4, 22 хода; 5–20, 111
// ходов.
std::u16string MovesWord(int32_t moves);

// "Подсказка: 7 вниз, до цели 23 хода".
std::u16string HintText(int32_t tile, MoveDir dir, int32_t movesLeft);

// For a board that is in order before the game has been won: the win comes only with a move, so
// the tile is slid away and back again.
std::u16string InOrderHintText(int32_t tile, MoveDir dir);

// While the shortest way is still being looked for.
std::u16string HintSearchingText();
