#pragma once

#include <QAccessibleWidget>
#include <vector>

#include "status_bar.h"

namespace tk {

// A status bar as a screen reader sees it: one readable text child per panel.
class AccessibleStatusBar : public QAccessibleWidget {
public:
    explicit AccessibleStatusBar(StatusBar* bar);
    ~AccessibleStatusBar() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    StatusBar* bar() const;

    // The panels have no widget of their own; their interfaces are made when first asked for and
    // live as long as the bar's.
    mutable std::vector<QAccessible::Id> panels_;
};

}  // namespace tk
