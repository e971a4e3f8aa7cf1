/*
 * Drives the game by clicks at the centres of controls on Form2 and Form1, and works out, on a
 * board of its own, which tiles undo a seeded shuffle. The computed list fits a running game only
 * if both were shuffled with the same count and seed. Nothing here touches the forms while that
 * list is made.
 */
#include "game_driver.h"

#include <algorithm>

#include "Unit1.h"
#include "Unit2.h"
#include "levels.h"
#include "moves.h"
#include "new_game.h"
#include "shuffle_seed.h"
#include "user_input.h"

void StartGameFromMenu(int levelIndex, uint32_t seed) {
    tk::Label* levelItems[] = {Form2->Label6, Form2->Label7, Form2->Label8, Form2->Label9,
                               Form2->Label10};
    if (!Form2->Label11->isVisible()) {
        ClickAt(*Form2, CentreOf(*Form2->Label2));
    }
    ClickAt(*Form2, CentreOf(*levelItems[levelIndex]));
    // The whole new game, shuffle included, runs inside the click.
    const ScopedShuffleSeed replay(seed);
    ClickAt(*Form2, CentreOf(*Form2->Label11));
}

void ToggleAnimation() {
    ClickAt(*Form2, CentreOf(*Form2->Label13));
}

void ClickTile(int32_t tile) {
    // Tiles count from 1 and the array from 0, so tile 1 is label[0].
    ClickAt(*Form1, CentreOf(*Form1->label[tile - 1]));
}

std::vector<int32_t> SolutionOfShuffle(int32_t count, uint32_t seed) {
    Board board;
    GameSession quiet;
    ResetToSolved(board, quiet);
    std::vector<decltype(board.TilePos)> path{board.TilePos};
    std::vector<int32_t> moves;
    Shuffle(
        count,
        [&](int32_t tile) {
            if (TryMoveTile(board, tile) == MoveDir::None) {
                return;
            }
            // `path` holds one layout more than `moves`. With layouts A, B, C and moves 5, 6, a
            // return to B gives kept = 1: A, B and move 5 stay.
            const auto again = std::find(path.begin(), path.end(), board.TilePos);
            if (again != path.end()) {
                const auto kept = again - path.begin();
                path.resize(kept + 1);
                moves.resize(kept);
            } else {
                path.push_back(board.TilePos);
                moves.push_back(tile);
            }
        },
        [](int32_t) {}, seed);
    std::reverse(moves.begin(), moves.end());
    return moves;
}
