/*
 * Decides from environment variables alone, and passes the platform choice to Qt through one as
 * well.
 */
#include "display_platform.h"

#include <QLatin1String>
#include <QString>
#include <QtGlobal>
#include <cstdlib>

namespace startup {

bool DisplayConfigured() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(variable);
        // A variable set to an empty string counts as unset.
        if (value && *value) {
            return true;
        }
    }
    return false;
}

void ChooseDisplayPlatform() {
    const QString sessionType = qEnvironmentVariable("XDG_SESSION_TYPE");
    // WAYLAND_DISPLAY counts only when the session type is empty; x11 beside it stays X11.
    const bool waylandSession =
        sessionType == QLatin1String("wayland") ||
        (sessionType.isEmpty() && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
    if (waylandSession && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "wayland;xcb");
    }
}

}  // namespace startup
