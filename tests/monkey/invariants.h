#pragma once

// What must hold between any two user actions, whichever actions came before. Each check reports
// through gtest and names what it found.

// The board is a permutation of the sixteen cells, the cell grid agrees with it, and the tile views
// stand where it says with the picture for home or away. Meaningful only once a game has been set
// up since the windows were made.
void CheckBoard();

// While a game runs, the moves panel shows the move count.
void CheckMovesPanel();

// Exactly one of menu, game and result is on screen, no modal window is open, and no top-level
// widget exists besides the program's five windows, shown or hidden.
void CheckWindows();
