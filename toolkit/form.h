#pragma once

#include <QEventLoop>
#include <QIcon>
#include <QWidget>
#include <functional>
#include <vector>

namespace tk {

enum class Border {
    None,           // no frame and no title bar
    Single,         // a fixed frame with a title bar, close button and system menu
    SingleMinimise  // the same with a minimise button; maximise stays unavailable
};

enum class CloseAction { Hide, None };

// A top-level window of fixed size. Its show handler runs every time it is shown, before it
// appears; its close handler may turn a close command into a hide or cancel it. Closing the
// application's main form ends the program.
class Form : public QWidget {
public:
    explicit Form(Border border, bool inTaskBar = true);

    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    void SetIcon(const QIcon& icon);
    void SetColour(const QColor& colour);

    QSize ClientSize() const { return size(); }
    void SetClientSize(int width, int height);
    // The size with the window manager's frame, once it has given the window one.
    QSize OuterSize() const { return frameGeometry().size(); }
    int Left() const { return frameGeometry().left(); }
    int Top() const { return frameGeometry().top(); }

    // Declares the form a child of the owner's window: where the window system places windows
    // itself, as a Wayland compositor does, it is placed over its owner.
    void SetOwner(Form& owner) { owner_ = &owner; }

    // The next Show centres the form on the screen first (see CentreOnScreen).
    void CentreWhenShown() { centreWhenShown_ = true; }

    bool Visible() const { return isVisible(); }
    void Show();
    // Shows the form and paints it on screen before returning, for a window that must be seen
    // while a long job keeps the event loop away. Waiting for the window system handles no input
    // and lets no timer tick.
    void ShowOnScreen();
    void Hide();
    // Shows the form and waits until it is hidden or closed; meanwhile the other windows take no
    // input, but timers tick and windows repaint.
    void ShowModal();
    void Close();
    // Whether the form is being shown modally right now.
    bool Modal() const { return modalLoop_ != nullptr; }

    // The controls a screen reader finds in the form, in the order it reads them; by default
    // every child with an accessible role, in the order they were created.
    std::vector<QWidget*> AccessibleChildren() const;
    std::function<std::vector<QWidget*>()> AccessibleOrder;

    std::function<void()> OnShow;
    std::function<void(CloseAction& action)> OnClose;

protected:
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void ApplyTitle();

    Border border_;
    QString caption_;
    Form* owner_ = nullptr;
    bool centreWhenShown_ = false;
    QEventLoop* modalLoop_ = nullptr;
};

}  // namespace tk
