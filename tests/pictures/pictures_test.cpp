#include "pictures.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QImage>
#include <cmath>
#include <vector>

#include "asset_names.h"
#include "jpeg_layout.h"

namespace {

// Mean distance between the colours of two same-sized pictures, pixel by pixel, in RGB units.
double MeanColourDistance(const QPixmap& first, const QPixmap& second) {
    const QImage a = first.toImage().convertToFormat(QImage::Format_RGB32);
    const QImage b = second.toImage().convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::hypot(qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q));
        }
    }
    return sum / (static_cast<double>(a.width()) * a.height());
}

class PictureCatalogue : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Loaded = new Pictures(LoadPictures()); }
    static void TearDownTestSuite() {
        delete Loaded;
        Loaded = nullptr;
    }
    static Pictures* Loaded;
};
Pictures* PictureCatalogue::Loaded = nullptr;

TEST_F(PictureCatalogue, EveryPictureLoadsAtItsSize) {
    const QSize tile(TileSize, TileSize);
    for (int index = 0; index < kTileCount; ++index) {
        SCOPED_TRACE("tile " + std::to_string(index + 1));
        EXPECT_EQ(Loaded->TileNormal[index].size(), tile);
        EXPECT_EQ(Loaded->TileInPlace[index].size(), tile);
    }
    EXPECT_EQ(Loaded->MenuBackground.size(), kMenuPictureSize);
    EXPECT_EQ(Loaded->ResultBackground.size(), kResultPictureSize);
    EXPECT_EQ(Loaded->About.size(), kAboutPictureSize);
}

TEST_F(PictureCatalogue, IconComesInEveryWindowSize) {
    const QList<QSize> available = Loaded->Icon.availableSizes();
    EXPECT_EQ(available.size(), static_cast<qsizetype>(kWindowIconSizes.size()));
    for (const int side : kWindowIconSizes) {
        EXPECT_TRUE(available.contains(QSize(side, side))) << side << " px missing";
    }
}

// A player must see at a glance which tiles are home: the two pictures of a tile differ over
// much of their area, not in a few pixels. The shipped tiles measure about 72.
TEST_F(PictureCatalogue, TileOnItsHomeCellLooksPlainlyDifferent) {
    constexpr double kPlainlyDifferent = 25;
    for (int index = 0; index < kTileCount; ++index) {
        EXPECT_GT(MeanColourDistance(Loaded->TileNormal[index], Loaded->TileInPlace[index]),
                  kPlainlyDifferent)
            << "tile " << index + 1;
    }
}

// Every tile shows its own number: no picture is a copy of another tile's.
TEST_F(PictureCatalogue, NoTwoTilesAlike) {
    constexpr double kDistinct = 2;  // the closest two shipped tiles measure about 5.5
    for (const auto* kind : {&Loaded->TileNormal, &Loaded->TileInPlace}) {
        for (int first = 0; first < kTileCount; ++first) {
            for (int second = first + 1; second < kTileCount; ++second) {
                EXPECT_GT(MeanColourDistance((*kind)[first], (*kind)[second]), kDistinct)
                    << "tiles " << first + 1 << " and " << second + 1
                    << (kind == &Loaded->TileNormal ? " (away)" : " (home)");
            }
        }
    }
}

std::vector<QString> JpegAssetNames() {
    std::vector<QString> names{kMenuPictureName, kResultPictureName, kAboutPictureName};
    for (int tile = 1; tile <= kTileCount; ++tile) {
        names.push_back(TilePictureName(tile, false));
        names.push_back(TilePictureName(tile, true));
    }
    return names;
}

// The decoder handles 24-bit baseline JFIF; a progressive or differently coded file that some
// decoders would still read must not slip into assets/.
TEST(PictureAssets, AreBaselineJfifWithThreeComponents) {
    for (const QString& name : JpegAssetNames()) {
        SCOPED_TRACE(name.toStdString());
        QFile file(AssetPath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "not compiled into the program";
        const QByteArray jpeg = file.readAll();
        ASSERT_TRUE(jpeg.startsWith("\xff\xd8")) << "no start-of-image marker";

        const QByteArray markers = SegmentMarkers(jpeg);
        ASSERT_FALSE(markers.isEmpty());
        EXPECT_EQ(static_cast<unsigned char>(markers.front()), kApplication0);
        EXPECT_EQ(jpeg.mid(*SegmentOffset(jpeg, kApplication0) + 4, 5), QByteArray("JFIF", 5));

        for (const char marker : markers) {
            const auto code = static_cast<unsigned char>(marker);
            const bool startOfFrame = code >= 0xc0 && code <= 0xcf && code != kHuffmanTables &&
                                      code != 0xc8 && code != 0xcc;
            EXPECT_TRUE(!startOfFrame || code == kStartOfFrameBaseline)
                << "frame type 0x" << std::hex << int{code} << " is not baseline";
        }
        const std::optional<qsizetype> frame = SegmentOffset(jpeg, kStartOfFrameBaseline);
        ASSERT_TRUE(frame.has_value()) << "no baseline frame header";
        constexpr qsizetype kComponentCountOffset = 9;
        EXPECT_EQ(jpeg.at(*frame + kComponentCountOffset), 3);
    }
}

}  // namespace
