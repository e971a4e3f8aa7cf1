#pragma once

#include <functional>
#include <memory>

namespace startup {

// The desktop's wish for less motion: the setting by which a user turns the desktop's animations
// off ("Reduce animation"). The desktop is asked as soon as this is made, without waiting for the
// answer, so that the question overlaps the rest of the start. Needs the application object.
class DesktopMotion {
public:
    DesktopMotion();
    ~DesktopMotion();
    DesktopMotion(const DesktopMotion&) = delete;
    DesktopMotion& operator=(const DesktopMotion&) = delete;

    // Hands the desktop's wish to onWish, true for less motion: the first answer before this
    // returns, if the desktop gives it within limitMs of being asked, and every later answer and
    // change of the setting in the event loop. A desktop that says nothing calls nothing.
    void Follow(int limitMs, std::function<void(bool reduce)> onWish);

private:
    class Source;
    std::unique_ptr<Source> source_;
};

}  // namespace startup
