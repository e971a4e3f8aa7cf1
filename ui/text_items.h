#pragma once

#include <QRect>
#include <QString>

#include "font.h"
#include "label.h"

// The look the menu and the result window share: centred Arial texts over a picture, and items
// that light up purple under the mouse.

inline constexpr tk::FontStyles kBold{.Bold = true};
inline constexpr tk::FontStyles kBoldUnderlined{.Bold = true, .Underline = true};
inline constexpr tk::FontStyles kBoldStrikeOut{.Bold = true, .StrikeOut = true};

tk::Font Arial(int height, tk::FontStyles style, const QColor& colour);

// A fixed-size, transparent label with its text centred both ways.
tk::Label* AddCentredLabel(QWidget* form, const char* name, const QRect& bounds,
                           const QString& text, const tk::Font& font);

// A clickable item: hand cursor, clPurple behind its text while highlighted, a button to a screen
// reader, and a stop for the keyboard's focus.
tk::Label* AddItem(QWidget* form, const char* name, const QRect& bounds, const QString& text);
void SetHighlight(tk::Label& item, bool on);
