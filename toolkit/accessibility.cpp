#include "accessibility.h"

#include <utility>

#include "accessible_control.h"
#include "accessible_form.h"
#include "accessible_progress_bar.h"
#include "accessible_status_bar.h"

namespace tk {

namespace {

// The toolkit's classes carry no meta-object of their own, so Qt asks by the nearest Qt class
// name; the object itself tells which of ours it is.
QAccessibleInterface* DescribeToolkitObject(const QString&, QObject* object) {
    if (auto* form = dynamic_cast<Form*>(object)) {
        return new AccessibleForm(form);
    }
    if (auto* control = dynamic_cast<Control*>(object)) {
        return new AccessibleControl(control);
    }
    if (auto* statusBar = dynamic_cast<StatusBar*>(object)) {
        return new AccessibleStatusBar(statusBar);
    }
    if (auto* progressBar = dynamic_cast<ProgressBar*>(object)) {
        return new AccessibleProgressBar(progressBar);
    }
    return nullptr;
}

AnnouncementSink announcementSink;

}  // namespace

void InstallAccessibility() {
    QAccessible::installFactory(DescribeToolkitObject);
}

bool ScreenReaderListening() {
    return announcementSink || QAccessible::isActive();
}

void Announce(QAccessibleEvent& event) {
    if (announcementSink) {
        announcementSink(event);
    } else {
        QAccessible::updateAccessibility(&event);
    }
}

ScopedAnnouncementSink::ScopedAnnouncementSink(AnnouncementSink sink)
    : previous_(std::exchange(announcementSink, std::move(sink))) {}

ScopedAnnouncementSink::~ScopedAnnouncementSink() {
    announcementSink = std::move(previous_);
}

}  // namespace tk
