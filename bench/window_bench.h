#pragma once

// What the benchmarks of the real windows share: the program's windows on a real X server, and
// medians of wall-clock samples.

#include <QElapsedTimer>
#include <QWidget>
#include <vector>

double MedianMs(std::vector<double> samples);

// The resident set size of this process in KiB, from the kernel's status file; -1 if unreadable.
long ResidentKiB();

template <class Work>
double TimedMs(Work&& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

// Runs the event loop until the window is on screen and painted; false if it never gets there.
bool WaitUntilExposed(QWidget& window);

namespace tk {
class Application;
}

// False, with a line on stderr, when there is no display to run the windows on.
bool DisplayAvailable(const char* benchmark);

// Loads the pictures and creates the five windows as the program does, then shows the menu and
// waits until it is on screen; false, with a line on stderr, when it never gets there.
bool StartProgramWindows(tk::Application& application, const char* benchmark);
