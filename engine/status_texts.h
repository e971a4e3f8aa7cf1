#pragma once

#include <cstdint>
#include <string>

#include "game_session.h"

// The clock and the scrolling banner of the game window's status bar.
// Texts are UTF-16 and every character of ours is a single code unit, so lengths count characters.

// Counts one more second and returns the clock text for it.
std::u16string ClockTick(GameSession& session);

// "Время: " and the time as hh:mm:ss, hours taking more digits when they need them; the prefix is
// exactly seven characters. A negative count reads as 0.
std::u16string ClockText(int32_t seconds);

void ResetBanner(GameSession& session);

// Moves the banner's first character to its end and returns the banner.
const std::u16string& RotateBanner(GameSession& session);
