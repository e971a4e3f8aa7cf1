#pragma once

#include <QEventLoop>
#include <QIcon>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

#include "control.h"
#include "keys.h"
#include "popup_menu.h"

namespace tk {

enum class Border {
    None,           // no frame and no title bar
    Single,         // a fixed frame with a title bar, close button and system menu
    SingleMinimise  // the same with a minimise button; maximise stays unavailable
};

// What a close command does to a form: hide it, or nothing at all, the close being cancelled.
enum class CloseAction { Hide, Cancel };

// A top-level window of fixed size. Its show handler runs every time it is shown, before it
// appears; its close handler may turn a close command into a hide or cancel it. Closing the
// application's main form ends the program. The window system gives the keys to a form as it
// appears; a modal form gives them back to the window it was opened from.
class Form : public QWidget {
public:
    explicit Form(Border border, bool inTaskBar = true);

    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    void SetIcon(const QIcon& icon);
    void SetColour(const QColor& colour);

    void SetClientSize(int width, int height);
    int Left() const { return frameGeometry().left(); }
    int Top() const { return frameGeometry().top(); }

    // Declares the form a child of the owner's window: where the window system places windows
    // itself, as a Wayland compositor does, it is placed over its owner.
    void SetOwner(Form& owner) { owner_ = &owner; }

    // The next Show centres the form on the screen first (see CentreOnScreen).
    void CentreWhenShown() { centreWhenShown_ = true; }

    bool Visible() const { return isVisible(); }
    void Show();
    // Shows the form, waits until the window system has mapped it (a second at the most; past
    // that it says so on standard error) and paints it, handing the picture to the window system
    // before returning: for a window that must be seen while a long job keeps the event loop
    // away. The window system puts it on screen in its own time. The wait handles no input and
    // lets no timer tick.
    void ShowOnScreen();
    void Hide();
    // Shows the form and waits until it is hidden or closed; meanwhile the other windows take no
    // input, but timers tick and windows repaint.
    void ShowModal();
    void Close();
    // Whether the form is being shown modally right now.
    bool Modal() const { return modalLoop_ != nullptr; }
    // Makes the form a notice: a window that only tells the user something while a job runs and
    // never takes the keys; a screen reader reads out the text as the form appears.
    void MakeNotice(const QString& text) { noticeText_ = text; }
    bool Notice() const { return !noticeText_.isEmpty(); }
    const QString& NoticeText() const { return noticeText_; }

    // The controls a screen reader finds in the form, in the order it reads them; by default
    // every child with an accessible role, in the order they were created.
    std::vector<QWidget*> AccessibleChildren() const;
    std::function<std::vector<QWidget*>()> AccessibleOrder;

    // The keyboard. Tab and Shift+Tab move the focus through the focusable controls that show and
    // are available, in screen order (row by row, each row left to right) and round again; Enter
    // and Space click the focused one. The key handler sees every key first and returns true for
    // the keys it takes. A held key acts once: its repeats are ignored, so a key held down cannot
    // pile up work behind a slide, and a hidden form takes no keys.
    std::function<bool(const KeyStroke& key)> OnKeyDown;
    Control* FocusedControl() const { return focused_; }
    // Moves the focus (nowhere with nullptr) and tells a screen reader where it went.
    void SetFocusedControl(Control* control);
    // Moves the focus to the control, and has a screen reader read it whole even when it held the
    // focus already: for a control that moved, or a key that changed nothing the player must hear.
    void FocusAfresh(Control* control);
    void MoveFocus(int by);  // +1 to the next control in the order, -1 to the previous one
    std::vector<Control*> FocusOrder() const;
    // Whether a key has been pressed in the form: only then does the focus show on screen.
    bool KeyboardUsed() const { return keyboardUsed_; }

    std::function<void()> OnShow;
    std::function<void(CloseAction& action)> OnClose;

    // The form's context menu, for a form that has one: the right mouse button anywhere on the
    // form, or the menu key, opens it.
    PopupMenu* ContextMenu = nullptr;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void changeEvent(QEvent* event) override;

private:
    void ApplyTitle();
    bool Reachable(const Control* control) const;
    void AnnounceFocus();
    void AnnounceNotice();

    Border border_;
    QString caption_;
    Form* owner_ = nullptr;
    bool centreWhenShown_ = false;
    QString noticeText_;
    QEventLoop* modalLoop_ = nullptr;
    QPointer<Control> focused_;
    bool keyboardUsed_ = false;
};

}  // namespace tk
