/*
 * Steps through the marker segments of a JPEG file in memory, jumping from one to the next by the
 * length each one stores. WalkSegments does this for all three public functions, and its callback
 * returns whether to go on. The walk ends at the scan header, because the entropy-coded data
 * behind it has no such lengths.
 */
#include "jpeg_layout.h"

namespace {

constexpr qsizetype kSegmentsStart = 2;  // just after the start-of-image marker
constexpr qsizetype kMarkerBytes = 2;

unsigned char ByteAt(const QByteArray& jpeg, qsizetype offset) {
    return static_cast<unsigned char>(jpeg.at(offset));
}

qsizetype SegmentLength(const QByteArray& jpeg, qsizetype offset) {
    // The stored length is big-endian and counts its own two bytes but not the marker: 0x00 0x43
    // is 67, so the next segment starts 69 bytes on.
    return ByteAt(jpeg, offset + kMarkerBytes) * 256 + ByteAt(jpeg, offset + kMarkerBytes + 1);
}

// Calls visit(marker, offset) for each segment up to and including the scan header.
template <typename Visit>
void WalkSegments(const QByteArray& jpeg, Visit visit) {
    qsizetype offset = kSegmentsStart;
    // Marker and length must lie inside the file, so a cut or misaligned one ends the walk
    // quietly.
    while (offset + kMarkerBytes + 1 < jpeg.size() && ByteAt(jpeg, offset) == 0xff) {
        const unsigned char marker = ByteAt(jpeg, offset + 1);
        if (!visit(marker, offset) || marker == kStartOfScan) {
            return;
        }
        offset += kMarkerBytes + SegmentLength(jpeg, offset);
    }
}

}  // namespace

std::optional<qsizetype> SegmentOffset(const QByteArray& jpeg, unsigned char marker) {
    std::optional<qsizetype> found;
    WalkSegments(jpeg, [&](unsigned char seen, qsizetype offset) {
        if (seen == marker) {
            found = offset;
        }
        return !found;
    });
    return found;
}

qsizetype ScanDataOffset(const QByteArray& jpeg) {
    const std::optional<qsizetype> scan = SegmentOffset(jpeg, kStartOfScan);
    // Without a scan header the result is the file's size, as if the scan data were empty.
    return scan ? *scan + kMarkerBytes + SegmentLength(jpeg, *scan) : jpeg.size();
}

QByteArray SegmentMarkers(const QByteArray& jpeg) {
    QByteArray markers;
    WalkSegments(jpeg, [&](unsigned char marker, qsizetype) {
        markers.append(static_cast<char>(marker));
        return true;
    });
    return markers;
}
