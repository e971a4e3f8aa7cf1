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

// Takes every change event in place of the screen reader, so that tests can see what would be
// announced; while it is set, the toolkit behaves as if a screen reader listened. Empty to end.
using AnnouncementSink = std::function<void(QAccessibleEvent& event)>;
void SetAnnouncementSink(AnnouncementSink sink);

}  // namespace tk
