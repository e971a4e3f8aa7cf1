#include "progress_bar.h"

#include <QPainter>
#include <QStyleOptionProgressBar>
#include <algorithm>

#include "pacing.h"

namespace tk {

ProgressBar::ProgressBar(QWidget* parent) : QWidget(parent) {}

void ProgressBar::SetPosition(int percent) {
    percent = std::clamp(percent, 0, 100);
    if (percent == position_) {
        return;
    }
    position_ = percent;
    update();
    if (isVisible()) {
        RepaintNow(*this);
    }
}

void ProgressBar::paintEvent(QPaintEvent*) {
    QStyleOptionProgressBar option;
    option.initFrom(this);
    option.minimum = 0;
    option.maximum = 100;
    option.progress = position_;
    option.textVisible = false;
    option.state |= QStyle::State_Horizontal;
    QPainter painter(this);
    style()->drawControl(QStyle::CE_ProgressBar, &option, &painter, this);
}

}  // namespace tk
