/*
 * Exercises DecodeJpeg on pictures made in memory, so no sample files are needed. One small JPEG
 * is encoded once, and most tests hand it to the decoder whole, cut short, damaged or with a
 * rewritten frame header. Success is judged by size and by colours within a tolerance, failure by
 * the text of the PictureError, which must begin with the picture's name and the reason. Most cuts
 * and damages find their place through SegmentOffset and ScanDataOffset, so they do not depend on
 * how long the encoder made each segment.
 */
#include "jpeg_decoder.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QColor>
#include <QImageWriter>
#include <QPainter>
#include <functional>
#include <ostream>
#include <random>
#include <string>

#include "jpeg_layout.h"

namespace {

const QString kName = QStringLiteral("sample.jpg");
const QSize kSampleSize(160, 120);
constexpr int kColourTolerance = 24;  // per channel, for what JPEG compression may shift

QByteArray Encode(const QImage& image, const char* format) {
    QByteArray bytes;
    // The buffer writes straight into bytes, which is declared first so that it outlives the
    // buffer.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(90);
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and this
    // function must return one. After a failed write the test goes on with whatever was written,
    // already marked as failed.
    EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
    return bytes;
}

// Four flat quadrants, one per primary and white, so that swapped or lost channels show.
struct Quadrant {
    // The middle of an 80×60 quadrant, well away from the borders where JPEG blurs neighbouring
    // colours together.
    QPoint Centre;
    QColor Colour;
};
const std::array<Quadrant, 4> kQuadrants{
    {{{40, 30}, Qt::red}, {{120, 30}, Qt::green}, {{40, 90}, Qt::blue}, {{120, 90}, Qt::white}}};

QImage SampleImage() {
    QImage image(kSampleSize, QImage::Format_RGB32);
    QPainter painter(&image);
    for (const Quadrant& quadrant : kQuadrants) {
        // The offset turns a centre into a top left corner: (120, 30) gives (80, 0), and the
        // rectangle covers x 80 to 159 and y 0 to 59. The four together must cover the whole
        // image, since a new QImage holds uninitialised pixels.
        painter.fillRect(QRect(quadrant.Centre - QPoint(40, 30), QSize(80, 60)), quadrant.Colour);
    }
    return image;
}

const QByteArray& SampleJpeg() {
    // Encoded at the first call and shared by the tests after that, so a test that alters the
    // bytes must work on its own copy.
    static const QByteArray jpeg = Encode(SampleImage(), "jpeg");
    return jpeg;
}

// The message DecodeJpeg fails with, or a note that it did not fail.
std::string FailureOf(QByteArrayView data, QSize expectedSize = {}) {
    // Only PictureError is caught. An exception of another type goes through to gtest, which fails
    // the test.
    try {
        DecodeJpeg(data, kName, expectedSize);
    } catch (const PictureError& error) {
        return error.what();
    }
    // This note does not begin with the picture's name, so it can never pass for an expected
    // failure in FailsWith or RefusedAsCorrupt.
    return "(decoded without error)";
}

::testing::AssertionResult FailsWith(QByteArrayView data, const std::string& reason,
                                     QSize expectedSize = {}) {
    const std::string message = FailureOf(data, expectedSize);
    const std::string expected = kName.toStdString() + ": " + reason;
    // Only the beginning has to match: for the reason "truncated data" the message must start with
    // "sample.jpg: truncated data", and any detail may follow.
    if (message.starts_with(expected)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "message \"" << message << "\" does not begin with \"" << expected << "\"";
}

TEST(JpegDecoder, DecodesEveryChannelToItsPlace) {
    const QImage image = DecodeJpeg(SampleJpeg(), kName, kSampleSize);
    // An ASSERT, because the centres read below lie outside a picture that came out too small.
    ASSERT_EQ(image.size(), kSampleSize);
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    for (const Quadrant& quadrant : kQuadrants) {
        const QColor decoded = image.pixelColor(quadrant.Centre);
        SCOPED_TRACE(quadrant.Colour.name().toStdString() + " decoded as " +
                     decoded.name().toStdString());
        // With a tolerance of 24, the red quadrant must decode to a red of at least 231 and a
        // green and blue of at most 24.
        EXPECT_NEAR(decoded.red(), quadrant.Colour.red(), kColourTolerance);
        EXPECT_NEAR(decoded.green(), quadrant.Colour.green(), kColourTolerance);
        EXPECT_NEAR(decoded.blue(), quadrant.Colour.blue(), kColourTolerance);
    }
}

TEST(JpegDecoder, AcceptsAnySizeWhenNoneIsExpected) {
    EXPECT_EQ(DecodeJpeg(SampleJpeg(), kName).size(), kSampleSize);
}

TEST(JpegDecoder, RejectsAnotherSize) {
    EXPECT_TRUE(FailsWith(SampleJpeg(), "expected 109×109, found 160×120", QSize(109, 109)));
    // The width agrees and the height is one row off, so a check of the width alone, or a lenient
    // one, would not pass.
    EXPECT_TRUE(FailsWith(SampleJpeg(), "expected 160×121, found 160×120", QSize(160, 121)));
}

TEST(JpegDecoder, RejectsGrayscale) {
    // Qt writes this format as a JPEG with a single component, which gives a valid file that the
    // decoder must still refuse.
    QImage gray(kSampleSize, QImage::Format_Grayscale8);
    gray.fill(128);
    EXPECT_TRUE(FailsWith(Encode(gray, "jpeg"), "expected 3 colour components, found 1"));
}

TEST(JpegDecoder, RejectsEmptyInput) {
    EXPECT_TRUE(FailsWith(QByteArrayView(), "no data"));
}

TEST(JpegDecoder, RejectsOtherData) {
    // A perfectly good picture in another format: it is refused for not being a JPEG, not for
    // being unreadable.
    EXPECT_TRUE(FailsWith(Encode(SampleImage(), "png"), "not a JPEG file"));
    EXPECT_TRUE(FailsWith(QByteArrayView("JFIF, honestly"), "not a JPEG file"));

    constexpr unsigned kSeed = 20260101;
    std::mt19937 generator(kSeed);
    // The distribution runs over int because the standard does not allow char types here. Each
    // value is narrowed to a byte afterwards.
    std::uniform_int_distribution<int> byte(0, 255);
    QByteArray noise(4096, '\0');
    for (char& value : noise) {
        value = static_cast<char>(byte(generator));
    }
    SCOPED_TRACE("random bytes from seed " + std::to_string(kSeed));
    // The seed fixes the generator, but the standard leaves the distribution's algorithm to the
    // library, so the bytes may differ between toolchains. This guards against noise that happens
    // to open with the start marker and would then fail for another reason.
    ASSERT_NE(noise.left(2), QByteArray("\xff\xd8")) << "the noise begins like a JPEG file";
    EXPECT_TRUE(FailsWith(noise, "not a JPEG file"));
}

// Truncated files: libjpeg would quietly fill the missing part with grey; the decoder must refuse.
struct Cut {
    // Becomes part of the test's name, so it must be unique in its list and hold only letters,
    // digits and underscores.
    const char* Name;
    // Works out from the whole file how many leading bytes survive the cut.
    std::function<qsizetype(const QByteArray&)> KeptBytes;
};

// gtest finds this overload by the argument's type. Without it, a failing test would print the
// struct as raw bytes.
void PrintTo(const Cut& cut, std::ostream* out) {
    *out << cut.Name;
}

class TruncatedJpeg : public ::testing::TestWithParam<Cut> {};

TEST_P(TruncatedJpeg, IsRejected) {
    const QByteArray& jpeg = SampleJpeg();
    const qsizetype kept = GetParam().KeptBytes(jpeg);
    // The cut must leave something and remove something: no bytes at all would be refused as "no
    // data", and the whole file would decode.
    ASSERT_GT(kept, 0);
    ASSERT_LT(kept, jpeg.size());
    EXPECT_TRUE(FailsWith(jpeg.left(kept), "truncated data")) << "kept " << kept << " bytes";
}

// The cuts run through the file in order. Offsets count from a segment's 0xff byte: marker and
// length take 4 bytes and the table's id 1, so 20 bytes keep 15 values of the first quantisation
// table, and 10 bytes keep 5 of the 16 Huffman code counts. With scan data starting at 600 in a
// file of 2600 bytes, the halfway cut keeps 1600. The last two lose the end marker wholly or by
// half.
INSTANTIATE_TEST_SUITE_P(
    JpegDecoder, TruncatedJpeg,
    ::testing::Values(
        Cut{"InsideStartMarker", [](const QByteArray&) { return qsizetype{1}; }},
        Cut{"AfterStartMarker", [](const QByteArray&) { return qsizetype{2}; }},
        Cut{"InsideQuantisationTables",
            [](const QByteArray& jpeg) { return *SegmentOffset(jpeg, kQuantisationTables) + 20; }},
        Cut{"BeforeFrameHeader",
            [](const QByteArray& jpeg) { return *SegmentOffset(jpeg, kStartOfFrameBaseline); }},
        Cut{"InsideHuffmanTables",
            [](const QByteArray& jpeg) { return *SegmentOffset(jpeg, kHuffmanTables) + 10; }},
        Cut{"AtScanStart", [](const QByteArray& jpeg) { return ScanDataOffset(jpeg); }},
        Cut{"HalfwayThroughScan",
            [](const QByteArray& jpeg) { return (ScanDataOffset(jpeg) + jpeg.size()) / 2; }},
        Cut{"BeforeEndMarker", [](const QByteArray& jpeg) { return jpeg.size() - 2; }},
        Cut{"InsideEndMarker", [](const QByteArray& jpeg) { return jpeg.size() - 1; }}),
    [](const ::testing::TestParamInfo<Cut>& info) { return std::string(info.param.Name); });

// Damaged files: each damage is one libjpeg notices, so the decoder must refuse the picture, name
// it and say why. Corrupt data carries libjpeg's own explanation, whose wording is the library's
// and differs between its builds: only our category is checked, and that some detail follows.
enum class Verdict { NotJpeg, Corrupt };

struct Damage {
    const char* Name;
    // Changes the bytes in place, without altering the file's length in the cases below.
    std::function<void(QByteArray&)> Apply;
    Verdict Expected;
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.Name;
}

// Corrupt data is refused with our category and, in brackets, whatever libjpeg explained.
::testing::AssertionResult RefusedAsCorrupt(QByteArrayView data) {
    const std::string message = FailureOf(data);
    const std::string category = kName.toStdString() + ": corrupt data (libjpeg: ";
    // The closing bracket takes one character, so a message that is just the category and ")" is
    // too short: the explanation may not be empty.
    if (message.starts_with(category) && message.size() > category.size() + 1 &&
        message.ends_with(')')) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "message \"" << message << "\" is not \"" << category << "<explanation>)\"";
}

class DamagedJpeg : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedJpeg, IsRejected) {
    QByteArray jpeg = SampleJpeg();
    GetParam().Apply(jpeg);
    // A damage that writes the value already there would test an intact file, so the bytes must
    // really have changed.
    ASSERT_NE(jpeg, SampleJpeg());
    EXPECT_TRUE(GetParam().Expected == Verdict::NotJpeg ? FailsWith(jpeg, "not a JPEG file")
                                                        : RefusedAsCorrupt(jpeg));
}

void FlipByte(QByteArray& jpeg, qsizetype offset) {
    // Inverting all eight bits always gives a different byte: the 0xd8 of the start marker becomes
    // 0x27.
    jpeg[offset] = static_cast<char>(~jpeg[offset]);
}

// A byte this far into the entropy-coded data, the scan data running from 0 to 1.
qsizetype ScanByte(const QByteArray& jpeg, double share) {
    const qsizetype start = ScanDataOffset(jpeg);
    // The 2 leaves out the end marker. With scan data from 600 in a file of 2602 bytes, a share of
    // 0.25 gives 600 + 500 = 1100. The share must stay below 1, or the offset reaches the end
    // marker.
    return start + static_cast<qsizetype>((jpeg.size() - 2 - start) * share);
}

// The length damage hits the low byte, turning a length of 67 into 188, so the segment swallows
// what follows it. The scan damage names a component 9 that the frame does not declare. A flipped
// byte of entropy-coded data does not break every file, so another sample picture or quality may
// need other shares.
INSTANTIATE_TEST_SUITE_P(
    JpegDecoder, DamagedJpeg,
    ::testing::Values(
        Damage{"StartMarker", [](QByteArray& jpeg) { FlipByte(jpeg, 1); }, Verdict::NotJpeg},
        Damage{
            "QuantisationTableLength",
            [](QByteArray& jpeg) { FlipByte(jpeg, *SegmentOffset(jpeg, kQuantisationTables) + 3); },
            Verdict::Corrupt},
        Damage{"HuffmanCodeCounts",
               [](QByteArray& jpeg) {
                   // Past the marker (2 bytes), the length (2) and the table's class and id (1)
                   // stand the 16 counts of codes, by code length from 1 bit up.
                   const qsizetype counts = *SegmentOffset(jpeg, kHuffmanTables) + 5;
                   // Claims 255 codes of one bit and 255 of two, where only two and four bit
                   // patterns exist.
                   jpeg[counts] = '\xff';
                   jpeg[counts + 1] = '\xff';
               },
               Verdict::Corrupt},
        Damage{"FrameHeightZero",
               [](QByteArray& jpeg) {
                   // The height follows the marker, the length and one byte of sample precision,
                   // and takes two bytes.
                   const qsizetype height = *SegmentOffset(jpeg, kStartOfFrameBaseline) + 5;
                   jpeg[height] = '\0';
                   jpeg[height + 1] = '\0';
               },
               Verdict::Corrupt},
        Damage{"ScanComponentId",
               [](QByteArray& jpeg) { jpeg[*SegmentOffset(jpeg, kStartOfScan) + 5] = '\x09'; },
               Verdict::Corrupt},
        Damage{"ScanDataAtAQuarter", [](QByteArray& jpeg) { FlipByte(jpeg, ScanByte(jpeg, 0.25)); },
               Verdict::Corrupt},
        Damage{"ScanDataHalfway", [](QByteArray& jpeg) { FlipByte(jpeg, ScanByte(jpeg, 0.5)); },
               Verdict::Corrupt},
        Damage{"ScanDataAtThreeQuarters",
               [](QByteArray& jpeg) { FlipByte(jpeg, ScanByte(jpeg, 0.75)); }, Verdict::Corrupt}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.Name); });

