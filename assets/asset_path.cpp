#include "asset_path.h"

// The assets are compiled in under the resource prefix "/" (assets/CMakeLists.txt).
QString AssetPath(const QString& name) {
    return QStringLiteral(":/") + name;
}
