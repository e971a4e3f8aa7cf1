#include "plain_text.h"

#include <QLocale>
#include <algorithm>

namespace tk {

void PlainText::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

QString PlainText::text(int startOffset, int endOffset) const {
    const QString shown = Shown();
    // AT-SPI asks for the whole text with an end of -1.
    const int end = endOffset < 0 ? int(shown.size()) : std::min(endOffset, int(shown.size()));
    const int start = std::clamp(startOffset, 0, end);
    return shown.mid(start, end - start);
}

// The whole string is one run in the program's language, its locale. Screen readers that speak each
// language in a voice of its own read it in its language's voice rather than in the desktop's.
QString PlainText::attributes(int offset, int* startOffset, int* endOffset) const {
    const int count = characterCount();
    if (offset < 0 || offset >= count) {
        *startOffset = offset;
        *endOffset = offset;
        return {};
    }
    *startOffset = 0;
    *endOffset = count;
    return QStringLiteral("language:%1;").arg(QLocale().bcp47Name());
}

}  // namespace tk
