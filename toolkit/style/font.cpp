#include "font.h"

#include "system_face.h"

namespace tk {

QFont ToQFont(const Font& font) {
    QFont qfont(SystemFace(font.Name));
    qfont.setPixelSize(font.Height);
    qfont.setBold(font.Style.Bold);
    qfont.setItalic(font.Style.Italic);
    qfont.setUnderline(font.Style.Underline);
    qfont.setStrikeOut(font.Style.StrikeOut);
    // Every text of the windows is in the face asked for (each covers Cyrillic): no search
    // through the system's other fonts for a fallback, which cost several milliseconds of the
    // first frame.
    qfont.setStyleStrategy(QFont::NoFontMerging);
    return qfont;
}

}  // namespace tk
