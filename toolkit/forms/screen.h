#pragma once

#include <QSize>

class QWidget;

namespace tk {

class Form;

QSize PrimaryScreenSize();

// Puts a top-level window that is not on screen yet in the middle of the primary screen by its
// outer size, the window manager's frame included, halves truncated.
void CentreOnScreen(QWidget& window);
// The same for a form; one that is hidden stands there at once by the frame Qt knows of, and is
// centred by the window manager's frame as it is next shown.
void CentreOnScreen(Form& form);

}  // namespace tk
