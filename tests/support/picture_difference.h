#pragma once

#include <QImage>
#include <QString>

// How far two pictures of the same size lie apart, channel by channel (alpha included).
//
// Anti-aliased painting is not bit-exact across processors: Qt blends edges with whatever vector
// instructions the machine has, so a redrawn picture may differ from the committed one by a level
// or two along a few edges, and the JPEG encoder spreads such a difference over its 8 × 8 block.
// A real change of a drawing (another colour, a shape moved by a pixel) differs by far more, over
// far more pixels.
struct PictureDifference {
    qint64 DifferingPixels = 0;  // pixels with some channel further apart than the tolerance
    int LargestChannelDifference = 0;
    double MeanChannelDifference = 0;  // over every channel of every pixel
};

// A pixel counts as differing when one of its channels is further apart than this. Redrawing on
// another processor moves pixels along a few edges by a level or two, and the JPEG
// encoder spreads that over its block by a few levels more at most.
inline constexpr int kChannelTolerance = 16;
// Rounding noise touches only edges here and there: this share of the pixels may differ.
inline constexpr double kDifferingShareTolerance = 0.001;
// A faint change over a large area (a palette colour moved by a few levels) shows in the mean.
inline constexpr double kMeanTolerance = 0.25;

// Both images must have the same size.
PictureDifference Compare(const QImage& first, const QImage& second);

bool WithinTolerance(const PictureDifference& difference, const QImage& picture);

// "312 pixels differ by up to 87 levels (mean 1.92)", for a failure message.
QString Describe(const PictureDifference& difference);

// Pictures that must look the same everywhere, such as the screen's copy of a fresh paint, may
// still differ this much in a colour channel of a pixel through anti-aliasing or colour depth.
inline constexpr int kAlikeTolerance = 24;

// The largest difference of two pixels in any of red, green and blue.
int ChannelDifference(QRgb first, QRgb second);
// Same size, and every pixel within kAlikeTolerance of its counterpart. Null images are never
// alike.
bool ImagesAlike(const QImage& first, const QImage& second);
