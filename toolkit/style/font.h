#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include "colours.h"

namespace tk {

struct FontStyles {
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    friend bool operator==(const FontStyles&, const FontStyles&) = default;
};

// A font as the windows describe it: a face, a character height in pixels, styles and a colour.
struct Font {
    QString Name = QStringLiteral("MS Sans Serif");
    int Height = 11;
    FontStyles Style;
    QColor Colour{Qt::black};
    friend bool operator==(const Font&, const Font&) = default;
};

// In the face this system has for it (see SystemFace): on Linux Arial and the old bitmap sans
// become Arial's metric twin Liberation Sans; on Windows the bitmap sans becomes Microsoft Sans
// Serif.
QFont ToQFont(const Font& font);

}  // namespace tk
