#pragma once

#include <QRect>

class QWidget;

namespace tk {

class Form;

// Where the primary screen stands on the desktop, and its size, in the program's coordinates. With
// more than one monitor it need not start at 0,0: it may stand right of another, or below it.
QRect PrimaryScreenGeometry();

// Puts a top-level window that is not on screen yet in the middle of the primary screen by its
// outer size, the window manager's frame included, halves truncated, counted from the primary
// screen's own corner.
void CentreOnScreen(QWidget& window);
// The same for a form; one that is hidden stands there at once by the frame Qt knows of, and is
// centred by the window manager's frame as it is next shown.
void CentreOnScreen(Form& form);

}  // namespace tk
