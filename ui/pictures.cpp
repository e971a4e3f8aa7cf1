/*
 * Loads the program's pictures from its assets: JPEGs for the backgrounds and tiles, PNGs for the
 * window icon. The menu's background and the icon arrive as decoded images and become pixmaps in
 * the constructor; the others start as a name and a size, and Decoded fills them in at the first
 * request. A picture that fails while the set is being made throws PictureError, while a later
 * failure is caught and reported.
 */
#include "pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "asset_path.h"
#include "jpeg_decoder.h"
#include "picture_files.h"
#include "picture_sizes.h"
#include "png_decoder.h"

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

// Name and size are those at scale 1. A picture of 100 × 50 units at scale 2 is asked of the
// decoder as 200 × 100 pixels, and the ratio set on it makes it cover 100 × 50 units again.
QImage DecodeAsset(const QString& name, QSize units, int scale) {
    const QString file = AtScale(name, scale);
    QImage image = DecodeJpeg(ReadAsset(file), file, units * scale);
    image.setDevicePixelRatio(scale);
    return image;
}

std::vector<QImage> DecodeIcon(int scale) {
    std::vector<QImage> sizes;
    for (const int side : kIconSizes) {
        // The sizes must be listed in rising order, since the first one too large ends the loop.
        if (side > kLargestWindowIconUnits * scale) {
            break;
        }
        const QString name = IconPictureName(side);
        sizes.push_back(DecodePng(ReadAsset(name), name, QSize(side, side)));
    }
    return sizes;
}

QIcon MakeIcon(const std::vector<QImage>& sizes) {
    QIcon icon;
    for (const QImage& size : sizes) {
        icon.addPixmap(QPixmap::fromImage(size));
    }
    return icon;
}

int PictureScaleFor(qreal devicePixelRatio) {
    return devicePixelRatio > 1 ? kPictureScales.back() : kPictureScales.front();
}

}  // namespace

int ExpectedPictureScale() {
    bool isNumber = false;
    // Unset or unreadable text leaves isNumber false and counts as a factor of 1.
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&isNumber);
    return PictureScaleFor(isNumber ? factor : 1);
}

int ScreenPictureScale() {
    return PictureScaleFor(qGuiApp->devicePixelRatio());
}

void ReportPictureError(const PictureError& error) {
    std::fprintf(stderr, "kvadrelka: cannot load a picture: %s\n", error.what());
}

FirstFramePictures DecodeFirstFramePictures(int scale) {
    return {scale, DecodeAsset(kMenuPictureName, kMenuPictureSize, scale), DecodeIcon(scale)};
}

Pictures::Pictures(int scale, FirstFramePictures decodedAhead)
    : scale_(scale),
      resultBackground_{kResultPictureName, kResultPictureSize},
      about_{kAboutPictureName, kAboutPictureSize} {
    FirstFramePictures firstFrame =
        decodedAhead.Scale == scale ? std::move(decodedAhead) : DecodeFirstFramePictures(scale);
    // Pixmaps are made here and not in the decoding ahead, because they need the application
    // object.
    menuBackground_ = QPixmap::fromImage(std::move(firstFrame.MenuBackground));
    icon_ = MakeIcon(firstFrame.Icon);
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
    // The range is checked by at: tile 0 or 16 throws std::out_of_range instead of reading outside
    // the array.
    return Decoded((inPlace ? tileInPlace_ : tileNormal_).at(tile - 1));
}

int Pictures::DecodedCount() const {
    int count = 1;  // the menu's background
    for (const OnDemand* picture : {&resultBackground_, &about_}) {
        count += picture->Decoded.isNull() ? 0 : 1;
    }
    for (const auto* tiles : {&tileNormal_, &tileInPlace_}) {
        for (const OnDemand& picture : *tiles) {
            // A picture that failed to decode stays null, so it is not counted although it was
            // tried.
            count += picture.Decoded.isNull() ? 0 : 1;
        }
    }
    return count;
}

const QPixmap& Pictures::Decoded(const OnDemand& picture) const {
    if (!picture.Tried) {
        // Set before the attempt, so that a picture that fails is neither decoded nor reported
        // again at every request.
        picture.Tried = true;
        try {
            picture.Decoded = QPixmap::fromImage(DecodeAsset(picture.Name, picture.Units, scale_));
        } catch (const PictureError& error) {
            ReportPictureError(error);
        }
    }
    return picture.Decoded;
}
