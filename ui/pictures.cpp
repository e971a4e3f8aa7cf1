#include "pictures.h"

#include <QFile>
#include <QImage>

#include "asset_names.h"
#include "jpeg_decoder.h"

namespace {

QByteArray ReadAsset(const QString& name) {
    QFile file(AssetPath(name));
    if (!file.open(QIODevice::ReadOnly)) {
        throw MakePictureError(name, QStringLiteral("missing from the program's assets"));
    }
    return file.readAll();
}

QPixmap LoadJpeg(const QString& name, QSize size) {
    return QPixmap::fromImage(DecodeJpeg(ReadAsset(name), name, size));
}

QIcon LoadIcon() {
    QIcon icon;
    for (const int side : kIconSizes) {
        const QString name = IconPictureName(side);
        QImage image;
        if (!image.loadFromData(ReadAsset(name), "PNG")) {
            throw MakePictureError(name, QStringLiteral("not a readable PNG file"));
        }
        const QSize expected(side, side);
        if (image.size() != expected) {
            throw MakePictureError(name, WrongSizeReason(expected, image.size()));
        }
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace

Pictures LoadPictures() {
    const QSize tileSize(TileSize, TileSize);
    Pictures pictures;
    for (int tile = 1; tile <= kTileCount; ++tile) {
        pictures.TileNormal[tile - 1] = LoadJpeg(TilePictureName(tile, false), tileSize);
        pictures.TileInPlace[tile - 1] = LoadJpeg(TilePictureName(tile, true), tileSize);
    }
    pictures.MenuBackground = LoadJpeg(kMenuPictureName, kMenuPictureSize);
    pictures.ResultBackground = LoadJpeg(kResultPictureName, kResultPictureSize);
    pictures.About = LoadJpeg(kAboutPictureName, kAboutPictureSize);
    pictures.Icon = LoadIcon();
    return pictures;
}
