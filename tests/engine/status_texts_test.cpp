/*
 * Pins down the exact clock, move and banner texts of the game, character for character. The clock
 * and move texts come from plain numbers, while ticking and the banner work on a GameSession that
 * each test makes afresh, so no state passes between tests. The banner tests need ResetBanner
 * before RotateBanner, since rotation works on whatever text the session already holds.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "game_session.h"
#include "moves.h"
#include "status_texts.h"

namespace {

TEST(Clock, ShowsHoursMinutesAndSeconds) {
    struct Case {
        int32_t seconds;
        std::u16string_view text;
    };
    // Hours take at least two digits and grow past 99 instead of wrapping: 2147483647 s is 596523
    // h with 847 s left, which is 14:07. Negative input shows as zero.
    const Case cases[] = {
        {0, u"00:00:00"},      {9, u"00:00:09"},         {59, u"00:00:59"},
        {60, u"00:01:00"},     {600, u"00:10:00"},       {3599, u"00:59:59"},
        {3600, u"01:00:00"},   {3661, u"01:01:01"},      {36000, u"10:00:00"},
        {359999, u"99:59:59"}, {360000, u"100:00:00"},   {INT32_MAX, u"596523:14:07"},
        {-1, u"00:00:00"},     {INT32_MIN, u"00:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClockText(c.seconds), u"Время: " + std::u16string(c.text)) << c.seconds << " s";
    }
}

TEST(Clock, TickCountsTheSecondBeforeShowingIt) {
    GameSession session;
    EXPECT_EQ(ClockTick(session), u"Время: 00:00:01");
    EXPECT_EQ(session.ElapsedSeconds, 1);
    // One second short of the hour, so a single tick has to carry through both seconds and
    // minutes.
    session.ElapsedSeconds = 3599;
    EXPECT_EQ(ClockTick(session), u"Время: 01:00:00");
    EXPECT_EQ(session.ElapsedSeconds, 3600);
}

TEST(StatusTexts, TheNumberStartsAtTheEighthCharacter) {
    // The result window takes the moves and the time from the panels by cutting off seven
    // characters.
    struct Case {
        std::u16string text;
        std::u16string_view prefix;
        std::u16string_view number;
    };
    const Case cases[] = {
        {MovesText(0), u"Ходов: ", u"0"},
        {MovesText(27), u"Ходов: ", u"27"},
        {MovesText(INT32_MAX), u"Ходов: ", u"2147483647"},
        {ClockText(0), u"Время: ", u"00:00:00"},
        {ClockText(3661), u"Время: ", u"01:01:01"},
    };
    for (const Case& c : cases) {
        // Both prefixes are five letters, a colon and a space, so the number begins at index 7.
        EXPECT_EQ(c.text.substr(0, 7), c.prefix);
        EXPECT_EQ(c.text.substr(7), c.number);
    }
}

// clang-format off
constexpr std::u16string_view kBannerStart =
    u"   ---===Квадрелька v2.01. © 2026 «Квадрат» | "
    u"www.kvadrelka.example.org | kvadrat@example.org | ICQ 000-000-000 | "
    u"Удачного Вам игрового времени :)===---";
// clang-format on

TEST(Banner, ResetPutsTheBannerAtItsStart) {
    GameSession session;
    ResetBanner(session);
    EXPECT_EQ(session.BannerText, kBannerStart);
    RotateBanner(session);
    ResetBanner(session);
    EXPECT_EQ(session.BannerText, kBannerStart);
}

TEST(Banner, EachTickMovesOneWholeCharacterToTheEnd) {
    GameSession session;
    ResetBanner(session);
    const size_t firstLetter = kBannerStart.find(u'К');
    ASSERT_EQ(firstLetter, 9u);
    // Nine ticks carry the three spaces, three dashes and three equals signs to the end, leaving
    // the first letter in front.
    for (size_t tick = 1; tick <= firstLetter; ++tick) {
        RotateBanner(session);
    }
    ASSERT_EQ(session.BannerText.front(), u'К');
    const std::u16string& rotated = RotateBanner(session);
    EXPECT_EQ(&rotated, &session.BannerText);
    std::u16string expected(kBannerStart.substr(firstLetter + 1));
    expected.append(kBannerStart.substr(0, firstLetter + 1));
    EXPECT_EQ(rotated, expected);
}

TEST(Banner, ComesBackToItsStartAfterOneTickPerCharacter) {
    GameSession session;
    ResetBanner(session);
    // No rotation short of the full length may equal the start, so the text has no shorter
    // repeating period.
    for (size_t tick = 1; tick < kBannerStart.size(); ++tick) {
        ASSERT_NE(RotateBanner(session), kBannerStart) << "tick " << tick;
        ASSERT_EQ(session.BannerText.size(), kBannerStart.size());
    }
    EXPECT_EQ(RotateBanner(session), kBannerStart);
}

TEST(Banner, AnEmptyBannerStaysEmpty) {
    GameSession session;
    EXPECT_EQ(RotateBanner(session), u"");
    EXPECT_EQ(RotateBanner(session), u"");
}

}  // namespace
