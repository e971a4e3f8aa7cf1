#pragma once

class QWidget;

namespace tk {

// Animations repaint a window synchronously and sleep between steps, with no event handled
// meanwhile. Both go through the current pacer, so tests can count the steps without waiting.
class Pacer {
public:
    virtual ~Pacer() = default;
    // Paints everything that has changed in the widget's window now and hands it to the window
    // system before it returns; the window system puts it on screen in its own time.
    virtual void Repaint(QWidget& widget);
    virtual void Sleep(int ms);
};

// Replaces the pacer for as long as it lives; the real one is back when it goes.
class ScopedPacer {
public:
    explicit ScopedPacer(Pacer& pacer);
    ~ScopedPacer();
    ScopedPacer(const ScopedPacer&) = delete;
    ScopedPacer& operator=(const ScopedPacer&) = delete;

private:
    Pacer* previous_;
};

void RepaintNow(QWidget& widget);
void SleepMs(int ms);

}  // namespace tk
