#pragma once

#include <QSize>

// Picture sizes the windows are laid out around, in the windows' units (device-independent
// pixels): the same at every scale. The drawing tool draws each picture to its size.
inline constexpr int TileSize = 109;  // also the pitch of the board grid
inline constexpr QSize kMenuPictureSize{393, 486};
inline constexpr QSize kResultPictureSize{393, 486};
inline constexpr QSize kAboutPictureSize{400, 349};
