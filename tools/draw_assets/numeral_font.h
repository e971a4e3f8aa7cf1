#pragma once

#include <QPainterPath>
#include <QRawFont>
#include <QRectF>
#include <QString>

// Liberation Sans Bold, read straight from its file and used as outlines only, so the pictures
// come out the same whatever fontconfig would pick and however the system renders text.
class NumeralFont {
public:
    // Throws DrawError when the font file is missing.
    NumeralFont();

    // The outline of text at the given pixel size, its ink centred in box.
    QPainterPath Centred(const QString& text, qreal pixelSize, const QRectF& box) const;

private:
    QRawFont Font;
};
