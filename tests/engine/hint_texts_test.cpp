/*
 * Checks the Russian wording of hints: the form of the word for moves, then whole sentences.
 */
#include "hint_texts.h"

#include <gtest/gtest.h>

TEST(HintTexts, MovesAreCountedAsRussianCountsThem) {
    struct Case {
        int32_t moves;
        std::u16string word;
    };
    // The last digit picks the form unless the last two are 11 to 14: 21 and 101 go with 1, and
    // 122 goes with 2, but 111 and 112 go with 5.
    for (const Case& c :
         {Case{1, u"ход"}, Case{2, u"хода"}, Case{4, u"хода"}, Case{5, u"ходов"},
          Case{11, u"ходов"}, Case{12, u"ходов"}, Case{14, u"ходов"}, Case{20, u"ходов"},
          Case{21, u"ход"}, Case{23, u"хода"}, Case{57, u"ходов"}, Case{80, u"ходов"},
          Case{101, u"ход"}, Case{111, u"ходов"}, Case{112, u"ходов"}, Case{122, u"хода"}}) {
        EXPECT_EQ(MovesWord(c.moves), c.word) << c.moves;
    }
}

TEST(HintTexts, NameTheTileItsWayAndTheMovesLeft) {
    EXPECT_EQ(HintText({7, MoveDir::Down, 23}), u"Подсказка: 7 вниз, до цели 23 хода");
    EXPECT_EQ(HintText({15, MoveDir::Left, 1}), u"Подсказка: 15 влево, до цели 1 ход");
    EXPECT_EQ(HintText({3, MoveDir::Up, 50}), u"Подсказка: 3 вверх, до цели 50 ходов");
    EXPECT_EQ(HintText({12, MoveDir::Right, 2}), u"Подсказка: 12 вправо, до цели 2 хода");
    // With the in-order flag set, the sentence says to slide the tile there and back and leaves
    // out the count of 2.
    EXPECT_EQ(HintText({15, MoveDir::Right, 2, true}),
              u"Подсказка: плитки уже по порядку, для победы сдвиньте 15 вправо и обратно");
}
