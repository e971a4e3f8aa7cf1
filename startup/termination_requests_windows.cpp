// The end of the session is Windows' request to end: WM_ENDSESSION to every top-level window,
// after every program has agreed to end (WM_QUERYENDSESSION, which Qt answers yes to).
#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "termination_requests.h"

namespace startup {

class TerminationRequests::Listener : public QAbstractNativeEventFilter {
public:
    explicit Listener(std::function<void()> onEnd) : onEnd_(std::move(onEnd)) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~Listener() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    // Comes before Qt's own handling, which would only ask the event loop to end: Windows ends the
    // process as soon as the message has been handled, before the loop could.
    bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override {
        const MSG* msg = static_cast<const MSG*>(message);
        if (msg->message != WM_ENDSESSION || msg->wParam == FALSE) {
            return false;
        }
        onEnd_();
        std::fflush(nullptr);
        std::_Exit(0);
    }

private:
    std::function<void()> onEnd_;
};

TerminationRequests::TerminationRequests(std::function<void()> onRequest)
    : listener_(std::make_unique<Listener>(std::move(onRequest))) {}

TerminationRequests::~TerminationRequests() = default;

}  // namespace startup
