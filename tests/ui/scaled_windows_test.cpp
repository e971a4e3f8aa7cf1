// The windows on a high-density screen. Each suite runs in a process of its own, started at the
// device pixel ratio it names (see CMakeLists.txt): the whole window suite runs there as well, and
// checks that sizes, positions and slides in units stay those of scale 1. These tests look at what
// reaches the screen's pixels.
#include <gtest/gtest.h>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QtMath>

#include "Unit1.h"
#include "Unit2.h"
#include "Unit4.h"
#include "Unit5.h"
#include "asset_path.h"
#include "colours.h"
#include "game_driver.h"
#include "game_state.h"
#include "jpeg_decoder.h"
#include "picture_difference.h"
#include "picture_files.h"
#include "picture_sizes.h"
#include "program.h"
#include "program_windows.h"
#include "recording_pacer.h"

namespace {

// A picture of the 2 × set, decoded straight from the assets rather than taken from the program.
QImage TwiceAsset(const QString& name) {
    const QString file = AtScale(name, 2);
    QFile asset(AssetPath(file));
    EXPECT_TRUE(asset.open(QIODevice::ReadOnly)) << file.toStdString();
    return DecodeJpeg(asset.readAll(), file);
}

// What the window shows, one pixel per device pixel.
QImage Screen(QWidget& window) {
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

class ScaledWindows : public ProgramWindows {
protected:
    void SetUp() override {
        ProgramWindows::SetUp();
        Form2->Show();
    }

    RecordingPacer pacer;
    tk::ScopedPacer scopedPacer{pacer};
};

class TwiceScale : public ScaledWindows {
protected:
    void SetUp() override {
        ASSERT_EQ(qGuiApp->devicePixelRatio(), 2) << "needs QT_SCALE_FACTOR=2";
        ScaledWindows::SetUp();
    }
};

TEST_F(TwiceScale, EachTileShowsItsTwicePicturePixelForPixel) {
    StartGameFromMenu(0);
    const QImage window = Screen(*Form1);
    ASSERT_EQ(window.size(), Form1->size() * 2);
    for (int32_t tile = 1; tile <= kTileCount; ++tile) {
        SCOPED_TRACE("tile " + std::to_string(tile));
        const QImage picture = TwiceAsset(TilePictureName(tile, HomeHoldsTile(GameBoard, tile)));
        ASSERT_EQ(picture.size(), QSize(TileSize, TileSize) * 2);
        const QRect shown(Form1->label[tile - 1]->pos() * 2, picture.size());
        const PictureDifference difference = Compare(window.copy(shown), picture);
        EXPECT_EQ(difference.LargestChannelDifference, 0) << Describe(difference).toStdString();
    }
    const CellPos empty = GameBoard.EmptyPos;
    const QRect emptyCell(QPoint(empty.Col - 1, empty.Row - 1) * TileSize * 2,
                          QSize(TileSize, TileSize) * 2);
    for (const QPoint corner : {emptyCell.topLeft(), emptyCell.bottomRight()}) {
        EXPECT_EQ(window.pixelColor(corner), tk::clNavy);
    }
}

// The background pictures, wherever no text stands over them.
TEST_F(TwiceScale, BackgroundsShowTheirTwicePictures) {
    struct Case {
        tk::Form* form;
        tk::ImageView* view;
        QLatin1StringView name;
    };
    Form4->Show();
    Form5->Show();
    for (const Case& c : {Case{Form2, Form2->Image1, kMenuPictureName},
                          Case{Form4, Form4->Image1, kResultPictureName},
                          Case{Form5, Form5->Image1, kAboutPictureName}}) {
        SCOPED_TRACE(QString(c.name).toStdString());
        const QImage window = Screen(*c.form);
        const QImage picture = TwiceAsset(c.name);
        // Texts stand over the picture; anti-aliasing may reach a device pixel past their bounds.
        QRegion texts;
        for (QObject* child : c.form->children()) {
            auto* text = qobject_cast<QWidget*>(child);
            if (text && text != c.view && text->isVisible()) {
                texts += text->geometry().adjusted(-1, -1, 1, 1);
            }
        }
        const QPoint origin = c.view->pos() * 2;
        qint64 compared = 0;
        qint64 differing = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (texts.contains((origin + QPoint(x, y)) / 2)) {
                    continue;
                }
                ++compared;
                differing += window.pixel(origin + QPoint(x, y)) != picture.pixel(x, y) ? 1 : 0;
            }
        }
        EXPECT_GT(compared, qint64{picture.width()} * picture.height() / 2);
        EXPECT_EQ(differing, 0) << "of " << compared << " pixels";
    }
}

class FractionalScale : public ScaledWindows {
protected:
    void SetUp() override {
        ASSERT_EQ(qGuiApp->devicePixelRatio(), kRatio) << "needs QT_SCALE_FACTOR=1.5";
        ScaledWindows::SetUp();
    }
    static constexpr qreal kRatio = 1.5;
    static constexpr double kMeanTolerance = 1;
};

// Between 1 and 2 the program shows the 2 × pictures, scaled down smoothly. Each tile matches its
// 2 × picture scaled to the ratio by a painter of its own, far closer than the 1 × picture enlarged
// (a mean of 3 to 5 levels) or the 2 × one scaled without smoothing would.
TEST_F(FractionalScale, TilesShowTheirTwicePicturesScaledDown) {
    EXPECT_EQ(SharedPictures()->MenuBackground().devicePixelRatio(), 2);
    StartGameFromMenu(0);
    const int side = qCeil(TileSize * kRatio);
    for (int32_t tile = 1; tile <= kTileCount; ++tile) {
        SCOPED_TRACE("tile " + std::to_string(tile));
        const QImage shown = Screen(*Form1->label[tile - 1]);
        ASSERT_EQ(shown.size(), QSize(side, side));
        QImage expected(side, side, QImage::Format_RGB32);
        expected.fill(tk::clNavy);
        expected.setDevicePixelRatio(kRatio);
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(0, 0, TileSize, TileSize),
                          TwiceAsset(TilePictureName(tile, HomeHoldsTile(GameBoard, tile))));
        painter.end();
        const PictureDifference difference = Compare(shown, expected);
        EXPECT_LT(difference.MeanChannelDifference, kMeanTolerance)
            << Describe(difference).toStdString();
    }
}

}  // namespace
