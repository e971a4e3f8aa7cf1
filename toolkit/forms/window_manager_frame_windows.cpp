#include "window_manager_frame.h"

#include <QWidget>
#include <QWindow>

namespace tk {

// Windows draws the frame itself, by the window's style, and Qt works it out as it makes the
// native window: there is nobody to ask and nothing to wait for.
QMargins WindowManagerFrame(QWidget& window) {
    if (window.windowFlags().testFlag(Qt::FramelessWindowHint)) {
        return {};
    }
    window.winId();
    const QMargins frame = window.windowHandle()->frameMargins();
    const qreal scale = window.devicePixelRatioF();
    return QMargins(qRound(frame.left() * scale), qRound(frame.top() * scale),
                    qRound(frame.right() * scale), qRound(frame.bottom() * scale));
}

}  // namespace tk
