#pragma once

#include <QPixmap>

#include "control.h"

namespace tk {

// Shows a picture at its top-left corner; with AutoSize it takes the picture's size in units
// (its pixel size divided by its device pixel ratio). While it shows the keyboard focus, or is
// marked for the user's eye, a frame in the focus colour runs round the inside of its edges.
class ImageView : public Control {
public:
    explicit ImageView(QWidget* parent);

    const QPixmap& Picture() const { return picture_; }
    // Pictures are shared, not copied, so handing one from view to view costs nothing.
    void SetPicture(const QPixmap& picture);
    void SetAutoSize(bool autoSize);
    void SetFocusColour(const QColor& colour) { focusColour_ = colour; }
    bool Marked() const { return marked_; }
    void SetMarked(bool marked);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void FitToPicture();

    QPixmap picture_;
    bool autoSize_ = false;
    QColor focusColour_;
    bool marked_ = false;
};

}  // namespace tk
