#include "accessible_form.h"

#include <algorithm>

namespace tk {

AccessibleForm::AccessibleForm(Form* form) : QAccessibleWidget(form, QAccessible::Window) {}

Form* AccessibleForm::form() const {
    return static_cast<Form*>(widget());
}

// A borderless form's title bar text is the program's title; its own caption says more, and a
// notice's text says all it has to say.
QString AccessibleForm::text(QAccessible::Text type) const {
    if (type == QAccessible::Name && form()->Notice()) {
        return form()->NoticeText();
    }
    if (type == QAccessible::Name && !form()->Caption().isEmpty()) {
        return form()->Caption();
    }
    return QAccessibleWidget::text(type);
}

// Screen readers speak a notification, name and text, when it appears; a window only when it takes
// the keys, which a notice never does.
QAccessible::Role AccessibleForm::role() const {
    if (form()->Notice()) {
        return QAccessible::Notification;
    }
    return form()->Modal() ? QAccessible::Dialog : QAccessible::Window;
}

int AccessibleForm::childCount() const {
    return int(form()->AccessibleChildren().size());
}

QAccessibleInterface* AccessibleForm::child(int index) const {
    const std::vector<QWidget*> children = form()->AccessibleChildren();
    if (index < 0 || index >= int(children.size())) {
        return nullptr;
    }
    return QAccessible::queryAccessibleInterface(children[index]);
}

int AccessibleForm::indexOfChild(const QAccessibleInterface* child) const {
    if (!child) {
        return -1;
    }
    const std::vector<QWidget*> children = form()->AccessibleChildren();
    const auto found = std::find(children.begin(), children.end(), child->object());
    return found == children.end() ? -1 : int(found - children.begin());
}

}  // namespace tk
