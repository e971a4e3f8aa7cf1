#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The difficulty levels of the menu: how many random tile picks scramble a new game.
struct Level {
    std::u16string_view Caption;
    int32_t ShuffleCount;
};

inline constexpr std::array<Level, 5> kLevels{{
    {u"ЧАЙНИК", 50},
    {u"НОВИЧОК", 180},
    {u"ЛЮБИТЕЛЬ", 500},
    {u"ПРОФИ", 5000},
    {u"МАСТЕР", 10000},
}};
