/*
 * Measures how far two pictures lie apart and judges the result in two ways. Compare gathers its
 * figures in one pass, WithinTolerance holds them against limits that let a few pixels stray, and
 * Describe puts them into words. ImagesAlike is separate: it ignores alpha and lets no pixel
 * exceed its own tolerance.
 */
#include "picture_difference.h"

#include <algorithm>
#include <cstdlib>

namespace {

// In a QRgb, shift 0 is blue, 8 green, 16 red and 24 alpha. The casts come before the subtraction
// because QRgb is unsigned, where 3 - 5 would wrap round.
int ChannelDistance(QRgb first, QRgb second, int shift) {
    return std::abs(static_cast<int>((first >> shift) & 0xff) -
                    static_cast<int>((second >> shift) & 0xff));
}

}  // namespace

PictureDifference Compare(const QImage& first, const QImage& second) {
    const QImage a = first.convertToFormat(QImage::Format_ARGB32);
    const QImage b = second.convertToFormat(QImage::Format_ARGB32);
    PictureDifference difference;
    // At up to 4 × 255 a pixel, an int could overflow from about 2.1 million pixels on.
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            // Channel distances of 3, 20, 0 and 5 make one differing pixel, since 20 is above 16,
            // and add 28 to the sum.
            int largest = 0;
            for (const int shift : {0, 8, 16, 24}) {
                const int distance = ChannelDistance(rowA[x], rowB[x], shift);
                largest = std::max(largest, distance);
                sum += distance;
            }
            difference.DifferingPixels += largest > kChannelTolerance ? 1 : 0;
            difference.LargestChannelDifference =
                std::max(difference.LargestChannelDifference, largest);
        }
    }
    constexpr int kChannels = 4;
    difference.MeanChannelDifference =
        static_cast<double>(sum) / (kChannels * static_cast<double>(a.width()) * a.height());
    return difference;
}

// Both limits must hold. In a 100 × 100 picture 10 pixels may differ; one channel shifted by 2
// levels everywhere counts no pixel, yet its mean of 0.5 fails.
bool WithinTolerance(const PictureDifference& difference, const QImage& picture) {
    const double pixels = static_cast<double>(picture.width()) * picture.height();
    return difference.DifferingPixels <= pixels * kDifferingShareTolerance &&
           difference.MeanChannelDifference <= kMeanTolerance;
}

QString Describe(const PictureDifference& difference) {
    return QStringLiteral("%1 pixels differ by more than %2 levels, by up to %3 (mean %4)")
        .arg(difference.DifferingPixels)
        .arg(kChannelTolerance)
        .arg(difference.LargestChannelDifference)
        .arg(difference.MeanChannelDifference, 0, 'f', 2);
}

int ChannelDifference(QRgb first, QRgb second) {
    return std::max({ChannelDistance(first, second, 0), ChannelDistance(first, second, 8),
                     ChannelDistance(first, second, 16)});
}

bool ImagesAlike(const QImage& first, const QImage& second) {
    if (first.isNull() || second.isNull() || first.size() != second.size()) {
        return false;
    }
    const QImage a = first.convertToFormat(QImage::Format_RGB32);
    const QImage b = second.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (ChannelDifference(a.pixel(x, y), b.pixel(x, y)) > kAlikeTolerance) {
                return false;
            }
        }
    }
    return true;
}
