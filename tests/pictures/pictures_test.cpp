#include "pictures.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "asset_path.h"
#include "jpeg_layout.h"
#include "picture_files.h"
#include "picture_sizes.h"
#include "scoped_environment_variable.h"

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

// Both picture sets, each loaded once.
class PictureCatalogue : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() {
        for (const int scale : kPictureScales) {
            Sets.emplace(scale, Pictures(scale, DecodeFirstFramePictures(scale)));
        }
    }
    static void TearDownTestSuite() { Sets.clear(); }
    static const Pictures& Loaded() { return Sets.at(GetParam()); }
    static std::map<int, Pictures> Sets;
};
std::map<int, Pictures> PictureCatalogue::Sets;

// The windows are laid out in units: every picture of a set must cover its layout size in units
// and carry its set's scale, or at 2 × the windows would grow to twice their size.
TEST_P(PictureCatalogue, EveryPictureCoversItsLayoutSizeInUnits) {
    const int scale = GetParam();
    const auto expect = [scale](const QPixmap& picture, QSize units, const std::string& name) {
        SCOPED_TRACE(name);
        EXPECT_EQ(picture.devicePixelRatio(), scale);
        EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(units));
    };
    const QSize tile(TileSize, TileSize);
    for (int index = 0; index < kTileCount; ++index) {
        expect(Loaded().Tile(index + 1, false), tile, "tile " + std::to_string(index + 1));
        expect(Loaded().Tile(index + 1, true), tile, "home tile " + std::to_string(index + 1));
    }
    expect(Loaded().MenuBackground(), kMenuPictureSize, "menu");
    expect(Loaded().ResultBackground(), kResultPictureSize, "result");
    expect(Loaded().About(), kAboutPictureSize, "About");
}

// The 2 × set shows the same pictures as the 1 × set, only sharper: scaled down, each 2 × picture
// comes close to its 1 × one, far closer than to any other. A file put under the wrong name or a
// picture drawn from another description would not.
TEST(PictureSets, TwiceTheScaleShowsTheSamePictures) {
    const Pictures single(1, DecodeFirstFramePictures(1));
    const Pictures twice(2, DecodeFirstFramePictures(2));
    const auto halved = [](const QPixmap& picture) {
        return picture.scaled(picture.deviceIndependentSize().toSize(), Qt::IgnoreAspectRatio,
                              Qt::SmoothTransformation);
    };
    // Halving softens the edges and the two JPEG encodings differ: a tile measures 6 to 8 from its
    // 1 × picture, 10.5 or more from any other tile.
    constexpr double kSamePicture = 10;
    for (const bool inPlace : {false, true}) {
        for (int tile = 1; tile <= kTileCount; ++tile) {
            const QPixmap small = halved(twice.Tile(tile, inPlace));
            const double own = MeanColourDistance(small, single.Tile(tile, inPlace));
            EXPECT_LT(own, kSamePicture) << "tile " << tile;
            for (int other = 1; other <= kTileCount; ++other) {
                if (other != tile) {
                    EXPECT_LT(own, MeanColourDistance(small, single.Tile(other, inPlace)))
                        << "2 × tile " << tile << " looks like 1 × tile " << other;
                }
            }
        }
    }
    EXPECT_LT(MeanColourDistance(halved(twice.MenuBackground()), single.MenuBackground()),
              kSamePicture);
    EXPECT_LT(MeanColourDistance(halved(twice.ResultBackground()), single.ResultBackground()),
              kSamePicture);
    EXPECT_LT(MeanColourDistance(halved(twice.About()), single.About()), kSamePicture);
}

// Screens above ratio 1 get the 2 × set. Before Qt has connected, the set is guessed from the
// scale the user asked Qt for.
TEST(PictureSets, TheGuessBeforeConnectingFollowsTheAskedScale) {
    struct Case {
        const char* Factor;  // nullptr: not set
        int Scale;
    };
    for (const Case& c :
         {Case{nullptr, 1}, Case{"1", 1}, Case{"0.75", 1}, Case{"0.8", 1}, Case{"1.25", 2},
          Case{"1.5", 2}, Case{"1.75", 2}, Case{"2", 2}, Case{"3", 2}, Case{"large", 1}}) {
        const ScopedEnvironmentVariable factor("QT_SCALE_FACTOR", c.Factor);
        EXPECT_EQ(ExpectedPictureScale(), c.Scale) << (c.Factor ? c.Factor : "unset");
    }
}

