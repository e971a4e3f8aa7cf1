#pragma once

#include <QPainterPath>
#include <QRawFont>
#include <QRectF>
#include <QString>

// Liberation Sans Bold 2.x, found by family through Qt's font database and used as outlines
// only, so the pictures come out the same however the system renders text.
class NumeralFont {
public:
    // Throws DrawError, naming the Debian package to install, when the font is missing.
    NumeralFont();

    // The outline of text at the given pixel size, its ink centred in box.
    QPainterPath Centred(const QString& text, qreal pixelSize, const QRectF& box) const;

private:
    QRawFont Font;
};
