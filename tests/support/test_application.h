#pragma once

#include <functional>

#include "application.h"

// The one application object of a window-test binary, made before any test runs.
tk::Application& TestApplication();

// Runs the program's event loop, does `action` inside it and returns the loop's exit status once
// the program ends: 0 when it ended as it should, 1 when it was still running after `limitMs`.
int ExitStatusAfter(const std::function<void()>& action, int limitMs = 5000);
