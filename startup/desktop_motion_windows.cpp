// The wish for less motion as Windows keeps it: "Show animations in Windows" in the settings for
// ease of access, the system parameter for animations in windows' client areas.
#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QObject>
#include <optional>

#include "desktop_motion.h"

namespace startup {

namespace {

std::optional<bool> ReducedBySystem() {
    BOOL animations = TRUE;
    if (!SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &animations, 0)) {
        return std::nullopt;
    }
    return animations == FALSE;
}

}  // namespace

// Windows broadcasts a change of the setting to every top-level window, ours among them.
class DesktopMotion::Source : public QAbstractNativeEventFilter {
public:
    Source() : wish_(ReducedBySystem()) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~Source() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    // The system answers at once, so there is never an answer to wait for.
    void Follow(int, std::function<void(bool reduce)> onWish) {
        if (wish_) {
            onWish(*wish_);
        }
        onWish_ = std::move(onWish);
    }

    bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override {
        const MSG* msg = static_cast<const MSG*>(message);
        if (msg->message == WM_SETTINGCHANGE && msg->wParam == SPI_SETCLIENTAREAANIMATION) {
            const std::optional<bool> wish = ReducedBySystem();
            if (wish && wish != wish_) {
                wish_ = wish;
                if (onWish_) {
                    onWish_(*wish);
                }
            }
        }
        return false;
    }

private:
    std::optional<bool> wish_;
    std::function<void(bool reduce)> onWish_;
};

DesktopMotion::DesktopMotion() : source_(std::make_unique<Source>()) {}

DesktopMotion::~DesktopMotion() = default;

void DesktopMotion::Follow(int limitMs, std::function<void(bool reduce)> onWish) {
    source_->Follow(limitMs, std::move(onWish));
}

}  // namespace startup
