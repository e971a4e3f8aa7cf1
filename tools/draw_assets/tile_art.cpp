/*
 * Builds a tile from nested rounded shapes: the body in the outline's colour, the rim and the face
 * are filled in turn, each leaving a ring of the last in view. Home marks and then the digits go
 * on top. Measures are multiplied by the cell's width over TileSize, which keeps the proportions
 * at other sizes. A tile picture is the same painting on a canvas first filled with the field
 * colour.
 */
#include "tile_art.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainterPath>

#include "canvas.h"
#include "palette.h"
#include "picture_sizes.h"

namespace {

// Measures at the full tile size; they scale with the cell.
constexpr qreal kMargin = 2;  // field colour between neighbouring tiles
constexpr qreal kCornerRadius = 11;
constexpr qreal kOutlineWidth = 1.2;
constexpr qreal kRimWidth = 5;
constexpr qreal kFaceRadius = 7;
constexpr qreal kNumeralSize = 60;
constexpr qreal kEngraveOffset = 1.4;
constexpr qreal kFrameInset = 3;
constexpr qreal kFrameWidth = 3.2;
constexpr qreal kBadgeRadius = 9.5;
constexpr qreal kBadgeOffset = 16.5;  // from the top-right corner of the cell to the badge centre
constexpr qreal kCheckWidth = 2.4;

// The two tables below fill these by position and the fields share one type, so a changed order
// would still compile but swap colours.
struct TileColours {
    QRgb Outline, RimLight, RimDark, FaceTop, FaceBottom, Ink;
};

constexpr TileColours kAway{palette::kAwayOutline, palette::kAwayRimLight,   palette::kAwayRimDark,
                            palette::kAwayFaceTop, palette::kAwayFaceBottom, palette::kAwayInk};
constexpr TileColours kHome{palette::kHomeOutline, palette::kHomeRimLight,   palette::kHomeRimDark,
                            palette::kHomeFaceTop, palette::kHomeFaceBottom, palette::kHomeInk};

QPainterPath RoundedRect(const QRectF& rect, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

void PaintHomeMarks(QPainter& painter, const QRectF& cell, const QRectF& face, qreal scale) {
    const qreal inset = kFrameInset * scale;
    const qreal radius = (kFaceRadius - kFrameInset / 2) * scale;
    QPen framePen(QColor(palette::kHomeFrame), kFrameWidth * scale);
    painter.strokePath(RoundedRect(face.adjusted(inset, inset, -inset, -inset), radius), framePen);

    const QPointF centre = cell.topRight() + QPointF(-kBadgeOffset, kBadgeOffset) * scale;
    const qreal badge = kBadgeRadius * scale;
    // Pen and brush stay changed on return; the save and restore in PaintTile keep that from its
    // caller.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(palette::kHomeFrame));
    painter.drawEllipse(centre, badge, badge);

    // Points are fractions of the badge's radius from its centre; y grows downwards, so 0.40 is
    // the tick's low corner.
    QPainterPath check;
    check.moveTo(centre + QPointF(-0.50, 0.02) * badge);
    check.lineTo(centre + QPointF(-0.12, 0.40) * badge);
    check.lineTo(centre + QPointF(0.52, -0.38) * badge);
    QPen checkPen(QColor(palette::kCheckMark), kCheckWidth * scale, Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin);
    painter.strokePath(check, checkPen);
}

}  // namespace

void PaintTile(QPainter& painter, const QRectF& cell, int tile, bool inPlace,
               const NumeralFont& font) {
    // Only the width sets the scale, hence the need for a square cell: an icon tile of 48 gives 48
    // / 109, about 0.44.
    const qreal scale = cell.width() / TileSize;
    const TileColours& colours = inPlace ? kHome : kAway;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    const qreal margin = kMargin * scale;
    const QRectF body = cell.adjusted(margin, margin, -margin, -margin);
    painter.fillPath(RoundedRect(body, kCornerRadius * scale), QColor(colours.Outline));

    // The rim lit from the top left and shaded at the bottom right makes the tile stand up.
    const qreal outline = kOutlineWidth * scale;
    const QRectF rim = body.adjusted(outline, outline, -outline, -outline);
    QLinearGradient rimLight(rim.topLeft(), rim.bottomRight());
    rimLight.setColorAt(0.0, QColor(colours.RimLight));
    rimLight.setColorAt(0.45, QColor(colours.FaceTop));
    rimLight.setColorAt(1.0, QColor(colours.RimDark));
    // Taking the outline's width off the radius keeps the corners concentric, so the outline is
    // equally thick around them.
    painter.fillPath(RoundedRect(rim, (kCornerRadius - kOutlineWidth) * scale), rimLight);

    const qreal rimWidth = kRimWidth * scale;
    const QRectF face = rim.adjusted(rimWidth, rimWidth, -rimWidth, -rimWidth);
    QLinearGradient faceShade(face.topLeft(), face.bottomLeft());
    faceShade.setColorAt(0.0, QColor(colours.FaceTop));
    faceShade.setColorAt(1.0, QColor(colours.FaceBottom));
    painter.fillPath(RoundedRect(face, kFaceRadius * scale), faceShade);

    if (inPlace) {
        PaintHomeMarks(painter, cell, face, scale);
    }

    const QPainterPath numeral = font.Centred(QString::number(tile), kNumeralSize * scale, face);
    // The light copy lies 1.4 lower at full size, and the ink painted over it leaves its lower
    // edges showing. fromRgba keeps the colour's alpha, which QColor(QRgb) ignores.
    painter.fillPath(numeral.translated(0, kEngraveOffset * scale),
                     QColor::fromRgba(palette::kEngraveLight));
    painter.fillPath(numeral, QColor(colours.Ink));
    painter.restore();
}

QImage DrawTilePicture(int tile, bool inPlace, int scale, const NumeralFont& font) {
    QImage image = MakeCanvas(QSize(TileSize, TileSize), scale, QImage::Format_RGB32);
    // RGB32 has no transparency, so the field colour must be laid first to show in the margin and
    // corners.
    image.fill(QColor(palette::kField));
    QPainter painter(&image);
    // At scale 2 the image is 218 pixels wide but this rectangle is still 109 units; the device
    // pixel ratio does the doubling.
    PaintTile(painter, QRectF(UnitRect(image)), tile, inPlace, font);
    return image;
}
