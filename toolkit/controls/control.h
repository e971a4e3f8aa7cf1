#pragma once

#include <QAccessible>
#include <QWidget>
#include <functional>

namespace tk {

// A visual component placed on a form: position, size and the mouse events the windows use.
// Controls created later lie on top, and the mouse goes to the topmost visible control under the
// pointer by its whole rectangle, whether or not it paints all of it.
class Control : public QWidget {
public:
    explicit Control(QWidget* parent);

    int Left() const { return x(); }
    int Top() const { return y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    void SetLeft(int left);
    void SetTop(int top);
    void SetBounds(int left, int top, int width, int height);
    void SetVisible(bool visible);
    void SetHandCursor(bool hand);

    // What a screen reader is told the control is. A control without a role (a background, a
    // decoration, a picture that is never shown) is left out of its window's accessible tree.
    QAccessible::Role AccessibleRole() const { return role_; }
    void SetAccessibleRole(QAccessible::Role role) { role_ = role; }
    // The name a screen reader says: the given accessible name, or a label's caption.
    virtual QString AccessibleName() const { return accessibleName(); }
    // The states a screen reader reports, kept by the window in step with what it shows.
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    bool Selected() const { return selected_; }
    void SetSelected(bool selected);
    // An unavailable control is reported greyed; its click handler still decides what a click does.
    bool Available() const { return available_; }
    void SetAvailable(bool available);
    // Runs the click handler, as a click of the mouse on the control does.
    void Click();

    // Whether the keyboard reaches the control: Tab stops on it while it shows and is available,
    // and Enter or Space clicks it.
    bool Focusable() const { return focusable_; }
    void SetFocusable(bool focusable) { focusable_ = focusable; }
    // Whether it holds its window's keyboard focus.
    bool Focused() const;
    // Whether it shows that it holds the focus: only once a key has been pressed in its window,
    // so a player who never touches the keyboard sees nothing of it.
    bool FocusShown() const;
    // Neither hidden nor pushed beyond its window's edges, as the menu's sliding items are.
    bool Showing() const;

    // A longer text for screen readers, asked for only when one reads it.
    std::function<QString()> Description;

    std::function<void()> OnClick;
    // The pointer moved over the control, button or not, or came onto it.
    std::function<void()> OnMouseMove;
    std::function<void()> OnMouseLeave;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

    void NotifyStateChange(QAccessible::State changed);

private:
    // Sets one of the states above and tells a listening screen reader when it changed.
    void ChangeState(bool& state, bool value, QAccessible::State changed);

    bool pressed_ = false;
    QAccessible::Role role_ = QAccessible::Client;
    bool checked_ = false;
    bool selected_ = false;
    bool available_ = true;
    bool focusable_ = false;
};

}  // namespace tk
