/*
 * Draws one pixmap unscaled at the widget's top left corner; with auto-size on, the widget takes
 * the picture's size.
 */
#include "image_view.h"

#include <QPainter>

namespace tk {

ImageView::ImageView(QWidget* parent) : Control(parent) {
    SetAccessibleRole(QAccessible::Graphic);
}

void ImageView::SetPicture(const QPixmap& picture) {
    // Equal keys mean the same pixel data, so neither a resize nor a repaint is due.
    if (picture.cacheKey() == picture_.cacheKey()) {
        return;
    }
    picture_ = picture;
    FitToPicture();
    update();
}

void ImageView::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    FitToPicture();
}

void ImageView::FitToPicture() {
    if (autoSize_ && !picture_.isNull() && picture_.size() != size()) {
        resize(picture_.size());
    }
}

void ImageView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

}  // namespace tk
