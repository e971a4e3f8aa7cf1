#pragma once

#include <QPoint>
#include <QWidget>
#include <functional>

// Mouse input as a user makes it: sent to the window at a point of its client area and routed by
// Qt to whatever control lies there, never handed straight to a chosen control.
void ClickAt(QWidget& window, QPoint point);
// The right button, which asks for a context menu.
void RightClickAt(QWidget& window, QPoint point);
void HoverAt(QWidget& window, QPoint point);
// Presses the left button at one point and lets it go at another, with the pointer moved between.
void PressAndReleaseAt(QWidget& window, QPoint press, QPoint release);
// The centre of a control, in its window's coordinates.
QPoint CentreOf(const QWidget& control);

// Keys as a user types them: sent to the window and routed by Qt to whatever takes its keys.
void PressKey(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
// The presses a key held down goes on sending, each marked as a repeat.
void RepeatKey(QWidget& window, Qt::Key key);
// A key pressed while the program is busy: it waits in the queue until the event loop runs again.
void QueueKey(QWidget& window, Qt::Key key, bool repeat = false);

// Runs the event loop until `done` holds or a generous limit passes; true when it held. Only a
// failing test waits the limit out, so it is far beyond what a loaded machine takes: with builds
// beside it, the real X server's menu took more than 5 s to come back after a game.
bool ProcessEventsUntil(const std::function<bool()>& done, int limitMs = 30000);
