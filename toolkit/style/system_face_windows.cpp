#include "system_face.h"

namespace tk {

// Windows has Arial, and draws the old bitmap sans, wherever it needs it scalable, in the face its
// own font substitutes name for it: Microsoft Sans Serif, which covers Cyrillic.
const QString& SystemFace(const QString& name) {
    static const QString scalableBitmapSans = QStringLiteral("Microsoft Sans Serif");
    return name == QLatin1String("MS Sans Serif") ? scalableBitmapSans : name;
}

}  // namespace tk
