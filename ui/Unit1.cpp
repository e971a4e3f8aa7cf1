#include "Unit1.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "Unit2.h"
#include "Unit3.h"
#include "accessibility.h"
#include "colours.h"
#include "confirm_dialog.h"
#include "moves.h"
#include "new_game.h"
#include "pacing.h"
#include "picture_sizes.h"
#include "product.h"
#include "qt_text.h"
#include "screen.h"
#include "shuffle_seed.h"
#include "status_texts.h"
#include "tile_description.h"

TForm1* Form1 = nullptr;

namespace {

constexpr int kFieldSide = kBoardSide * TileSize;
constexpr int kStatusBarHeight = 17;

// A sliding tile covers its 109 pixels in nine painted steps and a last unpainted one.
constexpr int kSlideSteps = 9;
constexpr int kSlideStep = 12;
static_assert(kSlideSteps * kSlideStep + 1 == TileSize);

// A hinted tile's frame goes off and on three times before it stays, when the tiles slide; without
// the animation it simply stays.
constexpr int kHintFlashes = 6;
constexpr int kHintFlashMs = 200;

// H asks for a hint; on a Russian keyboard the key in H's place types Р.
constexpr std::array<char32_t, 2> kHintLetters{U'H', U'Р'};

QPoint UnitStep(MoveDir dir) {
    switch (dir) {
        case MoveDir::Right:
            return {1, 0};
        case MoveDir::Left:
            return {-1, 0};
        case MoveDir::Down:
            return {0, 1};
        case MoveDir::Up:
            return {0, -1};
        case MoveDir::None:
            break;
    }
    return {0, 0};
}

QPoint CellCorner(CellPos cell) {
    return {(cell.Col - 1) * TileSize, (cell.Row - 1) * TileSize};
}

// The empty cell says where it stands in its name: a screen reader reads a plain text's name and
// not its description. The name is asked for when read, so a move sends no change event.
class EmptyCellView : public tk::ImageView {
public:
    EmptyCellView(QWidget* parent, std::function<QString()> name)
        : tk::ImageView(parent), name_(std::move(name)) {}
    QString AccessibleName() const override { return name_(); }

private:
    std::function<QString()> name_;
};

}  // namespace

