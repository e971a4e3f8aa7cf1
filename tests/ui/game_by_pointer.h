#pragma once

#include <functional>

class QWidget;

// Whether a player can see the window: shown, and its window exposed by the system.
bool OnScreen(const QWidget& window);

// One ЧАЙНИК game as a player's mouse plays it, every step a click that `click` makes through the
// system on a control: from the shown menu to the level, the game replayed from kReplaySeed to the
// win, the result, back to the menu and out by "ВЫХОД" with status 0. Call it inside
// ASSERT_NO_FATAL_FAILURE.
void PlayOneGameByPointer(const std::function<void(const QWidget& control)>& click);
