#include "Unit4.h"

#include "Unit1.h"
#include "Unit2.h"
#include "colours.h"
#include "program.h"
#include "screen.h"

TForm4* Form4 = nullptr;

namespace {

// The status texts start with a seven-character caption ("Ходов: ", "Время: ").
constexpr int kStatusCaptionLength = 7;

tk::Label* AddLabel(QWidget* form, QRect bounds, const QString& text, const tk::Font& font,
                    tk::VAlign layout) {
    auto* label = new tk::Label(form);
    label->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    label->SetTextFont(font);
    label->SetAlignment(tk::HAlign::Centre);
    label->SetLayout(layout);
    label->SetCaption(text);
    return label;
}

tk::Font Arial(int height, tk::FontStyles style, const QColor& colour) {
    return {QStringLiteral("Arial"), height, style, colour};
}

constexpr tk::FontStyles kBold{.Bold = true};
constexpr tk::FontStyles kBoldUnderlined{.Bold = true, .Underline = true};

}  // namespace

TForm4::TForm4()
    : tk::Form(tk::Border::None),
      Image1(new tk::ImageView(this)),
      Label5(AddLabel(this, {40, 140, 313, 53}, QStringLiteral("РЕЗУЛЬТАТ"),
                      Arial(45, kBoldUnderlined, tk::clLime), tk::VAlign::Top)),
      Label6(AddLabel(this, {40, 220, 313, 41}, QStringLiteral("Число ходов:"),
                      Arial(32, kBold, tk::clYellow), tk::VAlign::Centre)),
      Label7(AddLabel(this, {40, 300, 313, 41}, QStringLiteral("Время игры:"),
                      Arial(32, kBold, tk::clYellow), tk::VAlign::Centre)),
      Label8(AddLabel(this, {40, 252, 313, 41}, QStringLiteral("9999"),
                      Arial(32, kBoldUnderlined, tk::clFuchsia), tk::VAlign::Centre)),
      Label9(AddLabel(this, {40, 332, 313, 41}, QStringLiteral("00:00:00"),
                      Arial(32, kBoldUnderlined, tk::clFuchsia), tk::VAlign::Centre)),
      Label1(AddLabel(this, {120, 396, 153, 41}, QStringLiteral("МЕНЮ"),
                      Arial(32, kBold, tk::clAqua), tk::VAlign::Centre)) {
    setObjectName(QStringLiteral("Form4"));
    SetCaption(QStringLiteral("Победа!"));
    Image1->SetAutoSize(true);
    Image1->SetPicture(ProgramPictures().ResultBackground);
    Label1->SetHandCursor(true);
    Label1->SetColour(tk::clPurple);
    Label1->OnMouseMove = [this] { Label1MouseMove(); };
    Label1->OnMouseLeave = [this] { Label1MouseLeave(); };
    Label1->OnClick = [this] { Label1Click(); };
    OnShow = [this] { FormShow(); };
    OnClose = [this](tk::CloseAction& action) { FormClose(action); };
    FormCreate();
}

void TForm4::FormCreate() {
    SetClientSize(Image1->Width(), Image1->Height());
    tk::CentreOnScreen(*this);
}

void TForm4::FormShow() {
    Label8->SetCaption(Form1->StatusBar1->PanelText(TForm1::MovesPanel).mid(kStatusCaptionLength));
    Label9->SetCaption(Form1->StatusBar1->PanelText(TForm1::ClockPanel).mid(kStatusCaptionLength));
}

void TForm4::Label1MouseMove() {
    Label1->SetTransparent(false);
}

void TForm4::Label1MouseLeave() {
    Label1->SetTransparent(true);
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
