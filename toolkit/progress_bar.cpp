/*
 * Draws a horizontal bar in the desktop style. SetPosition stores a new value first, then tells a
 * listening screen reader, then repaints from the stored value.
 */
#include "progress_bar.h"

#include <QAccessible>
#include <QPainter>
#include <QStyleOptionProgressBar>
#include <algorithm>

#include "accessibility.h"
#include "pacing.h"

namespace tk {

ProgressBar::ProgressBar(QWidget* parent) : QWidget(parent) {}

void ProgressBar::SetPosition(int percent) {
    percent = std::clamp(percent, 0, kMaximum);
    // Compared after clamping, so a second value beyond the end announces and paints nothing.
    if (percent == position_) {
        return;
    }
    position_ = percent;
    if (ScreenReaderListening()) {
        QAccessibleValueChangeEvent valueChanged(this, percent);
        Announce(valueChanged);
    }
    if (isVisible()) {
        // Painted before returning, so the bar moves even while the caller keeps the event loop
        // waiting.
        RepaintNow(*this);
    } else {
        update();
    }
}

void ProgressBar::paintEvent(QPaintEvent*) {
    QStyleOptionProgressBar option;
    option.initFrom(this);
    option.minimum = 0;
    option.maximum = kMaximum;
    option.progress = position_;
    option.textVisible = false;
    option.state |= QStyle::State_Horizontal;
    QPainter painter(this);
    style()->drawControl(QStyle::CE_ProgressBar, &option, &painter, this);
}

}  // namespace tk
