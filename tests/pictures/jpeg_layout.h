#pragma once

#include <QByteArray>
#include <optional>

// Finding one's way in a JPEG file's marker segments, to damage or inspect a chosen part.

inline constexpr unsigned char kStartOfFrameBaseline = 0xc0;
inline constexpr unsigned char kHuffmanTables = 0xc4;
inline constexpr unsigned char kStartOfScan = 0xda;
inline constexpr unsigned char kQuantisationTables = 0xdb;
inline constexpr unsigned char kApplication0 = 0xe0;

// The offset of the first segment with this marker before the scan data (the 0xff byte), if any.
std::optional<qsizetype> SegmentOffset(const QByteArray& jpeg, unsigned char marker);

// The offset of the first byte of entropy-coded data, just after the scan header.
qsizetype ScanDataOffset(const QByteArray& jpeg);

// The markers of the segments before the scan data, in file order.
QByteArray SegmentMarkers(const QByteArray& jpeg);
