// The main menu: its controls at start, where the mouse goes, the level list sliding in and out,
// choosing a level, the gate on the second start item, the animation switch, the highlight and
// leaving the program.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QImage>
#include <QTimer>
#include <map>

#include "Unit1.h"
#include "Unit2.h"
#include "colours.h"
#include "levels.h"
#include "product.h"
#include "program.h"
#include "program_windows.h"
#include "qt_text.h"
#include "recording_pacer.h"
#include "test_application.h"
#include "user_input.h"

namespace {

using Step = RecordingPacer::Step;

tk::Font ArialFont(int height, tk::FontStyles style, const QColor& colour) {
    return {"Arial", height, style, colour};
}

// The menu on screen, with every animation step written down instead of painted and waited for.
class MenuTest : public ProgramWindows {
protected:
    // Both pacer members are built before this runs, so whatever showing the form repaints or
    // waits for already goes to the recorder.
    void SetUp() override {
        ProgramWindows::SetUp();
        // QWidget::isVisible() is true only once the window itself is shown, so the visibility
        // checks in the tests depend on this call.
        Form2->Show();
    }

    // The click goes to a point on the form, not to the item, so whatever lies on top at the
    // item's centre receives it. The item must therefore be on the form at that moment: after the
    // slide a main item spans -196 to -12 and can't be clicked this way.
    static void Click(const tk::Label* item) { ClickAt(*Form2, CentreOf(*item)); }

    // Top to bottom on screen, which is also the order in which they are expected to slide.
    // Label13 comes second because it sits at row 268, between Label2 and Label3.
    static std::vector<tk::Label*> MainItems() {
        return {Form2->Label2, Form2->Label13, Form2->Label3, Form2->Label4};
    }
    // The position in this list is the level's index in kLevels, so a reordering here would pair
    // items with the wrong counts.
    static std::vector<tk::Label*> LevelItems() {
        return {Form2->Label6, Form2->Label7, Form2->Label8, Form2->Label9, Form2->Label10};
    }
    static void ExpectLefts(const std::vector<tk::Label*>& items, int left) {
        for (const tk::Label* item : items) {
            EXPECT_EQ(item->Left(), left) << item->objectName().toStdString();
        }
    }

