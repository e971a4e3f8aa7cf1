#pragma once

#include <QMargins>

class QWidget;

namespace tk {

// The frame (borders and title bar) the window manager will put around a top-level window that is
// not on screen yet, in the screen's own pixels, asked of the window manager before the window is
// shown; on Windows, the frame the system draws by the window's style. None for a window that asks
// for no frame, and wherever no window manager answers: on a bare X server, under a window manager
// that cannot tell, and on Linux platforms other than X11.
// To ask, it makes the window's native window: only ever ask it of a window without a parent
// widget, since Qt then makes every child of that parent a native window as well.
QMargins WindowManagerFrame(QWidget& window);

}  // namespace tk
