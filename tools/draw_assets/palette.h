#pragma once

#include <QRgb>

// The colours all pictures share, so that tiles, backgrounds, the About picture and the icon look
// like one family.
namespace palette {

// The game window's own colour, seen between the tiles and in the empty cell.
inline constexpr QRgb kField = 0xff000080;

// A tile away from its home cell: warm ivory with navy digits.
inline constexpr QRgb kAwayOutline = 0xff4a3215;
inline constexpr QRgb kAwayRimLight = 0xfffff6dc;
inline constexpr QRgb kAwayRimDark = 0xffa8722f;
inline constexpr QRgb kAwayFaceTop = 0xfffae6b8;
inline constexpr QRgb kAwayFaceBottom = 0xffeac27a;
inline constexpr QRgb kAwayInk = 0xff1b2378;

// A tile on its home cell: fresh green with a darker green frame, a check mark and green digits.
inline constexpr QRgb kHomeOutline = 0xff17401d;
inline constexpr QRgb kHomeRimLight = 0xffecffe2;
inline constexpr QRgb kHomeRimDark = 0xff3a8a45;
inline constexpr QRgb kHomeFaceTop = 0xffdaf5ca;
inline constexpr QRgb kHomeFaceBottom = 0xffa5db8d;
inline constexpr QRgb kHomeFrame = 0xff2b9440;
inline constexpr QRgb kHomeInk = 0xff0e3b18;
inline constexpr QRgb kCheckMark = 0xffffffff;

// Engraving: the light edge below each digit.
inline constexpr QRgb kEngraveLight = 0x9affffff;

// The dark backgrounds behind the menu, the result and the About picture.
inline constexpr QRgb kMenuTop = 0xff151c52;
inline constexpr QRgb kMenuBottom = 0xff060920;
inline constexpr QRgb kMenuGlow = 0xff24357f;
inline constexpr QRgb kResultTop = 0xff27104a;
inline constexpr QRgb kResultBottom = 0xff0b0620;
inline constexpr QRgb kResultGlow = 0xff5a2a8c;
inline constexpr QRgb kAboutTop = 0xff12208e;
inline constexpr QRgb kAboutBottom = 0xff00004a;
inline constexpr QRgb kBoardFrameLight = 0xff3a4fc4;
inline constexpr QRgb kBoardFrameDark = 0xff0c1358;
inline constexpr QRgb kBoardFrameEdge = 0xff7f93ff;

}  // namespace palette
