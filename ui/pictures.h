#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <array>

#include "board.h"

// Picture sizes the windows are laid out around.
inline constexpr int TileSize = 109;  // also the pitch of the board grid
inline constexpr QSize kMenuPictureSize{393, 486};
inline constexpr QSize kResultPictureSize{393, 486};
inline constexpr QSize kAboutPictureSize{400, 349};
inline constexpr std::array<int, 5> kIconSizes{32, 48, 64, 128, 256};

// Every picture of the program, decoded once at start from the compiled-in assets.
struct Pictures {
    std::array<QPixmap, kTileCount> TileNormal;  // tiles 1..15 at index 0..14
    std::array<QPixmap, kTileCount> TileInPlace;
    QPixmap MenuBackground, ResultBackground, About;
    QIcon Icon;  // all icon sizes
};

// Throws PictureError naming the picture and the reason.
Pictures LoadPictures();
