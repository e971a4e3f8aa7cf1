#include "control.h"

#include <QMouseEvent>

#include "accessibility.h"
#include "form.h"

namespace tk {

Control::Control(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
}

void Control::SetLeft(int left) {
    if (left != x()) {
        move(left, y());
    }
}

void Control::SetTop(int top) {
    if (top != y()) {
        move(x(), top);
    }
}

void Control::SetBounds(int left, int top, int width, int height) {
    setGeometry(left, top, width, height);
}

void Control::SetVisible(bool visible) {
    if (visible != isVisibleTo(parentWidget())) {
        setVisible(visible);
    }
}

void Control::SetHandCursor(bool hand) {
    if (hand) {
        setCursor(Qt::PointingHandCursor);
    } else {
        unsetCursor();
    }
}

void Control::SetChecked(bool checked) {
    QAccessible::State changed;
    changed.checked = true;
    ChangeState(checked_, checked, changed);
}

void Control::SetSelected(bool selected) {
    QAccessible::State changed;
    changed.selected = role_ != QAccessible::RadioButton;
    changed.checked = role_ == QAccessible::RadioButton;
    ChangeState(selected_, selected, changed);
}

void Control::SetAvailable(bool available) {
    QAccessible::State changed;
    changed.disabled = true;
    ChangeState(available_, available, changed);
}

void Control::ChangeState(bool& state, bool value, QAccessible::State changed) {
    if (value != state) {
        state = value;
        NotifyStateChange(changed);
    }
}

void Control::Click() {
    if (OnClick) {
        OnClick();
    }
}

bool Control::Focused() const {
    const auto* form = dynamic_cast<const Form*>(window());
    return form && form->FocusedControl() == this;
}

bool Control::FocusShown() const {
    return Focused() && static_cast<const Form*>(window())->KeyboardUsed();
}

bool Control::Showing() const {
    return isVisibleTo(window()) && parentWidget()->rect().intersects(geometry());
}

// Events are built only while a screen reader listens, so the game pays nothing otherwise.
void Control::NotifyStateChange(QAccessible::State changed) {
    if (ScreenReaderListening()) {
        QAccessibleStateChangeEvent event(this, changed);
        Announce(event);
    }
}

void Control::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

// A click is a left press and release on the same control, as desktop users expect.
void Control::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) {
        Click();
    }
}

void Control::mouseMoveEvent(QMouseEvent*) {
    if (OnMouseMove) {
        OnMouseMove();
    }
}

// Qt's Windows platform (6.4 at least) brings the pointer's first move from outside the program's
// windows onto a control as an enter alone; the pointer is over the control all the same.
void Control::enterEvent(QEnterEvent*) {
    if (OnMouseMove) {
        OnMouseMove();
    }
}

void Control::leaveEvent(QEvent*) {
    if (OnMouseLeave) {
        OnMouseLeave();
    }
}

}  // namespace tk
