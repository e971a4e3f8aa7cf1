/*
 * Derives the status bar's strings from the GameSession: the clock from its second count, the
 * banner from stored text turned in place.
 */
#include "status_texts.h"

#include <algorithm>

#include "decimal.h"
#include "product.h"

namespace {

std::u16string FormatClock(int32_t seconds) {
    const int32_t s = std::max(seconds, 0);
    // 3725 seconds split into 1, 62 % 60 = 2 and 5, giving 01:02:05.
    return Decimal(s / 3600, 2) + u":" + Decimal(s / 60 % 60, 2) + u":" + Decimal(s % 60, 2);
}

}  // namespace

std::u16string ClockTick(GameSession& session) {
    session.ElapsedSeconds += 1;
    return ClockText(session.ElapsedSeconds);
}

std::u16string ClockText(int32_t seconds) {
    return u"Время: " + FormatClock(seconds);
}

void ResetBanner(GameSession& session) {
    // assign drops the old text, and with it any rotation so far.
    session.BannerText.assign(u"   ---===")
        .append(kProgramVersionTitle)
        .append(u". ")
        .append(kCreditLine)
        .append(u" | ")
        .append(kBannerContact)
        .append(u" | ")
        .append(u"Удачного Вам игрового времени :)")
        .append(u"===---");
}

const std::u16string& RotateBanner(GameSession& session) {
    auto& banner = session.BannerText;
    if (!banner.empty()) {
        // On an empty banner begin() + 1 would be out of range.
        std::rotate(banner.begin(), banner.begin() + 1, banner.end());
    }
    return banner;
}
