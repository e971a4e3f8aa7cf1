// The progress window on a real X server: while a new game is shuffled, each new percentage must
// be on the screen before the next pick, as another client of the server reads it back.
#include <gtest/gtest.h>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWindow>
#include <iomanip>
#include <iostream>

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "game_driver.h"
#include "pacing.h"
#include "picture_difference.h"
#include "program_windows.h"
#include "screen_reader.h"
#include "user_input.h"

namespace {

constexpr int kHardestLevel = 4;
// How long the server may take to show a step before it counts as never shown; the fault this
// catches leaves the old look up for good, so a loaded machine only ever waits a little of it.
constexpr int kShowLimitMs = 5000;

// How many pixels of the bar's middle row differ from the empty bar's: the filled width.
int FilledWidth(const QImage& bar, const QImage& empty) {
    if (bar.isNull() || bar.size() != empty.size()) {
        return -1;
    }
    const int y = bar.height() / 2;
    int filled = 0;
    for (int x = 0; x < bar.width(); ++x) {
        filled += ChannelDifference(bar.pixel(x, y), empty.pixel(x, y)) > kAlikeTolerance ? 1 : 0;
    }
    return filled;
}

// What the screen showed of the bar when the program had painted one of its steps.
struct Sighting {
    int percent;
    int filledWidth;  // on the screen, against the empty bar first seen there
    qint64 ms;        // since the progress window was first painted
    bool shown;       // the screen showed what the bar paints, before the program went on
    bool windowUp;
};

// Real repaints; after each repaint of the progress window or its bar, the shuffle waits until
// the screen shows what the bar paints, which also slows it enough to watch every step.
class ScreenWatchingPacer : public tk::Pacer {
public:
    explicit ScreenWatchingPacer(const ScreenReader& screen) : screen_(screen) {}

    void Repaint(QWidget& widget) override {
        tk::Pacer::Repaint(widget);
        if (&widget == Form3 || &widget == Form3->ProgressBar1) {
            Look();
        }
    }

    std::vector<Sighting> sightings;

private:
    void Look() {
        const tk::ProgressBar& bar = *Form3->ProgressBar1;
        const QRect inWindow(bar.mapTo(Form3, QPoint()), bar.size());
        const QRect onScreen(bar.mapToGlobal(QPoint()), bar.size());
        const QImage painted =
            Form3->grab(inWindow).toImage().convertToFormat(QImage::Format_RGB32);
        if (sightings.empty()) {
            clock_.start();
        }
        QImage seen = screen_.Read(onScreen);
        bool shown = ImagesAlike(seen, painted);
        // Once a step has never come, the rest are only looked at, not waited for.
        const QDeadlineTimer deadline(missedOne_ ? 0 : kShowLimitMs);
        while (!shown && !deadline.hasExpired()) {
            QThread::msleep(1);
            seen = screen_.Read(onScreen);
            shown = ImagesAlike(seen, painted);
        }
        missedOne_ = missedOne_ || !shown;
        if (sightings.empty()) {
            empty_ = seen;
        }
        sightings.push_back(
            {bar.Position(), FilledWidth(seen, empty_), clock_.elapsed(), shown, Form3->Visible()});
    }

    const ScreenReader& screen_;
    QElapsedTimer clock_;
    QImage empty_;
    bool missedOne_ = false;
};

void PrintSightings(const std::vector<Sighting>& sightings) {
    std::cout << "per cent / filled pixels on the screen / ms since the window was painted"
                 " (* = not shown)\n";
    for (size_t i = 0; i < sightings.size(); ++i) {
        const Sighting& s = sightings[i];
        std::cout << std::setw(4) << s.percent << std::setw(4) << s.filledWidth << std::setw(6)
                  << s.ms << (s.shown ? ' ' : '*') << (i % 6 == 5 ? "\n" : " |");
    }
    std::cout << std::endl;
}

using ProgressOnScreen = ProgramWindows;

TEST_F(ProgressOnScreen, EveryNewPercentageIsOnTheScreenBeforeTheNextPick) {
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "this test wants a real X server";
    const ScreenReader screen;
    ASSERT_EQ(screen.Problem(), "");
    Form2->Show();
    ASSERT_TRUE(ProcessEventsUntil([] { return Form2->windowHandle()->isExposed(); }));

    ScreenWatchingPacer pacer(screen);
    {
        tk::ScopedPacer scoped(pacer);
        StartGameFromMenu(kHardestLevel);
    }
    ASSERT_TRUE(Form1->Visible()) << "the game has begun";

    const std::vector<Sighting>& sightings = pacer.sightings;
    PrintSightings(sightings);
    ASSERT_GE(sightings.size(), 2u);
    EXPECT_EQ(sightings.front().percent, 0) << "the window is first painted with an empty bar";
    EXPECT_EQ(sightings.back().percent, 100);
    EXPECT_GE(sightings.back().filledWidth, Form3->ProgressBar1->width() * 9 / 10);
    int neverShown = 0, notGrown = 0, windowGone = 0;
    for (size_t i = 0; i < sightings.size(); ++i) {
        neverShown += sightings[i].shown ? 0 : 1;
        notGrown += i > 0 && sightings[i].filledWidth <= sightings[i - 1].filledWidth ? 1 : 0;
        windowGone += sightings[i].windowUp ? 0 : 1;
    }
    EXPECT_EQ(neverShown, 0) << "steps the screen never showed (marked * above)";
    EXPECT_EQ(notGrown, 0) << "steps at which the bar on the screen did not grow";
    EXPECT_EQ(windowGone, 0) << "steps painted after the progress window had gone";
}

}  // namespace
