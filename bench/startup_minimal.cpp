// The yardstick for the start-up benchmark: the smallest Qt Widgets program that puts a frameless
// window with the menu's picture on screen and waits to be ended. Like the game, it shows the 2 ×
// picture on a screen of a device pixel ratio above 1, so the yardstick grows with the scale.
#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const bool twice = application.devicePixelRatio() > 1;
    QPixmap picture(twice ? QStringLiteral(":/menu@2x.jpg") : QStringLiteral(":/menu.jpg"));
    if (picture.isNull()) {
        std::fputs("startup_minimal: cannot decode the menu picture\n", stderr);
        return 1;
    }
    picture.setDevicePixelRatio(twice ? 2 : 1);
    QLabel window;
    window.setWindowFlags(Qt::FramelessWindowHint);
    window.setPixmap(picture);
    window.setFixedSize(picture.deviceIndependentSize().toSize());
    window.show();
    return application.exec();
}
