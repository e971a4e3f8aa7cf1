#include "confirm_dialog.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "screen.h"

namespace tk {

bool Confirm(const QString& question) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), question);
    QPushButton* yes = box.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.setWindowModality(Qt::ApplicationModal);

    // Lay the box out first, so that it can be centred by its real size before it appears.
    box.ensurePolished();
    box.adjustSize();
    const QSize screen = PrimaryScreenSize();
    box.move((screen.width() - box.width()) / 2, (screen.height() - box.height()) / 2);

    const QPointer<QWidget> askedFrom = QApplication::activeWindow();
    box.exec();
    // The keys go back to the window that asked, with or without a window manager.
    if (askedFrom && askedFrom->isVisible()) {
        askedFrom->activateWindow();
    }
    return box.clickedButton() == yes;
}

}  // namespace tk
