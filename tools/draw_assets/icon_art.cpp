/*
 * Draws the icon as a rounded gradient plate with a grid of tiles on top. The grid is worked out
 * in whole pixels from the icon's side, and the tile size it yields picks between the game's own
 * tile painter and a simpler square. The cell that is no tile's home shows the bare plate.
 */
#include "icon_art.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "board.h"
#include "palette.h"
#include "tile_art.h"

namespace {

// Measures as fractions of the icon's side, rounded so that tiles sit on whole pixels.
constexpr qreal kMarginShare = 0.09;
constexpr qreal kGapShare = 1.0 / 80;
constexpr qreal kCornerShare = 0.16;
constexpr qreal kTileCornerShare = 0.18;  // of the tile's side
constexpr int kSmallestGameTile = 20;
constexpr int kSmallestBevelledTile = 10;

struct IconGrid {
    int Offset, Tile, Gap;
};

// An even gap keeps the board centred on whole pixels at every even icon size.
IconGrid GridFor(int side) {
    const int gap = 2 * std::max(1, static_cast<int>(std::lround(side * kGapShare)));
    const int margin = static_cast<int>(std::lround(side * kMarginShare));
    const int tile = (side - 2 * margin - (kBoardSide - 1) * gap) / kBoardSide;
    // Whole-pixel division can leave a remainder, so the offset is worked out again from what the
    // tiles really take up: side 48 has margin 4 and tile 34 / 4 = 8, and the offset becomes 5.
    return {(side - kBoardSide * tile - (kBoardSide - 1) * gap) / 2, tile, gap};
}

void PaintPlate(QPainter& painter, int side) {
    // The half-pixel inset keeps the one-pixel outline, which is centred on its path, inside the
    // image.
    const QRectF plate(0.5, 0.5, side - 1, side - 1);
    QLinearGradient shade(plate.topLeft(), plate.bottomRight());
    shade.setColorAt(0.0, QColor(palette::kBoardFrameLight));
    shade.setColorAt(1.0, QColor(palette::kField));
    const qreal corner = side * kCornerShare;
    QPainterPath path;
    path.addRoundedRect(plate, corner, corner);
    painter.fillPath(path, shade);
    painter.strokePath(path, QPen(QColor(palette::kBoardFrameDark), 1.0));
}

// Below the size where the game's tile still reads, a plain bevelled square stands in for it.
void PaintSmallTile(QPainter& painter, const QRectF& rect) {
    const qreal corner = rect.width() * kTileCornerShare;
    QPainterPath path;
    path.addRoundedRect(rect, corner, corner);
    QLinearGradient face(rect.topLeft(), rect.bottomRight());
    face.setColorAt(0.0, QColor(palette::kAwayRimLight));
    face.setColorAt(0.5, QColor(palette::kAwayFaceTop));
    face.setColorAt(1.0, QColor(palette::kAwayRimDark));
    painter.fillPath(path, face);
    // Side 64 gives tiles of 11, which get the outline; side 48 gives 8, which go without.
    if (rect.width() >= kSmallestBevelledTile) {
        painter.strokePath(path, QPen(QColor(palette::kAwayOutline), 1.0));
    }
}

}  // namespace

QImage DrawIcon(int side, const NumeralFont& font) {
    QImage image(side, side, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; clearing them also leaves the corners outside the plate
    // transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintPlate(painter, side);

    const IconGrid grid = GridFor(side);
    const int pitch = grid.Tile + grid.Gap;
    for (int tile = 1; tile <= kTileCount; ++tile) {
        const CellPos cell = HomeCell(tile);
        const QRectF rect(grid.Offset + (cell.Col - 1) * pitch,
                          grid.Offset + (cell.Row - 1) * pitch, grid.Tile, grid.Tile);
        if (grid.Tile >= kSmallestGameTile) {
            // False picks the ivory look without home marks, though each tile stands on its home
            // cell.
            PaintTile(painter, rect, tile, false, font);
        } else {
            PaintSmallTile(painter, rect);
        }
    }
    return image;
}
