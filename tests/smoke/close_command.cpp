// Gives a window the close command its title bar's close button would give it: the
// WM_DELETE_WINDOW message. It reaches the window with no window manager running too, where no
// title bar exists to send it.
// Usage: close_command WINDOW_ID (decimal, or hexadecimal with 0x)
#include <xcb/xcb.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

namespace {

xcb_atom_t Atom(xcb_connection_t* x, const std::string& name) {
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, false, name.size(), name.data()), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: close_command WINDOW_ID\n";
        return 2;
    }
    const auto window = static_cast<xcb_window_t>(std::stoul(argv[1], nullptr, 0));
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::cerr << "close_command: cannot connect to the X server of $DISPLAY\n";
        xcb_disconnect(x);
        return 1;
    }
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = Atom(x, "WM_PROTOCOLS");
    message.data.data32[0] = Atom(x, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    const xcb_void_cookie_t sent = xcb_send_event_checked(x, false, window, XCB_EVENT_MASK_NO_EVENT,
                                                          reinterpret_cast<const char*>(&message));
    const std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(
        xcb_request_check(x, sent), &std::free);
    xcb_disconnect(x);
    if (error) {
        std::cerr << "close_command: no window " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
