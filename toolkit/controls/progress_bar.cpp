#include "progress_bar.h"

#include <QAccessible>
#include <QPainter>
#include <algorithm>

#include "accessibility.h"
#include "pacing.h"

namespace tk {

ProgressBar::ProgressBar(QWidget* parent) : QWidget(parent) {}

void ProgressBar::SetPosition(int percent) {
    percent = std::clamp(percent, 0, kMaximum);
    if (percent == position_) {
        return;
    }
    update(ChangedArea(position_, percent));
    // A screen reader queues every change it is told of: a hundred in a second's job flood it,
    // and it then drops the appearance of the window that shows the bar, the very thing the
    // listener needs to hear. A tenth at a time is as much as anyone listens to.
    const bool nextTenth = percent / kAnnouncedStep != position_ / kAnnouncedStep;
    position_ = percent;
    if (nextTenth && ScreenReaderListening()) {
        QAccessibleValueChangeEvent valueChanged(this, percent);
        Announce(valueChanged);
    }
    if (isVisible()) {
        RepaintNow(*this);
    }
}

// Only the end of the filled part moves, so only a strip around it is repainted: painting the
// whole bar would cost a long job some twenty times more per step. The strip reaches the bar's
// height beyond both ends, room for any rounded or shaded end a style draws.
QRect ProgressBar::ChangedArea(int from, int to) const {
    const QStyleOptionProgressBar option = StyleOption();
    const QRect contents = style()->subElementRect(QStyle::SE_ProgressBarContents, &option, this);
    const auto fillEnd = [&contents](int percent) {
        return contents.left() + contents.width() * percent / kMaximum;
    };
    const int margin = height();
    return QRect(QPoint(fillEnd(std::min(from, to)) - margin, 0),
                 QPoint(fillEnd(std::max(from, to)) + margin, height() - 1))
        .intersected(rect());
}

QStyleOptionProgressBar ProgressBar::StyleOption() const {
    QStyleOptionProgressBar option;
    option.initFrom(this);
    option.minimum = 0;
    option.maximum = kMaximum;
    option.progress = position_;
    option.textVisible = false;
    option.state |= QStyle::State_Horizontal;
    return option;
}

void ProgressBar::paintEvent(QPaintEvent*) {
    const QStyleOptionProgressBar option = StyleOption();
    QPainter painter(this);
    style()->drawControl(QStyle::CE_ProgressBar, &option, &painter, this);
}

}  // namespace tk
