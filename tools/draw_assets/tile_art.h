#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>

#include "numeral_font.h"

// Paints tile `tile` into the square cell, leaving a thin margin and the rounded corners to
// whatever lies beneath. Every measure scales with the cell, so the About picture and the large
// icons show the same tiles as the game.
void PaintTile(QPainter& painter, const QRectF& cell, int tile, bool inPlace,
               const NumeralFont& font);

// A tile picture as the game window shows it, at `scale` device pixels per unit.
QImage DrawTilePicture(int tile, bool inPlace, int scale, const NumeralFont& font);
