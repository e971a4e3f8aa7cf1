/*
 * Reports a progress bar to screen readers as a number and as text, both read from the bar's
 * position at each call, so nothing here can go stale.
 */
#include "accessible_progress_bar.h"

namespace tk {

AccessibleProgressBar::AccessibleProgressBar(ProgressBar* bar)
    : QAccessibleWidget(bar, QAccessible::ProgressBar) {}

ProgressBar* AccessibleProgressBar::bar() const {
    return static_cast<ProgressBar*>(widget());
}

QString AccessibleProgressBar::text(QAccessible::Text type) const {
    if (type == QAccessible::Value) {
        // Only %1 is replaced: position 40 reads "40%".
        return QStringLiteral("%1%").arg(bar()->Position());
    }
    return QAccessibleWidget::text(type);
}

void* AccessibleProgressBar::interface_cast(QAccessible::InterfaceType type) {
    // Qt reaches the value and its range only through this cast.
    if (type == QAccessible::ValueInterface) {
        return static_cast<QAccessibleValueInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QVariant AccessibleProgressBar::currentValue() const {
    return bar()->Position();
}

QVariant AccessibleProgressBar::maximumValue() const {
    return ProgressBar::kMaximum;
}

QVariant AccessibleProgressBar::minimumValue() const {
    return 0;
}

QVariant AccessibleProgressBar::minimumStepSize() const {
    return 1;
}

}  // namespace tk
