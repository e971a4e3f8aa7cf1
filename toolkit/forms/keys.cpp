#include "keys.h"

#include <QKeyEvent>

namespace tk {

namespace {

// Qt names a letter key by its capital's code point, Latin or not; its own key names for other
// keys lie beyond Unicode's code points.
constexpr int kLastCodePoint = 0x10FFFF;

Key NamedKey(const QKeyEvent& event) {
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
        default:
            return Key::Other;
    }
}

}  // namespace

KeyStroke KeyOf(const QKeyEvent& event) {
    const int key = event.key();
    if (key > 0 && key <= kLastCodePoint && QChar::isLetter(static_cast<char32_t>(key))) {
        return {Key::Letter, static_cast<char32_t>(key)};
    }
    return {NamedKey(event), 0};
}

}  // namespace tk
