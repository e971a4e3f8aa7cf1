// The hint as a player meets it, on a real X server: МАСТЕР games (10 000 picks) with fixed seeds,
// each asked for a hint by the key H, timed from the key until the hinted tile is marked on screen.
//   - the very first hint of the run, which also builds the solver's tables;
//   - then one hint in each of GAMES further games, the tables ready: median and 95th percentile;
//   - the program's resident size (VmRSS) before the first hint and after it.
// Run it as:
//     xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/hint_bench [GAMES]    (200 unless told)
#include <QCoreApplication>
#include <QKeyEvent>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Unit1.h"
#include "Unit2.h"
#include "application.h"
#include "shuffle_seed.h"
#include "window_bench.h"

namespace {

constexpr int kDefaultGames = 200;
constexpr double kFirstHintGoalMs = 3500;
constexpr double kMedianGoalMs = 100;
constexpr double kSlowGoalMs = 500;

bool HintShown() {
    const tk::Control* focused = Form1->FocusedControl();
    const auto* tile = dynamic_cast<const tk::ImageView*>(focused);
    return tile && tile->Marked();
}

// From the key until the hint is marked and painted; -1 if it never comes.
double HintMs() {
    return TimedMs([] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_H, Qt::NoModifier, QStringLiteral("h"));
        QCoreApplication::sendEvent(Form1, &press);
        while (!HintShown()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        }
        QCoreApplication::processEvents();
    });
}

void StartGame(uint32_t seed) {
    const ScopedShuffleSeed fixed(seed);
    Form2->Label11->OnClick();
    WaitUntilExposed(*Form1);
}

void BackToMenu() {
    Form1->Hide();
    Form2->Show();
    WaitUntilExposed(*Form2);
}

double Percentile(std::vector<double> samples, double share) {
    std::sort(samples.begin(), samples.end());
    const size_t rank = size_t(std::ceil(share * double(samples.size())));
    return samples[std::max<size_t>(rank, 1) - 1];
}

const char* Met(bool met) {
    return met ? "met" : "MISSED";
}

}  // namespace

int main(int argc, char** argv) {
    if (!DisplayAvailable("hint_bench")) {
        return 1;
    }
    const int games = argc > 1 ? std::atoi(argv[1]) : kDefaultGames;
    if (games < 1) {
        std::fprintf(stderr, "usage: hint_bench [GAMES], GAMES at least 1\n");
        return 2;
    }
    tk::Application application(argc, argv);
    if (!StartProgramWindows(application, "hint_bench")) {
        return 1;
    }
    Form2->Label2->OnClick();
    Form2->Label10->OnClick();  // МАСТЕР

    StartGame(1);
    const long beforeKiB = ResidentKiB();
    const double firstMs = HintMs();
    const long afterKiB = ResidentKiB();
    BackToMenu();

    std::vector<double> hintMs;
    for (int game = 0; game < games; ++game) {
        StartGame(uint32_t(game) + 2);
        hintMs.push_back(HintMs());
        BackToMenu();
    }
    const double median = MedianMs(hintMs);
    const double slow = Percentile(hintMs, 0.95);
    std::printf("first hint of the run, tables included: %.0f ms (goal <= %.0f ms: %s)\n", firstMs,
                kFirstHintGoalMs, Met(firstMs <= kFirstHintGoalMs));
    std::printf(
        "first hint of %d МАСТЕР games, tables ready: median %.1f ms (goal <= %.0f: %s), "
        "95th percentile %.1f ms (goal <= %.0f: %s), slowest %.1f ms\n",
        games, median, kMedianGoalMs, Met(median <= kMedianGoalMs), slow, kSlowGoalMs,
        Met(slow <= kSlowGoalMs), *std::max_element(hintMs.begin(), hintMs.end()));
    std::printf("VmRSS before the first hint %ld KiB, after it %ld KiB (+%.1f MiB)\n", beforeKiB,
                afterKiB, double(afterKiB - beforeKiB) / 1024);
    return 0;
}
