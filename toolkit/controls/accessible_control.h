#pragma once

#include <QAccessibleWidget>

#include "control.h"
#include "plain_text.h"

namespace tk {

// A control as a screen reader sees it: its role, its name and description, states that follow
// what is on screen, a text to read for plain texts and a press action for clickable controls
// that does what a click does.
class AccessibleControl : public QAccessibleWidget, public PlainText {
public:
    explicit AccessibleControl(Control* control);

    using PlainText::text;  // the text interface's range of the string, beside the named texts
    QString text(QAccessible::Text type) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& action) override;

    QString Shown() const override;

private:
    Control* control() const;
    bool Clickable() const;
};

}  // namespace tk
