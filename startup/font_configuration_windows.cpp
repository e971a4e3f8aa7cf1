#include "font_configuration.h"

namespace startup {

// Windows keeps its fonts registered in the system, which Qt asks directly: there is no
// configuration to parse beforehand.
void ReadFontConfiguration() {}

}  // namespace startup
