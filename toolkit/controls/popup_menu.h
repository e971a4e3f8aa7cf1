#pragma once

#include <QMenu>
#include <QPoint>
#include <QString>
#include <functional>

namespace tk {

// A form's context menu: it opens where the user asks for it, by the right mouse button or the
// keyboard's menu key, and each item runs its command once chosen. A screen reader reads it as a
// menu of menu items.
class PopupMenu {
public:
    explicit PopupMenu(QWidget* form);

    void AddItem(const QString& caption, std::function<void()> onClick);
    // Opens at a point of the screen and returns at once; the menu goes when an item is chosen or
    // the user clicks elsewhere.
    void Popup(QPoint screenPoint);
    bool Open() const { return menu_.isVisible(); }
    QMenu& Menu() { return menu_; }

private:
    QMenu menu_;
};

}  // namespace tk
