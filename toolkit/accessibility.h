#pragma once

namespace tk {

// Lets Qt describe the toolkit's forms and controls to screen readers. The descriptions are
// built only when a screen reader asks for them, so a program without one pays nothing.
void InstallAccessibility();

}  // namespace tk
