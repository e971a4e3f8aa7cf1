/*
 * Draws one pixmap at its own size, with a frame over it while the control shows the focus or is
 * marked. SetPicture and SetAutoSize both end in FitToPicture, so they may be called in either
 * order.
 */
#include "image_view.h"

#include <QPainter>

namespace tk {

namespace {
constexpr int kFocusFrameWidth = 4;
}  // namespace

ImageView::ImageView(QWidget* parent) : Control(parent) {
    SetAccessibleRole(QAccessible::Graphic);
}

void ImageView::SetPicture(const QPixmap& picture) {
    // Copies of one pixmap share a cache key, so setting the same picture again stops here without
    // comparing pixels.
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
    const QSize pictureSize = picture_.deviceIndependentSize().toSize();
    if (autoSize_ && !picture_.isNull() && pictureSize != size()) {
        resize(pictureSize);
    }
}

void ImageView::SetMarked(bool marked) {
    if (marked != marked_) {
        marked_ = marked;
        update();
    }
}

void ImageView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Only at a device pixel ratio the picture was not drawn for, such as 1.5 for a 2 × picture.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(0, 0, picture_);
    if (FocusShown() || marked_) {
        // The pen straddles its line: inset by 2, a 4-wide stroke just reaches the edges.
        const int half = kFocusFrameWidth / 2;
        painter.setPen(QPen(focusColour_, kFocusFrameWidth));
        painter.drawRect(rect().adjusted(half, half, -half, -half));
    }
}

}  // namespace tk
