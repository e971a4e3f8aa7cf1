#include "Unit4.h"

#include <utility>

#include "Unit1.h"
#include "Unit2.h"
#include "colours.h"
#include "picture_sizes.h"
#include "screen.h"
#include "text_items.h"

TForm4* Form4 = nullptr;

namespace {

// The status texts start with a seven-character caption ("Ходов: ", "Время: ").
constexpr int kStatusCaptionLength = 7;

}  // namespace

TForm4::TForm4()
    : tk::Form(tk::Border::None),
      Image1(new tk::ImageView(this)),
      Label5(AddCentredLabel(this, "Label5", {40, 140, 313, 53}, QStringLiteral("РЕЗУЛЬТАТ"),
                             Arial(45, kBoldUnderlined, tk::clLime))),
      Label6(AddCentredLabel(this, "Label6", {40, 220, 313, 41}, QStringLiteral("Число ходов:"),
                             Arial(32, kBold, tk::clYellow))),
      Label7(AddCentredLabel(this, "Label7", {40, 300, 313, 41}, QStringLiteral("Время игры:"),
                             Arial(32, kBold, tk::clYellow))),
      Label8(AddCentredLabel(this, "Label8", {40, 252, 313, 41}, QStringLiteral("9999"),
                             Arial(32, kBoldUnderlined, tk::clFuchsia))),
      Label9(AddCentredLabel(this, "Label9", {40, 332, 313, 41}, QStringLiteral("00:00:00"),
                             Arial(32, kBoldUnderlined, tk::clFuchsia))),
      Label1(AddItem(this, "Label1", {120, 396, 153, 41}, QStringLiteral("МЕНЮ"))) {
    setObjectName(QStringLiteral("Form4"));
    Label5->SetLayout(tk::VAlign::Top);
    SetCaption(QStringLiteral("Победа!"));
    Image1->SetAutoSize(true);
    // Its picture comes as the window is first shown (FormShow); the window is laid out around
    // the picture's size meanwhile.
    Image1->resize(kResultPictureSize);
    Image1->SetAccessibleRole(QAccessible::NoRole);
    Label1->OnMouseMove = [this] { Label1MouseMove(); };
    Label1->OnMouseLeave = [this] { Label1MouseLeave(); };
    // The only item, so it holds the keyboard's focus: Enter and Space do what a click does.
    Label1->OnClick = [this] { Label1Click(); };
    // A screen reader comes to the window by its only item: the item carries the result with it.
    Label1->Description = [this] {
        return Label6->Caption() + ' ' + Label8->Caption() + ", " + Label7->Caption() + ' ' +
               Label9->Caption();
    };
    OnShow = [this] { FormShow(); };
    OnClose = [this](tk::CloseAction& action) { FormClose(action); };
    FormCreate();
}

void TForm4::SetPictures(std::shared_ptr<const Pictures> pictures) {
    pictures_ = std::move(pictures);
}

void TForm4::FormCreate() {
    SetClientSize(Image1->Width(), Image1->Height());
    tk::CentreOnScreen(*this);
}

void TForm4::FormShow() {
    Image1->SetPicture(pictures_->ResultBackground());
    Label8->SetCaption(Form1->StatusBar1->PanelText(TForm1::MovesPanel).mid(kStatusCaptionLength));
    Label9->SetCaption(Form1->StatusBar1->PanelText(TForm1::ClockPanel).mid(kStatusCaptionLength));
}

void TForm4::Label1MouseMove() {
    SetHighlight(*Label1, true);
}

void TForm4::Label1MouseLeave() {
    SetHighlight(*Label1, false);
}

void TForm4::Label1Click() {
    Form2->Show();
    Hide();
}

// The window has no title bar, so a close command can only come from the system: it ends the
// program.
void TForm4::FormClose(tk::CloseAction&) {
    Form2->Close();
}