// A frame header may claim up to 65500×65500 pixels however few bytes follow it. The decoder must
// refuse a claim beyond its limit before it reserves memory for the picture: under the fuzzer a
// 30000×30000 header made it allocate 3.6 GB, and 65500×65500 asks for 17 GB.
QByteArray WithClaimedSize(QSize size) {
    QByteArray jpeg = SampleJpeg();
    const qsizetype frame = *SegmentOffset(jpeg, kStartOfFrameBaseline);
    // JPEG stores numbers with the high byte first: 30000 is 0x7530 and is written as 0x75, 0x30.
    // Two bytes hold values up to 65535.
    const auto putBigEndian = [&jpeg](qsizetype offset, int value) {
        jpeg[offset] = static_cast<char>(value >> 8);
        jpeg[offset + 1] = static_cast<char>(value & 0xff);
    };
    // The header holds the height before the width. The scan data stays that of the 160×120
    // sample, so only the claim can cause the refusal.
    putBigEndian(frame + 5, size.height());
    putBigEndian(frame + 7, size.width());
    return jpeg;
}

// A picture exactly at the limit, as wide as any a window could show.
constexpr int kWidthAtLimit = 4096;
// The division rounds down, so the height is the most rows of this width that fit the limit, and
// one row more is always over it.
const QSize kSizeAtLimit(kWidthAtLimit, static_cast<int>(kMaxPicturePixels / kWidthAtLimit));

