#pragma once

#include <QString>

namespace tk {

// The face this system draws a face the windows name in: Arial, and MS Sans Serif, the old bitmap
// sans, which covers no Cyrillic at every size. One file for each system says which.
const QString& SystemFace(const QString& name);

}  // namespace tk
