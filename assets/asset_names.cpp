#include "asset_names.h"

QString TilePictureName(int tile, bool inPlace) {
    return QStringLiteral("tile%1%2.jpg")
        .arg(tile, 2, 10, QLatin1Char('0'))
        .arg(inPlace ? QStringLiteral("-home") : QString());
}

QString IconPictureName(int side) {
    return QStringLiteral("icon-%1.png").arg(side);
}

QString AssetPath(const QString& name) {
    return QStringLiteral(":/") + name;
}
