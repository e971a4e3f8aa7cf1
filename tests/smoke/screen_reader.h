#pragma once

#include <QImage>
#include <QRect>

struct xcb_connection_t;

// Reads the screen as the X server holds it, over a connection of its own to $DISPLAY: it sees
// what a person at the screen sees, and nothing the program has painted but not yet sent.
class ScreenReader {
public:
    ScreenReader();
    ~ScreenReader();
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    // Empty when the server cannot be reached or its screen is not 24-bit true colour.
    QString Problem() const { return problem_; }
    // The pixels of an area of the screen, in screen coordinates; a null image on failure.
    QImage Read(const QRect& area) const;

private:
    xcb_connection_t* connection_ = nullptr;
    uint32_t root_ = 0;
    uint32_t redMask_ = 0, greenMask_ = 0, blueMask_ = 0;
    bool msbFirst_ = false;
    QString problem_;
};
