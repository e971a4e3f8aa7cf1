/*
 * Turns the toolkit's alignments into Qt flags, one overload for each axis, so the two results can
 * be combined with |.
 */
#pragma once

#include <Qt>

namespace tk {

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Centre };

constexpr Qt::Alignment ToQt(HAlign alignment) {
    switch (alignment) {
        case HAlign::Centre:
            return Qt::AlignHCenter;
        case HAlign::Right:
            return Qt::AlignRight;
        // Left shares this branch with out-of-range values, so every path returns.
        default:
            return Qt::AlignLeft;
    }
}

constexpr Qt::Alignment ToQt(VAlign layout) {
    switch (layout) {
        case VAlign::Centre:
            return Qt::AlignVCenter;
        default:
            return Qt::AlignTop;
    }
}

}  // namespace tk
