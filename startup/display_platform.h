#pragma once

namespace startup {

// Whether a graphical display is configured at all; Qt aborts without one. A Windows session
// always has its desktop.
bool DisplayConfigured();

// On Linux, through XWayland a Wayland compositor enlarges a 1 × drawing on a high-density screen.
// Wherever the session is Wayland the program is a Wayland client, drawn at the session's scale,
// whatever platform this build of Qt would take first, with X11 as the fallback when Qt's Wayland
// plugin is not installed. A session that says it is X11 stays X11, and a platform the user chose,
// by QT_QPA_PLATFORM or -platform, wins. Windows has one platform, which Qt takes by itself. Call
// before the application object exists.
void ChooseDisplayPlatform();

}  // namespace startup