// A wrong guess is mended: the first frame's pictures the screens want are decoded after all, a
// right guess kept.
TEST(PictureSets, FirstFrameDecodedAheadIsKeptOnlyAtTheWantedScale) {
    for (const int wanted : kPictureScales) {
        for (const int guessed : kPictureScales) {
            SCOPED_TRACE(testing::Message() << "guessed " << guessed << ", wanted " << wanted);
            FirstFramePictures ahead = DecodeFirstFramePictures(guessed);
            const qint64 aheadKey = ahead.MenuBackground.cacheKey();
            const Pictures used(wanted, std::move(ahead));
            EXPECT_EQ(used.MenuBackground().size(), kMenuPictureSize * wanted);
            EXPECT_EQ(used.MenuBackground().devicePixelRatio(), wanted);
            EXPECT_EQ(used.MenuBackground().toImage().cacheKey() == aheadKey, guessed == wanted);
            EXPECT_EQ(used.Icon().availableSizes().contains(QSize(128, 128)), wanted == 2);
        }
    }
}

// The start decodes only what the first frame shows, the menu; every other picture is decoded
// when first asked for and then kept, not decoded again at each game.
TEST(PictureSets, OnlyTheMenuIsDecodedAtStartAndEachOtherPictureOnce) {
    const Pictures pictures(1, DecodeFirstFramePictures(1));
    EXPECT_EQ(pictures.DecodedCount(), 1);
    const qint64 tileKey = pictures.Tile(7, true).cacheKey();
    EXPECT_EQ(pictures.DecodedCount(), 2);
    EXPECT_EQ(pictures.Tile(7, true).cacheKey(), tileKey);
    pictures.About();
    pictures.About();
    pictures.ResultBackground();
    EXPECT_EQ(pictures.DecodedCount(), 4);
}

// The windows' icon: every size a frame or panel shows, up to 64 px at 1 × and 128 px at 2 ×, and
// none of the large ones that only a software centre shows.
TEST_P(PictureCatalogue, IconComesInEveryWindowSize) {
    const int largest = GetParam() == 1 ? 64 : 128;
    const QList<QSize> available = Loaded().Icon().availableSizes();
    for (const int side : kIconSizes) {
        EXPECT_EQ(available.contains(QSize(side, side)), side <= largest) << side << " px";
    }
    EXPECT_EQ(available.size(), std::count_if(kIconSizes.begin(), kIconSizes.end(),
                                              [largest](int side) { return side <= largest; }));
}

// A player must see at a glance which tiles are home: the two pictures of a tile differ over
// much of their area, not in a few pixels. The shipped tiles measure about 72.
TEST_P(PictureCatalogue, TileOnItsHomeCellLooksPlainlyDifferent) {
    constexpr double kPlainlyDifferent = 25;
    for (int index = 0; index < kTileCount; ++index) {
        EXPECT_GT(
            MeanColourDistance(Loaded().Tile(index + 1, false), Loaded().Tile(index + 1, true)),
            kPlainlyDifferent)
            << "tile " << index + 1;
    }
}

// Every tile shows its own number: no picture is a copy of another tile's.
TEST_P(PictureCatalogue, NoTwoTilesAlike) {
    constexpr double kDistinct = 2;  // the closest two shipped tiles measure about 5.5
    for (const bool inPlace : {false, true}) {
        for (int first = 1; first <= kTileCount; ++first) {
            for (int second = first + 1; second <= kTileCount; ++second) {
                EXPECT_GT(MeanColourDistance(Loaded().Tile(first, inPlace),
                                             Loaded().Tile(second, inPlace)),
                          kDistinct)
                    << "tiles " << first << " and " << second << (inPlace ? " (home)" : " (away)");
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scale, PictureCatalogue, ::testing::ValuesIn(kPictureScales),
                         [](const auto& info) { return std::to_string(info.param) + "x"; });

std::vector<QString> JpegAssetNames() {
    std::vector<QString> names;
    for (const int scale : kPictureScales) {
        for (const QString name : {kMenuPictureName, kResultPictureName, kAboutPictureName}) {
            names.push_back(AtScale(name, scale));
        }
        for (int tile = 1; tile <= kTileCount; ++tile) {
            names.push_back(TilePictureName(tile, false, scale));
            names.push_back(TilePictureName(tile, true, scale));
        }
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
