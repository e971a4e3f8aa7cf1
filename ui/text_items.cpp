/*
 * Builds text labels in two layers: AddCentredLabel sets up a plain one, and AddItem takes that
 * and adds what makes it act as a button.
 */
#include "text_items.h"

#include "colours.h"

tk::Font Arial(int height, tk::FontStyles style, const QColor& colour) {
    return {QStringLiteral("Arial"), height, style, colour};
}

tk::Label* AddCentredLabel(QWidget* form, const char* name, const QRect& bounds,
                           const QString& text, const tk::Font& font) {
    auto* label = new tk::Label(form);
    // The name is read as Latin-1, so UTF-8 text beyond ASCII would come out garbled.
    label->setObjectName(QString::fromLatin1(name));
    label->SetBounds(bounds.left(), bounds.top(), bounds.width(), bounds.height());
    label->SetCaption(text);
    label->SetTextFont(font);
    label->SetAlignment(tk::HAlign::Centre);
    label->SetLayout(tk::VAlign::Centre);
    return label;
}

tk::Label* AddItem(QWidget* form, const char* name, const QRect& bounds, const QString& text) {
    tk::Label* item = AddCentredLabel(form, name, bounds, text, Arial(32, kBold, tk::clAqua));
    item->SetHandCursor(true);
    item->SetColour(tk::clPurple);
    item->SetAccessibleRole(QAccessible::Button);
    item->SetFocusable(true);
    return item;
}

void SetHighlight(tk::Label& item, bool on) {
    // The purple is set once, in AddItem; highlighting only makes the label opaque, so that it
    // shows.
    item.SetTransparent(!on);
}