TForm1::TForm1() : tk::Form(tk::Border::SingleMinimise) {
    SetClientSize(kFieldSide, kFieldSide + kStatusBarHeight);
    SetColour(tk::clNavy);

    // The holders get their pictures at the first game (HoldTilePictures).
    for (tk::ImageView*& holder : Image) {
        holder = new tk::ImageView(this);
        holder->SetAutoSize(true);
        holder->SetVisible(false);
        holder->SetAccessibleRole(QAccessible::NoRole);
    }
    // Created before the tiles, so that a tile always lies on top of it; it paints nothing but the
    // focus frame, and lets clicks through to the field.
    EmptyCell = new EmptyCellView(this, [this] { return EmptyCellName(*board_); });
    EmptyCell->setObjectName(QStringLiteral("EmptyCell"));
    EmptyCell->resize(TileSize, TileSize);
    EmptyCell->setAttribute(Qt::WA_TransparentForMouseEvents);
    EmptyCell->SetAccessibleRole(QAccessible::StaticText);
    EmptyCell->SetFocusable(true);
    EmptyCell->SetFocusColour(tk::clPurple);
    EmptyCell->Description = [this] { return HintReadBy(*EmptyCell, QString()); };
    using Handler = void (TForm1::*)();
    static constexpr std::array<Handler, kTileCount> kClickHandlers{
        &TForm1::Label1Click,  &TForm1::Label2Click,  &TForm1::Label3Click,  &TForm1::Label4Click,
        &TForm1::Label5Click,  &TForm1::Label6Click,  &TForm1::Label7Click,  &TForm1::Label8Click,
        &TForm1::Label9Click,  &TForm1::Label10Click, &TForm1::Label11Click, &TForm1::Label12Click,
        &TForm1::Label13Click, &TForm1::Label14Click, &TForm1::Label15Click};
    for (int32_t tile = 1; tile <= kTileCount; ++tile) {
        tk::ImageView* view = new tk::ImageView(this);
        view->setObjectName(QStringLiteral("label%1").arg(tile));
        view->move(CellCorner(HomeCell(tile)));
        view->SetAutoSize(true);
        view->SetHandCursor(true);
        view->OnClick = [this, handler = kClickHandlers[tile - 1]] { (this->*handler)(); };
        view->SetAccessibleRole(QAccessible::Button);
        view->SetFocusable(true);
        view->SetFocusColour(tk::clPurple);
        view->setAccessibleName(QString::number(tile));
        view->Description = [this, tile] {
            return HintReadBy(TileView(tile), TileDescription(*board_, tile));
        };
        label[tile - 1] = view;
    }

    // Only the moves are announced: the clock and the banner change several times a second.
    StatusBar1 = new tk::StatusBar(this, {{260, tk::HAlign::Left, QString(), false},
                                          {90, tk::HAlign::Left, ToQString(ClockText(0)), false},
                                          {70, tk::HAlign::Right, ToQString(MovesText(0)), true}});
    StatusBar1->setGeometry(0, kFieldSide, kFieldSide, kStatusBarHeight);

    AccessibleOrder = [this] { return TilesInReadingOrder(); };

    Timer1.OnTimer = [this] { Timer1Timer(); };
    Timer2.OnTimer = [this] { Timer2Timer(); };
    PopupMenu1.AddItem(QStringLiteral("Подсказка"), [this] { hints_.Ask(); });
    ContextMenu = &PopupMenu1;
    HintTimer.OnTimer = [this] { HintTimerTimer(); };
    OnShow = [this] { FormShow(); };
    OnClose = [this](tk::CloseAction& action) { FormClose(action); };
    OnKeyDown = [this](const tk::KeyStroke& key) { return FormKeyDown(key); };
    setObjectName(QStringLiteral("Form1"));
}

void TForm1::SetGame(Board& board, GameSession& session) {
    board_ = &board;
    session_ = &session;
}

void TForm1::SetPictures(std::shared_ptr<const Pictures> pictures) {
    pictures_ = std::move(pictures);
}

// The tile pictures are decoded at the first game, before its shuffle: until then only the menu
// is on screen, and the start is quicker and smaller without them.
void TForm1::HoldTilePictures() {
    if (!Image[0]->Picture().isNull()) {
        return;
    }
    for (int32_t tile = 1; tile <= kTileCount; ++tile) {
        Image[tile - 1]->SetPicture(pictures_->Tile(tile, false));
        Image[kTileCount + tile - 1]->SetPicture(pictures_->Tile(tile, true));
        TileView(tile).SetPicture(Image[kTileCount + tile - 1]->Picture());
    }
}

void TForm1::SizeTiles() {
    for (tk::ImageView* view : label) {
        view->resize(TileSize, TileSize);
    }
}

void TForm1::PlaceTiles() {
    for (int32_t tile = 1; tile <= kTileCount; ++tile) {
        TileView(tile).move(CellCorner(board_->TilePos[tile]));
    }
    CommitMove(*board_, *session_);
}

void TForm1::ShowTilePicture(int32_t tile) {
    const int holder = HomeHoldsTile(*board_, tile) ? kTileCount + tile - 1 : tile - 1;
    TileView(tile).SetPicture(Image[holder]->Picture());
}