    // Must stay above scopedPacer, which is built from it: members are constructed in this order
    // and destroyed in reverse, so the recorder outlives the object that refers to it.
    RecordingPacer pacer;
    tk::ScopedPacer scopedPacer{pacer};
};

TEST_F(MenuTest, ControlsStartInTheirPlacesInStackingOrder) {
    struct Expected {
        QWidget* control;
        QRect bounds;
        QString text;
        tk::Font font;
        bool visible;
        bool item;  // hand cursor and a purple highlight
    };
    const tk::Font item = ArialFont(32, kBold, tk::clAqua);
    const tk::Font title = ArialFont(45, {.Bold = true, .Underline = true}, tk::clLime);
    const tk::Font footer = ArialFont(21, {}, tk::clWhite);
    const tk::Font grey = ArialFont(32, kBold, tk::clGray);
    const tk::Font marker = ArialFont(29, kBold, tk::clYellow);
    const QString markerText = ">>>" + QString(25, ' ') + "<<<";
    // The rows run from the bottom of the stack to the top, so their order is part of what is
    // checked. The level items count as visible although they start at 416, beyond the picture's
    // width of 393: isVisible() ignores clipping by the parent.
    const std::vector<Expected> table{
        {Form2->Image1, {0, 0, 393, 486}, {}, {}, true, false},
        {Form2->Label1, {120, 140, 153, 53}, "МЕНЮ", title, true, false},
        {Form2->Label4, {104, 348, 185, 41}, "ВЫХОД", item, true, true},
        {Form2->Label5, {0, 444, 393, 41}, ToQString(kCreditLine), footer, true, false},
        {Form2->Label11, {57, 404, 128, 37}, "ИГРАТЬ", grey, false, true},
        {Form2->Label12, {209, 404, 128, 37}, "НАЗАД", item, false, true},
        {Form2->cursor, {32, 228, 329, 41}, markerText, marker, false, false},
        {Form2->Label2, {104, 228, 185, 41}, "ИГРАТЬ", item, true, true},
        {Form2->Label3, {104, 308, 185, 41}, "ОБ АВТОРЕ", item, true, true},
        {Form2->Label6, {416, 228, 185, 37}, "ЧАЙНИК", item, true, true},
        {Form2->Label7, {416, 260, 185, 37}, "НОВИЧОК", item, true, true},
        {Form2->Label8, {416, 292, 185, 37}, "ЛЮБИТЕЛЬ", item, true, true},
        {Form2->Label9, {416, 324, 185, 37}, "ПРОФИ", item, true, true},
        {Form2->Label10, {416, 356, 185, 37}, "МАСТЕР", item, true, true},
        {Form2->Label13, {104, 268, 185, 41}, "АНИМАЦИЯ", item, true, true},
    };
    std::vector<QObject*> stacking;
    for (const Expected& e : table) {
        stacking.push_back(e.control);
        SCOPED_TRACE(e.control->objectName().toStdString());
        EXPECT_EQ(e.control->geometry(), e.bounds);
        EXPECT_EQ(e.control->isVisible(), e.visible);
        // The picture's row leaves text and font empty because it is no label and skips these
        // checks.
        if (auto* label = dynamic_cast<tk::Label*>(e.control)) {
            EXPECT_EQ(label->Caption(), e.text);
            EXPECT_EQ(label->TextFont(), e.font);
            EXPECT_TRUE(label->Transparent());
            // The marker is expected to show a hand as well, although its row doesn't count it as
            // an item.
            const bool handCursor = e.item || label == Form2->cursor;
            EXPECT_EQ(label->cursor().shape(),
                      handCursor ? Qt::PointingHandCursor : Qt::ArrowCursor);
        }
    }
    // Qt keeps child widgets in stacking order in this list, the last on top. Comparing it whole
    // also fails when the form has a child that the table lacks.
    EXPECT_EQ(Form2->children(), QObjectList(stacking.begin(), stacking.end()));
    // Pixmaps that share their data have the same cache key, so this shows that the form uses the
    // shared picture without comparing pixels.
    EXPECT_EQ(Form2->Image1->Picture().cacheKey(), SharedPictures()->MenuBackground().cacheKey());
    EXPECT_FALSE(Form2->LevelChosen);
    EXPECT_EQ(Form2->ShuffleCount, 0);
}

struct Receiver {
    QPoint point;
    const char* control;
};

// From here on a click at each point only says who received it.
void ExpectReceivers(const std::vector<Receiver>& cases) {
    QString receiver;
    // The new handlers replace the menu's own, so no click opens the list or starts a game any
    // more. Do all the real clicking before calling this.
    for (QObject* child : Form2->children()) {
        auto* control = dynamic_cast<tk::Control*>(child);
        control->OnClick = [&receiver, control] { receiver = control->objectName(); };
    }
    for (const Receiver& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.point.x() << "," << c.point.y());
        // Without this, a click that nobody received would still show the name from the case
        // before.
        receiver.clear();
        ClickAt(*Form2, c.point);
        EXPECT_EQ(receiver.toStdString(), c.control);
    }
}

// Neighbouring main items share a row of pixels: 268, 308 and 348. "АНИМАЦИЯ" was added last,
// so it lies on top of both its neighbours, and "ВЫХОД" lies beneath "ОБ АВТОРЕ".
TEST_F(MenuTest, MainItemsTakeTheMouseLaterOneOnTop) {
    // Each item is 41 rows high and the next starts 40 rows lower: Label2 covers 228 to 268,
    // Label13 268 to 308, Label3 308 to 348 and Label4 348 to 388. The points lie on both sides of
    // each shared row, and 389 is the first row below the last item.
    ExpectReceivers({{{196, 267}, "Label2"},
                     {{196, 268}, "Label13"},
                     {{196, 308}, "Label13"},
                     {{196, 309}, "Label3"},
                     {{196, 348}, "Label3"},
                     {{196, 349}, "Label4"},
                     {{196, 388}, "Label4"},
                     {{196, 389}, "Image1"},
                     {{50, 250}, "Image1"},  // where the hidden marker's end lies
                     {{196, 150}, "Label1"},
                     {{196, 470}, "Label5"}});
}

