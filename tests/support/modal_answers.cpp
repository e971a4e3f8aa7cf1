/*
 * Waits on a timer for a modal window to become active, then acts on it from inside the event loop
 * that window runs. The wait has to be set up before the call that opens the box, because that
 * call does not return until the box is closed. An answer is a button click, a typed key or a
 * plain close.
 */
#include "modal_answers.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "user_input.h"

static void Answer(QWidget& box, Answer answer) {
    auto* messageBox = qobject_cast<QMessageBox*>(&box);
    switch (answer) {
        case Answer::Yes:
        case Answer::No:
            if (!messageBox) {
                ADD_FAILURE() << "the modal window is no question box";
                return;
            }
            // By the button's part, whatever language its word is in.
            if (QAbstractButton* button = messageBox->button(
                    answer == Answer::Yes ? QMessageBox::Yes : QMessageBox::No)) {
                button->click();
            } else {
                ADD_FAILURE() << "the question box has no such button";
                // Closed all the same, so that the code waiting on the box can go on.
                box.close();
            }
            break;
        case Answer::Enter:
            PressKey(box, Qt::Key_Return);
            if (box.isVisible()) {
                ADD_FAILURE() << "Enter left the box open";
                box.close();
            }
            break;
        case Answer::Escape:
            QTest::keyClick(&box, Qt::Key_Escape);
            break;
        case Answer::CloseBox:
            box.close();
            break;
    }
}

void OnNextModalWindow(std::function<void(QWidget& window)> act) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        QWidget* window = QApplication::activeModalWidget();
        if (!window || !window->isVisible()) {
            return;
        }
        // Stopped before `act`, which may run events itself: another tick would then act twice.
        // Deletion is put off because this runs inside the timer's own signal.
        poll->stop();
        poll->deleteLater();
        act(*window);
    });
    poll->start();
}

// The function Answer above hides the enum's name here, hence `enum Answer`.
void AnswerNextModalBox(enum Answer answer, std::function<void(QWidget& box)> inspect) {
    OnNextModalWindow([answer, inspect](QWidget& box) {
        if (inspect) {
            inspect(box);
        }
        Answer(box, answer);
    });
}
