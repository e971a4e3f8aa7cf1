#pragma once

#include <QString>

namespace tk {

// Asks a yes-or-no question in a modal box centred on the screen: title "Confirm", a question
// sign, "Yes" as the default button, "No" also taken by Esc and by closing the box.
// Timers keep ticking while it waits. True only for Yes.
bool Confirm(const QString& question);

}  // namespace tk