// The new game: everything is set up and shuffled before the window appears, while the menu is
// still on screen and the progress window shows how far the shuffle has come.
void TForm1::FormShow() {
    hints_.GameEnded();
    HoldTilePictures();
    BeginNewGame(*session_, Form2->MenuAnimation);
    // A game won before its first clock tick must not show the last game's time.
    StatusBar1->SetPanelText(ClockPanel, ToQString(ClockText(0)));
    SetCaption(ToQString(kProgramVersionTitle) + ' ' + ToQString(kCreditLine));
    ResetBanner(*session_);
    Timer2.SetInterval(0);
    const int32_t count = Form2->ShuffleCount;
    SizeTiles();
    ResetToSolved(*board_, *session_);
    PlaceTiles();

    Form3->ProgressBar1->SetPosition(0);
    Form3->ShowOnScreen();
    Shuffle(
        count, [this](int32_t tile) { LabelClick(tile); },
        [](int32_t percent) { Form3->ProgressBar1->SetPosition(percent); }, ShuffleSeed());
    Form3->Close();

    StartPlay(*session_);
    hints_.GameStarted(*board_);
    tk::CentreOnScreen(*this);
    Timer1.SetInterval(1000);
    Timer2.SetInterval(500);
    for (int32_t tile = 1; tile <= kTileCount; ++tile) {
        ShowTilePicture(tile);
    }
    PlaceEmptyCell();
    // Every game starts with the focus on the empty cell, so that a screen reader says first where
    // the tiles can slide to.
    SetFocusedControl(EmptyCell);
}

void TForm1::PlaceEmptyCell() {
    EmptyCell->move(CellCorner(board_->EmptyPos));
}

void TForm1::LabelClick(int32_t tile) {
    const MoveDir dir = TryMoveTile(*board_, tile);
    if (dir == MoveDir::None) {
        // Enter or Space on a tile that cannot move: the player hears it say so.
        if (session_->GameRunning) {
            AnnounceIfFocused(TileView(tile));
        }
        return;
    }
    tk::ImageView& view = TileView(tile);
    const QPoint step = UnitStep(dir);
    if (session_->TileAnimation) {
        for (int i = 0; i < kSlideSteps; ++i) {
            view.move(view.pos() + step * kSlideStep);
            tk::RepaintNow(*this);
            tk::SleepMs(session_->StepDelayMs);
        }
        view.move(view.pos() + step);
    } else {
        view.move(view.pos() + step * TileSize);
    }
    CommitMove(*board_, *session_);
    ShowTilePicture(tile);
    if (session_->GameRunning) {
        hints_.Moved(tile);
        PlaceEmptyCell();
        if (tk::ScreenReaderListening()) {
            AnnounceBoardChange();
        }
        AnnounceIfFocused(view);
    }
}

// A tile pressed by Enter or Space keeps the focus; the screen reader reads it again, from where
// it stands now.
void TForm1::AnnounceIfFocused(tk::ImageView& view) {
    if (FocusedControl() == &view && Visible()) {
        FocusAfresh(&view);
    }
}

