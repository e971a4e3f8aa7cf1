#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <QString>

#include "picture_error.h"

// Decodes a PNG into a QImage of Format_RGBA8888 (colours not premultiplied by alpha), through
// libpng alone: unlike Qt's image reader, which looks its handlers up through the application
// object, it may run on any thread before the application exists.
// Throws PictureError("<name>: <reason>") for truncated, corrupt or non-PNG data, a size other
// than expectedSize (when expectedSize is valid), or more than kMaxPicturePixels pixels.
QImage DecodePng(QByteArrayView data, const QString& name, QSize expectedSize = {});
