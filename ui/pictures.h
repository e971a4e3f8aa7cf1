#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <array>

#include "board.h"

// Picture sizes the windows are laid out around.
inline constexpr int TileSize = 109;  // also the pitch of the board grid
inline constexpr QSize kMenuPictureSize{393, 486};
inline constexpr QSize kResultPictureSize{393, 486};
inline constexpr QSize kAboutPictureSize{400, 349};
// The icon is drawn at every size a desktop wants; the program carries only the window sizes.
inline constexpr std::array<int, 5> kIconSizes{32, 48, 64, 128, 256};
inline constexpr std::array<int, 3> kWindowIconSizes{32, 48, 64};

// Every picture of the program, decoded once at start from the compiled-in assets.
struct Pictures {
    std::array<QPixmap, kTileCount> TileNormal;  // tiles 1..15 at index 0..14
    std::array<QPixmap, kTileCount> TileInPlace;
    QPixmap MenuBackground, ResultBackground, About;
    QIcon Icon;  // the window sizes
};

// The JPEG pictures decoded but not yet made pixmaps. Decoding needs no application object, so
// the program does it on a thread of its own while the application starts.
struct DecodedPictures {
    std::array<QImage, kTileCount> TileNormal;
    std::array<QImage, kTileCount> TileInPlace;
    QImage MenuBackground, ResultBackground, About;
};

// Each throws PictureError naming the picture and the reason.
DecodedPictures DecodePictures();
Pictures LoadPictures(DecodedPictures decoded);  // needs the application object
Pictures LoadPictures();                         // both steps in one
