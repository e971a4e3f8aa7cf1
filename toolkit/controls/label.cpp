/*
 * Paints one caption over an optional background. Each setter stores its value and asks for a
 * repaint only when that value differs, so callers may set the same state repeatedly at no cost. A
 * new caption is also announced while a screen reader listens.
 */
#include "label.h"

#include <QPainter>

#include "accessibility.h"

namespace tk {

Label::Label(QWidget* parent) : Control(parent), qfont_(ToQFont(font_)) {
    SetAccessibleRole(QAccessible::StaticText);
}

void Label::SetCaption(const QString& caption) {
    if (caption != caption_) {
        caption_ = caption;
        update();
        if (ScreenReaderListening()) {
            QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
            Announce(nameChanged);
        }
    }
}

void Label::SetTextFont(const Font& font) {
    if (font != font_) {
        font_ = font;
        // The converted font is kept for painting, so it must be renewed whenever the toolkit font
        // changes.
        qfont_ = ToQFont(font_);
        update();
    }
}

void Label::SetFontColour(const QColor& colour) {
    // Changes a copy, so that SetTextFont still sees the old colour in its comparison and
    // repaints.
    Font font = font_;
    font.Colour = colour;
    SetTextFont(font);
}

void Label::SetAlignment(HAlign alignment) {
    if (alignment != alignment_) {
        alignment_ = alignment;
        update();
    }
}

void Label::SetLayout(VAlign layout) {
    if (layout != layout_) {
        layout_ = layout;
        update();
    }
}

void Label::SetWordWrap(bool wrap) {
    if (wrap != wordWrap_) {
        wordWrap_ = wrap;
        update();
    }
}

void Label::SetColour(const QColor& colour) {
    if (colour != colour_) {
        colour_ = colour;
        // An unseen background needs no repaint: the colour is stored, and SetTransparent repaints
        // when it turns the background on.
        if (!transparent_ || FocusShown()) {
            update();
        }
    }
}

void Label::SetTransparent(bool transparent) {
    if (transparent != transparent_) {
        transparent_ = transparent;
        update();
    }
}

void Label::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The focus shows as the mouse's highlight does, whatever the mouse does meanwhile.
    if (!transparent_ || FocusShown()) {
        painter.fillRect(rect(), colour_);
    }
    painter.setFont(qfont_);
    painter.setPen(font_.Colour);
    const int wrap = wordWrap_ ? Qt::TextWordWrap : 0;
    painter.drawText(rect(), int(ToQt(alignment_) | ToQt(layout_)) | wrap, caption_);
}

}  // namespace tk
