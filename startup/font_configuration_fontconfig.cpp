/*
 * Loads fontconfig's default configuration early; FcInit returns at once when one is already
 * loaded.
 */
#include "font_configuration.h"

#include <fontconfig/fontconfig.h>

namespace startup {

void ReadFontConfiguration() {
    FcInit();
}

}  // namespace startup
