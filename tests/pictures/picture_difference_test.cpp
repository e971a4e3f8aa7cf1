// The tolerance the drawn-pictures check compares with: wide enough for what redrawing on another
// processor changes, narrow enough for any change of a drawing a player could see.
#include "picture_difference.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include "jpeg_decoder.h"

namespace {

constexpr int kSide = 109;
constexpr QRgb kFace = 0xfffae6b8;
constexpr QRgb kInk = 0xff1b2378;

// A tile-like picture: a light face and a dark anti-aliased numeral, `shift` pixels to the right.
QImage Numeral(qreal shift, QRgb face = kFace, QRgb ink = kInk) {
    QImage image(kSide, kSide, QImage::Format_RGB32);
    image.fill(face);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath seven;
    seven.moveTo(30 + shift, 30);
    seven.lineTo(78 + shift, 30);
    seven.lineTo(50 + shift, 82);
    seven.lineTo(38 + shift, 82);
    seven.lineTo(62 + shift, 41);
    seven.lineTo(30 + shift, 41);
    seven.closeSubpath();
    painter.fillPath(seven, QColor(ink));
    return image;
}

// As the drawing tool stores a picture and the program reads it back.
QImage ThroughJpeg(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "JPEG", 90));
    return DecodeJpeg(bytes, QStringLiteral("test picture"));
}

bool Agree(const QImage& first, const QImage& second) {
    const PictureDifference difference = Compare(first, second);
    std::cout << "  " << Describe(difference).toStdString() << '\n';
    return WithinTolerance(difference, first);
}

TEST(PictureDifference, SamePictureAgrees) {
    const PictureDifference difference = Compare(Numeral(0), Numeral(0));
    EXPECT_EQ(difference.DifferingPixels, 0);
    EXPECT_EQ(difference.LargestChannelDifference, 0);
    EXPECT_TRUE(WithinTolerance(difference, Numeral(0)));
}

// What another processor's blending gives: a few edge pixels a level or two apart, before and
// after the JPEG encoder has spread them over their blocks.
TEST(PictureDifference, RoundingAlongEdgesAgrees) {
    const QImage drawn = Numeral(0);
    QImage elsewhere = drawn;
    for (const QPoint edge : {QPoint(30, 30), QPoint(50, 81), QPoint(62, 41), QPoint(77, 31)}) {
        const QRgb pixel = elsewhere.pixel(edge);
        elsewhere.setPixel(edge, qRgb(qRed(pixel) + 2, qGreen(pixel) - 1, qBlue(pixel) + 1));
    }
    ASSERT_NE(drawn, elsewhere);
    EXPECT_TRUE(Agree(drawn, elsewhere));
    EXPECT_TRUE(Agree(ThroughJpeg(drawn), ThroughJpeg(elsewhere)));
}

TEST(PictureDifference, ANumeralMovedByOnePixelDiffers) {
    EXPECT_FALSE(Agree(ThroughJpeg(Numeral(0)), ThroughJpeg(Numeral(1))));
    EXPECT_FALSE(Agree(ThroughJpeg(Numeral(0)), ThroughJpeg(Numeral(0.5))));
}

// One colour of the palette changed, whether on a little ink or on the whole face.
TEST(PictureDifference, AnotherPaletteColourDiffers) {
    const QImage drawn = ThroughJpeg(Numeral(0));
    EXPECT_FALSE(Agree(drawn, ThroughJpeg(Numeral(0, kFace, 0xff2b2378))));
    EXPECT_FALSE(Agree(drawn, ThroughJpeg(Numeral(0, 0xfff2e6b8))));
}

TEST(PictureDifference, TransparencyCounts) {
    QImage opaque(kSide, kSide, QImage::Format_ARGB32);
    opaque.fill(kFace);
    QImage seeThrough = opaque;
    seeThrough.fill(qRgba(qRed(kFace), qGreen(kFace), qBlue(kFace), 0x80));
    EXPECT_FALSE(Agree(opaque, seeThrough));
}

}  // namespace
