#pragma once

#include <QImage>

// Pictures compared as the eye would: colour channels within a tolerance, so that anti-aliasing
// or a colour depth may shift a pixel slightly, while a real change of the picture still shows.
inline constexpr int kChannelTolerance = 24;

// The largest difference of the two pixels in any of red, green and blue.
int ChannelDifference(QRgb a, QRgb b);
// Same size, and every pixel within the tolerance of its counterpart. Null images are never alike.
bool ImagesAlike(const QImage& a, const QImage& b);
