#pragma once

#include <QWidget>
#include <functional>

// Modal windows answered as a user answers them, once the event loop runs inside them; a box that
// cannot be answered so fails the running test.

// Does `act` with the next modal window that opens, once the event loop runs inside it.
void OnNextModalWindow(std::function<void(QWidget& window)> act);
// Answers the next modal box that opens; Enter and Escape are typed into it.
enum class Answer { Yes, No, Enter, Escape, CloseBox };
void AnswerNextModalBox(Answer answer, std::function<void(QWidget& box)> inspect = {});
