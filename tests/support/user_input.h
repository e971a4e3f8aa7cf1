#pragma once

#include <QPoint>
#include <QWidget>
#include <functional>

// Mouse input as a user makes it: sent to the window at a point of its client area and routed by
// Qt to whatever control lies there, never handed straight to a chosen control.
void ClickAt(QWidget& window, QPoint point);
void HoverAt(QWidget& window, QPoint point);
// Presses the left button at one point and lets it go at another, with the pointer moved between.
void PressAndReleaseAt(QWidget& window, QPoint press, QPoint release);
// The centre of a control, in its window's coordinates.
QPoint CentreOf(const QWidget& control);

// Answers the next modal box that opens, once the event loop runs inside it.
enum class Answer { Yes, No, Escape, CloseBox };
void AnswerNextModalBox(Answer answer, std::function<void(QWidget& box)> inspect = {});

// Runs the event loop until `done` holds or a generous limit passes; true when it held.
bool ProcessEventsUntil(const std::function<bool()>& done, int limitMs = 5000);
