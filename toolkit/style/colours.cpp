/*
 * Reads the application palette at each call, so a palette change shows at the next one.
 */
#include "colours.h"

#include <QApplication>
#include <QPalette>

namespace tk {

QColor clBtnFace() {
    return QApplication::palette().color(QPalette::Button);
}

QColor clWindowText() {
    return QApplication::palette().color(QPalette::WindowText);
}

}  // namespace tk
