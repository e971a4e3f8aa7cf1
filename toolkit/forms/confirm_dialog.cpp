#include "confirm_dialog.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "screen.h"

namespace tk {

bool Confirm(const QString& question, QWidget& owner) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), question,
                    QMessageBox::NoButton, &owner);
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
