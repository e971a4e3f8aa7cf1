#include "picture_files.h"

#include <algorithm>

namespace {

// The entry of `table` that stands where `key` stands in `keys`; std::out_of_range when `key` is
// not there.
template <class Keys, class Table>
QLatin1StringView Matching(const Keys& keys, int key, const Table& table) {
    return table.at(std::ranges::find(keys, key) - keys.begin());
}

}  // namespace

QString AtScale(const QString& name, int scale) {
    const qsizetype suffix = name.lastIndexOf(QLatin1Char('.'));
    return name.left(suffix) + Matching(kPictureScales, scale, kScaleMarks) + name.mid(suffix);
}

QString TilePictureName(int tile, bool inPlace, int scale) {
    return AtScale((inPlace ? kHomeTilePictureNames : kTilePictureNames).at(tile - 1), scale);
}

QString IconPictureName(int side) {
    return Matching(kIconSizes, side, kIconPictureNames);
}
