/*
 * Turns a signal into a byte on a socket pair, which a Qt socket notifier sees in the event loop
 * and answers by calling onRequest. The pair is file-wide because a signal handler is given no
 * pointer to an object. The notifier is connected before the handlers are installed, and the
 * destructor takes things down in the opposite order.
 */
#include "termination_requests.h"

#include <sys/socket.h>
#include <unistd.h>
#include <QSocketNotifier>
#include <QtGlobal>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <utility>

namespace startup {

namespace {

int signalPipe[2] = {-1, -1};

// Only async-signal-safe work here: the event loop picks the byte up.
void ForwardSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

}  // namespace

class TerminationRequests::Listener : public QSocketNotifier {
public:
    using QSocketNotifier::QSocketNotifier;
};

TerminationRequests::TerminationRequests(std::function<void()> onRequest) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) {
        // Without the pair no signal can reach the event loop, so both keep the system's default.
        qWarning(
            "Cannot handle SIGTERM and SIGINT (socketpair: %s): either ends the program at "
            "once, without closing its windows",
            std::strerror(errno));
        return;
    }
    listener_ = std::make_unique<Listener>(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(listener_.get(), &QSocketNotifier::activated,
                     [onRequest = std::move(onRequest)] {
                         char byte;
                         // Takes one byte per activation; a byte still queued activates the
                         // notifier again, so two signals give two calls.
                         [[maybe_unused]] const auto read = ::read(signalPipe[0], &byte, 1);
                         onRequest();
                     });
    struct sigaction action = {};
    action.sa_handler = ForwardSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

TerminationRequests::~TerminationRequests() {
    // Forwarding stops before the descriptors close, or a late signal could write to a number
    // already reused for something else.
    signal(SIGTERM, SIG_DFL);
    signal(SIGINT, SIG_DFL);
    listener_.reset();
    for (int& end : signalPipe) {
        // Both ends are still -1 when socketpair failed, so there is nothing to close then.
        if (end >= 0) {
            ::close(end);
            end = -1;
        }
    }
}

}  // namespace startup
