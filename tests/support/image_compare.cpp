/*
 * Compares two pictures by the widest gap in one colour channel, leaving alpha out, and stops at
 * the first pixel beyond the tolerance.
 */
#include "image_compare.h"

#include <algorithm>
#include <cstdlib>

int ChannelDifference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

bool ImagesAlike(const QImage& a, const QImage& b) {
    if (a.isNull() || b.isNull() || a.size() != b.size()) {
        return false;
    }
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            // A gap of 24 still passes, 25 does not.
            if (ChannelDifference(a.pixel(x, y), b.pixel(x, y)) > kChannelTolerance) {
                return false;
            }
        }
    }
    return true;
}
