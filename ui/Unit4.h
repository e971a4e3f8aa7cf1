#pragma once

#include <memory>

#include "form.h"
#include "image_view.h"
#include "label.h"
#include "pictures.h"

// The result window that announces a solved board, with the moves and the playing time.
class TForm4 : public tk::Form {
public:
    TForm4();

    // The pictures it takes its background from, handed in before the window is first shown.
    void SetPictures(std::shared_ptr<const Pictures> pictures);

    tk::ImageView* Image1;
    tk::Label* Label5;
    tk::Label* Label6;
    tk::Label* Label7;
    tk::Label* Label8;
    tk::Label* Label9;
    tk::Label* Label1;

private:
    void FormCreate();
    void FormShow();
    void FormClose(tk::CloseAction& action);
    void Label1MouseMove();
    void Label1MouseLeave();
    void Label1Click();

    std::shared_ptr<const Pictures> pictures_;
};

extern TForm4* Form4;
