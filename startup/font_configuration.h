#pragma once

namespace startup {

// Reads the system's font configuration into memory, where the platform has one to read before
// Qt can list the fonts. A failure here is not ours to report: Qt asks again and says what it
// finds. Needs no application object; any thread.
void ReadFontConfiguration();

}  // namespace startup
