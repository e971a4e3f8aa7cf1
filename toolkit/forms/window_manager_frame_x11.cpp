#include "window_manager_frame.h"

#include <xcb/xcb.h>

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

namespace tk {

namespace {

// A window manager answers within a few milliseconds; one that claims to answer but never does
// costs the window this long before it is placed as if it had no frame.
constexpr int kAnswerLimitMs = 500;

template <typename Reply>
using XReply = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t* x, std::string_view name) {
    const XReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, false, name.size(), name.data()), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// A window's property of 32-bit values; empty when it has none, or when the window is gone.
std::vector<uint32_t> Property(xcb_connection_t* x, xcb_window_t window, xcb_atom_t property,
                               xcb_atom_t type) {
    constexpr uint32_t kMostValues = 1024;
    xcb_generic_error_t* error = nullptr;
    const XReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            x, xcb_get_property(x, false, window, property, type, 0, kMostValues), &error),
        &std::free);
    std::free(error);
    if (!reply || reply->format != 32) {
        return {};
    }
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / sizeof(uint32_t)};
}

// A window manager that follows the desktop conventions names a check window of its own on the
// root window and on the check window itself (one that has ended leaves the root's entry behind),
// and lists there what it supports.
bool WindowManagerSupports(xcb_connection_t* x, xcb_window_t root, xcb_atom_t feature) {
    const xcb_atom_t check = Atom(x, "_NET_SUPPORTING_WM_CHECK");
    const std::vector<uint32_t> named = Property(x, root, check, XCB_ATOM_WINDOW);
    if (named.size() != 1 || Property(x, named[0], check, XCB_ATOM_WINDOW) != named) {
        return false;
    }
    const std::vector<uint32_t> supported =
        Property(x, root, Atom(x, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    return std::ranges::find(supported, feature) != supported.end();
}

}  // namespace

QMargins WindowManagerFrame(QWidget& window) {
    // Qt's offscreen platform offers an X11 interface too, with no connection behind it.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != u"xcb" || !x11 ||
        window.windowFlags().testFlag(Qt::FramelessWindowHint)) {
        return {};
    }
    xcb_connection_t* x = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const xcb_atom_t request = Atom(x, "_NET_REQUEST_FRAME_EXTENTS");
    if (!WindowManagerSupports(x, root, request)) {
        return {};
    }

    // The window manager answers by setting the frame on the window, which must exist for that;
    // a frame left from an earlier showing must not pass for the answer.
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t extents = Atom(x, "_NET_FRAME_EXTENTS");
    xcb_delete_property(x, id, extents);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(x, false, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(x);

    const QDeadlineTimer deadline(kAnswerLimitMs);
    do {
        const std::vector<uint32_t> frame = Property(x, id, extents, XCB_ATOM_CARDINAL);
        if (frame.size() == 4) {  // left, right, top, bottom
            return QMargins(int(frame[0]), int(frame[2]), int(frame[1]), int(frame[3]));
        }
        QThread::msleep(1);
    } while (!deadline.hasExpired());
    return {};
}

}  // namespace tk
