#pragma once

class QKeyEvent;

namespace tk {

// The keys the windows answer to, whatever the keyboard calls them: both Enter keys are Enter,
// Shift+Tab is BackTab, and H is also the key in its place on a Russian keyboard, Р.
enum class Key { Other, Tab, BackTab, Enter, Space, Escape, Left, Right, Up, Down, Zero, H };

Key KeyOf(const QKeyEvent& event);

}  // namespace tk
