#include "user_input.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

void ClickAt(QWidget& window, QPoint point) {
    QWindow* handle = window.window()->windowHandle();
    QTest::mouseMove(handle, point);
    QTest::mouseClick(handle, Qt::LeftButton, {}, point);
}

void HoverAt(QWidget& window, QPoint point) {
    QTest::mouseMove(window.window()->windowHandle(), point);
}

void PressAndReleaseAt(QWidget& window, QPoint press, QPoint release) {
    QWindow* handle = window.window()->windowHandle();
    QTest::mouseMove(handle, press);
    QTest::mousePress(handle, Qt::LeftButton, {}, press);
    QTest::mouseMove(handle, release);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, release);
}

QPoint CentreOf(const QWidget& control) {
    return control.mapTo(control.window(), control.rect().center());
}

void PressKey(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(window.window()->windowHandle(), key, modifiers);
}

void RepeatKey(QWidget& window, Qt::Key key) {
    qt_handleKeyEvent(window.window()->windowHandle(), QEvent::KeyPress, key, {}, {},
                      /*autorep=*/true);
}

void QueueKey(QWidget& window, Qt::Key key, bool repeat) {
    QWindow* handle = window.window()->windowHandle();
    QCoreApplication::postEvent(handle, new QKeyEvent(QEvent::KeyPress, key, {}, {}, repeat));
    QCoreApplication::postEvent(handle, new QKeyEvent(QEvent::KeyRelease, key, {}, {}, repeat));
}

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
        poll->stop();
        poll->deleteLater();
        act(*window);
    });
    poll->start();
}

void AnswerNextModalBox(enum Answer answer, std::function<void(QWidget& box)> inspect) {
    OnNextModalWindow([answer, inspect](QWidget& box) {
        if (inspect) {
            inspect(box);
        }
        Answer(box, answer);
    });
}

bool ProcessEventsUntil(const std::function<bool()>& done, int limitMs) {
    QDeadlineTimer deadline(limitMs);
    while (!done()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}
