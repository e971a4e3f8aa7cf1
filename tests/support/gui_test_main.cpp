// Runs window tests inside one application object, as the program does.
#include <gtest/gtest.h>
#include <QTimer>

#include "application.h"
#include "test_application.h"

namespace {
tk::Application* application = nullptr;
}  // namespace

tk::Application& TestApplication() {
    return *application;
}

int ExitStatusAfter(const std::function<void()>& action, int limitMs) {
    QTimer::singleShot(0, action);
    QTimer giveUp;  // dies with the call, so it cannot end a later test's loop
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    giveUp.start(limitMs);
    return QCoreApplication::exec();
}

int main(int argc, char** argv) {
    // Offscreen unless a test asks for a real X server.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    testing::InitGoogleTest(&argc, argv);
    tk::Application theApplication(argc, argv);
    application = &theApplication;
    return RUN_ALL_TESTS();
}