struct ClaimedSize {
    const char* Name;
    QSize Size;
};

void PrintTo(const ClaimedSize& claim, std::ostream* out) {
    *out << claim.Name;
}

class OversizedJpeg : public ::testing::TestWithParam<ClaimedSize> {};

TEST_P(OversizedJpeg, IsRejectedAsTooLarge) {
    const QSize size = GetParam().Size;
    // Multiplied in 64 bits, since 65500 × 65500 is 4,290,250,000 and overflows an int.
    ASSERT_GT(qint64{size.width()} * size.height(), kMaxPicturePixels);
    const std::string dimensions =
        std::to_string(size.width()) + "×" + std::to_string(size.height());
    EXPECT_TRUE(FailsWith(WithClaimedSize(size), dimensions + " is too large to hold in memory"));
}

INSTANTIATE_TEST_SUITE_P(
    JpegDecoder, OversizedJpeg,
    ::testing::Values(ClaimedSize{"LargestAHeaderHolds", QSize(65500, 65500)},
                      ClaimedSize{"ThreeGigabytes", QSize(30000, 30000)},
                      ClaimedSize{"OneRowOverTheLimit", kSizeAtLimit + QSize(0, 1)}),
    [](const ::testing::TestParamInfo<ClaimedSize>& info) { return std::string(info.param.Name); });

// The other side of OneRowOverTheLimit: the limit itself is still allowed, and here the scan data
// really fills the picture.
TEST(JpegDecoder, DecodesAPictureAtTheSizeLimit) {
    QImage flat(kSizeAtLimit, QImage::Format_RGB32);
    flat.fill(Qt::blue);
    const QImage image = DecodeJpeg(Encode(flat, "jpeg"), kName);
    EXPECT_EQ(image.size(), kSizeAtLimit);
    // The last pixel of the last row, which has the right colour only if decoding went on to the
    // end.
    const QColor corner = image.pixelColor(image.width() - 1, image.height() - 1);
    EXPECT_NEAR(corner.blue(), 255, kColourTolerance);
    EXPECT_NEAR(corner.red(), 0, kColourTolerance);
}

}  // namespace
