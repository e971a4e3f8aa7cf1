/*
 * Sets up and measures for the window benchmarks. Start-up runs in one order: the display is
 * checked, the windows are created, the menu is shown, and events are pumped by hand until the
 * menu is exposed. The median and the memory reading depend on none of this.
 */
#include "window_bench.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "Unit2.h"
#include "application.h"
#include "display_platform.h"
#include "game_state.h"
#include "program.h"

// Sorts its own copy, so the caller's samples keep their order. There must be at least one sample;
// 9, 1, 4, 2 give (2 + 4) / 2 = 3.
double MedianMs(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    const size_t middle = samples.size() / 2;
    return samples.size() % 2 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
}

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) {
            // Past the six characters of the label, stol skips the blanks and stops at the unit.
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

bool WaitUntilExposed(QWidget& window) {
    QDeadlineTimer deadline(5000);
    // The native window may not exist yet, so the handle is tested before it is asked.
    while (!(window.windowHandle() && window.windowHandle()->isExposed())) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // One more pass handles events still queued once the window is exposed.
    QCoreApplication::processEvents();
    return true;
}

bool DisplayAvailable(const char* benchmark) {
    if (startup::DisplayConfigured()) {
        return true;
    }
    std::fprintf(stderr, "%s: needs a display; run it under xvfb-run\n", benchmark);
    return false;
}

bool StartProgramWindows(tk::Application& application, const char* benchmark) {
    CreateWindows(application,
                  std::make_shared<const Pictures>(ScreenPictureScale(),
                                                   DecodeFirstFramePictures(ScreenPictureScale())),
                  GameBoard, Session);
    Form2->Show();
    if (!WaitUntilExposed(*Form2)) {
        std::fprintf(stderr, "%s: the menu never came on screen\n", benchmark);
        return false;
    }
    return true;
}
