#include "Unit5.h"

#include <utility>

#include "colours.h"
#include "product.h"
#include "qt_text.h"
#include "screen.h"

TForm5* Form5 = nullptr;

namespace {

tk::Font SansSerif(int height, tk::FontStyles style, const QColor& colour) {
    return {QStringLiteral("MS Sans Serif"), height, style, colour};
}

}  // namespace

// The developer name and the contact text run past the client area's edges; what does not fit
// is cut off there.
TForm5::TForm5() : tk::Form(tk::Border::Single) {
    setObjectName(QStringLiteral("Form5"));
    SetCaption(QStringLiteral("Об Авторе..."));
    SetClientSize(659, 364);
    SetColour(tk::clNavy);

    // One pixel wider and taller than the picture; the window's colour shows in the margin.
    Image1 = new tk::ImageView(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->SetBounds(8, 8, 401, 350);

    Label1 = AddLabel("Label1", {416, 8, 201, 73}, QStringLiteral("Разработчик программы:"),
                      SansSerif(24, {}, tk::clLime), tk::HAlign::Left);
    Label2 = AddLabel("Label2", {491, 72, 201, 73}, ToQString(kDeveloperName),
                      SansSerif(24, {.Bold = true, .Italic = true, .Underline = true}, tk::clAqua),
                      tk::HAlign::Left);
    Label3 = AddLabel("Label3", {416, 144, 233, 33}, ToQString(kCreditLine),
                      SansSerif(24, {}, tk::clLime), tk::HAlign::Centre);
    Label4 = AddLabel("Label4", {416, 192, 241, 177}, ToQString(kAboutContact),
                      SansSerif(17, {.Bold = true}, tk::clYellow), tk::HAlign::Centre);
    // Orca reads a dialog's texts of three words and more only (43, 48 and 51 alike: a shorter one
    // may label a control): the developer's name is read as one text with the line before it.
    Label1->setAccessibleName(Label1->Caption() + ' ' + Label2->Caption());
    Label2->SetAccessibleRole(QAccessible::NoRole);
    OnKeyDown = [this](const tk::KeyStroke& key) { return FormKeyDown(key); };
    // The picture is decoded when the window is first shown, not at the program's start.
    OnShow = [this] { Image1->SetPicture(pictures_->About()); };
    FormCreate();
}

void TForm5::SetPictures(std::shared_ptr<const Pictures> pictures) {
    pictures_ = std::move(pictures);
    SetIcon(pictures_->Icon());
}

void TForm5::FormCreate() {
    tk::CentreOnScreen(*this);
}

// The window has nothing to choose: Escape, Enter and Space all close it.
bool TForm5::FormKeyDown(const tk::KeyStroke& key) {
    switch (key.Name) {
        case tk::Key::Escape:
        case tk::Key::Enter:
        case tk::Key::Space:
            Close();
            return true;
        default:
            return false;
    }
}

tk::Label* TForm5::AddLabel(const char* name, const QRect& bounds, const QString& text,
                            const tk::Font& font, tk::HAlign alignment) {
    auto* label = new tk::Label(this);
    label->setObjectName(QString::fromLatin1(name));
    label->SetBounds(bounds.left(), bounds.top(), bounds.width(), bounds.height());
    label->SetCaption(text);
    label->SetTextFont(font);
    label->SetAlignment(alignment);
    label->SetWordWrap(true);
    return label;
}
