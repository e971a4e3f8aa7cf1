#include "form.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QThread>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "accessibility.h"
#include "application.h"
#include "control.h"
#include "pacing.h"
#include "screen.h"
#include "timer.h"

namespace tk {

static Qt::WindowFlags FlagsFor(Border border, bool inTaskBar) {
    // A tool window is transient for the application, so task bars leave it out.
    const Qt::WindowFlags base = inTaskBar ? Qt::Window : Qt::Tool;
    // Windows gives a framed window a sizable frame, which a window manager offers to resize and
    // maximise, unless it is marked fixed; other systems take the fixed size alone.
    const Qt::WindowFlags fixedFrame = base | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                       Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                       Qt::MSWindowsFixedSizeDialogHint;
    switch (border) {
        case Border::None:
            return base | Qt::FramelessWindowHint;
        case Border::Single:
            return fixedFrame;
        case Border::SingleMinimise:
            return fixedFrame | Qt::WindowMinimizeButtonHint;
    }
    return base;
}

Form::Form(Border border, bool inTaskBar)
    : QWidget(nullptr, FlagsFor(border, inTaskBar)), border_(border) {
    ApplyTitle();
}

// A borderless window never shows its caption; the task bar shows the program's title for it.
void Form::ApplyTitle() {
    setWindowTitle(border_ == Border::None ? Application::Title() : caption_);
}

void Form::SetCaption(const QString& caption) {
    if (caption != caption_) {
        caption_ = caption;
        ApplyTitle();
    }
}

std::vector<QWidget*> Form::AccessibleChildren() const {
    if (AccessibleOrder) {
        return AccessibleOrder();
    }
    std::vector<QWidget*> children;
    for (QObject* child : this->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isWindow()) {
            continue;
        }
        const auto* control = dynamic_cast<const Control*>(widget);
        if (!control || control->AccessibleRole() != QAccessible::NoRole) {
            children.push_back(widget);
        }
    }
    return children;
}

void Form::SetIcon(const QIcon& icon) {
    setWindowIcon(icon);
}

void Form::SetColour(const QColor& colour) {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colour);
    setPalette(colours);
    setAutoFillBackground(true);
}

void Form::SetClientSize(int width, int height) {
    setFixedSize(width, height);
}

void Form::Show() {
    if (isVisible()) {
        raise();
        return;
    }
    if (OnShow) {
        OnShow();
    }
    if (owner_) {
        // The native windows must exist for the one to name the other as its parent.
        owner_->create();
        create();
        windowHandle()->setTransientParent(owner_->windowHandle());
    }
    if (centreWhenShown_) {
        centreWhenShown_ = false;
        CentreOnScreen(static_cast<QWidget&>(*this));
    }
    if (!Reachable(focused_)) {
        const std::vector<Control*> order = FocusOrder();
        SetFocusedControl(order.empty() ? nullptr : order.front());
    }
    show();
    AnnounceNotice();
}

// A screen reader speaks a notification that it finds still showing when it comes to it; a
// notice up for less than a second is often gone by then. Where Qt can say so, the notice's text
// is also handed over as an announcement, which is spoken whenever it is read.
void Form::AnnounceNotice() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (Notice() && ScreenReaderListening()) {
        QAccessibleAnnouncementEvent announcement(this, noticeText_);
        Announce(announcement);
    }
#endif
}

void Form::ShowOnScreen() {
    Show();
    // A window can only be painted once the window system has mapped it; a window manager
    // that never does so must not hang the program.
    constexpr int kMapLimitMs = 1000;
    const QDeadlineTimer deadline(kMapLimitMs);
    TimerHold hold;
    while (!windowHandle()->isExposed() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::ExcludeSocketNotifiers);
        QThread::msleep(1);
    }
    if (!windowHandle()->isExposed()) {
        qWarning(
            "%s is painted before the window system has mapped it (not within %d ms); it may "
            "not show until the program is idle again",
            qPrintable(objectName()), kMapLimitMs);
    }
    RepaintNow(*this);
}

void Form::Hide() {
    hide();
}

void Form::ShowModal() {
    const QPointer<QWidget> openedFrom = QApplication::activeWindow();
    setWindowModality(Qt::ApplicationModal);
    Show();
    QEventLoop loop;
    modalLoop_ = &loop;
    loop.exec(QEventLoop::DialogExec);
    modalLoop_ = nullptr;
    setWindowModality(Qt::NonModal);
    // The keys go back to the window it was opened from, with or without a window manager.
    if (openedFrom && openedFrom->isVisible()) {
        openedFrom->activateWindow();
    }
}

void Form::Close() {
    close();
}

