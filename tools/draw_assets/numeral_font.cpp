#include "numeral_font.h"

#include <QFont>
#include <QFontDatabase>
#include <QTransform>
#include <QtEndian>

#include "draw_error.h"

namespace {

constexpr char kFontFamily[] = "Liberation Sans";
constexpr char kFontPackage[] = "fonts-liberation2";
// The 2.x outlines: the 1.x ones of the older package share the family name but not the shapes.
constexpr int kFontMajorVersion = 2;
// Outlines are taken at one large size and scaled, which keeps them free of hinting.
constexpr int kOutlinePixelSize = 256;

DrawError MissingFont(const QString& found) {
    return DrawError(std::string("needs ") + kFontFamily + " Bold " +
                     std::to_string(kFontMajorVersion) + ".x (Debian package " + kFontPackage +
                     "), found " + found.toStdString());
}

// The major number of the font's revision, from the fixed-point fontRevision field of its
// 'head' table; 0 when the table cannot be read.
int MajorRevision(const QRawFont& font) {
    constexpr qsizetype kRevisionOffset = 4;
    const QByteArray head = font.fontTable("head");
    if (head.size() < kRevisionOffset + 4) {
        return 0;
    }
    return qFromBigEndian<quint16>(head.constData() + kRevisionOffset);
}

QRawFont FindFont() {
    const QString family = QString::fromLatin1(kFontFamily);
    if (!QFontDatabase::families().contains(family)) {
        throw MissingFont(QStringLiteral("no such family"));
    }
    QFont wanted(family);
    wanted.setBold(true);
    wanted.setPixelSize(kOutlinePixelSize);
    wanted.setHintingPreference(QFont::PreferNoHinting);
    wanted.setStyleStrategy(QFont::NoFontMerging);
    const QRawFont font = QRawFont::fromFont(wanted);
    if (!font.isValid() || font.familyName() != family || font.weight() < QFont::Bold) {
        throw MissingFont(font.isValid() ? font.familyName() + QLatin1Char(' ') + font.styleName()
                                         : QStringLiteral("no usable bold face"));
    }
    if (MajorRevision(font) != kFontMajorVersion) {
        throw MissingFont(QStringLiteral("version %1.x").arg(MajorRevision(font)));
    }
    return font;
}

}  // namespace

NumeralFont::NumeralFont() : Font(FindFont()) {}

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
