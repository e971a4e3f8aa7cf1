#include "modal_watch.h"

#include <QApplication>

ModalWatch::ModalWatch(std::function<void(QWidget& modal)> handle) {
    // The watch only ever runs inside a modal loop, where an idle loop means the window is up.
    poll_.setInterval(0);
    QObject::connect(&poll_, &QTimer::timeout, [this, handle = std::move(handle)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            return;
        }
        poll_.stop();
        seen_ = true;
        handle(*modal);
    });
    poll_.start();
}
