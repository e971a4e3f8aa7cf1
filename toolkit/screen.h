#pragma once

#include <QSize>

namespace tk {

class Form;

QSize PrimaryScreenSize();

// Puts the form in the middle of the primary screen by its outer size, halves truncated.
void CentreOnScreen(Form& form);

}  // namespace tk