// A screen reader reads the board row by row, as the tiles stand on screen, whatever order they
// were created in.
std::vector<QWidget*> TForm1::TilesInReadingOrder() const {
    std::vector<QWidget*> order(label.begin(), label.end());
    std::ranges::sort(order, [](const QWidget* a, const QWidget* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    const auto emptyPlace = std::ranges::find_if(order, [this](const QWidget* tile) {
        return std::pair(tile->y(), tile->x()) > std::pair(EmptyCell->y(), EmptyCell->x());
    });
    order.insert(emptyPlace, EmptyCell);
    order.push_back(StatusBar1);
    return order;
}

// Every move reorders the cells. The tiles' descriptions change too, and are read afresh when the
// focus comes to a tile; their changes are not announced, as Qt 6.4's AT-SPI bridge would send
// each as the object rather than the text, on which Orca fails (Qt 6.8 sends the text).
void TForm1::AnnounceBoardChange() {
    QAccessibleEvent reordered(this, QAccessible::ObjectReorder);
    tk::Announce(reordered);
}

// The arrows slide tiles, Escape asks to leave as the close button does; Tab and Enter are the
// window's own.
bool TForm1::FormKeyDown(const tk::KeyStroke& key) {
    switch (key.Name) {
        case tk::Key::Left:
            SlideTileToward(MoveDir::Left);
            return true;
        case tk::Key::Right:
            SlideTileToward(MoveDir::Right);
            return true;
        case tk::Key::Up:
            SlideTileToward(MoveDir::Up);
            return true;
        case tk::Key::Down:
            SlideTileToward(MoveDir::Down);
            return true;
        case tk::Key::Escape:
            Close();
            return true;
        case tk::Key::Zero:
            FocusAfresh(EmptyCell);
            return true;
        case tk::Key::Letter:
            if (std::ranges::find(kHintLetters, key.Letter) == kHintLetters.end()) {
                return false;
            }
            hints_.Ask();
            return true;
        default:
            return false;
    }
}

// An arrow slides the tile the board names for its direction, by the same way a click on it takes.
// The focus follows the tile, so a screen reader says which tile moved and where it stands now. An
// arrow with no tile to slide takes the focus to the empty cell, which says where it stands.
void TForm1::SlideTileToward(MoveDir dir) {
    const std::optional<int32_t> tile = TileMovingToward(*board_, dir);
    if (!tile) {
        FocusAfresh(EmptyCell);
        return;
    }
    // A tile that held the focus already is read again by its click.
    TileView(*tile).Click();
    if (Visible() && FocusedControl() != &TileView(*tile)) {
        SetFocusedControl(&TileView(*tile));
    }
}

void TForm1::FormClose(tk::CloseAction& action) {
    if (tk::Confirm(QStringLiteral("Вы действительно хотите прервать игру?"), *this)) {
        hints_.GameEnded();
        Form2->Show();
        action = tk::CloseAction::Hide;
    } else {
        action = tk::CloseAction::Cancel;
    }
}

void TForm1::Timer1Timer() {
    StatusBar1->SetPanelText(ClockPanel, ToQString(ClockTick(*session_)));
}

// The banner runs on beneath a hint on show, which keeps its panel until the next move.
void TForm1::Timer2Timer() {
    const QString banner = ToQString(RotateBanner(*session_));
    if (hints_.Text().empty()) {
        StatusBar1->SetPanelText(BannerPanel, banner);
    }
}

void TForm1::GameWon() {
    hints_.GameEnded();
}

// What a screen reader hears of the control: the hint's text while it reads the hint.
QString TForm1::HintReadBy(const tk::Control& control, const QString& otherwise) const {
    return &control == hintReader_ ? ToQString(hints_.Text()) : otherwise;
}

// The hint's tile is marked and takes the focus, so that Enter or Space slides it and a screen
// reader reads it with the hint. While the way is looked for, the control that held the focus
// says so. The hint's text stands in the banner's panel until the hint is over.
void TForm1::ShowHint() {
    const std::optional<Hint>& hint = hints_.Shown();
    const int32_t tile = hint ? hint->Tile : 0;
    if (hintedTile_ != 0 && hintedTile_ != tile) {
        TileView(hintedTile_).SetMarked(false);
    }
    hintedTile_ = tile;
    HintTimer.SetInterval(0);
    const std::u16string text = hints_.Text();
    if (text.empty()) {
        hintReader_ = nullptr;
        StatusBar1->SetPanelText(BannerPanel, ToQString(session_->BannerText));
        return;
    }
    StatusBar1->SetPanelText(BannerPanel, ToQString(text));
    if (tile == 0) {
        hintReader_ = FocusedControl();
    } else {
        hintReader_ = &TileView(tile);
        TileView(tile).SetMarked(true);
        hintFlashesLeft_ = session_->TileAnimation ? kHintFlashes : 0;
        HintTimer.SetInterval(hintFlashesLeft_ > 0 ? kHintFlashMs : 0);
    }
    if (hintReader_) {
        FocusAfresh(hintReader_);
    }
}

void TForm1::HintTimerTimer() {
    if (hintedTile_ == 0) {
        HintTimer.SetInterval(0);
        return;
    }
    --hintFlashesLeft_;
    TileView(hintedTile_).SetMarked(hintFlashesLeft_ % 2 == 0);
    if (hintFlashesLeft_ <= 0) {
        HintTimer.SetInterval(0);
    }
}
