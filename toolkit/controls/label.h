#pragma once

#include <QString>

#include "alignment.h"
#include "control.h"
#include "font.h"

namespace tk {

// A text label of fixed size. Its background colour shows while it is not transparent, and while
// it shows the keyboard focus; text that does not fit is cut off at its edges.
class Label : public Control {
public:
    explicit Label(QWidget* parent);

    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    QString AccessibleName() const override {
        return accessibleName().isEmpty() ? caption_ : accessibleName();
    }

    // Read by tests alone: the face, size, styles and colour a label is designed with cannot be
    // told from its anti-aliased pixels within any tolerance that other machines keep.
    const Font& TextFont() const { return font_; }
    void SetTextFont(const Font& font);
    void SetFontColour(const QColor& colour);

    void SetAlignment(HAlign alignment);
    void SetLayout(VAlign layout);
    void SetWordWrap(bool wrap);

    void SetColour(const QColor& colour);
    // Read by tests alone: whether an item is lit is checked after every step of long runs of
    // input, where painting the window each time would cost more than the run itself.
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    Font font_;
    QFont qfont_;
    HAlign alignment_ = HAlign::Left;
    VAlign layout_ = VAlign::Top;
    bool wordWrap_ = false;
    QColor colour_;
    bool transparent_ = true;
};

}  // namespace tk
