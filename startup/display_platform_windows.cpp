/*
 * Windows needs no environment probing, so both answers are fixed.
 */
#include "display_platform.h"

namespace startup {

bool DisplayConfigured() {
    return true;
}

void ChooseDisplayPlatform() {}

}  // namespace startup
