// The yardstick for the start-up benchmark: the smallest Qt Widgets program that puts a frameless
// window with the menu's picture on screen and waits to be ended.
#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QPixmap picture(QStringLiteral(":/menu.jpg"));
    if (picture.isNull()) {
        std::fputs("startup_minimal: cannot decode the menu picture\n", stderr);
        return 1;
    }
    QLabel window;
    window.setWindowFlags(Qt::FramelessWindowHint);
    window.setPixmap(picture);
    window.setFixedSize(picture.size());
    window.show();
    return application.exec();
}
