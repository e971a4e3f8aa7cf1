#pragma once

#include "application.h"

// The one application object of a window-test binary, made before any test runs.
tk::Application& TestApplication();
