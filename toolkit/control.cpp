/*
 * Turns Qt's mouse events into plain callbacks and wraps geometry and visibility changes. A press
 * is remembered in pressed_ until the release decides whether it was a click.
 */
#include "control.h"

#include <QMouseEvent>

namespace tk {

Control::Control(QWidget* parent) : QWidget(parent) {
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
}

void Control::SetLeft(int left) {
    if (left != x()) {
        move(left, y());
    }
}

void Control::SetTop(int top) {
    if (top != y()) {
        move(x(), top);
    }
}

void Control::SetBounds(int left, int top, int width, int height) {
    setGeometry(left, top, width, height);
}

void Control::SetVisible(bool visible) {
    // Asks about the control's own flag, so hiding one still works while its form is hidden.
    if (visible != isVisibleTo(parentWidget())) {
        setVisible(visible);
    }
}

void Control::SetHandCursor(bool hand) {
    if (hand) {
        setCursor(Qt::PointingHandCursor);
    } else {
        unsetCursor();
    }
}

void Control::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

// A click is a left press and release on the same control, as desktop users expect.
void Control::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    // Cleared before OnClick, which may run an event loop of its own.
    pressed_ = false;
    if (click && OnClick) {
        OnClick();
    }
}

void Control::mouseMoveEvent(QMouseEvent*) {
    if (OnMouseMove) {
        OnMouseMove();
    }
}

void Control::leaveEvent(QEvent*) {
    if (OnMouseLeave) {
        OnMouseLeave();
    }
}

}  // namespace tk
