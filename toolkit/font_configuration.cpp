#include "font_configuration.h"

#include <fontconfig/fontconfig.h>

namespace tk {

void LoadFontConfiguration() {
    // A failure here is not ours to report: Qt asks again and says what it finds.
    FcInit();
}

}  // namespace tk
