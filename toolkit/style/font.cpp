#include "font.h"

namespace tk {

namespace {

// Arial's metric twin, which also stands for the old bitmap sans and covers Cyrillic.
const QString& FaceOnLinux(const QString& name) {
    static const QString metricTwin = QStringLiteral("Liberation Sans");
    return name == QLatin1String("Arial") || name == QLatin1String("MS Sans Serif") ? metricTwin
                                                                                    : name;
}

}  // namespace

QFont ToQFont(const Font& font) {
    // Asked for by the face a Linux desktop has: a face Qt does not find sends it through a
    // search of the fallbacks before it reads its substitutes, several milliseconds of the
    // first frame.
    QFont qfont(FaceOnLinux(font.Name));
    qfont.setPixelSize(font.Height);
    qfont.setBold(font.Style.Bold);
    qfont.setItalic(font.Style.Italic);
    qfont.setUnderline(font.Style.Underline);
    qfont.setStrikeOut(font.Style.StrikeOut);
    // Every text of the windows is in the face asked for (the Liberation fonts cover Cyrillic):
    // no search through the system's other fonts for a fallback, which cost several milliseconds
    // of the first frame.
    qfont.setStyleStrategy(QFont::NoFontMerging);
    return qfont;
}

}  // namespace tk
