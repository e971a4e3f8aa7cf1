/*
 * Measures the primary screen and centres forms on it: 800 pixels wide on 1920 gives x = 560.
 */
#include "screen.h"

#include <QGuiApplication>
#include <QScreen>

#include "form.h"

namespace tk {

QSize PrimaryScreenSize() {
    return QGuiApplication::primaryScreen()->size();
}

void CentreOnScreen(Form& form) {
    const QSize screen = PrimaryScreenSize();
    const QSize outer = form.OuterSize();
    form.SetPosition((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2);
}

}  // namespace tk
