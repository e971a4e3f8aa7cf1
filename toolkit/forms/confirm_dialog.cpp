#include "confirm_dialog.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWindow>

#include "screen.h"

namespace tk {

bool Confirm(const QString& question, QWidget& owner) {
    // The box has no parent widget: the moment a window with a parent is asked for its native
    // window (as centring it by the window manager's frame does), Qt makes every child of that
    // parent a native window too, and the owner's controls would each become a window of the
    // window system from then on. The owner's window is named as the box's transient parent
    // instead, which is all a window system needs to keep the box over it.
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), question);
    QPushButton* yes = box.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.setWindowModality(Qt::ApplicationModal);

    // Lay the box out first, so that it can be centred by its real size before it appears. The
    // box keeps that size; fixed from here on, it is framed as such when the window manager is
    // asked for its frame (a resizable window may get a wider one).
    box.ensurePolished();
    box.adjustSize();
    box.setFixedSize(box.size());
    box.winId();  // a parentless window's own; its children stay as they are
    box.windowHandle()->setTransientParent(owner.window()->windowHandle());
    CentreOnScreen(box);

    const QPointer<QWidget> askedFrom = QApplication::activeWindow();
    box.exec();
    // The keys go back to the window that asked, with or without a window manager.
    if (askedFrom && askedFrom->isVisible()) {
        askedFrom->activateWindow();
    }
    return box.clickedButton() == yes;
}

}  // namespace tk
