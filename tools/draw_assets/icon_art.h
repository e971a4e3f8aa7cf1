#pragma once

#include <QImage>

#include "numeral_font.h"

// The program's icon at one size: a small 4 × 4 board with its empty cell, numbered only at the
// sizes where digits can still be read.
QImage DrawIcon(int side, const NumeralFont& font);
