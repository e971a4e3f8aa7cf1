// The About window: its picture and credits, and its modal showing from the menu.
#include <gtest/gtest.h>
#include <QImage>

#include "Unit2.h"
#include "Unit5.h"
#include "colours.h"
#include "modal_answers.h"
#include "product.h"
#include "program.h"
#include "program_windows.h"
#include "qt_text.h"
#include "recording_pacer.h"
#include "user_input.h"

namespace {

using AboutTest = ProgramWindows;

// The face name is fixed here, so the rows of the table below differ only in height, style and
// colour.
tk::Font SansSerif(int height, tk::FontStyles style, const QColor& colour) {
    return {"MS Sans Serif", height, style, colour};
}

TEST_F(AboutTest, CreditsStandBesideThePicture) {
    struct Expected {
        tk::Label* label;
        QRect bounds;
        QString text;
        tk::Font font;
    };
    // Each row pairs a label with its place, text and font, in the order the labels stand among
    // the window's children; the stacking check below depends on that order.
    const std::vector<Expected> table{
        {Form5->Label1, {416, 8, 201, 73}, "Разработчик программы:", SansSerif(24, {}, tk::clLime)},
        {Form5->Label2,
         {491, 72, 201, 73},
         ToQString(kDeveloperName),
         SansSerif(24, {.Bold = true, .Italic = true, .Underline = true}, tk::clAqua)},
        {Form5->Label3, {416, 144, 233, 33}, ToQString(kCreditLine), SansSerif(24, {}, tk::clLime)},
        {Form5->Label4,
         {416, 192, 241, 177},
         ToQString(kAboutContact),
         SansSerif(17, {.Bold = true}, tk::clYellow)},
    };
    // The expected child list starts with the picture and takes one label per row, so comparing it
    // whole also catches an extra child or a changed order.
    QObjectList stacking{Form5->Image1};
    for (const Expected& e : table) {
        SCOPED_TRACE(e.label->objectName().toStdString());
        stacking.push_back(e.label);
        EXPECT_EQ(e.label->geometry(), e.bounds);
        EXPECT_EQ(e.label->Caption(), e.text);
        EXPECT_EQ(e.label->TextFont(), e.font);
        EXPECT_TRUE(e.label->Transparent());
    }
    EXPECT_EQ(Form5->children(), stacking);
    EXPECT_EQ(Form5->Image1->geometry(), QRect(8, 8, 401, 350));
}

// The view is a pixel wider and taller than the picture; the window's navy shows there.
TEST_F(AboutTest, PictureIsDrawnAtItsCornerWithTheWindowColourInTheMargin) {
    Form5->Show();
    const QImage picture = SharedPictures()->About().toImage();
    const QImage window = Form5->grab().toImage();
    // The four corners and a point near the middle of a 400 by 349 picture. The view stands at (8,
    // 8), so the last picture pixel (399, 348) is looked up at (407, 356) in the window.
    for (const QPoint inPicture :
         {QPoint(0, 0), QPoint(399, 0), QPoint(0, 348), QPoint(399, 348), QPoint(200, 170)}) {
        EXPECT_EQ(window.pixelColor(inPicture + QPoint(8, 8)), picture.pixelColor(inPicture))
            << inPicture.x() << "," << inPicture.y();
    }
    // The view covers x 8 to 408 and y 8 to 357, while the picture ends at 407 and 356. The first
    // two points therefore lie in the spare column and row, and (4, 4) lies outside the view.
    for (const QPoint margin : {QPoint(408, 100), QPoint(100, 357), QPoint(4, 4)}) {
        EXPECT_EQ(window.pixelColor(margin), tk::clNavy) << margin.x() << "," << margin.y();
    }
}

TEST_F(AboutTest, OpensModallyFromTheMenuWhichWaitsUntilItIsClosed) {
    RecordingPacer pacer;
    tk::ScopedPacer scopedPacer(pacer);
    Form2->Show();
    bool inspected = false;
    // The answer has to be arranged before the click below, because that click returns only once
    // About has been closed.
    AnswerNextModalBox(Answer::CloseBox, [&](QWidget& box) {
        inspected = true;
        EXPECT_EQ(&box, Form5);
        // Label13 is the animation switch. This click must be swallowed by the modal window, so
        // the flag keeps its value.
        ClickAt(*Form2, CentreOf(*Form2->Label13));
        EXPECT_TRUE(Form2->MenuAnimation) << "the menu took a click while About was up";
    });
    ClickAt(*Form2, CentreOf(*Form2->Label3));
    EXPECT_TRUE(inspected) << "the click returned before About was closed";
    EXPECT_FALSE(Form5->Visible());
    EXPECT_TRUE(Form2->Visible());

    // The same click now turns animation off, which shows that the earlier one failed because of
    // the modal window and not because it missed the switch.
    ClickAt(*Form2, CentreOf(*Form2->Label13));
    EXPECT_FALSE(Form2->MenuAnimation) << "the menu takes clicks again";
}

}  // namespace
