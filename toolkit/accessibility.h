#pragma once

#include <QAccessible>
#include <functional>

namespace tk {

// Lets Qt describe the toolkit's forms and controls to screen readers. The descriptions are
// built only when a screen reader asks for them, so a program without one pays nothing.
void InstallAccessibility();

// Whether a screen reader listens: change events are built and sent only then.
bool ScreenReaderListening();
// Hands a change event to the screen reader.
void Announce(QAccessibleEvent& event);

// Takes every change event in place of the screen reader for as long as it lives, so that tests
// can see what would be announced; meanwhile the toolkit behaves as if a screen reader listened.
// The sink before it is back when it goes.
using AnnouncementSink = std::function<void(QAccessibleEvent& event)>;
class ScopedAnnouncementSink {
public:
    explicit ScopedAnnouncementSink(AnnouncementSink sink);
    ~ScopedAnnouncementSink();
    ScopedAnnouncementSink(const ScopedAnnouncementSink&) = delete;
    ScopedAnnouncementSink& operator=(const ScopedAnnouncementSink&) = delete;

private:
    AnnouncementSink previous_;
};

}  // namespace tk
