#pragma once

#include <QImage>

#include "numeral_font.h"

// The About window's picture: a half-solved board seen in perspective, one tile on its way into
// the empty cell.
QImage DrawAboutPicture(int scale, const NumeralFont& font);
