// The yardstick for the start-up benchmark: a plain Qt Widgets program that puts on screen what
// the game's first frame shows, the menu's picture in a frameless window with the menu's texts
// laid over it as plain labels, and waits to be ended. The texts are those the menu shows at
// start, in the same faces, sizes, colours, places and styles (ui/Unit2.cpp, ui/text_items.cpp,
// toolkit/style/font.cpp); what the game takes beyond this program is what its own structure adds.
// Like the game, it shows the 2 × picture on a screen of a device pixel ratio above 1.
#include <QApplication>
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QStringView>
#include <cstdio>

#include "product.h"

namespace {

struct MenuText {
    QString caption;
    QRect box;
    int pixelSize;
    bool bold;
    bool underline;
    QColor colour;
    Qt::Alignment alignment;
};

void AddText(QWidget* window, const MenuText& text) {
    auto* label = new QLabel(text.caption, window);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(text.box);
    label->setAlignment(text.alignment);
    // The face the game asks for, with no search through other fonts for missing characters.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(text.pixelSize);
    font.setBold(text.bold);
    font.setUnderline(text.underline);
    font.setStyleStrategy(QFont::NoFontMerging);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, text.colour);
    label->setPalette(palette);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const bool twice = application.devicePixelRatio() > 1;
    QPixmap picture(twice ? QStringLiteral(":/menu@2x.jpg") : QStringLiteral(":/menu.jpg"));
    if (picture.isNull()) {
        std::fputs("startup_yardstick: cannot decode the menu picture\n", stderr);
        return 1;
    }
    picture.setDevicePixelRatio(twice ? 2 : 1);
    QLabel window;
    window.setWindowFlags(Qt::FramelessWindowHint);
    window.setPixmap(picture);
    window.setFixedSize(picture.deviceIndependentSize().toSize());

    const QColor lime(0x00, 0xFF, 0x00);
    const QColor aqua(0x00, 0xFF, 0xFF);
    const QColor white(0xFF, 0xFF, 0xFF);
    const Qt::Alignment centred = Qt::AlignCenter;
    const MenuText texts[] = {
        {QStringLiteral("МЕНЮ"),
         {120, 140, 153, 53},
         45,
         true,
         true,
         lime,
         Qt::AlignHCenter | Qt::AlignTop},
        {QStringLiteral("ИГРАТЬ"), {104, 228, 185, 41}, 32, true, false, aqua, centred},
        {QStringLiteral("АНИМАЦИЯ"), {104, 268, 185, 41}, 32, true, false, aqua, centred},
        {QStringLiteral("ОБ АВТОРЕ"), {104, 308, 185, 41}, 32, true, false, aqua, centred},
        {QStringLiteral("ВЫХОД"), {104, 348, 185, 41}, 32, true, false, aqua, centred},
        {QStringView(kCreditLine).toString(), {0, 444, 393, 41}, 21, false, false, white, centred},
    };
    for (const MenuText& text : texts) {
        AddText(&window, text);
    }
    window.show();
    return application.exec();
}
