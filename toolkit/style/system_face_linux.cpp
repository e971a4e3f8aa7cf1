#include "system_face.h"

namespace tk {

// Arial's metric twin, which also stands for the old bitmap sans and covers Cyrillic. Asked for by
// that name: a face Qt does not find sends it through a search of the fallbacks before it reads
// its substitutes, several milliseconds of the first frame.
const QString& SystemFace(const QString& name) {
    static const QString metricTwin = QStringLiteral("Liberation Sans");
    return name == QLatin1String("Arial") || name == QLatin1String("MS Sans Serif") ? metricTwin
                                                                                    : name;
}

}  // namespace tk
