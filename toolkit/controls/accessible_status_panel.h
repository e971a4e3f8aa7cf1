#pragma once

#include <QAccessible>
#include <QPointer>

#include "plain_text.h"
#include "status_bar.h"

namespace tk {

// One panel of a status bar: a label whose text a screen reader can read.
class AccessibleStatusPanel : public QAccessibleInterface, public PlainText {
public:
    AccessibleStatusPanel(StatusBar* bar, int index);

    bool isValid() const override { return !bar_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    using PlainText::text;  // the text interface's range of the string, beside the named texts
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QString Shown() const override;

private:
    QPointer<StatusBar> bar_;
    int index_;
};

}  // namespace tk
