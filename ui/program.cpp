#include "program.h"

#include <QObject>
#include <string>
#include <utility>

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "product.h"
#include "qt_text.h"

namespace {

// The engine raises both from inside CommitMove: the moves go into the game window's status bar,
// and a solved board ends the game and leaves the game window for the result window. Both are cut
// as the game window goes, so that a later move of the same session calls no window that is gone.
void ConnectSession(GameSession& session, TForm1& game, TForm4& result) {
    session.OnMovesText = [&game](const std::u16string& text) {
        game.StatusBar1->SetPanelText(TForm1::MovesPanel, ToQString(text));
    };
    session.OnSolved = [&game, &result] {
        game.GameWon();
        result.Show();
        game.Hide();
    };
    QObject::connect(&game, &QObject::destroyed, [&session] {
        session.OnMovesText = nullptr;
        session.OnSolved = nullptr;
    });
}

}  // namespace

void CreateWindows(tk::Application& application, std::shared_ptr<const Pictures> pictures,
                   Board& board, GameSession& session) {
    // Set before any window exists: the borderless ones show the icon in the task bar, and every
    // window tells screen readers its texts are in the program's language.
    application.SetIcon(pictures->Icon());
    application.SetTextsLanguage(ToQString(kTextsLanguage));
    Form2 = application.CreateForm<TForm2>();
    Form2->SetPictures(*pictures);
    Form1 = application.CreateForm<TForm1>();
    Form1->SetGame(board, session);
    Form1->SetPictures(pictures);
    Form3 = application.CreateForm<TForm3>();
    Form4 = application.CreateForm<TForm4>();
    Form4->SetPictures(pictures);
    Form5 = application.CreateForm<TForm5>();
    Form5->SetPictures(std::move(pictures));
    // The progress and About windows come up over the menu, which stays on screen behind them.
    Form3->SetOwner(*Form2);
    Form5->SetOwner(*Form2);
    ConnectSession(session, *Form1, *Form4);
}
