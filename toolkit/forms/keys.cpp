#include "keys.h"

#include <QKeyEvent>

namespace tk {

namespace {
// Qt names a letter it has no key code for, as every Cyrillic one, by its capital's code point.
constexpr int kCyrillicCapitalEr = 0x0420;  // Р
}  // namespace

Key KeyOf(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Tab:
            return event.modifiers().testFlag(Qt::ShiftModifier) ? Key::BackTab : Key::Tab;
        case Qt::Key_Backtab:
            return Key::BackTab;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return Key::Enter;
        case Qt::Key_Space:
            return Key::Space;
        case Qt::Key_Escape:
            return Key::Escape;
        case Qt::Key_Left:
            return Key::Left;
        case Qt::Key_Right:
            return Key::Right;
        case Qt::Key_Up:
            return Key::Up;
        case Qt::Key_Down:
            return Key::Down;
        case Qt::Key_0:
            return Key::Zero;
        case Qt::Key_H:
        case kCyrillicCapitalEr:
            return Key::H;
        default:
            return Key::Other;
    }
}

}  // namespace tk
