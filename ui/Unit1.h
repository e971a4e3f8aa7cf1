#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "board.h"
#include "form.h"
#include "game_session.h"
#include "hint_guide.h"
#include "image_view.h"
#include "keys.h"
#include "pictures.h"
#include "popup_menu.h"
#include "status_bar.h"
#include "timer.h"

// The game window: the board of fifteen tiles on a navy field, with the banner, the clock and
// the moves in the status bar below it. Every showing starts a new game.
class TForm1 : public tk::Form {
public:
    TForm1();

    // The game the window plays and the pictures it shows its tiles with, handed in before the
    // window is first shown.
    void SetGame(Board& board, GameSession& session);
    void SetPictures(std::shared_ptr<const Pictures> pictures);

    // The index of each panel of StatusBar1, left to right.
    enum PanelIndex { BannerPanel, ClockPanel, MovesPanel };

    // label[0] … label[14] are the tile views label1 … label15.
    std::array<tk::ImageView*, kTileCount> label;
    // Image[0] … Image[29] are the picture holders Image1 … Image30: the normal pictures of
    // tiles 1 … 15, then their in-place pictures. They are never on screen.
    std::array<tk::ImageView*, 2 * kTileCount> Image;
    tk::StatusBar* StatusBar1;
    // The empty cell as the keyboard and a screen reader find it: it paints only the focus frame.
    tk::ImageView* EmptyCell;
    tk::Timer Timer1{0};
    tk::Timer Timer2{250};
    // The context menu with its one command, "Подсказка".
    tk::PopupMenu PopupMenu1{this};
    // Flashes the frame of the tile a hint names.
    tk::Timer HintTimer{0};

    void SizeTiles();
    void PlaceTiles();
    void ShowTilePicture(int32_t tile);

    // A click on a tile view, by the player or by the shuffle.
    void LabelClick(int32_t tile);
    void Label1Click() { LabelClick(1); }
    void Label2Click() { LabelClick(2); }
    void Label3Click() { LabelClick(3); }
    void Label4Click() { LabelClick(4); }
    void Label5Click() { LabelClick(5); }
    void Label6Click() { LabelClick(6); }
    void Label7Click() { LabelClick(7); }
    void Label8Click() { LabelClick(8); }
    void Label9Click() { LabelClick(9); }
    void Label10Click() { LabelClick(10); }
    void Label11Click() { LabelClick(11); }
    void Label12Click() { LabelClick(12); }
    void Label13Click() { LabelClick(13); }
    void Label14Click() { LabelClick(14); }
    void Label15Click() { LabelClick(15); }

    // The move just made won the game.
    void GameWon();

private:
    void HoldTilePictures();
    void FormShow();
    void FormClose(tk::CloseAction& action);
    bool FormKeyDown(const tk::KeyStroke& key);
    void SlideTileToward(MoveDir dir);
    void Timer1Timer();
    void Timer2Timer();

    // The hint on show, as the hints tell it: its tile marked and focused, its text in the
    // banner's panel and for a screen reader.
    void ShowHint();
    QString HintReadBy(const tk::Control& control, const QString& otherwise) const;
    void HintTimerTimer();

    tk::ImageView& TileView(int32_t tile) { return *label[tile - 1]; }
    std::vector<QWidget*> TilesInReadingOrder() const;
    void AnnounceBoardChange();
    void AnnounceIfFocused(tk::ImageView& view);
    void PlaceEmptyCell();

    Board* board_ = nullptr;
    GameSession* session_ = nullptr;
    std::shared_ptr<const Pictures> pictures_;

    HintGuide hints_{this, [this] { ShowHint(); }};
    int32_t hintedTile_ = 0;  // the tile marked for the hint on show, 0 with none
    // The control a screen reader hears the hint's text from: the hinted tile, or while the way is
    // still looked for, the control that held the focus when the player asked.
    tk::Control* hintReader_ = nullptr;
    int hintFlashesLeft_ = 0;
};

extern TForm1* Form1;
