// Runs window tests on Qt's offscreen platform inside one application object, as the program does.
#include <gtest/gtest.h>

#include "application.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    tk::Application application(argc, argv);
    return RUN_ALL_TESTS();
}
