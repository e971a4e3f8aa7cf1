#include "screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "form.h"
#include "window_manager_frame.h"

namespace tk {

QRect PrimaryScreenGeometry() {
    return QGuiApplication::primaryScreen()->geometry();
}

namespace {

// Qt knows the frame of a window that has been on screen, and hands the window manager the place
// as the frame's corner.
void CentreByKnownFrame(QWidget& window) {
    const QRect screen = PrimaryScreenGeometry();
    const QSize outer = window.frameGeometry().size();
    window.move(screen.left() + (screen.width() - outer.width()) / 2,
                screen.top() + (screen.height() - outer.height()) / 2);
}

}  // namespace

void CentreOnScreen(Form& form) {
    if (form.Visible()) {
        CentreOnScreen(static_cast<QWidget&>(form));
        return;
    }
    // A window manager still starting with the session may not answer yet; by the time the form
    // is shown it can.
    CentreByKnownFrame(form);
    form.CentreWhenShown();
}

void CentreOnScreen(QWidget& window) {
    const QMargins frame = WindowManagerFrame(window);
    if (frame.isNull()) {
        CentreByKnownFrame(window);
        return;
    }
    const QRect screen = PrimaryScreenGeometry();
    // The frame is measured in the screen's own pixels, so the window is centred in them. The
    // program's coordinates are those divided by the scale, counted from the screen's corner:
    // Qt gives a screen's corner the same figures in both.
    const qreal scale = window.devicePixelRatioF();
    const QSize outer = (window.size() * scale).grownBy(frame);
    const QSize pixels = screen.size() * scale;
    const QPoint corner((pixels.width() - outer.width()) / 2,
                        (pixels.height() - outer.height()) / 2);
    // The client area is placed, not the frame (static gravity, in the window manager's terms):
    // the window manager puts the frame it announced around it. The native window moves at once,
    // after any notice of a place the window manager sent with its answer, so that Qt, taking
    // the notices in later, ends with the true place.
    const QRect placed(screen.topLeft() + (corner + QPoint(frame.left(), frame.top())) / scale,
                       window.size());
    window.setGeometry(placed);
    window.windowHandle()->setGeometry(placed);
}

}  // namespace tk
