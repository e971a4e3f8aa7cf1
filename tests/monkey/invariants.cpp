/*
 * Compares the game's board state with what its windows really show, and reports each mismatch as
 * a gtest failure without stopping the run. The board check first proves that tiles and empty cell
 * occupy distinct cells, and only then compares the grid, the tile views and their pictures. The
 * checks read the global board, session and forms and change none of them, so they can run between
 * actions.
 */
#include "invariants.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <array>

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "game_state.h"
#include "picture_sizes.h"

namespace {

// Columns and rows count from 1, so cell (1,1) has its corner at (0,0) and cell (3,2) at (2 *
// TileSize, TileSize).
QPoint CornerOf(CellPos cell) {
    return {(cell.Col - 1) * TileSize, (cell.Row - 1) * TileSize};
}

std::string Describe(CellPos cell) {
    return QStringLiteral("(%1,%2)").arg(cell.Col).arg(cell.Row).toStdString();
}

}  // namespace

void CheckBoard() {
    std::array<bool, kCellCount> taken{};
    bool permutation = true;
    auto take = [&](CellPos cell, const std::string& what) {
        // This has to come before the index is worked out, because a cell off the board would
        // index outside `taken`.
        if (!OnBoard(cell)) {
            ADD_FAILURE() << what << " stands off the board at " << Describe(cell);
            permutation = false;
            return;
        }
        // Cells are numbered down the columns: with a side of 4, cell (2,3) gets 1 * 4 + 2 = 6.
        const int index = (cell.Col - 1) * kBoardSide + (cell.Row - 1);
        EXPECT_FALSE(taken[index]) << what << " shares cell " << Describe(cell);
        permutation = permutation && !taken[index];
        taken[index] = true;
    };
    for (int32_t tile = 1; tile <= kTileCount; ++tile) {
        take(GameBoard.TilePos[tile], "tile " + std::to_string(tile));
    }
    take(GameBoard.EmptyPos, "the empty cell");
    // With a cell shared or off the board the comparisons below would mostly repeat the same
    // fault, so they are left out.
    if (!permutation) {
        return;
    }
    for (int32_t tile = 1; tile <= kTileCount; ++tile) {
        const CellPos cell = GameBoard.TilePos[tile];
        EXPECT_EQ(CellAt(GameBoard, cell), tile)
            << "the cell grid disagrees with tile " << tile << " at " << Describe(cell);
        EXPECT_EQ(Form1->label[tile - 1]->pos(), CornerOf(cell))
            << "tile view " << tile << " is not on its cell " << Describe(cell);
        const bool home = cell == HomeCell(tile);
        // The first kTileCount images are for tiles away from home, the next kTileCount for tiles
        // at home. The cache key tells whether the view holds that very picture without comparing
        // pixels.
        EXPECT_EQ(Form1->label[tile - 1]->Picture().cacheKey(),
                  Form1->Image[home ? kTileCount + tile - 1 : tile - 1]->Picture().cacheKey())
            << "tile view " << tile << " shows the wrong picture for " << Describe(cell);
    }
    EXPECT_EQ(CellAt(GameBoard, GameBoard.EmptyPos), kEmptyCell)
        << "the cell grid disagrees with the empty cell at " << Describe(GameBoard.EmptyPos);
}

void CheckMovesPanel() {
    if (Session.GameRunning) {
        EXPECT_EQ(Form1->StatusBar1->PanelText(TForm1::MovesPanel).toStdString(),
                  "Ходов: " + std::to_string(Session.MoveCount));
    }
}

void CheckWindows() {
    // Each flag counts as 0 or 1, so a sum of 0 means nothing is up and 2 or more means screens
    // overlap.
    const int screens = int(Form2->isVisible()) + int(Form1->isVisible()) + int(Form4->isVisible());
    EXPECT_EQ(screens, 1) << "menu " << Form2->isVisible() << ", game " << Form1->isVisible()
                          << ", result " << Form4->isVisible() << " on screen";
    EXPECT_FALSE(Form3->isVisible()) << "the progress window stayed up";
    EXPECT_FALSE(Form5->isVisible()) << "About stayed up";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a modal window stayed open";
    EXPECT_FALSE(Form1->PopupMenu1.Open()) << "the game's context menu stayed open";

    // Qt keeps no top-level widget of its own for these windows, not even a hidden one, so any
    // other is ours and a leak: a dialog never deleted stays in the list after it has closed. The
    // game window's context menu is a top-level widget of its own, made once with the window.
    const std::array<const QWidget*, 6> ours{Form1, Form2, Form3,
                                             Form4, Form5, &Form1->PopupMenu1.Menu()};
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        const bool known = std::find(ours.begin(), ours.end(), widget) != ours.end();
        EXPECT_TRUE(known) << "a stray top-level "
                           << (widget->isVisible() ? "window is open: " : "widget is left: ")
                           << widget->metaObject()->className() << " \""
                           << widget->windowTitle().toStdString() << "\"";
    }
}
