#include "pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <future>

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

QImage DecodeAsset(const QString& name, QSize units, int scale) {
    const QString file = AtScale(name, scale);
    QImage image = DecodeJpeg(ReadAsset(file), file, units * scale);
    image.setDevicePixelRatio(scale);
    return image;
}

QIcon LoadIcon(int scale) {
    QIcon icon;
    for (const int side : kIconSizes) {
        if (side > kLargestWindowIconUnits * scale) {
            break;
        }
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

int PictureScaleFor(qreal devicePixelRatio) {
    return devicePixelRatio > 1 ? kPictureScales.back() : kPictureScales.front();
}

int ExpectedPictureScale() {
    bool isNumber = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&isNumber);
    return PictureScaleFor(isNumber ? factor : 1);
}

int ScreenPictureScale() {
    return PictureScaleFor(qGuiApp->devicePixelRatio());
}

DecodedPictures DecodePictures(int scale) {
    // Two threads share the work: a second one decodes the two large backgrounds while this one
    // decodes the rest, about as many pixels.
    DecodedPictures decoded;
    std::future<void> backgrounds = std::async(std::launch::async, [&decoded, scale] {
        decoded.MenuBackground = DecodeAsset(kMenuPictureName, kMenuPictureSize, scale);
        decoded.ResultBackground = DecodeAsset(kResultPictureName, kResultPictureSize, scale);
    });
    const QSize tileSize(TileSize, TileSize);
    for (int tile = 1; tile <= kTileCount; ++tile) {
        decoded.TileNormal[tile - 1] = DecodeAsset(TilePictureName(tile, false), tileSize, scale);
        decoded.TileInPlace[tile - 1] = DecodeAsset(TilePictureName(tile, true), tileSize, scale);
    }
    decoded.About = DecodeAsset(kAboutPictureName, kAboutPictureSize, scale);
    decoded.Scale = scale;
    backgrounds.get();  // rethrows a background's PictureError
    return decoded;
}

DecodedPictures DecodedAtScale(DecodedPictures ahead, int scale) {
    return ahead.Scale == scale ? std::move(ahead) : DecodePictures(scale);
}

Pictures LoadPictures(DecodedPictures decoded) {
    Pictures pictures;
    for (int i = 0; i < kTileCount; ++i) {
        pictures.TileNormal[i] = QPixmap::fromImage(std::move(decoded.TileNormal[i]));
        pictures.TileInPlace[i] = QPixmap::fromImage(std::move(decoded.TileInPlace[i]));
    }
    pictures.MenuBackground = QPixmap::fromImage(std::move(decoded.MenuBackground));
    pictures.ResultBackground = QPixmap::fromImage(std::move(decoded.ResultBackground));
    pictures.About = QPixmap::fromImage(std::move(decoded.About));
    pictures.Icon = LoadIcon(decoded.Scale);
    pictures.Scale = decoded.Scale;
    return pictures;
}

Pictures LoadPictures(int scale) {
    return LoadPictures(DecodePictures(scale));
}
