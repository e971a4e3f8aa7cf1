/*
 * Turns mouse and key actions into events for the native window behind a widget. Any widget of the
 * window may be passed, since `window()` climbs to the top level, but points are in the top
 * level's coordinates. The native window must exist already, as `windowHandle()` is null before
 * that.
 */
#include "user_input.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QTest>
#include <QWindow>

void ClickAt(QWidget& window, QPoint point) {
    QWindow* handle = window.window()->windowHandle();
    QTest::mouseMove(handle, point);
    QTest::mouseClick(handle, Qt::LeftButton, {}, point);
}

void RightClickAt(QWidget& window, QPoint point) {
    QWindow* handle = window.window()->windowHandle();
    QTest::mouseMove(handle, point);
    QTest::mouseClick(handle, Qt::RightButton, {}, point);
}

void HoverAt(QWidget& window, QPoint point) {
    QTest::mouseMove(window.window()->windowHandle(), point);
}

void PressAndReleaseAt(QWidget& window, QPoint press, QPoint release) {
    QWindow* handle = window.window()->windowHandle();
    QTest::mouseMove(handle, press);
    QTest::mousePress(handle, Qt::LeftButton, {}, press);
    // The button is still down here, so the control sees a drag before the release.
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
    // A press alone, with no release, as a held key sends it.
    qt_handleKeyEvent(window.window()->windowHandle(), QEvent::KeyPress, key, {}, {},
                      /*autorep=*/true);
}

void QueueKey(QWidget& window, Qt::Key key, bool repeat) {
    QWindow* handle = window.window()->windowHandle();
    // Posting only queues the event and hands it to Qt, which deletes it after delivery; so it
    // must come from `new`.
    QCoreApplication::postEvent(handle, new QKeyEvent(QEvent::KeyPress, key, {}, {}, repeat));
    QCoreApplication::postEvent(handle, new QKeyEvent(QEvent::KeyRelease, key, {}, {}, repeat));
}

bool ProcessEventsUntil(const std::function<bool()>& done, int limitMs) {
    QDeadlineTimer deadline(limitMs);
    // `done` is asked before the deadline, so a condition that already holds succeeds even with a
    // limit of 0.
    while (!done()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}
