#pragma once

#include <QString>
#include <cstdint>

#include "board.h"

// What a screen reader says about tile t beyond its number: where it stands, whether that is its
// home cell and whether a click would move it now.
QString TileDescription(const Board& board, int32_t tile);

// What a screen reader says of the empty cell: what it is and where it stands.
QString EmptyCellName(const Board& board);
