/*
 * Looks at widgets through Qt's accessibility interfaces, as a screen reader does, and turns what
 * it finds into plain values a test can compare. SeenAs flattens one object into a Seen, and the
 * functions that search a window apply it to the window's direct children. AccessibilityEvents
 * works the other way round: its sink hands it events as they are sent, and the queries then
 * search that log. It hears only what is sent during its lifetime, so create it before the action
 * under test and clear it between actions.
 */
#include "accessible_view.h"

#include <gtest/gtest.h>
#include <QWidget>
#include <algorithm>

// GoogleTest picks this up by its name and parameter types to print a Seen when a comparison
// fails. Only the flags that are set are written. The switch back to decimal matters because the
// stream is shared with the rest of the message.
void PrintTo(const Seen& seen, std::ostream* out) {
    *out << "{role 0x" << std::hex << int(seen.role) << std::dec << " \"" << seen.name.toStdString()
         << "\"" << (seen.showing ? " showing" : "") << (seen.available ? " available" : "")
         << (seen.checked ? " checked" : "") << (seen.selected ? " selected" : "")
         << (seen.pressable ? " pressable" : "") << "}";
}

Seen SeenAs(QAccessibleInterface& object) {
    const QAccessible::State state = object.state();
    QAccessibleActionInterface* actions = object.actionInterface();
    // Either flag alone, hidden or off screen, makes the object not showing. An object without
    // actions has a null action interface, so that is tested before its action names are asked
    // for.
    return {
        .role = object.role(),
        .name = object.text(QAccessible::Name),
        .showing = !state.invisible && !state.offscreen,
        .available = !state.disabled,
        .checked = bool(state.checked),
        .selected = bool(state.selected),
        .pressable =
            actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction()),
    };
}

QAccessibleInterface& AccessibleOf(QWidget& widget) {
    QAccessibleInterface* object = QAccessible::queryAccessibleInterface(&widget);
    EXPECT_NE(object, nullptr);
    return *object;
}

// Hidden children are listed too, with showing false, so a table of expectations has to name them,
// in the order of the child indexes.
std::vector<Seen> ChildrenSeen(QWidget& window) {
    QAccessibleInterface& parent = AccessibleOf(window);
    std::vector<Seen> children;
    for (int i = 0; i < parent.childCount(); ++i) {
        children.push_back(SeenAs(*parent.child(i)));
    }
    return children;
}

QAccessibleInterface* ShowingChild(QWidget& window, QAccessible::Role role, const QString& name) {
    QAccessibleInterface& parent = AccessibleOf(window);
    for (int i = 0; i < parent.childCount(); ++i) {
        QAccessibleInterface* child = parent.child(i);
        const Seen seen = SeenAs(*child);
        if (seen.role == role && seen.name == name && seen.showing) {
            return child;
        }
    }
    // This marks the test as failed without stopping it, so a caller must check for null before
    // using the result.
    ADD_FAILURE() << "no showing child named " << name.toStdString();
    return nullptr;
}

QString TextOf(QAccessibleInterface& object) {
    QAccessibleTextInterface* text = object.textInterface();
    EXPECT_NE(text, nullptr) << object.text(QAccessible::Name).toStdString();
    // EXPECT_NE lets the function run on after a failure, hence the second check for null.
    return text ? text->text(0, text->characterCount()) : QString();
}

QString LanguageOf(QAccessibleInterface& object) {
    QAccessibleTextInterface* text = object.textInterface();
    if (!text || text->characterCount() == 0) {
        ADD_FAILURE() << "no text to look at in " << object.text(QAccessible::Name).toStdString();
        return {};
    }
    // Starting from -1 makes the range check below fail if the call leaves the bounds unset.
    int start = -1;
    int end = -1;
    // Asks about the middle character and gets back the bounds of the run with the same
    // attributes. For 10 characters it asks at offset 5 and accepts only a run from 0 to 10.
    const QString attributes = text->attributes(text->characterCount() / 2, &start, &end);
    if (start != 0 || end != text->characterCount()) {
        return {};
    }
    // The attributes come as name:value pairs parted by semicolons, so
    // "font-size:10pt;language:ru" gives "ru".
    for (const QString& attribute : attributes.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype colon = attribute.indexOf(u':');
        if (attribute.left(colon).trimmed() == QLatin1String("language")) {
            return attribute.mid(colon + 1).trimmed();
        }
    }
    return {};
}

void Press(QAccessibleInterface& object) {
    QAccessibleActionInterface* actions = object.actionInterface();
    // ASSERT_NE leaves only this function; the calling test goes on.
    ASSERT_NE(actions, nullptr);
    actions->doAction(QAccessibleActionInterface::pressAction());
}

// The sink's callback holds this object's address, which is why the class cannot be copied.
// events_ is declared before sink_, so the log exists before the first event can arrive and
// outlasts the sink.
AccessibilityEvents::AccessibilityEvents()
    : sink_([this](QAccessibleEvent& event) { Record(event); }) {}

void AccessibilityEvents::Record(QAccessibleEvent& event) {
    // The name is read at the moment of the event, so a later renaming does not alter the log. An
    // event without an object is kept under an empty name.
    QAccessibleInterface* object = event.accessibleInterface();
    events_.push_back({event.type(), object ? object->text(QAccessible::Name) : QString()});
}

bool AccessibilityEvents::Sent(QAccessible::Event type, const QString& name) const {
    return std::ranges::find(events_, Event{type, name}) != events_.end();
}

std::vector<QString> AccessibilityEvents::NamesSent(QAccessible::Event type) const {
    std::vector<QString> names;
    for (const Event& event : events_) {
        if (event.type == type) {
            names.push_back(event.name);
        }
    }
    return names;
}

bool AccessibilityEvents::AnySentAbout(const QString& name) const {
    return std::ranges::any_of(events_, [&](const Event& event) { return event.name == name; });
}
