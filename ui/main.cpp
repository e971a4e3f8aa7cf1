#include <QMessageBox>
#include <QThread>
#include <cstdio>
#include <future>
#include <memory>
#include <utility>

#include "Unit2.h"
#include "application.h"
#include "desktop_motion.h"
#include "display_platform.h"
#include "game_state.h"
#include "picture_error.h"
#include "product.h"
#include "program.h"
#include "qt_text.h"

namespace {

// How long after asking the menu waits for the desktop's wish for less motion before it appears
// as it would without one; a later answer turns the animation off then. A desktop that answers at
// all answers in a few milliseconds, while the windows are being made.
constexpr int kDesktopMotionWaitMs = 50;

}  // namespace

int main(int argc, char** argv) {
    if (!startup::DisplayConfigured()) {
        std::fputs("kvadrelka: needs a graphical display (DISPLAY or WAYLAND_DISPLAY is not set)\n",
                   stderr);
        return 1;
    }
    // Qt takes the first thread that asks for its thread object as its main thread; the decoding
    // thread's file reads must not win that race, or Qt runs its application in the wrong thread.
    QThread::currentThread();
    // Which set the screens want is known only once Qt has connected to the display, so the first
    // frame's pictures in the set they most likely want decode meanwhile on a thread of their own.
    std::future<FirstFramePictures> decodingFirstFrame =
        std::async(std::launch::async, DecodeFirstFramePictures, ExpectedPictureScale());
    tk::Application application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kvadrelka"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KVADRELKA_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(KVADRELKA_APP_ID));
    application.SetTitle(ToQString(kApplicationTitle));
    startup::DesktopMotion desktopMotion;

    std::shared_ptr<const Pictures> pictures;
    try {
        pictures = std::make_shared<const Pictures>(ScreenPictureScale(), decodingFirstFrame.get());
    } catch (const PictureError& error) {
        ReportPictureError(error);
        QMessageBox::critical(
            nullptr, tk::Application::Title(),
            QStringLiteral("Не удалось загрузить картинку: %1").arg(error.what()));
        return 1;
    }
    CreateWindows(application, std::move(pictures), GameBoard, Session);
    desktopMotion.Follow(kDesktopMotionWaitMs,
                         [](bool reduce) { Form2->FollowDesktopMotion(reduce); });
    return application.Run();
}
