#include "pacing.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <QWidget>

namespace tk {

namespace {
Pacer realPacer;
Pacer* currentPacer = &realPacer;
}  // namespace

// Only what changed since the last paint is painted and sent to the screen, so a step of an
// animation costs a fraction of a millisecond rather than a whole window's worth of pixels.
void Pacer::Repaint(QWidget& widget) {
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(widget.window(), &request);
}

void Pacer::Sleep(int ms) {
    if (ms > 0) {
        QThread::msleep(static_cast<unsigned long>(ms));
    }
}

ScopedPacer::ScopedPacer(Pacer& pacer) : previous_(currentPacer) {
    currentPacer = &pacer;
}

ScopedPacer::~ScopedPacer() {
    currentPacer = previous_;
}

void RepaintNow(QWidget& widget) {
    currentPacer->Repaint(widget);
}

void SleepMs(int ms) {
    currentPacer->Sleep(ms);
}

}  // namespace tk
