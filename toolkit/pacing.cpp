/*
 * Routes synchronous repaints and sleeps through one global pacer, which a ScopedPacer can replace
 * for its lifetime.
 */
#include "pacing.h"

#include <QThread>
#include <QWidget>

namespace tk {

namespace {
Pacer realPacer;
Pacer* currentPacer = &realPacer;
}  // namespace

void Pacer::Repaint(QWidget& widget) {
    widget.repaint();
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
    // Puts back the pacer that was current before, so nested scopes must end in reverse order.
    currentPacer = previous_;
}

void RepaintNow(QWidget& widget) {
    currentPacer->Repaint(widget);
}

void SleepMs(int ms) {
    currentPacer->Sleep(ms);
}

}  // namespace tk
