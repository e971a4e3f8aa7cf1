// Runs window tests on Qt's offscreen platform inside one application object, as the program does.
#include <gtest/gtest.h>

#include "application.h"
#include "test_application.h"

namespace {
tk::Application* application = nullptr;
}  // namespace

tk::Application& TestApplication() {
    return *application;
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    tk::Application theApplication(argc, argv);
    application = &theApplication;
    return RUN_ALL_TESTS();
}
