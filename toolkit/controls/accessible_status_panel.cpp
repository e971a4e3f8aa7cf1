/*
 * Describes one panel of a status bar, which has no widget of its own, by asking the bar for the
 * text and rectangle at that index on each call.
 */
#include "accessible_status_panel.h"

#include <QWidget>

namespace tk {

AccessibleStatusPanel::AccessibleStatusPanel(StatusBar* bar, int index)
    : bar_(bar), index_(index) {}

QWindow* AccessibleStatusPanel::window() const {
    // The bar is a child widget, so the native window is its top-level window's.
    return bar_->window()->windowHandle();
}

QAccessibleInterface* AccessibleStatusPanel::parent() const {
    return QAccessible::queryAccessibleInterface(bar_.data());
}

QString AccessibleStatusPanel::text(QAccessible::Text type) const {
    return type == QAccessible::Name ? Shown() : QString();
}

QRect AccessibleStatusPanel::rect() const {
    const QRect panel = bar_->PanelRect(index_);
    // Screen readers expect screen coordinates: a panel 100 pixels into a bar at 300 is reported
    // at 400.
    return {bar_->mapToGlobal(panel.topLeft()), panel.size()};
}

// A panel shows while its bar does; nothing in it can be edited.
QAccessible::State AccessibleStatusPanel::state() const {
    QAccessible::State state;
    state.invisible = !bar_->isVisible();
    state.readOnly = true;
    return state;
}

void* AccessibleStatusPanel::interface_cast(QAccessible::InterfaceType type) {
    return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                              : nullptr;
}

QString AccessibleStatusPanel::Shown() const {
    return bar_->PanelText(index_);
}

}  // namespace tk
