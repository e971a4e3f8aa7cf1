#pragma once

#include <QString>
#include <QWidget>

namespace tk {

// Asks a yes-or-no question in a modal box centred on the screen: title "Confirm", a question
// sign, "Yes" as the default button, "No" also taken by Esc and by closing the box; in the
// user's language where Qt has a translation ("Подтверждение", "Да" and "Нет" in Russian).
// Timers keep ticking while it waits. The box is declared a child of the owner's window, so that
// a window system that places windows itself places it over the owner. True only for Yes.
bool Confirm(const QString& question, QWidget& owner);

}  // namespace tk
