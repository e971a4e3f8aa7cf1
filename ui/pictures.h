#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <array>

#include "board.h"

// Picture sizes the windows are laid out around, in the windows' units (device-independent
// pixels): the same at every scale.
inline constexpr int TileSize = 109;  // also the pitch of the board grid
inline constexpr QSize kMenuPictureSize{393, 486};
inline constexpr QSize kResultPictureSize{393, 486};
inline constexpr QSize kAboutPictureSize{400, 349};
// Every picture comes drawn at 1 and at 2 device pixels per unit.
inline constexpr std::array<int, 2> kPictureScales{1, 2};
// The icon is drawn, and installed for the desktop, at every size a desktop wants.
inline constexpr std::array kIconSizes{KVADRELKA_ICON_SIZES};
// The windows carry the sizes a frame, task bar or panel shows, up to 64 units (128 px on a 2 ×
// screen): Qt hands every size of a window's icon to the X server when the window maps, and the
// 512 px one alone is a mebibyte.
inline constexpr int kLargestWindowIconUnits = 64;

// The picture set drawn for a screen of this device pixel ratio: the 1 × set up to ratio 1, the
// 2 × set above it. Qt scales the 2 × pictures down smoothly for a ratio between 1 and 2.
int PictureScaleFor(qreal devicePixelRatio);
// The set the screens most likely want, before the application object exists to tell: the 2 ×
// set when the user asked Qt to scale the windows up (QT_SCALE_FACTOR), else the 1 × set.
int ExpectedPictureScale();
// The set for the highest device pixel ratio among the screens, so that a window stays sharp on
// whichever it is shown. Needs the application object.
int ScreenPictureScale();

// Every picture of the program, decoded once at start from the compiled-in assets. Each carries
// its set's scale as its device pixel ratio, so it covers its size in units on screen.
struct Pictures {
    std::array<QPixmap, kTileCount> TileNormal;  // tiles 1..15 at index 0..14
    std::array<QPixmap, kTileCount> TileInPlace;
    QPixmap MenuBackground, ResultBackground, About;
    QIcon Icon;  // the window sizes
    int Scale = 1;
};

// The JPEG pictures decoded but not yet made pixmaps.
struct DecodedPictures {
    std::array<QImage, kTileCount> TileNormal;
    std::array<QImage, kTileCount> TileInPlace;
    QImage MenuBackground, ResultBackground, About;
    int Scale = 1;
};

// Each throws PictureError naming the picture and the reason. Only the set of the given scale is
// read and decoded.
DecodedPictures DecodePictures(int scale);
// The pictures decoded ahead when they are of the given scale, else that set decoded now: a wrong
// guess of the scale costs time only.
DecodedPictures DecodedAtScale(DecodedPictures ahead, int scale);
Pictures LoadPictures(DecodedPictures decoded);  // needs the application object
Pictures LoadPictures(int scale);                // both steps in one
