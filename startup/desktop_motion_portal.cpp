// The wish for less motion as the desktop settings portal tells it: xdg-desktop-portal serves it
// from the desktop's own setting, whichever desktop that is.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QObject>
#include <QTimer>
#include <array>
#include <cstddef>
#include <limits>
#include <optional>

#include "desktop_motion.h"
#if QT_VERSION >= QT_VERSION_CHECK(6, 12, 0)
#include <QAccessibilityHints>
#include <QGuiApplication>
#include <QStyleHints>
#endif

namespace startup {

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kSettingsInterface = QStringLiteral("org.freedesktop.portal.Settings");

// The settings that tell the wish, in the order they are asked: the portal's own, and where the
// portal does not know that one, GNOME's switch for all of its animations. The first that the
// desktop knows decides, and only its changes are followed.
struct MotionSetting {
    const char* Namespace;
    const char* Key;
    bool (*Reduce)(const QVariant& value);
};
constexpr std::array<MotionSetting, 2> kMotionSettings{{
    {"org.freedesktop.appearance", "reduced-motion",
     [](const QVariant& value) { return value.toUInt() == 1; }},
    {"org.gnome.desktop.interface", "enable-animations",
     [](const QVariant& value) { return !value.toBool(); }},
}};
#if QT_VERSION >= QT_VERSION_CHECK(6, 12, 0)
// Qt's own reading of the wish, from Qt 6.12 on, comes before them all: the lower a source's rank,
// the earlier it comes.
constexpr int kQtHintsRank = -1;
#endif

// A setting's value comes wrapped in a variant, twice from portals older than version 2 of the
// interface.
QVariant Unwrapped(QVariant value) {
    while (value.metaType() == QMetaType::fromType<QDBusVariant>()) {
        value = qvariant_cast<QDBusVariant>(value).variant();
    }
    return value;
}

// Without a session bus to name, the D-Bus library would launch one of its own for the display.
bool SessionBusAdvertised() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        return true;
    }
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

}  // namespace

class DesktopMotion::Source : public QObject {
    Q_OBJECT

public:
    Source() {
        asked_.start();
#if QT_VERSION >= QT_VERSION_CHECK(6, 12, 0)
        const QAccessibilityHints* hints = QGuiApplication::styleHints()->accessibility();
        if (hints->motionPreference() == Qt::MotionPreference::ReducedMotion) {
            Decide(kQtHintsRank, true);
        }
        connect(hints, &QAccessibilityHints::motionPreferenceChanged, this,
                [this](Qt::MotionPreference preference) {
                    Decide(kQtHintsRank, preference == Qt::MotionPreference::ReducedMotion);
                });
#endif
        if (!SessionBusAdvertised() || !bus_.isConnected()) {
            answered_ = true;
            return;
        }
        bus_.connect(kPortalService, kPortalPath, kSettingsInterface,
                     QStringLiteral("SettingChanged"), this, SLOT(SettingChanged(QDBusMessage)));
        Ask(0);
    }

    void Follow(int limitMs, std::function<void(bool reduce)> onWish) {
        const qint64 remainingMs = limitMs - asked_.elapsed();
        if (!answered_ && remainingMs > 0) {
            QEventLoop loop;
            waiting_ = &loop;
            QTimer::singleShot(int(remainingMs), &loop, &QEventLoop::quit);
            loop.exec(QEventLoop::ExcludeUserInputEvents);
            waiting_ = nullptr;
        }
        if (wish_) {
            onWish(*wish_);
        }
        onWish_ = std::move(onWish);
    }

public slots:
    // The change's arguments: the namespace, the key and the new value.
    void SettingChanged(const QDBusMessage& change) {
        const QVariantList arguments = change.arguments();
        if (arguments.size() != 3) {
            return;
        }
        for (std::size_t index = 0; index < kMotionSettings.size(); ++index) {
            const MotionSetting& setting = kMotionSettings[index];
            if (arguments[0].toString() == QLatin1String(setting.Namespace) &&
                arguments[1].toString() == QLatin1String(setting.Key)) {
                Decide(int(index), setting.Reduce(Unwrapped(arguments[2])));
            }
        }
    }

private:
    // Read, not ReadOne: every version of the portal has it.
    void Ask(std::size_t index) {
        const MotionSetting& setting = kMotionSettings[index];
        QDBusMessage call = QDBusMessage::createMethodCall(
            kPortalService, kPortalPath, kSettingsInterface, QStringLiteral("Read"));
        call << QString::fromLatin1(setting.Namespace) << QString::fromLatin1(setting.Key);
        auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
        connect(
            watcher, &QDBusPendingCallWatcher::finished, this,
            [this, index](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                const QDBusMessage reply = finished->reply();
                if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
                    Decide(int(index), kMotionSettings[index].Reduce(
                                           Unwrapped(reply.arguments().constFirst())));
                } else if (index + 1 < kMotionSettings.size()) {
                    Ask(index + 1);
                    return;
                }
                answered_ = true;
                if (waiting_) {
                    waiting_->quit();
                }
            });
    }

    // A source is heard unless one of a lower rank has spoken.
    void Decide(int rank, bool reduce) {
        if (rank > decidedRank_) {
            return;
        }
        decidedRank_ = rank;
        if (wish_ == reduce) {
            return;
        }
        wish_ = reduce;
        if (onWish_) {
            onWish_(reduce);
        }
    }

    QDBusConnection bus_ =
        SessionBusAdvertised() ? QDBusConnection::sessionBus() : QDBusConnection(QString());
    QElapsedTimer asked_;
    bool answered_ = false;
    QEventLoop* waiting_ = nullptr;
    int decidedRank_ = std::numeric_limits<int>::max();
    std::optional<bool> wish_;
    std::function<void(bool reduce)> onWish_;
};

DesktopMotion::DesktopMotion() : source_(std::make_unique<Source>()) {}

DesktopMotion::~DesktopMotion() = default;

void DesktopMotion::Follow(int limitMs, std::function<void(bool reduce)> onWish) {
    source_->Follow(limitMs, std::move(onWish));
}

}  // namespace startup

#include "desktop_motion_portal.moc"
