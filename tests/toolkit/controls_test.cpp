// How controls on a form meet the mouse and the eye: routing by stacking order, hover and
// leave, highlight colours, status bar panels, the progress bar's repaints and what a screen reader
// hears of it.
#include <gtest/gtest.h>
#include <QAccessible>
#include <QImage>
#include <QScreen>
#include <algorithm>

#include "accessibility.h"
#include "form.h"
#include "label.h"
#include "picture_difference.h"
#include "progress_bar.h"
#include "recording_pacer.h"
#include "status_bar.h"
#include "user_input.h"

namespace {

// Two labels overlapping by ten pixels on a navy form; `upper` was created later, so it is on top.
class OverlappingLabels : public testing::Test {
protected:
    OverlappingLabels() {
        form.SetClientSize(200, 100);
        form.SetColour(tk::clNavy);
        for (tk::Label* label : {&lower, &upper}) {
            label->OnClick = [this, label] { events.push_back("click " + label->Caption()); };
            label->OnMouseMove = [this, label] { events.push_back("move " + label->Caption()); };
            label->OnMouseLeave = [this, label] { events.push_back("leave " + label->Caption()); };
        }
        lower.SetCaption("lower");
        lower.SetBounds(10, 10, 100, 40);
        upper.SetCaption("upper");
        upper.SetBounds(100, 10, 80, 40);
        form.Show();
    }

