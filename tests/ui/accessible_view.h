#pragma once

#include <QAccessible>
#include <QString>
#include <functional>
#include <ostream>
#include <vector>

#include "accessibility.h"

class QWidget;

// What a screen reader learns of one accessible object, in the terms a table of expectations
// can state.
struct Seen {
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    bool showing = false;    // neither hidden nor outside its window
    bool available = false;  // not greyed
    bool checked = false;
    bool selected = false;
    bool pressable = false;  // has a press action
    friend bool operator==(const Seen&, const Seen&) = default;
};
void PrintTo(const Seen& seen, std::ostream* out);

Seen SeenAs(QAccessibleInterface& object);
QAccessibleInterface& AccessibleOf(QWidget& widget);
std::vector<Seen> ChildrenSeen(QWidget& window);

// The window's first showing child of that role and name; fails the test if there is none.
QAccessibleInterface* ShowingChild(QWidget& window, QAccessible::Role role, const QString& name);
// The text a screen reader reads through the Text interface.
QString TextOf(QAccessibleInterface& object);
// The language a text's attributes give for the whole of it; empty when they give none or give it
// for less than the whole.
QString LanguageOf(QAccessibleInterface& object);
// Presses through the action interface, as a screen reader does; the press runs once the event
// loop does.
void Press(QAccessibleInterface& object);

// For one test, writes down every change event the program would send a screen reader, as its
// type and the name of the object it is about.
class AccessibilityEvents {
public:
    struct Event {
        QAccessible::Event type;
        QString name;
        friend bool operator==(const Event&, const Event&) = default;
    };

    AccessibilityEvents();
    AccessibilityEvents(const AccessibilityEvents&) = delete;
    AccessibilityEvents& operator=(const AccessibilityEvents&) = delete;

    bool Sent(QAccessible::Event type, const QString& name) const;
    // The names of the objects the events of that type were about, in the order sent.
    std::vector<QString> NamesSent(QAccessible::Event type) const;
    bool AnySentAbout(const QString& name) const;
    void Clear() { events_.clear(); }

private:
    void Record(QAccessibleEvent& event);

    std::vector<Event> events_;
    const tk::ScopedAnnouncementSink sink_;
};
