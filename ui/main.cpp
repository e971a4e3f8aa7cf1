#include <QMessageBox>
#include <cstdio>

#include "application.h"
#include "jpeg_decoder.h"
#include "product.h"
#include "program.h"
#include "qt_text.h"

int main(int argc, char** argv) {
    if (!tk::Application::DisplayConfigured()) {
        std::fputs("kvadrelka: needs a graphical display (DISPLAY or WAYLAND_DISPLAY is not set)\n",
                   stderr);
        return 1;
    }
    tk::Application application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kvadrelka"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KVADRELKA_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(KVADRELKA_APP_ID));
    application.SetTitle(ToQString(kApplicationTitle));

    try {
        // The set for the screens' device pixel ratio, known now that Qt has connected.
        SetProgramPictures(LoadPictures(ScreenPictureScale()));
    } catch (const PictureError& error) {
        std::fprintf(stderr, "kvadrelka: cannot load a picture: %s\n", error.what());
        QMessageBox::critical(
            nullptr, tk::Application::Title(),
            QStringLiteral("Не удалось загрузить картинку: %1").arg(error.what()));
        return 1;
    }
    application.SetIcon(ProgramPictures().Icon);
    CreateWindows(application);
    return application.Run();
}
