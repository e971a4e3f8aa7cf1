// The menu's slide with real repaints and real sleeps: how long opening the level list takes
// beside the ideal of its 108 one-millisecond pauses, and what one repaint of the whole window
// costs. Needs a real X server, for example:
//     xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/menu_bench
#include <QCoreApplication>
#include <cstdio>
#include <vector>

#include "Unit2.h"
#include "application.h"
#include "pacing.h"
#include "window_bench.h"

namespace {

constexpr int kOpenRuns = 15;
constexpr int kRepaintRuns = 200;
constexpr int kSlideSteps = 48 + 60;            // main items out, level items in
constexpr double kIdealMs = kSlideSteps * 1.0;  // a 1-ms pause per step and nothing else
constexpr double kGoalRatio = 1.5;

// The real pacer, with a stopwatch on each repaint and each sleep, to tell where a slow slide
// spends its time.
class StopwatchPacer : public tk::Pacer {
public:
    void Repaint(QWidget& widget) override {
        repaintMs += TimedMs([&] { tk::Pacer::Repaint(widget); });
    }
    void Sleep(int ms) override {
        sleepMs += TimedMs([&] { tk::Pacer::Sleep(ms); });
    }

    double repaintMs = 0;
    double sleepMs = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (!DisplayAvailable("menu_bench")) {
        return 1;
    }
    tk::Application application(argc, argv);
    if (!StartProgramWindows(application, "menu_bench")) {
        return 1;
    }

    std::vector<double> openMs;
    for (int run = 0; run < kOpenRuns; ++run) {
        openMs.push_back(TimedMs([] { Form2->Label2->OnClick(); }));
        Form2->Label12->OnClick();
        QCoreApplication::processEvents();
    }
    std::vector<double> inRepaints, inSleeps;
    for (int run = 0; run < kOpenRuns; ++run) {
        StopwatchPacer stopwatch;
        {
            tk::ScopedPacer scoped(stopwatch);
            Form2->Label2->OnClick();
        }
        inRepaints.push_back(stopwatch.repaintMs);
        inSleeps.push_back(stopwatch.sleepMs);
        Form2->Label12->OnClick();
        QCoreApplication::processEvents();
    }
    std::vector<double> repaintMs;
    for (int run = 0; run < kRepaintRuns; ++run) {
        // A repaint sends only what changed, so mark the whole window changed first.
        repaintMs.push_back(TimedMs([] {
            Form2->update();
            tk::RepaintNow(*Form2);
        }));
    }

    const double open = MedianMs(openMs);
    std::printf(
        "open the level list (%d runs): median %.2f ms, ideal %.0f ms, ratio %.3f "
        "(goal <= %.1f)\n",
        kOpenRuns, open, kIdealMs, open / kIdealMs, kGoalRatio);
    std::printf(
        "  where the time goes (separate runs): %.2f ms in repaints, %.2f ms in sleeps (medians)\n",
        MedianMs(inRepaints), MedianMs(inSleeps));
    std::printf("repaint the whole menu (%d runs): median %.3f ms\n", kRepaintRuns,
                MedianMs(repaintMs));
    return 0;
}
