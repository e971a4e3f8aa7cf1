#pragma once

#include "form.h"
#include "image_view.h"
#include "label.h"

// The result window that announces a solved board, with the moves and the playing time.
class TForm4 : public tk::Form {
public:
    TForm4();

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
};

extern TForm4* Form4;
