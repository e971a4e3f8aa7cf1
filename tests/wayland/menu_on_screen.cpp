// Finds the game's menu in a screenshot of a whole screen: the one area that differs from the
// screen's plain background must be the menu as the game itself draws it at the screen's scale,
// within the tolerance of anti-aliasing. Run it on the offscreen platform at that scale.
// Usage: menu_on_screen SCREENSHOT BACKGROUND    (BACKGROUND as RRGGBB)
#include <QColor>
#include <QImage>
#include <QRect>
#include <cstdio>
#include <memory>

#include "Unit2.h"
#include "application.h"
#include "game_state.h"
#include "picture_difference.h"
#include "program.h"

namespace {

// The smallest rectangle holding every pixel that is not the background colour.
QRect AreaOffBackground(const QImage& screenshot, QRgb background) {
    QRect area;
    for (int y = 0; y < screenshot.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(screenshot.constScanLine(y));
        for (int x = 0; x < screenshot.width(); ++x) {
            if (ChannelDifference(line[x], background) > kAlikeTolerance) {
                area |= QRect(x, y, 1, 1);
            }
        }
    }
    return area;
}

void Say(const QString& text) {
    std::puts(qPrintable(text));
}

}  // namespace

int main(int argc, char** argv) {
    tk::Application application(argc, argv);
    if (argc != 3) {
        std::fputs("usage: menu_on_screen SCREENSHOT BACKGROUND\n", stderr);
        return 2;
    }
    const QImage screenshot =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    const QColor background(QStringLiteral("#") + QString::fromLatin1(argv[2]));
    if (screenshot.isNull() || !background.isValid()) {
        std::fprintf(stderr, "menu_on_screen: cannot read %s or colour %s\n", argv[1], argv[2]);
        return 2;
    }

    CreateWindows(application,
                  std::make_shared<const Pictures>(ScreenPictureScale(),
                                                   DecodeFirstFramePictures(ScreenPictureScale())),
                  GameBoard, Session);
    Form2->Show();
    const QImage drawn = Form2->grab().toImage().convertToFormat(QImage::Format_RGB32);

    const QRect area = AreaOffBackground(screenshot, background.rgb());
    if (area.isEmpty()) {
        Say(QStringLiteral("the screen shows nothing but its background"));
        return 1;
    }
    const QString found = QStringLiteral("%1 × %2 at %3, %4")
                              .arg(area.width())
                              .arg(area.height())
                              .arg(area.left())
                              .arg(area.top());
    if (area.size() != drawn.size()) {
        Say(QStringLiteral("the screen shows %1; the game draws its menu %2 × %3")
                .arg(found)
                .arg(drawn.width())
                .arg(drawn.height()));
        return 1;
    }
    const PictureDifference difference = Compare(screenshot.copy(area), drawn);
    Say(QStringLiteral("the screen shows %1; against the game's drawing %2")
            .arg(found, Describe(difference)));
    return WithinTolerance(difference, drawn) ? 0 : 1;
}
