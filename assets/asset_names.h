#pragma once

#include <QLatin1StringView>
#include <QString>

// Names of the pictures compiled into the program, each read as ":/<name>". The drawing tool
// writes files of these names into assets/.
//
// Every picture is drawn at 1 and at 2 device pixels per unit; the 2× file carries "@2x" before
// its suffix: "menu.jpg" and "menu@2x.jpg".

inline constexpr QLatin1StringView kMenuPictureName{"menu.jpg"};
inline constexpr QLatin1StringView kResultPictureName{"result.jpg"};
inline constexpr QLatin1StringView kAboutPictureName{"about.jpg"};

// The name of a picture's file drawn at `scale` device pixels per unit.
QString AtScale(const QString& name, int scale);

// "tile07.jpg" for tile 7 away from its home cell, "tile07-home.jpg" on it, at scale 1.
QString TilePictureName(int tile, bool inPlace, int scale = 1);

// "icon-32.png" for the 32-pixel icon.
QString IconPictureName(int side);

// The path under which the program finds a picture among its compiled-in assets.
QString AssetPath(const QString& name);
