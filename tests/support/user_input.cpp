#include "user_input.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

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

static void Answer(QWidget& box, Answer answer) {
    auto* messageBox = qobject_cast<QMessageBox*>(&box);
    switch (answer) {
        case Answer::Yes:
        case Answer::No:
            if (!messageBox) {
                ADD_FAILURE() << "the modal window is no question box";
                return;
            }
            for (QAbstractButton* button : messageBox->buttons()) {
                if (button->text() == (answer == Answer::Yes ? "&Yes" : "&No")) {
                    button->click();
                }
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

void AnswerNextModalBox(enum Answer answer, std::function<void(QWidget& box)> inspect) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, answer, inspect] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || !box->isVisible()) {
            return;
        }
        poll->stop();
        poll->deleteLater();
        if (inspect) {
            inspect(*box);
        }
        Answer(*box, answer);
    });
    poll->start();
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
