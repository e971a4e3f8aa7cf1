#pragma once

#include <QString>
#include <string_view>

// The engine's texts are UTF-16 already; this is where they cross into Qt.
inline QString ToQString(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()),
                   static_cast<qsizetype>(text.size()));
}
