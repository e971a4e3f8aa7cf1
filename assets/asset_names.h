#pragma once

#include <QLatin1StringView>
#include <QString>

// Names of the pictures compiled into the program, each read as ":/<name>". The drawing tool
// writes files of these names into assets/.

inline constexpr QLatin1StringView kMenuPictureName{"menu.jpg"};
inline constexpr QLatin1StringView kResultPictureName{"result.jpg"};
inline constexpr QLatin1StringView kAboutPictureName{"about.jpg"};

// "tile07.jpg" for tile 7 away from its home cell, "tile07-home.jpg" on it.
QString TilePictureName(int tile, bool inPlace);

// "icon-32.png" for the 32-pixel icon.
QString IconPictureName(int side);

// The path under which the program finds a picture among its compiled-in assets.
QString AssetPath(const QString& name);
