#include "numeral_font.h"

#include <QTransform>

#include "draw_error.h"

namespace {

// Debian's fonts-liberation2 puts the file here.
constexpr char kFontFile[] = "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf";
constexpr char kFontFamily[] = "Liberation Sans";
// Outlines are taken at one large size and scaled, which keeps them free of hinting.
constexpr qreal kOutlinePixelSize = 256;

}  // namespace

NumeralFont::NumeralFont()
    : Font(QString::fromLatin1(kFontFile), kOutlinePixelSize, QFont::PreferNoHinting) {
    if (!Font.isValid() || Font.familyName() != QLatin1String(kFontFamily)) {
        throw DrawError(std::string("cannot read ") + kFontFamily + " Bold from " + kFontFile +
                        " (Debian package fonts-liberation2)");
    }
}

QPainterPath NumeralFont::Centred(const QString& text, qreal pixelSize, const QRectF& box) const {
    const QList<quint32> glyphs = Font.glyphIndexesForString(text);
    const QList<QPointF> advances = Font.advancesForGlyphIndexes(glyphs);
    QPainterPath path;
    QPointF pen;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        path.addPath(Font.pathForGlyph(glyphs[i]).translated(pen));
        pen += advances[i];
    }
    const qreal scale = pixelSize / kOutlinePixelSize;
    path = QTransform::fromScale(scale, scale).map(path);
    return path.translated(box.center() - path.boundingRect().center());
}
