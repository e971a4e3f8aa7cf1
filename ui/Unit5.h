#pragma once

#include "form.h"
#include "image_view.h"
#include "keys.h"
#include "label.h"

// The About window, opened modally from the menu: a picture and the developer's credits.
class TForm5 : public tk::Form {
public:
    TForm5();

    tk::ImageView* Image1;
    tk::Label* Label1;  // "Разработчик программы:"
    tk::Label* Label2;  // the developer name
    tk::Label* Label3;  // the credit line
    tk::Label* Label4;  // the contact text

private:
    void FormCreate();
    bool FormKeyDown(tk::Key key);

    tk::Label* AddLabel(const char* name, const QRect& bounds, const QString& text,
                        const tk::Font& font, tk::HAlign alignment);
};

extern TForm5* Form5;