// Qt destroys the native window of a top-level window whose close it accepts, and the next show
// creates a new one (and Qt's focus tracking keeps a connection to the old one each time). Forms
// live as long as the program, so Qt is told the close was refused and the form hides itself.
void Form::closeEvent(QCloseEvent* event) {
    event->ignore();
    CloseAction action = CloseAction::Hide;
    if (OnClose) {
        OnClose(action);
    }
    if (action == CloseAction::Cancel) {
        return;
    }
    hide();
    if (Application::IsMainForm(*this)) {
        Application::EndEventLoop();
    }
}

// Minimising hides a window too, but only a real hide ends a modal showing.
void Form::hideEvent(QHideEvent*) {
    if (modalLoop_ && !isVisible()) {
        modalLoop_->quit();
    }
}

std::vector<Control*> Form::FocusOrder() const {
    std::vector<Control*> order;
    for (QObject* child : children()) {
        auto* control = dynamic_cast<Control*>(child);
        if (control && Reachable(control)) {
            order.push_back(control);
        }
    }
    std::ranges::stable_sort(order, [](const Control* a, const Control* b) {
        return std::pair(a->Top(), a->Left()) < std::pair(b->Top(), b->Left());
    });
    return order;
}

bool Form::Reachable(const Control* control) const {
    return control && control->parentWidget() == this && control->Focusable() &&
           control->Showing() && control->Available();
}

void Form::SetFocusedControl(Control* control) {
    if (control == focused_) {
        return;
    }
    for (Control* repainted : {focused_.data(), control}) {
        if (repainted) {
            repainted->update();
        }
    }
    focused_ = control;
    AnnounceFocus();
}

// A screen reader reads a control whole only when the focus comes to it, and not again when the
// focus comes back to the object it already reads: a changed name or description it reads alone,
// if at all, and a key that changes nothing (the empty cell asked for again) changes neither. So
// the focused control is given to the reader as a new object, the old one gone, whatever the
// release of Qt or Orca (43, 48 and 51 alike). On Qt 6.4 nothing else would do: its AT-SPI bridge
// sends a changed name or description as the object rather than the text, which Orca cannot
// speak (Qt 6.8 sends the text).
void Form::FocusAfresh(Control* control) {
    if (control != focused_) {
        SetFocusedControl(control);
        return;
    }
    if (!focused_ || !isVisible() || !ScreenReaderListening()) {
        return;
    }
    QAccessibleEvent gone(control, QAccessible::ObjectDestroyed);
    Announce(gone);
    QAccessible::deleteAccessibleInterface(
        QAccessible::uniqueId(QAccessible::queryAccessibleInterface(control)));
    QAccessibleEvent created(control, QAccessible::ObjectCreated);
    Announce(created);
    AnnounceFocus();
}

void Form::MoveFocus(int by) {
    const std::vector<Control*> order = FocusOrder();
    if (order.empty()) {
        return;
    }
    const int count = int(order.size());
    const auto found = std::ranges::find(order, focused_.data());
    if (found == order.end()) {
        SetFocusedControl(by > 0 ? order.front() : order.back());
        return;
    }
    const int index = int(found - order.begin());
    SetFocusedControl(order[((index + by) % count + count) % count]);
}

// A screen reader hears of the focus only in a window on screen; a window that comes up tells it
// where its focus stands as it becomes active.
void Form::AnnounceFocus() {
    if (focused_ && isVisible() && ScreenReaderListening()) {
        QAccessibleEvent event(focused_.data(), QAccessible::Focus);
        Announce(event);
    }
}

void Form::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        AnnounceFocus();
    }
    QWidget::changeEvent(event);
}

void Form::keyPressEvent(QKeyEvent* event) {
    if (event->isAutoRepeat() || !isVisible()) {
        return;
    }
    if (!keyboardUsed_) {
        keyboardUsed_ = true;
        if (focused_) {
            focused_->update();
        }
    }
    const KeyStroke key = KeyOf(*event);
    if (OnKeyDown && OnKeyDown(key)) {
        return;
    }
    switch (key.Name) {
        case Key::Tab:
            MoveFocus(+1);
            break;
        case Key::BackTab:
            MoveFocus(-1);
            break;
        case Key::Enter:
        case Key::Space:
            if (Reachable(focused_)) {
                focused_->Click();
            }
            break;
        default:
            event->ignore();
            break;
    }
}

void Form::contextMenuEvent(QContextMenuEvent* event) {
    if (ContextMenu && isVisible()) {
        ContextMenu->Popup(event->globalPos());
    } else {
        event->ignore();
    }
}

// Qt would move its own focus on Tab before the form saw the key; the form moves its own instead.
bool Form::focusNextPrevChild(bool) {
    return false;
}

}  // namespace tk
