#include "confirm_dialog.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTranslator>
#include <QWindow>

#include "application.h"
#include "screen.h"

namespace tk {

namespace {

// The title is the toolkit's own word; Qt has none for it.
QString ConfirmTitle() {
    return Application::UserLocale().language() == QLocale::Russian
               ? QStringLiteral("Подтверждение")
               : QStringLiteral("Confirm");
}

}  // namespace

bool Confirm(const QString& question, QWidget& owner) {
    // Qt's own translation of its words into the user's language, read only when a question is
    // asked rather than at every start; without one they stay English. It goes with the box.
    QTranslator qtWords;
    if (qtWords.load(Application::UserLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qtWords);
    }
    // The box has no parent widget: the moment a window with a parent is asked for its native
    // window (as centring it by the window manager's frame does), Qt makes every child of that
    // parent a native window too, and the owner's controls would each become a window of the
    // window system from then on. The owner's window is named as the box's transient parent
    // instead, which is all a window system needs to keep the box over it.
    QMessageBox box(QMessageBox::Question, ConfirmTitle(), question);
    // Qt's standard buttons carry Qt's words, translated: "&Yes" and "&No" in English.
    QPushButton* yes = box.addButton(QMessageBox::Yes);
    QPushButton* no = box.addButton(QMessageBox::No);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    // The question is plain text. Left selectable, as the style makes it, its label takes the
    // focus on a click and counts as a control, and a screen reader that reads an alert's
    // unfocusable labels as its message (Orca 51) would say only the title and the buttons.
    box.setTextInteractionFlags(Qt::NoTextInteraction);
    box.setWindowModality(Qt::ApplicationModal);

    // Lay the box out first, so that it can be centred by its real size before it appears. The
    // box keeps that size; fixed from here on, it is framed as such when the window manager is
    // asked for its frame (a resizable window may get a wider one).
    box.ensurePolished();
    box.adjustSize();
    box.setFixedSize(box.size());
    // The native window is made on the screen the box stands on, at the desktop's corner unless
    // it is moved. Made on another screen than the primary one, where it is centred, it has to
    // change screens when placed, and Qt 6.8 then takes back a wrong place for the hidden box
    // (the primary screen's corner counted in the other screen's pixels), from which it is shown
    // at the desktop's corner.
    box.move(PrimaryScreenGeometry().topLeft());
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
