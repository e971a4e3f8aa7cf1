#pragma once

class QKeyEvent;

namespace tk {

// The keys the windows answer to, whatever the keyboard calls them: both Enter keys are Enter,
// and Shift+Tab is BackTab.
enum class Key { Other, Tab, BackTab, Enter, Space, Escape, Left, Right, Up, Down, Zero };

Key KeyOf(const QKeyEvent& event);

}  // namespace tk
