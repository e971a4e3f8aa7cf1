#pragma once

#include <gtest/gtest.h>

// Each test gets the five windows fresh, created exactly as the program creates them at start,
// and a game reset to its state before the first game; they are destroyed after the test.
class ProgramWindows : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};
