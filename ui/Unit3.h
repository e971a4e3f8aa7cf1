#pragma once

#include "form.h"
#include "group_box.h"
#include "label.h"
#include "progress_bar.h"

// The progress window shown while a new game is being shuffled.
class TForm3 : public tk::Form {
public:
    TForm3();

    tk::GroupBox* GroupBox1;
    tk::Label* Label1;
    tk::ProgressBar* ProgressBar1;

private:
    void FormCreate();
};

extern TForm3* Form3;
