#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <QString>

#include "picture_error.h"

// Decodes a 24-bit (three-component) baseline JPEG into a QImage of Format_RGB32.
// Throws PictureError("<name>: <reason>") for truncated, corrupt or non-JPEG data, a component
// count other than 3, a size other than expectedSize (when expectedSize is valid), or more than
// kMaxPicturePixels pixels.
QImage DecodeJpeg(QByteArrayView data, const QString& name, QSize expectedSize = {});