// Neighbouring level items share five rows of pixels; the marker lies beneath them, so only its
// ends take the mouse.
TEST_F(MenuTest, LevelItemsTakeTheMouseLaterOneOnTopAndTheMarkerOnlyAtItsEnds) {
    // The list has to be open first, since the level items start to the right of the form's
    // picture and the marker appears with a choice.
    Click(Form2->Label2);
    Click(Form2->Label8);  // the marker now covers rows 292 to 332
    // The level items are 37 rows high and 32 apart: Label7 ends at 296 while Label8 starts at
    // 292, and both ends of that overlap go to Label8. Across, the items cover 104 to 288 and the
    // marker 32 to 360, so 40 and 355 hit its bare ends. Row 333 is just below it.
    ExpectReceivers({{{196, 259}, "Label6"},
                     {{196, 260}, "Label7"},
                     {{196, 292}, "Label8"},
                     {{196, 296}, "Label8"},
                     {{196, 324}, "Label9"},
                     {{196, 330}, "Label9"},
                     {{40, 310}, "cursor"},
                     {{355, 310}, "cursor"},
                     {{355, 333}, "Image1"},
                     {{60, 420}, "Label11"},
                     {{300, 420}, "Label12"},
                     {{196, 420}, "Image1"}});
}

// Which sliding item moved, and by how much, between one repaint and the next.
struct Move {
    QString item;
    int by;
    friend bool operator==(const Move&, const Move&) = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Move.
// A failed comparison then lists names and distances instead of raw bytes.
void PrintTo(const Move& move, std::ostream* out) {
    *out << move.item.toStdString() << " by " << move.by;
}

// Each item takes 12 steps to cross. A main item goes 12 times 25, or 300, from 104 to -196; a
// level item goes 12 times 26, or 312, from 416 to 104.
std::vector<Move> Repeated(const std::vector<tk::Label*>& items, int by) {
    std::vector<Move> moves;
    for (const tk::Label* item : items) {
        moves.insert(moves.end(), 12, Move{item->objectName(), by});
    }
    return moves;
}

std::vector<Move> Joined(std::vector<Move> first, const std::vector<Move>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

TEST_F(MenuTest, ListSlidesInAndOutOneItemAfterAnotherWithAnimationOn) {
    std::vector<tk::Label*> sliding = MainItems();
    for (tk::Label* level : LevelItems()) {
        sliding.push_back(level);
    }
    // Filled before the first click, because each repaint is compared with the positions at the
    // one before it.
    std::map<const tk::Label*, int> lastLeft;
    for (const tk::Label* item : sliding) {
        lastLeft[item] = item->Left();
    }
    std::vector<Move> moves;
    bool startItemsShownDuringSlide = false;
    bool playHighlightedDuringSlide = false;
    pacer.onRepaint = [&](QWidget&) {
        for (const tk::Label* item : sliding) {
            // Two items moving in the same step would add two entries for one repaint and break
            // the expected order, so the list also proves that they move one after another.
            if (item->Left() != lastLeft[item]) {
                moves.push_back({item->objectName(), item->Left() - lastLeft[item]});
                lastLeft[item] = item->Left();
            }
        }
        // Gathered over all repaints, since something that shows briefly and is hidden again would
        // escape a check made after the slide.
        startItemsShownDuringSlide |= Form2->Label11->isVisible() || Form2->Label12->isVisible();
        // A label that isn't transparent is painting its highlight. Label2 has just been clicked,
        // so it must drop the highlight before it starts to move.
        playHighlightedDuringSlide |= !Form2->Label2->Transparent();
    };
    std::vector<Step> stepPair{{Step::Repaint, "Form2", 0}, {Step::Sleep, {}, 1}};
    std::vector<Step> expectedSteps;
    // Four main items and five level items at 12 steps each give 48 and 60, so 108 pairs of one
    // repaint and one sleep.
    for (int step = 0; step < 48 + 60; ++step) {
        expectedSteps.insert(expectedSteps.end(), stepPair.begin(), stepPair.end());
    }

    Click(Form2->Label2);
    EXPECT_EQ(moves, Joined(Repeated(MainItems(), -25), Repeated(LevelItems(), -26)));
    EXPECT_EQ(pacer.steps, expectedSteps);
    EXPECT_FALSE(startItemsShownDuringSlide);
    EXPECT_FALSE(playHighlightedDuringSlide);
    EXPECT_TRUE(Form2->Label11->isVisible());
    EXPECT_TRUE(Form2->Label12->isVisible());
    ExpectLefts(MainItems(), -196);
    ExpectLefts(LevelItems(), 104);

    // lastLeft needs no reset: the last repaint of the first slide left it at the positions where
    // the way back begins.
    moves.clear();
    pacer.steps.clear();
    Click(Form2->Label12);
    // On the way back the level items leave first, again from the top one down, and then the main
    // items return.
    EXPECT_EQ(moves, Joined(Repeated(LevelItems(), +26), Repeated(MainItems(), +25)));
    EXPECT_EQ(pacer.steps, expectedSteps);
    EXPECT_FALSE(startItemsShownDuringSlide);
    EXPECT_FALSE(Form2->Label11->isVisible());
    EXPECT_FALSE(Form2->Label12->isVisible());
    EXPECT_TRUE(Form2->Label12->Transparent()) << "no highlight left for the next visit";
    ExpectLefts(MainItems(), 104);
    ExpectLefts(LevelItems(), 416);
}

TEST_F(MenuTest, ChoosingALevelSetsItsCountMovesTheMarkerAndBlinksTheStartItem) {
    Click(Form2->Label2);
    std::vector<QColor> blink;
    std::vector<bool> chosenDuringBlink;
    // Colour and flag are read at the moment of each repaint, so they show what the player would
    // see and not just the end state.
    pacer.onRepaint = [&](QWidget&) {
        blink.push_back(Form2->Label11->TextFont().Colour);
        chosenDuringBlink.push_back(Form2->LevelChosen);
    };
    // The blink ends on red, yet the item must be aqua afterwards: that last change comes after
    // the fourth repaint and is not painted through the pacer.
    const std::vector<QColor> expectedBlink{tk::clAqua, tk::clRed, tk::clAqua, tk::clRed};
    std::vector<Step> expectedSteps;
    for (int step = 0; step < 4; ++step) {
        expectedSteps.push_back({Step::Repaint, "Form2", 0});
        expectedSteps.push_back({Step::Sleep, {}, 100});
    }
    // Every level in turn, then back to the first: each new choice moves the marker and blinks.
    for (const int level : {0, 1, 2, 3, 4, 0}) {
        const tk::Label* item = LevelItems()[level];
        SCOPED_TRACE(item->objectName().toStdString());
        // Has to be read before the click, which sets the flag.
        const bool chosenBefore = Form2->LevelChosen;
        blink.clear();
        chosenDuringBlink.clear();
        pacer.steps.clear();
        Click(item);
        EXPECT_EQ(Form2->ShuffleCount, kLevels[level].ShuffleCount);
        EXPECT_EQ(Form2->cursor->Top(), item->Top());
        EXPECT_EQ(Form2->cursor->Left(), 32);
        EXPECT_TRUE(Form2->cursor->isVisible());
        EXPECT_EQ(blink, expectedBlink);
        EXPECT_EQ(pacer.steps, expectedSteps);
        // LevelChosen must not change until the blink is over: the first choice gives four times
        // false, later ones four times true.
        EXPECT_EQ(chosenDuringBlink, std::vector<bool>(4, chosenBefore));
        EXPECT_EQ(Form2->Label11->TextFont().Colour, tk::clAqua);
        EXPECT_TRUE(Form2->LevelChosen);
    }
}

TEST_F(MenuTest, WithAnimationOffNothingIsPaintedOrWaitedFor) {
    Click(Form2->Label13);
    // An assertion that ends the test, because with animation still on every later check would
    // fail for the same reason.
    ASSERT_FALSE(Form2->MenuAnimation);
    pacer.steps.clear();

    Click(Form2->Label2);
    ExpectLefts(MainItems(), -196);
    ExpectLefts(LevelItems(), 104);
    Click(Form2->Label9);
    EXPECT_EQ(Form2->ShuffleCount, kLevels[3].ShuffleCount);
    EXPECT_EQ(Form2->Label11->TextFont().Colour, tk::clAqua);
    EXPECT_TRUE(Form2->LevelChosen);
    Click(Form2->Label12);
    ExpectLefts(MainItems(), 104);
    ExpectLefts(LevelItems(), 416);
    EXPECT_TRUE(pacer.steps.empty());
}

TEST_F(MenuTest, SecondPlayStartsTheGameOnlyOnceALevelIsChosenInThisVisit) {
    // Both halves count: starting a game shows Form1 and also hides the menu.
    const auto gameStarted = [] { return Form1->Visible() && !Form2->Visible(); };
    Click(Form2->Label2);
    Click(Form2->Label11);
    EXPECT_FALSE(Form1->Visible());
    EXPECT_TRUE(Form2->Visible());

    // A level chosen in an earlier visit keeps its count but opens no gate.
    Click(Form2->Label9);
    // Going back and opening the list again makes a new visit. The flag, the grey colour and the
    // hidden marker are reset, while ShuffleCount stays.
    Click(Form2->Label12);
    Click(Form2->Label2);
    EXPECT_FALSE(Form2->LevelChosen);
    EXPECT_EQ(Form2->ShuffleCount, kLevels[3].ShuffleCount);
    EXPECT_EQ(Form2->Label11->TextFont().Colour, tk::clGray);
    EXPECT_FALSE(Form2->cursor->isVisible());
    // The gate must follow the choice made in this visit, not the count left over from the last
    // one.
    Click(Form2->Label11);
    EXPECT_FALSE(gameStarted());

    Click(Form2->Label6);
    Click(Form2->Label11);
    EXPECT_TRUE(gameStarted());
    EXPECT_EQ(Form2->ShuffleCount, kLevels[0].ShuffleCount);
}

TEST_F(MenuTest, AnimationSwitchFlipsAndShowsItsState) {
    struct Expected {
        bool animation;
        tk::Font font;
    };
    // The menu starts with animation on, so three clicks give off, on, off. The third shows that
    // the switch still works after a full round.
    for (const Expected& e :
         {Expected{false, ArialFont(32, {.Bold = true, .StrikeOut = true}, tk::clSkyBlue)},
          Expected{true, ArialFont(32, kBold, tk::clAqua)},
          Expected{false, ArialFont(32, {.Bold = true, .StrikeOut = true}, tk::clSkyBlue)}}) {
        Click(Form2->Label13);
        EXPECT_EQ(Form2->MenuAnimation, e.animation);
        EXPECT_EQ(Form2->Label13->TextFont(), e.font);
    }
}

TEST_F(MenuTest, TheDesktopsWishForLessMotionHoldsUntilThePlayerUsesTheSwitch) {
    const tk::Font off = ArialFont(32, {.Bold = true, .StrikeOut = true}, tk::clSkyBlue);
    // The argument is the wish for less motion, so true turns the animation off.
    Form2->FollowDesktopMotion(true);
    EXPECT_FALSE(Form2->MenuAnimation);
    EXPECT_EQ(Form2->Label13->TextFont(), off);
    pacer.steps.clear();
    Click(Form2->Label2);
    EXPECT_TRUE(pacer.steps.empty());
    Click(Form2->Label12);

    // Until the switch is clicked, the setting follows the desktop in both directions.
    Form2->FollowDesktopMotion(false);
    EXPECT_TRUE(Form2->MenuAnimation);
    Form2->FollowDesktopMotion(true);
    EXPECT_FALSE(Form2->MenuAnimation);

    // The player's choice holds for the run, whatever the desktop says after it.
    Click(Form2->Label13);
    // The animation was off before the click, so the click turned it on. The first true here would
    // switch it off again if the desktop still had a say.
    for (const bool reduce : {true, false, true}) {
        Form2->FollowDesktopMotion(reduce);
        EXPECT_TRUE(Form2->MenuAnimation);
        EXPECT_EQ(Form2->Label13->TextFont(), ArialFont(32, kBold, tk::clAqua));
    }
}

TEST_F(MenuTest, ItemsLightUpPurpleOnlyUnderThePointer) {
    const QImage background = SharedPictures()->MenuBackground().toImage();
    const QPoint bare(10, 10);  // on the picture, clear of every item
    // The first pass covers the main items, the second the level items and both start items, which
    // can be reached only with the list open.
    for (const bool listOpen : {false, true}) {
        std::vector<tk::Label*> items = MainItems();
        if (listOpen) {
            Click(Form2->Label2);
            items = LevelItems();
            items.push_back(Form2->Label11);
            items.push_back(Form2->Label12);
        }
        for (const tk::Label* item : items) {
            SCOPED_TRACE(item->objectName().toStdString());
            // For Label7 this is row 262, which also belongs to Label6 (228 to 264). Label7 lies
            // on top, so its own colour is the one seen there.
            const QPoint corner = item->geometry().topLeft() + QPoint(2, 2);  // clear of the text
            HoverAt(*Form2, CentreOf(*item));
            EXPECT_EQ(Form2->grab().toImage().pixelColor(corner), tk::clPurple);
            HoverAt(*Form2, bare);
            // The picture starts at 0,0 on the form, so the same coordinates serve for both
            // images.
            EXPECT_EQ(Form2->grab().toImage().pixelColor(corner), background.pixelColor(corner));
        }
    }
}

// Qt's Windows platform brings the pointer's arrival from outside the program's windows as an
// enter alone, with no move: the item lights up all the same, and goes dark as the pointer leaves.
TEST_F(MenuTest, AnItemLightsUpAsThePointerEntersItWithoutAMove) {
    const QImage background = SharedPictures()->MenuBackground().toImage();
    tk::Label* item = Form2->Label2;
    const QPoint corner = item->geometry().topLeft() + QPoint(2, 2);  // clear of the text
    const QPointF inside = item->rect().center();
    // Takes the position relative to the item, to the window and to the screen, in that order.
    QEnterEvent enter(inside, item->mapTo(Form2, inside), item->mapToGlobal(inside));
    // sendEvent delivers straight to the item and returns when it has been handled, so no move
    // event comes along and the grab below sees the result.
    QCoreApplication::sendEvent(item, &enter);
    EXPECT_EQ(Form2->grab().toImage().pixelColor(corner), tk::clPurple);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(item, &leave);
    EXPECT_EQ(Form2->grab().toImage().pixelColor(corner), background.pixelColor(corner));
}

TEST_F(MenuTest, ExitClosesTheMainWindowWhichEndsTheLoop) {
    // The click is passed as a function so that it can happen while the event loop runs; quitting
    // a Qt loop that hasn't started has no effect.
    EXPECT_EQ(ExitStatusAfter([] { Click(Form2->Label4); }), 0)
        << "the event loop ran on: the click did not end it";
    EXPECT_FALSE(Form2->Visible());
}

}  // namespace
