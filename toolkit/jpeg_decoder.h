#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <QString>
#include <stdexcept>

// A picture that cannot be shown: its message reads "<name>: <reason>".
class PictureError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The most pixels a picture may have: far more than any window shows, yet few enough that a header
// claiming 65500×65500 cannot make the decoder reserve gigabytes before it reads a single pixel.
inline constexpr qint64 kMaxJpegPixels = qint64{4096} * 4096;

// Decodes a 24-bit (three-component) baseline JPEG into a QImage of Format_RGB32.
// Throws PictureError("<name>: <reason>") for truncated, corrupt or non-JPEG data, a component
// count other than 3, a size other than expectedSize (when expectedSize is valid), or more than
// kMaxJpegPixels pixels.
QImage DecodeJpeg(QByteArrayView data, const QString& name, QSize expectedSize = {});

// The error every picture loader throws, so that all picture messages read alike.
PictureError MakePictureError(const QString& name, const QString& reason);

// The reason given for a picture whose dimensions are not the ones its window is laid out for.
QString WrongSizeReason(QSize expected, QSize found);
