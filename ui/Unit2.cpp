#include "Unit2.h"

#include "Unit1.h"
#include "Unit5.h"
#include "colours.h"
#include "pacing.h"
#include "picture_sizes.h"
#include "product.h"
#include "qt_text.h"
#include "screen.h"
#include "text_items.h"

TForm2* Form2 = nullptr;

namespace {

// The main items stand one under another where the level list arrives, each box one pixel into
// the next; the level items stand closer, five pixels into the next.
constexpr int kItemLeft = 104;
constexpr int kItemWidth = 185;
constexpr int kListTop = 228;
constexpr int kMainItemPitch = 40;
constexpr int kMainItemHeight = 41;
constexpr int kLevelItemPitch = 32;
constexpr int kLevelItemHeight = 37;

// An item slides in twelve equal steps, one item after another.
constexpr int kSlideSteps = 12;
constexpr int kMainItemStep = 25;   // out to the left, clear of the window
constexpr int kLevelItemStep = 26;  // in from beyond the right edge to where the main items stood
constexpr int kSlideStepMs = 1;
constexpr int kBlinkStepMs = 100;

constexpr int kMarkerGap = 25;  // spaces between ">>>" and "<<<", room for the longest level

QRect MainItemBox(int row) {
    return {kItemLeft, kListTop + row * kMainItemPitch, kItemWidth, kMainItemHeight};
}

QRect LevelItemBox(int level) {
    return {kItemLeft + kSlideSteps * kLevelItemStep, kListTop + level * kLevelItemPitch,
            kItemWidth, kLevelItemHeight};
}

}  // namespace

