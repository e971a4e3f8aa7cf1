#pragma once

#include <memory>

#include "form.h"
#include "image_view.h"
#include "keys.h"
#include "label.h"
#include "pictures.h"

// The About window, opened modally from the menu: a picture and the developer's credits.
class TForm5 : public tk::Form {
public:
    TForm5();

    // Its icon and the pictures it takes its own from, handed in before the window is first
    // shown.
    void SetPictures(std::shared_ptr<const Pictures> pictures);

    tk::ImageView* Image1;
    tk::Label* Label1;  // "Разработчик программы:"
    tk::Label* Label2;  // the developer name
    tk::Label* Label3;  // the credit line
    tk::Label* Label4;  // the contact text

private:
    void FormCreate();
    bool FormKeyDown(const tk::KeyStroke& key);

    tk::Label* AddLabel(const char* name, const QRect& bounds, const QString& text,
                        const tk::Font& font, tk::HAlign alignment);

    std::shared_ptr<const Pictures> pictures_;
};

extern TForm5* Form5;