    tk::Form form{tk::Border::None};
    tk::Label lower{&form};
    tk::Label upper{&form};
    std::vector<QString> events;
};

TEST_F(OverlappingLabels, ClickGoesToTheTopmostVisibleControlByItsRectangle) {
    struct Case {
        QPoint point;
        bool upperVisible;
        const char* expected;  // nullptr: nobody gets the click
    };
    for (const Case& c :
         {Case{{50, 30}, true, "click lower"}, Case{{105, 30}, true, "click upper"},
          Case{{105, 30}, false, "click lower"}, Case{{150, 30}, true, "click upper"},
          Case{{150, 30}, false, nullptr}, Case{{5, 5}, true, nullptr}}) {
        SCOPED_TRACE(testing::Message() << "at " << c.point.x() << "," << c.point.y());
        upper.SetVisible(c.upperVisible);
        events.clear();
        ClickAt(form, c.point);
        std::vector<QString> clicks;
        for (const QString& event : events) {
            if (event.startsWith("click")) {
                clicks.push_back(event);
            }
        }
        if (c.expected) {
            EXPECT_EQ(clicks, std::vector<QString>{c.expected});
        } else {
            EXPECT_TRUE(clicks.empty());
        }
    }
}

// A click is a press and a release on the same control: letting go elsewhere takes it back.
TEST_F(OverlappingLabels, ReleaseOutsideThePressedControlIsNoClick) {
    struct Case {
        QPoint press, release;
        std::vector<QString> expected;
    };
    for (const Case& c : {Case{{50, 30}, {60, 40}, {"click lower"}}, Case{{50, 30}, {5, 5}, {}},
                          Case{{50, 30}, {150, 30}, {}}, Case{{150, 30}, {50, 30}, {}}}) {
        SCOPED_TRACE(testing::Message()
                     << "pressed at " << c.press.x() << "," << c.press.y() << ", released at "
                     << c.release.x() << "," << c.release.y());
        events.clear();
        PressAndReleaseAt(form, c.press, c.release);
        std::vector<QString> clicks;
        for (const QString& event : events) {
            if (event.startsWith("click")) {
                clicks.push_back(event);
            }
        }
        EXPECT_EQ(clicks, c.expected);
    }
}

// The pointer's coming onto a label and each move over it are told alike, so one hover may tell
// several in a row: what counts is where the pointer is, in turn.
TEST_F(OverlappingLabels, HoverAndLeaveFollowThePointer) {
    HoverAt(form, {20, 20});
    HoverAt(form, {105, 20});
    HoverAt(form, {190, 90});
    events.erase(std::unique(events.begin(), events.end()), events.end());
    const std::vector<QString> expected{"move lower", "leave lower", "move upper", "leave upper"};
    EXPECT_EQ(events, expected);
}

TEST_F(OverlappingLabels, OnlyAnOpaqueLabelShowsItsColour) {
    upper.SetColour(tk::clPurple);
    const QPoint inside(170, 45);  // below the text, inside the upper label only
    EXPECT_EQ(form.grab().toImage().pixelColor(inside), tk::clNavy);
    upper.SetTransparent(false);
    EXPECT_EQ(form.grab().toImage().pixelColor(inside), tk::clPurple);
    upper.SetTransparent(true);
    EXPECT_EQ(form.grab().toImage().pixelColor(inside), tk::clNavy);
}

TEST(StatusBar, PanelsHaveTheirWidthsAndTheLastTakesTheRest) {
    tk::Form form(tk::Border::None);
    form.SetClientSize(436, 17);
    form.SetColour(tk::clNavy);
    tk::StatusBar bar(&form, {{260, tk::HAlign::Left, ""},
                              {90, tk::HAlign::Left, "Время: 00:00:00"},
                              {70, tk::HAlign::Right, "Ходов: 0"}});
    bar.setGeometry(0, 0, 436, 17);
    EXPECT_EQ(bar.PanelRect(0).left(), 0);
    EXPECT_EQ(bar.PanelRect(1).left(), 260);
    EXPECT_EQ(bar.PanelRect(2).left(), 350);
    EXPECT_EQ(bar.PanelRect(2).right(), 435);
    EXPECT_EQ(bar.PanelText(1), "Время: 00:00:00");
    bar.SetPanelText(2, "Ходов: 12");
    EXPECT_EQ(bar.PanelText(2), "Ходов: 12");
    EXPECT_EQ(form.grab().toImage().pixelColor(100, 8), tk::clBtnFace())
        << "the bar keeps the desktop's face colour on a coloured form";
}

TEST(ProgressBar, RepaintsAtOnceOnlyWhenThePositionChanges) {
    tk::Form form(tk::Border::None);
    tk::ProgressBar bar(&form);
    bar.setObjectName("bar");
    bar.setGeometry(0, 0, 100, 20);
    form.Show();
    RecordingPacer pacer;
    tk::ScopedPacer scoped(pacer);
    for (int percent : {0, 1, 1, 1, 2, 2, 100, 150}) {
        bar.SetPosition(percent);
    }
    EXPECT_EQ(pacer.Count(RecordingPacer::Step::Repaint), 3);
    EXPECT_EQ(bar.Position(), 100);
}

// A screen reader hears the job's progress a tenth at a time, to the end, but not every per cent:
// a hundred changes in a short job flood it.
TEST(ProgressBar, TellsAScreenReaderOfEachTenthUpToTheEnd) {
    tk::Form form(tk::Border::None);
    tk::ProgressBar bar(&form);
    form.Show();
    std::vector<int> heard;
    const tk::ScopedAnnouncementSink sink([&heard](QAccessibleEvent& event) {
        if (event.type() == QAccessible::ValueChanged) {
            heard.push_back(static_cast<QAccessibleValueChangeEvent&>(event).value().toInt());
        }
    });
    for (int percent = 1; percent <= tk::ProgressBar::kMaximum; ++percent) {
        bar.SetPosition(percent);
    }
    EXPECT_EQ(heard, (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
    bar.SetPosition(0);
    EXPECT_EQ(heard.back(), 0) << "a new job's empty bar is heard";
}

// Only part of the bar is repainted for a new position; what the window holds afterwards must
// still be the whole bar at that position, as a fresh paint draws it, with nothing left over from
// the position before. Steps of one, jumps, going back, both ends and back to empty.
TEST(ProgressBar, EachNewPositionLeavesTheWholeBarAsAFreshPaintDrawsIt) {
    tk::Form form(tk::Border::None);
    form.SetClientSize(300, 40);
    tk::ProgressBar bar(&form);
    bar.setGeometry(10, 8, 281, 25);
    form.ShowOnScreen();
    for (int percent : {1, 2, 3, 50, 49, 48, 99, 100, 0, 37, 1}) {
        bar.SetPosition(percent);
        const QRect area = bar.geometry();
        // The offscreen screen's picture of a window is the window's backing store.
        const QImage shown =
            form.screen()
                ->grabWindow(form.winId(), area.x(), area.y(), area.width(), area.height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        const QImage painted = form.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(ImagesAlike(shown, painted)) << "at " << percent << " %";
    }
}

}  // namespace