TForm2::TForm2() : tk::Form(tk::Border::None) {
    setObjectName(QStringLiteral("Form2"));
    SetCaption(QStringLiteral("Добро пожаловать!"));

    Image1 = new tk::ImageView(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->SetAutoSize(true);
    // Its picture comes from SetPictures; the window is laid out around the picture's size.
    Image1->resize(kMenuPictureSize);
    Image1->SetAccessibleRole(QAccessible::NoRole);

    Label1 = AddCentredLabel(this, "Label1", {120, 140, 153, 53}, QStringLiteral("МЕНЮ"),
                             Arial(45, {.Bold = true, .Underline = true}, tk::clLime));
    Label1->SetLayout(tk::VAlign::Top);
    Label4 = AddItem(this, "Label4", MainItemBox(3), QStringLiteral("ВЫХОД"));
    Label5 = AddCentredLabel(this, "Label5", {0, 444, 393, 41}, ToQString(kCreditLine),
                             Arial(21, {}, tk::clWhite));
    Label11 = AddItem(this, "Label11", {57, 404, 128, 37}, QStringLiteral("ИГРАТЬ"));
    Label11->SetFontColour(tk::clGray);
    Label11->SetAvailable(false);
    Label11->SetVisible(false);
    Label12 = AddItem(this, "Label12", {209, 404, 128, 37}, QStringLiteral("НАЗАД"));
    Label12->SetVisible(false);
    cursor =
        AddCentredLabel(this, "cursor", {32, kListTop, 329, 41},
                        QStringLiteral(">>>") + QString(kMarkerGap, u' ') + QStringLiteral("<<<"),
                        Arial(29, kBold, tk::clYellow));
    cursor->SetHandCursor(true);
    cursor->SetVisible(false);
    cursor->SetAccessibleRole(QAccessible::NoRole);  // the chosen level item says it is selected
    Label2 = AddItem(this, "Label2", MainItemBox(0), QStringLiteral("ИГРАТЬ"));
    Label3 = AddItem(this, "Label3", MainItemBox(2), QStringLiteral("ОБ АВТОРЕ"));
    for (int level = 0; level < int(kLevelItemNames.size()); ++level) {
        levelItems_[level] = AddItem(this, kLevelItemNames[level], LevelItemBox(level),
                                     ToQString(kLevels[level].Caption));
        // One level of five is chosen at a time.
        levelItems_[level]->SetAccessibleRole(QAccessible::RadioButton);
    }
    // The start item names the level it starts, so that a screen reader says which was chosen.
    Label11->Description = [this] {
        for (const tk::Label* item : levelItems_) {
            if (LevelChosen && item->Selected()) {
                return QStringLiteral("уровень ") + item->Caption();
            }
        }
        return QString();
    };
    Label6 = levelItems_[0];
    Label7 = levelItems_[1];
    Label8 = levelItems_[2];
    Label9 = levelItems_[3];
    Label10 = levelItems_[4];
    Label13 = AddItem(this, "Label13", MainItemBox(1), QStringLiteral("АНИМАЦИЯ"));
    Label13->SetAccessibleRole(QAccessible::CheckBox);
    mainItems_ = {Label2, Label13, Label3, Label4};

    BindItem(*Label2, &TForm2::Label2Click, &TForm2::Label2MouseMove, &TForm2::Label2MouseLeave);
    BindItem(*Label3, &TForm2::Label3Click, &TForm2::Label3MouseMove, &TForm2::Label3MouseLeave);
    BindItem(*Label4, &TForm2::Label4Click, &TForm2::Label4MouseMove, &TForm2::Label4MouseLeave);
    BindItem(*Label6, &TForm2::Label6Click, &TForm2::Label6MouseMove, &TForm2::Label6MouseLeave);
    BindItem(*Label7, &TForm2::Label7Click, &TForm2::Label7MouseMove, &TForm2::Label7MouseLeave);
    BindItem(*Label8, &TForm2::Label8Click, &TForm2::Label8MouseMove, &TForm2::Label8MouseLeave);
    BindItem(*Label9, &TForm2::Label9Click, &TForm2::Label9MouseMove, &TForm2::Label9MouseLeave);
    BindItem(*Label10, &TForm2::Label10Click, &TForm2::Label10MouseMove,
             &TForm2::Label10MouseLeave);
    BindItem(*Label11, &TForm2::Label11Click, &TForm2::Label11MouseMove,
             &TForm2::Label11MouseLeave);
    BindItem(*Label12, &TForm2::Label12Click, &TForm2::Label12MouseMove,
             &TForm2::Label12MouseLeave);
    BindItem(*Label13, &TForm2::Label13Click, &TForm2::Label13MouseMove,
             &TForm2::Label13MouseLeave);

    OnKeyDown = [this](const tk::KeyStroke& key) { return FormKeyDown(key); };
    FormCreate();
}

void TForm2::SetPictures(const Pictures& pictures) {
    SetIcon(pictures.Icon());
    Image1->SetPicture(pictures.MenuBackground());
}

void TForm2::FormCreate() {
    MenuAnimation = true;
    Label13->SetChecked(MenuAnimation);
    SetClientSize(Image1->Width(), Image1->Height());
    tk::CentreOnScreen(*this);
}

// Up and Down go through the items as Shift+Tab and Tab do; Escape leaves the level list.
bool TForm2::FormKeyDown(const tk::KeyStroke& key) {
    switch (key.Name) {
        case tk::Key::Down:
            MoveFocus(+1);
            return true;
        case tk::Key::Up:
            MoveFocus(-1);
            return true;
        case tk::Key::Escape:
            if (Label12->isVisible()) {
                Label12Click();
            }
            return true;
        default:
            return false;
    }
}

void TForm2::BindItem(tk::Label& item, Handler click, Handler mouseMove, Handler mouseLeave) {
    item.OnClick = [this, click] { (this->*click)(); };
    item.OnMouseMove = [this, mouseMove] { (this->*mouseMove)(); };
    item.OnMouseLeave = [this, mouseLeave] { (this->*mouseLeave)(); };
}

// Opens the level list. Every visit starts with no level chosen, so the start item stays grey
// until the player picks one again. The keyboard's focus leaves with the highlight and waits on
// the first level once the list is in.
void TForm2::Label2Click() {
    LevelChosen = false;
    SetHighlight(*Label2, false);
    SetFocusedControl(nullptr);
    Label11->SetFontColour(tk::clGray);
    Label11->SetAvailable(false);
    SlideMainItems(-1);
    SlideLevelItems(+1);
    Label11->SetVisible(true);
    Label12->SetVisible(true);
    SetFocusedControl(levelItems_.front());
}

// Closes the level list; the chosen count stays for the next visit. The focus comes back to the
// first main item.
void TForm2::Label12Click() {
    SetHighlight(*Label12, false);
    SetFocusedControl(nullptr);
    Label11->SetVisible(false);
    Label12->SetVisible(false);
    cursor->SetVisible(false);
    MarkChosenLevel(kNoLevel);
    SlideLevelItems(-1);
    SlideMainItems(+1);
    SetFocusedControl(mainItems_.front());
}

void TForm2::Label3Click() {
    Form5->ShowModal();
}

void TForm2::Label4Click() {
    Close();
}

// The game window starts a new game as it is shown, so the menu goes only once it is ready.
void TForm2::Label11Click() {
    if (!LevelChosen) {
        return;
    }
    Form1->Show();
    Hide();
}

void TForm2::Label13Click() {
    animationChosen_ = true;
    SetAnimation(!MenuAnimation);
}

void TForm2::FollowDesktopMotion(bool reduce) {
    if (!animationChosen_) {
        SetAnimation(!reduce);
    }
}

void TForm2::SetAnimation(bool on) {
    MenuAnimation = on;
    Label13->SetChecked(MenuAnimation);
    if (MenuAnimation) {
        Label13->SetTextFont(Arial(32, kBold, tk::clAqua));
    } else {
        Label13->SetTextFont(Arial(32, kBoldStrikeOut, tk::clSkyBlue));
    }
}

void TForm2::ChooseLevel(int level) {
    ShuffleCount = kLevels[level].ShuffleCount;
    cursor->SetTop(levelItems_[level]->Top());
    cursor->SetVisible(true);
    MarkChosenLevel(level);
    BlinkStartItem();
    LevelChosen = true;
    Label11->SetAvailable(true);
    // The next step is the start: the focus waits there, and a screen reader reads the level it
    // starts.
    FocusAfresh(Label11);
}

void TForm2::MarkChosenLevel(int level) {
    for (int i = 0; i < int(levelItems_.size()); ++i) {
        levelItems_[i]->SetSelected(i == level);
    }
}

void TForm2::SlideMainItems(int d) {
    SlideItems(mainItems_, kMainItemStep * d);
}

void TForm2::SlideLevelItems(int d) {
    SlideItems(levelItems_, -kLevelItemStep * d);
}

// The items go one after another, the same order either way; each step is painted at once,
// since no event is handled until the slide has ended.
void TForm2::SlideItems(std::span<tk::Label* const> items, int step) {
    for (tk::Label* item : items) {
        if (!MenuAnimation) {
            item->SetLeft(item->Left() + kSlideSteps * step);
            continue;
        }
        for (int i = 0; i < kSlideSteps; ++i) {
            item->SetLeft(item->Left() + step);
            tk::RepaintNow(*this);
            tk::SleepMs(kSlideStepMs);
        }
    }
}

void TForm2::BlinkStartItem() {
    if (MenuAnimation) {
        for (const QColor& colour : {tk::clAqua, tk::clRed, tk::clAqua, tk::clRed}) {
            Label11->SetFontColour(colour);
            tk::RepaintNow(*this);
            tk::SleepMs(kBlinkStepMs);
        }
    }
    Label11->SetFontColour(tk::clAqua);
}
