#pragma once

#include <QAccessibleWidget>

#include "form.h"

namespace tk {

// A form as a screen reader sees it: a window, a dialog while it is shown modally, or a
// notification for a notice, named by its caption or text, with the children the form chooses in
// the order it gives.
class AccessibleForm : public QAccessibleWidget {
public:
    explicit AccessibleForm(Form* form);

    QString text(QAccessible::Text type) const override;
    QAccessible::Role role() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    Form* form() const;
};

}  // namespace tk
