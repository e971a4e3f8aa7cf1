#include "accessible_control.h"

#include <QTimer>

namespace tk {

AccessibleControl::AccessibleControl(Control* control) : QAccessibleWidget(control) {}

Control* AccessibleControl::control() const {
    return static_cast<Control*>(widget());
}

bool AccessibleControl::Clickable() const {
    const QAccessible::Role role = control()->AccessibleRole();
    return role == QAccessible::Button || role == QAccessible::CheckBox ||
           role == QAccessible::RadioButton;
}

QString AccessibleControl::text(QAccessible::Text type) const {
    switch (type) {
        case QAccessible::Name:
            return control()->AccessibleName();
        case QAccessible::Description:
            if (control()->Description) {
                return control()->Description();
            }
            break;
        default:
            break;
    }
    return QAccessibleWidget::text(type);
}

QAccessible::Role AccessibleControl::role() const {
    return control()->AccessibleRole();
}

// A control pushed beyond its window's edges, as the menu's sliding items are, cannot be seen
// any more than a hidden one.
QAccessible::State AccessibleControl::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    const Control& shown = *control();
    if (shown.parentWidget() && !shown.parentWidget()->rect().intersects(shown.geometry())) {
        state.invisible = true;
        state.offscreen = true;
    }
    if (!shown.Available()) {
        state.disabled = true;
    }
    if (shown.AccessibleRole() == QAccessible::CheckBox) {
        state.checkable = true;
        state.checked = shown.Checked();
    }
    // A one-of-several choice is a radio button, checked when it is the one chosen.
    if (shown.AccessibleRole() == QAccessible::RadioButton) {
        state.checkable = true;
        state.checked = shown.Selected();
    } else {
        state.selected = shown.Selected();
    }
    state.focusable = shown.Focusable();
    state.focused = shown.Focused() && shown.window()->isActiveWindow();
    return state;
}

void* AccessibleControl::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface && role() == QAccessible::StaticText) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QStringList AccessibleControl::actionNames() const {
    if (!Clickable()) {
        return {};
    }
    if (role() == QAccessible::CheckBox) {
        return {pressAction(), toggleAction()};
    }
    return {pressAction()};
}

// The click runs once the screen reader's request has been answered: it may slide items for a
// while or open a modal window, and the reader must not wait for that.
void AccessibleControl::doAction(const QString& action) {
    if (actionNames().contains(action)) {
        Control* clicked = control();
        QTimer::singleShot(0, clicked, [clicked] { clicked->Click(); });
    }
}

QString AccessibleControl::Shown() const {
    return control()->AccessibleName();
}

}  // namespace tk
