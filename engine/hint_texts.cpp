/*
 * Composes the Russian hint line from a Hint: the tile's number, the word for its direction and,
 * unless the board is already in order, the count of moves left with its noun in the matching
 * form.
 */
#include "hint_texts.h"

#include "decimal.h"

namespace {

std::u16string_view WayWord(MoveDir dir) {
    switch (dir) {
        case MoveDir::Right:
            return u"вправо";
        case MoveDir::Left:
            return u"влево";
        case MoveDir::Down:
            return u"вниз";
        case MoveDir::Up:
            return u"вверх";
        case MoveDir::None:
            break;
    }
    return u"";
}

constexpr std::u16string_view kHintPrefix = u"Подсказка: ";

}  // namespace

// The noun follows the last digit, except that 11 to 14 take the form for many: 21 gives ход, 22
// хода, but 11 and 112 ходов. The count must not be negative.
std::u16string MovesWord(int32_t moves) {
    const int32_t lastTwo = moves % 100;
    const int32_t last = moves % 10;
    if (lastTwo >= 11 && lastTwo <= 14) {
        return u"ходов";
    }
    if (last == 1) {
        return u"ход";
    }
    if (last >= 2 && last <= 4) {
        return u"хода";
    }
    return u"ходов";
}

std::u16string HintText(const Hint& hint) {
    const std::u16string slide = Decimal(hint.Tile) + u" " + std::u16string(WayWord(hint.Dir));
    if (hint.InOrderBeforeWin) {
        return std::u16string(kHintPrefix) + u"плитки уже по порядку, для победы сдвиньте " +
               slide + u" и обратно";
    }
    // Tile 7 sliding right with 22 moves left reads "Подсказка: 7 вправо, до цели 22 хода".
    return std::u16string(kHintPrefix) + slide + u", до цели " + Decimal(hint.MovesLeft) + u" " +
           MovesWord(hint.MovesLeft);
}

std::u16string HintSearchingText() {
    return std::u16string(kHintPrefix) + u"ищу кратчайший путь…";
}
