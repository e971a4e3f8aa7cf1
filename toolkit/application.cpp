#include "application.h"

#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "accessibility.h"
#include "font.h"
#include "startup_messages.h"

namespace tk {

namespace {
Application* instance = nullptr;
QString title;
int signalPipe[2] = {-1, -1};

// Only async-signal-safe work here: the event loop picks the byte up.
void ForwardSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

// Through XWayland a Wayland compositor enlarges a 1 × drawing on a high-density screen. Wherever
// the session is Wayland the program is a Wayland client, drawn at the session's scale, whatever
// platform this build of Qt would take first, with X11 as the fallback when Qt's Wayland plugin is
// not installed. A session that says it is X11 stays X11, and a platform the user chose, by
// QT_QPA_PLATFORM or -platform, wins.
void PreferWaylandInWaylandSessions() {
    const QString sessionType = qEnvironmentVariable("XDG_SESSION_TYPE");
    const bool waylandSession =
        sessionType == QLatin1String("wayland") ||
        (sessionType.isEmpty() && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
    if (waylandSession && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "wayland;xcb");
    }
}

}  // namespace

// Qt turns the end of the desktop session into a Quit event, which by default would close every
// window in turn and so ask the game's question; it ends the program like a task-bar close instead.
class Application::QtApplication : public QApplication {
public:
    using QApplication::QApplication;

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::Quit) {
            Application::Terminate();
            return true;
        }
        return QApplication::event(event);
    }
};

Application::Application(int& argc, char** argv) {
    instance = this;
    {
        const StartupMessages startup(argc > 0 ? argv[0] : nullptr);
        PreferWaylandInWaylandSessions();
        qt_ = std::make_unique<QtApplication>(argc, argv);
    }
    fonts_.ListFontsOnceConfigured();
    qt_->setQuitOnLastWindowClosed(false);
    // Animations pause a millisecond per step; the kernel's default slack of 50 µs per sleep
    // would stretch every slide by a twentieth.
    prctl(PR_SET_TIMERSLACK, 1UL);
    InstallAccessibility();
    QApplication::setFont(ToQFont(Font{}));

    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) == 0) {
        signalNotifier_ = std::make_unique<QSocketNotifier>(signalPipe[0], QSocketNotifier::Read);
        QObject::connect(signalNotifier_.get(), &QSocketNotifier::activated, [] {
            char byte;
            [[maybe_unused]] const auto read = ::read(signalPipe[0], &byte, 1);
            Terminate();
        });
        struct sigaction action = {};
        action.sa_handler = ForwardSignal;
        action.sa_flags = SA_RESTART;
        sigemptyset(&action.sa_mask);
        sigaction(SIGTERM, &action, nullptr);
        sigaction(SIGINT, &action, nullptr);
    } else {
        // Without the pair no signal can reach the event loop, so both keep the system's default.
        qWarning(
            "Cannot handle SIGTERM and SIGINT (socketpair: %s): either ends the program at "
            "once, without closing its windows",
            std::strerror(errno));
    }
}

Application::~Application() {
    fonts_.Wait();  // Qt's font list is made through the application object
    signal(SIGTERM, SIG_DFL);
    signal(SIGINT, SIG_DFL);
    signalNotifier_.reset();
    for (int& end : signalPipe) {
        if (end >= 0) {
            ::close(end);
            end = -1;
        }
    }
    DestroyForms();
    qt_.reset();
    instance = nullptr;
}

bool Application::DisplayConfigured() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(variable);
        if (value && *value) {
            return true;
        }
    }
    return false;
}

const QString& Application::Title() {
    return title;
}

void Application::SetTitle(const QString& newTitle) {
    title = newTitle;
}

void Application::SetIcon(const QIcon& icon) {
    QApplication::setWindowIcon(icon);
}

std::vector<Form*> Application::Forms() const {
    std::vector<Form*> forms;
    for (const auto& form : forms_) {
        forms.push_back(form.get());
    }
    return forms;
}

void Application::DestroyForms() {
    while (!forms_.empty()) {
        forms_.pop_back();
    }
}

bool Application::IsMainForm(const Form& form) {
    return instance && instance->MainForm() == &form;
}

int Application::Run() {
    if (Form* main = MainForm()) {
        main->Show();
    }
    // The window's way to the screen overlaps the end of the fonts' preparation.
    fonts_.Wait();
    return QApplication::exec();
}

void Application::Terminate() {
    if (instance && instance->MainForm()) {
        instance->MainForm()->Close();
    }
}

void Application::EndEventLoop() {
    QCoreApplication::exit(0);
}

}  // namespace tk
