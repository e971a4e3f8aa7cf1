#pragma once

#include <gtest/gtest.h>
#include <memory>

#include "pictures.h"

// Each test gets the five windows fresh, made by the program's own wiring on the program's game,
// reset to its state before the first game; they are destroyed after the test.
class ProgramWindows : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The pictures the windows show, loaded once for the whole test program.
    static const std::shared_ptr<const Pictures>& SharedPictures();
};
