#include "program.h"

#include <memory>

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"

namespace {
// Pictures need the application object first, so they cannot be built with the program's statics.
std::unique_ptr<const Pictures> pictures;
}  // namespace

const Pictures& ProgramPictures() {
    return *pictures;
}

void SetProgramPictures(Pictures loaded) {
    pictures = std::make_unique<const Pictures>(std::move(loaded));
}

void CreateWindows(tk::Application& application) {
    Form2 = application.CreateForm<TForm2>();
    Form1 = application.CreateForm<TForm1>();
    Form3 = application.CreateForm<TForm3>();
    Form4 = application.CreateForm<TForm4>();
    Form5 = application.CreateForm<TForm5>();
    // The progress and About windows come up over the menu, which stays on screen behind them.
    Form3->SetOwner(*Form2);
    Form5->SetOwner(*Form2);
}
