#include "png_decoder.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QImageWriter>
#include <QtEndian>
#include <array>
#include <string>

namespace {

const QString kName = QStringLiteral("sample.png");
const QSize kSampleSize(13, 7);  // odd, so that a row's length in pixels and in bytes differ

// Opaque and translucent colours in every channel, so that swapped channels, alpha multiplied into
// the colours or a wrong row length show.
QImage SampleImage() {
    QImage image(kSampleSize, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, qRgba(x * 19, y * 36, 255 - x * 19, 255 - (x + y) * 12));
        }
    }
    return image;
}

QByteArray EncodePng(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
    return bytes;
}

// One chunk of a PNG file: length, type, data and check sum.
QByteArray Chunk(const QByteArray& type, const QByteArray& data) {
    const QByteArray checked = type + data;
    quint32 crc = 0xffffffff;
    for (const char byte : checked) {
        crc ^= static_cast<uchar>(byte);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xedb88320 & (0 - (crc & 1)));
        }
    }
    std::array<uchar, 4> length, check;
    qToBigEndian(static_cast<quint32>(data.size()), length.data());
    qToBigEndian(crc ^ 0xffffffff, check.data());
    return QByteArray(reinterpret_cast<const char*>(length.data()), 4) + checked +
           QByteArray(reinterpret_cast<const char*>(check.data()), 4);
}

// A PNG file that claims a picture of any size and holds no pixels.
QByteArray EmptyPng(quint32 width, quint32 height) {
    std::array<uchar, 8> size;
    qToBigEndian(width, size.data());
    qToBigEndian(height, size.data() + 4);
    const QByteArray header = QByteArray(reinterpret_cast<const char*>(size.data()), 8) +
                              QByteArray("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA, no interlace
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header) + Chunk("IDAT", {});
}

std::string FailureOf(QByteArrayView data, QSize expectedSize) {
    try {
        DecodePng(data, kName, expectedSize);
    } catch (const PictureError& error) {
        return error.what();
    }
    return "(decoded without error)";
}

TEST(PngDecoder, DecodesEveryPixelAsDrawn) {
    const QImage decoded = DecodePng(EncodePng(SampleImage()), kName, kSampleSize);
    ASSERT_EQ(decoded.size(), kSampleSize);
    const QImage drawn = SampleImage();
    for (int y = 0; y < kSampleSize.height(); ++y) {
        for (int x = 0; x < kSampleSize.width(); ++x) {
            ASSERT_EQ(decoded.pixel(x, y), drawn.pixel(x, y)) << "at " << x << "," << y;
        }
    }
}

TEST(PngDecoder, RefusesWhatItCannotShowNamingThePicture) {
    const QByteArray png = EncodePng(SampleImage());
    struct Case {
        const char* What;
        QByteArray Data;
        QSize Expected;
        std::string Reason;  // empty: the library's own words follow the name
    };
    const Case cases[] = {
        {"no data", QByteArray(), {}, "no data"},
        {"cut in half", png.left(png.size() / 2), kSampleSize, ""},
        {"not a PNG", QByteArray("\xff\xd8\xff\xe0 JFIF, honestly"), {}, ""},
        {"another size", png, QSize(16, 16), "expected 16×16, found 13×7"},
        {"just over the limit", EmptyPng(4097, 4096), {}, "4097×4096 is too large"},
    };
    const std::string named = kName.toStdString() + ": ";
    for (const Case& c : cases) {
        const std::string message = FailureOf(c.Data, c.Expected);
        EXPECT_TRUE(message.starts_with(named + c.Reason) && message.size() > named.size())
            << c.What << ": " << message;
    }
}

}  // namespace
