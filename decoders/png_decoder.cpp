/*
 * Decodes a PNG from memory in two steps of libpng's simplified reader. The first reads the
 * header, whose dimensions are checked before any pixel memory is reserved; the second writes the
 * pixels straight into the QImage. Each failure leaves as a PictureError, and the reader's
 * destructor then releases libpng's state.
 */
#include "png_decoder.h"

#include <png.h>

namespace {

// libpng's simplified reader frees its state when it fails or finishes; a picture refused in
// between is freed here.
class PngReader {
public:
    // libpng refuses an image whose version is not set before the first call.
    PngReader() { image_.version = PNG_IMAGE_VERSION; }
    ~PngReader() { png_image_free(&image_); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    png_image& Image() { return image_; }
    QString Failure() const { return QString::fromUtf8(image_.message); }

private:
    png_image image_{};
};

}  // namespace

QImage DecodePng(QByteArrayView data, const QString& name, QSize expectedSize) {
    if (data.isEmpty()) {
        throw MakePictureError(name, QStringLiteral("no data"));
    }
    PngReader reader;
    png_image& png = reader.Image();
    if (!png_image_begin_read_from_memory(&png, data.data(), static_cast<size_t>(data.size()))) {
        throw MakePictureError(name, reader.Failure());
    }
    // Widened to 64 bits before multiplying, since the product of two 32-bit sides can overflow 32
    // bits.
    const qint64 pixels = qint64{png.width} * png.height;
    const QSize size(static_cast<int>(png.width), static_cast<int>(png.height));
    if (pixels > kMaxPicturePixels) {
        throw MakePictureError(name, TooLargeReason(size));
    }
    if (expectedSize.isValid() && size != expectedSize) {
        throw MakePictureError(name, WrongSizeReason(expectedSize, size));
    }
    QImage image(size, QImage::Format_RGBA8888);
    if (image.isNull()) {
        throw MakePictureError(name, TooLargeReason(size));
    }
    // Set after the header is read, because that step fills in the file's own format.
    png.format = PNG_FORMAT_RGBA;  // byte order R, G, B, A, as Format_RGBA8888 on every machine
    if (!png_image_finish_read(&png, nullptr, image.bits(),
                               static_cast<png_int_32>(image.bytesPerLine()), nullptr)) {
        throw MakePictureError(name, reader.Failure());
    }
    return image;
}
