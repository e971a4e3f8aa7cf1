#pragma once

#include <cstdint>
#include <string>

#include "hint.h"

// What a hint says, on screen and to a screen reader: the tile to slide, the way it goes and how
// many moves the shortest way home still has.

// "ход", "хода" or "ходов", as Russian counts n moves: 1, 21, 101 ход; 2–4, 22 хода; 5–20, 111
// ходов.
std::u16string MovesWord(int32_t moves);

// "Подсказка: 7 вниз, до цели 23 хода", or on a board in order before the win, "Подсказка: плитки
// уже по порядку, для победы сдвиньте 15 вправо и обратно".
std::u16string HintText(const Hint& hint);

// While the shortest way is still being looked for.
std::u16string HintSearchingText();
