// Runs window tests inside one application object, as the program does.
#include <gtest/gtest.h>
#include <QFont>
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
#ifdef Q_OS_WIN
    // Where Windows' faces are missing, Arial's metric twin stands in for them: under Wine, which
    // has none of its own, and on Qt's offscreen platform, which on Windows reads the fonts of one
    // folder (QT_QPA_FONTDIR, the Liberation fonts' for the tests).
    for (const char* face : {"Arial", "Microsoft Sans Serif"}) {
        QFont::insertSubstitution(QString::fromLatin1(face), QStringLiteral("Liberation Sans"));
    }
#endif
    testing::InitGoogleTest(&argc, argv);
    tk::Application theApplication(argc, argv);
    application = &theApplication;
    return RUN_ALL_TESTS();
}
