#pragma once

#include <QSize>
#include <QString>
#include <QtGlobal>
#include <stdexcept>

// A picture that cannot be shown: its message reads "<name>: <reason>".
class PictureError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The most pixels a picture may have: far more than any window shows, yet few enough that a header
// claiming 65500×65500 cannot make a decoder reserve gigabytes before it reads a single pixel.
inline constexpr qint64 kMaxPicturePixels = qint64{4096} * 4096;

// The error every picture loader throws, so that all picture messages read alike.
PictureError MakePictureError(const QString& name, const QString& reason);

// The reason given for a picture whose dimensions are not the ones its window is laid out for.
QString WrongSizeReason(QSize expected, QSize found);

// The reason given for a picture of more than kMaxPicturePixels pixels.
QString TooLargeReason(QSize found);
