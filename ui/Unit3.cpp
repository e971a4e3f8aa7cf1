#include "Unit3.h"

#include "colours.h"
#include "screen.h"

TForm3* Form3 = nullptr;

namespace {
const QString kWaitText = QStringLiteral("Создание игрового поля. Подождите...");
}  // namespace

TForm3::TForm3()
    : tk::Form(tk::Border::None, /*inTaskBar=*/false),
      GroupBox1(new tk::GroupBox(this)),
      Label1(new tk::Label(GroupBox1)),
      ProgressBar1(new tk::ProgressBar(GroupBox1)) {
    setObjectName(QStringLiteral("Form3"));
    // A blind player hears why the game takes a moment to come: the window never takes the keys.
    MakeNotice(kWaitText);
    SetClientSize(289, 68);
    SetColour(tk::clBtnFace());
    GroupBox1->setGeometry(4, 0, 281, 65);
    Label1->SetBounds(8, 8, 265, 17);
    Label1->SetTextFont({QStringLiteral("MS Sans Serif"), 13, {}, tk::clWindowText()});
    Label1->SetAlignment(tk::HAlign::Centre);
    Label1->SetCaption(kWaitText);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(0, 24, 281, 25);
    FormCreate();
}

void TForm3::FormCreate() {
    tk::CentreOnScreen(*this);
}
