#pragma once

class QKeyEvent;

namespace tk {

// The keys the windows answer to, whatever the keyboard calls them: both Enter keys are Enter,
// Shift+Tab is BackTab, and every letter, of any alphabet, is a Letter.
enum class Key { Other, Tab, BackTab, Enter, Space, Escape, Left, Right, Up, Down, Zero, Letter };

struct KeyStroke {
    Key Name = Key::Other;
    // A Letter key's capital letter, as the keyboard's layout types it: 0 for other keys.
    char32_t Letter = 0;
};

KeyStroke KeyOf(const QKeyEvent& event);

}  // namespace tk
