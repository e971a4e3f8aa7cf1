/*
 * Paints the menu and result backgrounds in translucent layers over an opaque gradient with a
 * glow. Both share the gradient, the tilted tile pattern and the darkened corners; the menu adds a
 * footer band, the result rays and confetti. The order of the calls decides what dims what, since
 * each layer blends with those already there. Nothing depends on the clock or a random source, so
 * equal arguments repeat the same picture.
 */
#include "backgrounds.h"

#include <QColor>
#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>

#include "canvas.h"
#include "palette.h"
#include "picture_sizes.h"

namespace {

// The faint tiles behind the text.
struct Motif {
    qreal AngleDegrees;
    // Distance between tile centres; the excess over TileSide is the space between tiles, 8 units
    // for the menu.
    qreal Pitch;
    qreal TileSide;
    int GapEvery;  // leave out about one tile in so many, like empty cells on a board
    int FillAlpha;
    int EdgeAlpha;
};

constexpr Motif kMenuMotif{-14, 60, 52, 5, 10, 22};
constexpr Motif kResultMotif{10, 52, 45, 7, 9, 20};

// The menu's white footer text sits on a darker band along the bottom.
constexpr int kFooterHeight = 42;
constexpr int kFooterShadeAlpha = 110;
constexpr QRgb kFooterLine = 0x703a4fc4;

// The light behind the middle of the picture, where the text stands.
constexpr int kGlowAlpha = 105;

// The darkening towards the corners that keeps the eye in the middle.
constexpr int kVignetteAlpha = 150;

// Small coloured squares scattered along the edges of the result picture, like confetti.
constexpr std::array<QRgb, 4> kConfettiColours{0x4800ff00, 0x48ffff00, 0x48ff00ff, 0x4800ffff};
constexpr int kConfettiCount = 28;
constexpr qreal kConfettiSide = 7;
constexpr qreal kConfettiClearWidth = 290;  // the middle strip, where the text is, stays clear
constexpr int kRayCount = 18;
constexpr int kRayAlpha = 16;

// A small fixed-sequence generator, so the scattering is the same on every run.
class Scatter {
public:
    // Returns a value from 0 up to but not including 1. The state wraps at 32 bits; the lowest
    // bits are dropped because they repeat soonest in such a generator.
    qreal Next() {
        State = State * 1103515245u + 12345u;
        return static_cast<qreal>((State >> 8) & 0xffff) / 0x10000;
    }

private:
    quint32 State = 20260101u;
};

void PaintGradientBase(QPainter& painter, const QRect& area, QRgb top, QRgb bottom, QRgb glow,
                       QPointF glowCentre) {
    QLinearGradient base(area.topLeft(), area.bottomLeft());
    base.setColorAt(0.0, QColor(top));
    base.setColorAt(1.0, QColor(bottom));
    painter.fillRect(area, base);

    // QColor ignores the alpha of a QRgb, so both ends of the glow get theirs explicitly.
    QColor glowColour(glow);
    QColor glowEdge(glow);
    glowEdge.setAlpha(0);
    glowColour.setAlpha(kGlowAlpha);
    QRadialGradient halo(glowCentre, area.width() * 0.75);
    halo.setColorAt(0.0, glowColour);
    halo.setColorAt(1.0, glowEdge);
    painter.fillRect(area, halo);
}

void PaintTileMotif(QPainter& painter, const QRect& area, const Motif& motif) {
    painter.save();
    painter.translate(QRectF(area).center());
    painter.rotate(motif.AngleDegrees);
    // Half the diagonal is the distance from the centre to a corner, so the grid covers the area
    // at any tilt. For 300×400 the reach is 250; a pitch of 60 gives 5 cells each way, 11 rows in
    // all.
    const qreal reach = std::hypot(area.width(), area.height()) / 2;
    const int cells = static_cast<int>(std::ceil(reach / motif.Pitch));
    const qreal radius = motif.TileSide * 0.16;
    for (int row = -cells; row <= cells; ++row) {
        for (int column = -cells; column <= cells; ++column) {
            // Negative rows and columns work too, as only a remainder of zero matters. With
            // GapEvery 5, row 1 leaves out columns -4, 1 and 6.
            if ((row * 3 + column * 7) % motif.GapEvery == 0) {
                continue;
            }
            const QRectF tile(column * motif.Pitch - motif.TileSide / 2,
                              row * motif.Pitch - motif.TileSide / 2, motif.TileSide,
                              motif.TileSide);
            QPainterPath path;
            path.addRoundedRect(tile, radius, radius);
            painter.fillPath(path, QColor(255, 255, 255, motif.FillAlpha));
            painter.strokePath(path, QPen(QColor(255, 255, 255, motif.EdgeAlpha), 1.0));
        }
    }
    painter.restore();
}

void PaintVignette(QPainter& painter, const QRect& area) {
    QRadialGradient vignette(QRectF(area).center(), std::hypot(area.width(), area.height()) / 2);
    // Inside 55% of the way to the corners nothing is darkened; full strength is reached only at
    // the corners.
    vignette.setColorAt(0.55, QColor(0, 0, 0, 0));
    vignette.setColorAt(1.0, QColor(0, 0, 0, kVignetteAlpha));
    painter.fillRect(area, vignette);
}

void PaintFooterBand(QPainter& painter, const QRect& area) {
    // QRect::bottom() is the last row inside, hence the + 1: in a height of 400 the band covers
    // rows 358 to 399.
    const QRect band(area.left(), area.bottom() + 1 - kFooterHeight, area.width(), kFooterHeight);
    painter.fillRect(band, QColor(0, 0, 0, kFooterShadeAlpha));
    // fromRgba keeps the line's alpha of 0x70, which the plain QColor constructor would drop.
    painter.fillRect(QRect(band.left(), band.top(), band.width(), 1),
                     QColor::fromRgba(kFooterLine));
}

void PaintRays(QPainter& painter, const QRect& area, QPointF origin) {
    QConicalGradient rays(origin, 90);
    for (int ray = 0; ray < kRayCount; ++ray) {
        const qreal start = static_cast<qreal>(ray) / kRayCount;
        // Each ray lights half of its share of the circle: of 20 degrees, 10 are lit, brightest in
        // the middle, and 10 stay clear.
        const qreal width = 0.5 / kRayCount;
        rays.setColorAt(start, QColor(255, 230, 150, 0));
        rays.setColorAt(start + width / 2, QColor(255, 230, 150, kRayAlpha));
        rays.setColorAt(start + width, QColor(255, 230, 150, 0));
    }
    QRadialGradient fade(origin, area.height() * 0.9);
    fade.setColorAt(0.0, Qt::black);
    fade.setColorAt(1.0, Qt::transparent);
    // The fade needs a layer of its own: DestinationIn scales whatever is already there by the
    // fade's alpha, and would do so to the picture itself.
    QImage layer = MakeCanvas(area.size(), static_cast<int>(painter.device()->devicePixelRatio()),
                              QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter layerPainter(&layer);
    layerPainter.fillRect(UnitRect(layer), rays);
    layerPainter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    layerPainter.fillRect(UnitRect(layer), fade);
    layerPainter.end();
    painter.drawImage(area.topLeft(), layer);
}

void PaintConfetti(QPainter& painter, const QRect& area) {
    Scatter scatter;
    painter.save();
    painter.setPen(Qt::NoPen);
    const qreal sideStrip = (area.width() - kConfettiClearWidth) / 2;
    for (int piece = 0; piece < kConfettiCount; ++piece) {
        // Sides alternate, 14 pieces each. The colours cycle in step, so the left gets green and
        // fuchsia, the right yellow and aqua.
        const bool left = piece % 2 == 0;
        const qreal x = left ? scatter.Next() * sideStrip
                             : area.width() - sideStrip + scatter.Next() * sideStrip;
        // Each piece takes three numbers in the order x, y, angle; another order or an extra call
        // rearranges all that follow.
        const qreal y = scatter.Next() * area.height();
        const qreal angle = scatter.Next() * 90;
        const QRgb colour = kConfettiColours[piece % kConfettiColours.size()];
        painter.save();
        // Moved first, then turned, so each piece spins about its own centre.
        painter.translate(x, y);
        painter.rotate(angle);
        painter.setBrush(QColor::fromRgba(colour));
        painter.drawRect(
            QRectF(-kConfettiSide / 2, -kConfettiSide / 2, kConfettiSide, kConfettiSide * 0.6));
        painter.restore();
    }
    painter.restore();
}

}  // namespace

QImage DrawMenuBackground(int scale) {
    QImage image = MakeCanvas(kMenuPictureSize, scale, QImage::Format_RGB32);
    const QRect area = UnitRect(image);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintGradientBase(painter, area, palette::kMenuTop, palette::kMenuBottom, palette::kMenuGlow,
                      QPointF(area.width() / 2.0, area.height() * 0.38));
    PaintTileMotif(painter, area, kMenuMotif);
    PaintVignette(painter, area);
    // Comes after the vignette, so the band and its line keep an even strength out to the corners.
    PaintFooterBand(painter, area);
    return image;
}

QImage DrawResultBackground(int scale) {
    QImage image = MakeCanvas(kResultPictureSize, scale, QImage::Format_RGB32);
    const QRect area = UnitRect(image);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Shared by the glow and the rays, so the rays spread from the brightest point.
    const QPointF centre(area.width() / 2.0, area.height() * 0.3);
    PaintGradientBase(painter, area, palette::kResultTop, palette::kResultBottom,
                      palette::kResultGlow, centre);
    PaintRays(painter, area, centre);
    PaintTileMotif(painter, area, kResultMotif);
    PaintConfetti(painter, area);
    PaintVignette(painter, area);
    return image;
}
