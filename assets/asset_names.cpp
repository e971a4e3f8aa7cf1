/*
 * Composes picture file names, a tile's passing through AtScale for its scale mark, and turns a
 * name into a resource path.
 */
#include "asset_names.h"

QString AtScale(const QString& name, int scale) {
    if (scale == 1) {
        return name;
    }
    const qsizetype suffix = name.lastIndexOf(QLatin1Char('.'));
    return name.left(suffix) + QStringLiteral("@%1x").arg(scale) + name.mid(suffix);
}

QString TilePictureName(int tile, bool inPlace, int scale) {
    // Zero-padded to two digits: 7 becomes "07", 12 stays "12".
    return AtScale(QStringLiteral("tile%1%2.jpg")
                       .arg(tile, 2, 10, QLatin1Char('0'))
                       .arg(inPlace ? QStringLiteral("-home") : QString()),
                   scale);
}

QString IconPictureName(int side) {
    return QStringLiteral("icon-%1.png").arg(side);
}

QString AssetPath(const QString& name) {
    return QStringLiteral(":/") + name;
}
