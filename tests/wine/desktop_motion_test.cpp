// The desktop's wish for less motion as Windows keeps it, "Show animations in Windows": read when
// the program asks, and followed as the player changes it, through the message Windows broadcasts
// to every top-level window.
#include <windows.h>

#include <gtest/gtest.h>
#include <vector>

#include "Unit2.h"
#include "desktop_motion.h"
#include "program_windows.h"
#include "user_input.h"

namespace {

constexpr int kAnswerLimitMs = 50;

// As the settings do it: the change stored and broadcast.
bool SetAnimations(BOOL on) {
    return SystemParametersInfoW(SPI_SETCLIENTAREAANIMATION, 0,
                                 reinterpret_cast<PVOID>(static_cast<INT_PTR>(on)),
                                 SPIF_UPDATEINIFILE | SPIF_SENDCHANGE);
}

using DesktopMotionOnWindows = ProgramWindows;

TEST_F(DesktopMotionOnWindows, TheWishIsReadAtOnceAndFollowedAsItChanges) {
    Form2->Show();  // the top-level window the change is broadcast to
    ASSERT_TRUE(SetAnimations(TRUE));
    std::vector<bool> wishes;
    startup::DesktopMotion motion;
    motion.Follow(kAnswerLimitMs, [&wishes](bool reduce) { wishes.push_back(reduce); });
    EXPECT_EQ(wishes, std::vector<bool>{false}) << "the first answer comes before Follow returns";

    ASSERT_TRUE(SetAnimations(FALSE));
    EXPECT_TRUE(ProcessEventsUntil([&wishes] { return wishes.size() == 2; }));
    ASSERT_TRUE(SetAnimations(TRUE));
    EXPECT_TRUE(ProcessEventsUntil([&wishes] { return wishes.size() == 3; }));
    EXPECT_EQ(wishes, (std::vector<bool>{false, true, false}));
}

}  // namespace
