#pragma once

namespace tk {

// Reads the system's font configuration: fontconfig parses dozens of XML files the first time any
// program asks it for a font, which would otherwise happen as the first text is laid out, on the
// GUI thread, just before the first frame. Safe on any thread, and before the application object
// exists; a later ask finds the configuration loaded.
void LoadFontConfiguration();

}  // namespace tk
