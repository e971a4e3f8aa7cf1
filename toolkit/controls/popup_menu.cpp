/*
 * Fills a QMenu with actions that run the given functions when triggered, and opens it without
 * waiting for a choice.
 */
#include "popup_menu.h"

#include <QAction>
#include <utility>

namespace tk {

PopupMenu::PopupMenu(QWidget* form) : menu_(form) {}

void PopupMenu::AddItem(const QString& caption, std::function<void()> onClick) {
    QAction* item = menu_.addAction(caption);
    QObject::connect(item, &QAction::triggered, std::move(onClick));
}

void PopupMenu::Popup(QPoint screenPoint) {
    menu_.popup(screenPoint);
}

}  // namespace tk
