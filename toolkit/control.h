#pragma once

#include <QWidget>
#include <functional>

namespace tk {

// A visual component placed on a form: position, size and the mouse events the windows use.
// Controls created later lie on top, and the mouse goes to the topmost visible control under the
// pointer by its whole rectangle, whether or not it paints all of it.
class Control : public QWidget {
public:
    explicit Control(QWidget* parent);

    int Left() const { return x(); }
    int Top() const { return y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    void SetLeft(int left);
    void SetTop(int top);
    void SetBounds(int left, int top, int width, int height);
    void SetVisible(bool visible);
    void SetHandCursor(bool hand);

    std::function<void()> OnClick;
    std::function<void()> OnMouseMove;  // the pointer moved over the control, button or not
    std::function<void()> OnMouseLeave;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool pressed_ = false;
};

}  // namespace tk
