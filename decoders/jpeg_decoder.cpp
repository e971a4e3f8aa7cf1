#include "jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>  // jpeglib.h uses FILE and size_t without including their headers

#include <jpeglib.h>
// jerror.h after jpeglib.h, which it relies on
#include <jerror.h>

namespace {

constexpr int kRgbComponents = 3;

// libjpeg-turbo's colour space extensions write straight into the layout of a 32-bit QImage, with
// no conversion pass afterwards. A library with only libjpeg 6b's interface writes packed RGB,
// which is converted once the picture is read. KVADRELKA_LIBJPEG_6B_API takes that way on
// libjpeg-turbo too, so that the tests cover it.
#if defined(JCS_EXTENSIONS) && !defined(KVADRELKA_LIBJPEG_6B_API)
constexpr QImage::Format kDecodedFormat = QImage::Format_RGB32;
constexpr J_COLOR_SPACE kDecodedColourSpace =
    Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
#else
constexpr QImage::Format kDecodedFormat = QImage::Format_RGB888;
constexpr J_COLOR_SPACE kDecodedColourSpace = JCS_RGB;
#endif

// libjpeg reports a failure by calling error_exit, which must not return. We jump back to the call
// that started the failing step and keep libjpeg's code and text for the message.
struct ErrorTrap {
    jpeg_error_mgr manager;  // first, so that libjpeg's pointer to it is a pointer to the trap
    std::jmp_buf jump;
    int code;
    char text[JMSG_LENGTH_MAX];
};

[[noreturn]] void JumpOut(j_common_ptr info) {
    auto* trap = reinterpret_cast<ErrorTrap*>(info->err);
    trap->code = info->err->msg_code;
    info->err->format_message(info, trap->text);
    std::longjmp(trap->jump, 1);
}

void OnMessage(j_common_ptr info, int level) {
    // A negative level is a warning about damaged data that libjpeg would patch over, e.g. a file
    // cut short gets a made-up end marker and a grey bottom. A damaged picture must not reach the
    // screen, so every warning fails the decode. Trace messages (level >= 0) stay silent.
    if (level < 0) {
        JumpOut(info);
    }
}

void StaySilent(j_common_ptr) {}

// The two functions below call libjpeg under setjmp. Between setjmp and a possible longjmp they
// keep only plain C data alive, so the jump skips no destructor; anything owned by C++ objects
// lives in the caller.

bool ReadHeader(jpeg_decompress_struct* info, ErrorTrap* trap, QByteArrayView data) {
    if (setjmp(trap->jump) != 0) {
        return false;
    }
    jpeg_create_decompress(info);
    jpeg_mem_src(info, reinterpret_cast<const unsigned char*>(data.data()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(info, TRUE);
    return true;
}

bool ReadPixels(jpeg_decompress_struct* info, ErrorTrap* trap, uchar* pixels,
                qsizetype bytesPerLine) {
    if (setjmp(trap->jump) != 0) {
        return false;
    }
    info->out_color_space = kDecodedColourSpace;
    jpeg_start_decompress(info);
    while (info->output_scanline < info->output_height) {
        JSAMPROW row = pixels + info->output_scanline * bytesPerLine;
        jpeg_read_scanlines(info, &row, 1);
    }
    jpeg_finish_decompress(info);
    return true;
}

QString ReasonFor(const ErrorTrap& trap) {
    switch (trap.code) {
        case JWRN_JPEG_EOF:
            return QStringLiteral("truncated data");
        case JERR_NO_SOI:
            return QStringLiteral("not a JPEG file");
        default:
            return QStringLiteral("corrupt data (libjpeg: %1)")
                .arg(QString::fromLocal8Bit(trap.text));
    }
}

// Owns the libjpeg state for one decode; destroying it is always safe, whatever step failed.
struct Decompressor {
    jpeg_decompress_struct info{};
    ErrorTrap trap{};

    Decompressor() {
        info.err = jpeg_std_error(&trap.manager);
        trap.manager.error_exit = JumpOut;
        trap.manager.emit_message = OnMessage;
        trap.manager.output_message = StaySilent;
    }
    ~Decompressor() { jpeg_destroy_decompress(&info); }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;
};

}  // namespace

QImage DecodeJpeg(QByteArrayView data, const QString& name, QSize expectedSize) {
    if (data.isEmpty()) {
        throw MakePictureError(name, QStringLiteral("no data"));
    }
    Decompressor decompressor;
    if (!ReadHeader(&decompressor.info, &decompressor.trap, data)) {
        throw MakePictureError(name, ReasonFor(decompressor.trap));
    }
    const int components = decompressor.info.num_components;
    if (components != kRgbComponents) {
        throw MakePictureError(name, QStringLiteral("expected %1 colour components, found %2")
                                         .arg(kRgbComponents)
                                         .arg(components));
    }
    const QSize size(static_cast<int>(decompressor.info.image_width),
                     static_cast<int>(decompressor.info.image_height));
    if (expectedSize.isValid() && size != expectedSize) {
        throw MakePictureError(name, WrongSizeReason(expectedSize, size));
    }
    const bool withinLimit = qint64{size.width()} * size.height() <= kMaxPicturePixels;
    QImage image = withinLimit ? QImage(size, kDecodedFormat) : QImage();
    if (image.isNull()) {
        throw MakePictureError(name, TooLargeReason(size));
    }
    if (!ReadPixels(&decompressor.info, &decompressor.trap, image.bits(), image.bytesPerLine())) {
        throw MakePictureError(name, ReasonFor(decompressor.trap));
    }
    return image.convertToFormat(QImage::Format_RGB32);
}
