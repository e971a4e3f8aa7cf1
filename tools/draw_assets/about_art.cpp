/*
 * Paints the About picture from back to front: a gradient backdrop, the board's shadow, then the
 * board itself. The frame and tiles are laid out flat in board units, and a perspective transform
 * maps them onto four fixed corners of the picture. The backdrop and shadow use picture units, so
 * they are painted before that transform is set.
 */
#include "about_art.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>
#include <array>

#include "board.h"
#include "canvas.h"
#include "palette.h"
#include "picture_sizes.h"
#include "tile_art.h"

namespace {

// The board in reading order, 0 for the empty cell: the top rows done, the bottom ones not yet.
constexpr std::array<int, kCellCount> kLayout{1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 15, 10, 14, 0, 11, 13};
// Has to be a neighbour of the 0 in kLayout, since it slides straight towards it; 14 stands
// directly before it.
constexpr int kSlidingTile = 14;
constexpr qreal kSlideFraction = 0.42;  // how far the sliding tile has travelled into the gap

constexpr qreal kFrameWidth = 30;  // board units, the tile side being TileSize
constexpr qreal kFrameRadius = 34;
constexpr qreal kFrameEdgeWidth = 3;
constexpr qreal kBoardExtent = TileSize * kBoardSide + 2 * kFrameWidth;

// Where the board's corners land in the picture: top left, top right, bottom right, bottom left.
const QPolygonF kBoardCorners{
    {QPointF(84, 26), QPointF(316, 26), QPointF(382, 308), QPointF(18, 308)}};

// The soft shadow the board casts on the surface below it.
const QPointF kShadowCentre(200, 318);
// Both serve as radii: around its centre the shadow spans x from 0 to 400 and y from 284 to 352.
constexpr qreal kShadowWidth = 200;
constexpr qreal kShadowHeight = 34;
constexpr int kShadowAlpha = 150;

// Cells count from 1: on a board four cells wide, index 13 is the second across and the fourth
// down.
CellPos CellOfIndex(int index) {
    return {index % kBoardSide + 1, index / kBoardSide + 1};
}

QRectF CellRect(CellPos cell) {
    return QRectF(kFrameWidth + (cell.Col - 1) * TileSize, kFrameWidth + (cell.Row - 1) * TileSize,
                  TileSize, TileSize);
}

// Lets a rectangle be stroked with a pen of its own, leaving the painter's current pen alone.
QPainterPath RectPath(const QRectF& rect) {
    QPainterPath path;
    path.addRect(rect);
    return path;
}

void PaintFrame(QPainter& painter) {
    const QRectF board(0, 0, kBoardExtent, kBoardExtent);
    QLinearGradient bevel(board.topLeft(), board.bottomRight());
    bevel.setColorAt(0.0, QColor(palette::kBoardFrameLight));
    bevel.setColorAt(1.0, QColor(palette::kBoardFrameDark));
    QPainterPath frame;
    frame.addRoundedRect(board, kFrameRadius, kFrameRadius);
    painter.fillPath(frame, bevel);
    painter.strokePath(frame, QPen(QColor(palette::kBoardFrameEdge), kFrameEdgeWidth));
    // The field covers the middle of the filled frame, leaving a border of kFrameWidth on each
    // side.
    const QRectF field = board.adjusted(kFrameWidth, kFrameWidth, -kFrameWidth, -kFrameWidth);
    painter.fillRect(field, QColor(palette::kField));
    painter.strokePath(RectPath(field), QPen(QColor(palette::kBoardFrameDark), kFrameEdgeWidth));
}

void PaintBoard(QPainter& painter, const NumeralFont& font) {
    PaintFrame(painter);
    QPointF gap;
    // The gap is found in a pass of its own because tile 14 comes before the empty cell in
    // kLayout, and its offset needs the gap's place.
    for (int index = 0; index < kCellCount; ++index) {
        if (kLayout[index] == kEmptyCell) {
            gap = CellRect(CellOfIndex(index)).topLeft();
        }
    }
    for (int index = 0; index < kCellCount; ++index) {
        const int tile = kLayout[index];
        if (tile == kEmptyCell) {
            continue;
        }
        const CellPos cell = CellOfIndex(index);
        QRectF rect = CellRect(cell);
        if (tile == kSlidingTile) {
            rect.translate((gap - rect.topLeft()) * kSlideFraction);
        }
        // Compares the home cell with the cell the tile is leaving; the slide does not count.
        PaintTile(painter, rect, tile, HomeCell(tile) == cell, font);
    }
}

void PaintBackdrop(QPainter& painter, const QRect& area) {
    QLinearGradient base(area.topLeft(), area.bottomLeft());
    base.setColorAt(0.0, QColor(palette::kAboutTop));
    base.setColorAt(1.0, QColor(palette::kAboutBottom));
    painter.fillRect(area, base);
    QRadialGradient light(QPointF(area.width() * 0.5, area.height() * 0.35), area.width() * 0.6);
    light.setColorAt(0.0, QColor(120, 150, 255, 70));
    // The same colour at zero alpha, so the light fades out without a change of hue.
    light.setColorAt(1.0, QColor(120, 150, 255, 0));
    painter.fillRect(area, light);
}

void PaintShadow(QPainter& painter) {
    painter.save();
    painter.translate(kShadowCentre);
    // Squashes a circle to 34/200 of its height, so the gradient is flattened together with the
    // ellipse and fades evenly to its rim.
    painter.scale(1, kShadowHeight / kShadowWidth);
    QRadialGradient shadow(QPointF(0, 0), kShadowWidth);
    shadow.setColorAt(0.0, QColor(0, 0, 16, kShadowAlpha));
    shadow.setColorAt(1.0, QColor(0, 0, 16, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawEllipse(QPointF(0, 0), kShadowWidth, kShadowWidth);
    painter.restore();
}

}  // namespace

QImage DrawAboutPicture(int scale, const NumeralFont& font) {
    QImage image = MakeCanvas(kAboutPictureSize, scale, QImage::Format_RGB32);
    const QRect area = UnitRect(image);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintBackdrop(painter, area);
    PaintShadow(painter);

    QTransform perspective;
    const QPolygonF square(QRectF(0, 0, kBoardExtent, kBoardExtent));
    // A polygon made from a rectangle repeats its first point to close itself, so only the first
    // four are corners. They run clockwise from the top left, as in kBoardCorners.
    QTransform::quadToQuad(square.first(4), kBoardCorners, perspective);
    painter.setTransform(perspective);  // the canvas's own scale stays beneath it
    PaintBoard(painter, font);
    return image;
}
