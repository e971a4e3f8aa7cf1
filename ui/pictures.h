#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <array>
#include <utility>
#include <vector>

#include "board.h"

class PictureError;

// A screen gets the picture set drawn for it: the 1 × set up to device pixel ratio 1, the 2 × set
// above it. Qt scales the 2 × pictures down smoothly for a ratio between 1 and 2.

// The set the screens most likely want, before the application object exists to tell: the one for
// the scale the user asked Qt for (QT_SCALE_FACTOR), else the 1 × set.
int ExpectedPictureScale();
// The set for the highest device pixel ratio among the screens, so that a window stays sharp on
// whichever it is shown. Needs the application object.
int ScreenPictureScale();

// What the first frame shows, the menu's background and the window icon's pictures (the window
// sizes, smallest first), decoded as images at one scale. That needs no application object, so the
// start decodes them while Qt connects to the display.
struct FirstFramePictures {
    int Scale;
    QImage MenuBackground;
    std::vector<QImage> Icon;
};
// Throws PictureError naming the picture and the reason.
FirstFramePictures DecodeFirstFramePictures(int scale);

// Says on standard error that a picture cannot be loaded, and why.
void ReportPictureError(const PictureError& error);

// Every picture of the program at one scale, each carrying that scale as its device pixel ratio
// so that it covers its size in units on screen.
//
// What the first frame shows, the menu's background and the window icon, is decoded when the set
// is made. Every other picture stays in its compiled-in JPEG form until it is first asked for, and
// is then decoded and kept for the rest of the run: at 2 × the decoded set would hold ≈ 14 MiB,
// most of it for windows that may never open, and decoding it would delay the first frame.
// A picture asked for is decoded in the asking thread, so ask for the tiles before a game's
// shuffle and animations, never during them.
class Pictures {
public:
    // The first frame's pictures decoded ahead are used when they are of this scale, else they
    // are decoded again: a wrong guess of the scale costs time only. Throws PictureError naming
    // the picture and the reason. Needs the application object.
    Pictures(int scale, FirstFramePictures decodedAhead);

    const QIcon& Icon() const { return icon_; }  // the window sizes
    const QPixmap& MenuBackground() const { return menuBackground_; }
    // Each of these is decoded the first time it is asked for. A picture that cannot be decoded
    // then is reported on standard error and comes back empty: its window shows without it.
    const QPixmap& ResultBackground() const;
    const QPixmap& About() const;
    const QPixmap& Tile(int tile, bool inPlace) const;  // tile 1..15
    // How many pictures have been decoded so far, the menu's included. Read by tests alone: a
    // picture decoded early looks the same as one decoded when asked for.
    int DecodedCount() const;

private:
    // A picture decoded on first use.
    struct OnDemand {
        OnDemand() = default;
        OnDemand(QString name, QSize units) : Name(std::move(name)), Units(units) {}
        QString Name;  // its name at scale 1
        QSize Units;
        mutable QPixmap Decoded;
        mutable bool Tried = false;
    };
    const QPixmap& Decoded(const OnDemand& picture) const;

    int scale_;
    QPixmap menuBackground_;
    QIcon icon_;
    OnDemand resultBackground_, about_;
    std::array<OnDemand, kTileCount> tileNormal_, tileInPlace_;  // tiles 1..15 at index 0..14
};
