/*
 * Presents a status bar's panels as child interfaces, each made on the first request and then
 * found again by its id in Qt's registry. The panel count is fixed at construction.
 */
#include "accessible_status_bar.h"

#include "accessible_status_panel.h"

namespace tk {

AccessibleStatusBar::AccessibleStatusBar(StatusBar* bar)
    : QAccessibleWidget(bar, QAccessible::StatusBar), panels_(bar->PanelCount(), 0) {}

AccessibleStatusBar::~AccessibleStatusBar() {
    for (QAccessible::Id panel : panels_) {
        // Zero marks a panel nobody has asked for, so there is nothing to delete.
        if (panel != 0) {
            QAccessible::deleteAccessibleInterface(panel);
        }
    }
}

StatusBar* AccessibleStatusBar::bar() const {
    return static_cast<StatusBar*>(widget());
}

int AccessibleStatusBar::childCount() const {
    return int(panels_.size());
}

QAccessibleInterface* AccessibleStatusBar::child(int index) const {
    if (index < 0 || index >= int(panels_.size())) {
        return nullptr;
    }
    if (panels_[index] == 0) {
        // Registering hands the new interface to Qt's cache, so it is later deleted by id, not by
        // pointer.
        panels_[index] =
            QAccessible::registerAccessibleInterface(new AccessibleStatusPanel(bar(), index));
    }
    return QAccessible::accessibleInterface(panels_[index]);
}

int AccessibleStatusBar::indexOfChild(const QAccessibleInterface* child) const {
    for (int index = 0; index < int(panels_.size()); ++index) {
        if (panels_[index] != 0 && QAccessible::accessibleInterface(panels_[index]) == child) {
            return index;
        }
    }
    return -1;
}

}  // namespace tk
