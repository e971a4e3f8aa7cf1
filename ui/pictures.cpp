#include "pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "asset_path.h"
#include "jpeg_decoder.h"
#include "picture_files.h"
#include "picture_sizes.h"

static_assert(kTilePictureNames.size() == kTileCount && kHomeTilePictureNames.size() == kTileCount,
              "every tile has its two pictures");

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

void ReportPictureError(const PictureError& error) {
    std::fprintf(stderr, "kvadrelka: cannot load a picture: %s\n", error.what());
}

QImage DecodeMenuPicture(int scale) {
    return DecodeAsset(kMenuPictureName, kMenuPictureSize, scale);
}

Pictures::Pictures(int scale) : Pictures(scale, QImage()) {}

Pictures::Pictures(int scale, QImage menuDecodedAhead)
    : scale_(scale),
      menuBackground_(QPixmap::fromImage(!menuDecodedAhead.isNull() &&
                                                 menuDecodedAhead.devicePixelRatio() == scale
                                             ? std::move(menuDecodedAhead)
                                             : DecodeMenuPicture(scale))),
      icon_(LoadIcon(scale)),
      resultBackground_{kResultPictureName, kResultPictureSize},
      about_{kAboutPictureName, kAboutPictureSize} {
    for (int tile = 1; tile <= kTileCount; ++tile) {
        tileNormal_[tile - 1] = {TilePictureName(tile, false), QSize(TileSize, TileSize)};
        tileInPlace_[tile - 1] = {TilePictureName(tile, true), QSize(TileSize, TileSize)};
    }
}

const QPixmap& Pictures::ResultBackground() const {
    return Decoded(resultBackground_);
}

const QPixmap& Pictures::About() const {
    return Decoded(about_);
}

const QPixmap& Pictures::Tile(int tile, bool inPlace) const {
    return Decoded((inPlace ? tileInPlace_ : tileNormal_).at(tile - 1));
}

int Pictures::DecodedCount() const {
    int count = 1;  // the menu's background
    for (const OnDemand* picture : {&resultBackground_, &about_}) {
        count += picture->Decoded.isNull() ? 0 : 1;
    }
    for (const auto* tiles : {&tileNormal_, &tileInPlace_}) {
        for (const OnDemand& picture : *tiles) {
            count += picture.Decoded.isNull() ? 0 : 1;
        }
    }
    return count;
}

const QPixmap& Pictures::Decoded(const OnDemand& picture) const {
    if (!picture.Tried) {
        picture.Tried = true;
        try {
            picture.Decoded = QPixmap::fromImage(DecodeAsset(picture.Name, picture.Units, scale_));
        } catch (const PictureError& error) {
            ReportPictureError(error);
        }
    }
    return picture.Decoded;
}
