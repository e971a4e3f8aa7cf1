// Feeds arbitrary bytes to the JPEG decoder. A PictureError is the decoder doing its job; any other
// exception escapes and aborts the run, and crashes, leaks and hangs are caught by the sanitizers
// and by libFuzzer itself.
#include <QByteArrayView>
#include <QSize>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "jpeg_decoder.h"
#include "picture_sizes.h"

namespace {

const QString kName = QStringLiteral("fuzz.jpg");

void Decode(QByteArrayView data, QSize expectedSize) {
    try {
        DecodeJpeg(data, kName, expectedSize);
    } catch (const PictureError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    Decode(bytes, QSize());
    Decode(bytes, QSize(TileSize, TileSize));
    return 0;
}
