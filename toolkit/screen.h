#pragma once

#include <QSize>

class QWidget;

namespace tk {

QSize PrimaryScreenSize();

// Puts a top-level window that is not on screen yet in the middle of the primary screen by its
// outer size, the window manager's frame included, halves truncated.
void CentreOnScreen(QWidget& window);

}  // namespace tk
