#pragma once

#include <memory>

#include "application.h"
#include "board.h"
#include "game_session.h"
#include "pictures.h"

// Makes the program's five windows of what they show and play, in the order menu, game,
// progress, result, About (the menu, made first, is the main window), and connects the game's
// session to the windows that show it. The windows share the pictures, which last as long as the
// last of them; the board and the session must outlive the windows.
void CreateWindows(tk::Application& application, std::shared_ptr<const Pictures> pictures,
                   Board& board, GameSession& session);
