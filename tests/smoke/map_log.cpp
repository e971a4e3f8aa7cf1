// Writes a line for every top-level window that appears on the X server, at the moment it appears,
// so that a window up for only a moment is seen too:
//   WINDOW LEFT TOP WIDTH HEIGHT FRAME_LEFT FRAME_RIGHT FRAME_TOP FRAME_BOTTOM TITLE
// WINDOW in decimal, as xdotool names windows; LEFT and TOP on the screen, of the window's own
// area; the frame as the window manager announces it in _NET_FRAME_EXTENTS, all 0 without one. The
// first line, "watching", says that windows made from then on are seen. It runs until it is ended.
// Usage: map_log
#include <xcb/xcb.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

template <typename Reply>
using XReply = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t* x, std::string_view name) {
    const XReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, false, name.size(), name.data()), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The property's value as bytes; empty when the window has none, or is gone.
std::string Property(xcb_connection_t* x, xcb_window_t window, xcb_atom_t property) {
    constexpr uint32_t kMostWords = 1024;
    const XReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            x,
            xcb_get_property(x, false, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, kMostWords),
            nullptr),
        &std::free);
    if (!reply) {
        return {};
    }
    const auto* bytes = static_cast<const char*>(xcb_get_property_value(reply.get()));
    return {bytes, bytes + xcb_get_property_value_length(reply.get())};
}

std::vector<uint32_t> Cardinals(const std::string& value) {
    std::vector<uint32_t> numbers(value.size() / sizeof(uint32_t));
    value.copy(reinterpret_cast<char*>(numbers.data()), numbers.size() * sizeof(uint32_t));
    return numbers;
}

struct Atoms {
    xcb_atom_t name;
    xcb_atom_t frame;
};

// Reads where the window stands as soon as it is mapped, before it can go again.
void Report(xcb_connection_t* x, xcb_window_t root, xcb_window_t window, const Atoms& atoms) {
    const auto geometryCookie = xcb_get_geometry(x, window);
    const auto placeCookie = xcb_translate_coordinates(x, window, root, 0, 0);
    const XReply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(x, geometryCookie, nullptr), &std::free);
    const XReply<xcb_translate_coordinates_reply_t> place(
        xcb_translate_coordinates_reply(x, placeCookie, nullptr), &std::free);
    if (!geometry || !place) {
        return;  // gone already
    }
    std::vector<uint32_t> frame = Cardinals(Property(x, window, atoms.frame));
    if (frame.size() != 4) {
        frame = {0, 0, 0, 0};
    }
    std::cout << window << ' ' << place->dst_x << ' ' << place->dst_y << ' ' << geometry->width
              << ' ' << geometry->height << ' ' << frame[0] << ' ' << frame[1] << ' ' << frame[2]
              << ' ' << frame[3] << ' ' << Property(x, window, atoms.name) << std::endl;
}

}  // namespace

int main() {
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::cerr << "map_log: cannot connect to the X server of $DISPLAY\n";
        xcb_disconnect(x);
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const Atoms atoms{Atom(x, "_NET_WM_NAME"), Atom(x, "_NET_FRAME_EXTENTS")};
    // The root tells of every window mapped on it, and of every window made on it. A window
    // manager maps a window only once it has put it into a frame of its own, no longer on the
    // root: each window made there is asked to tell of its own mapping, which it does in time for
    // that, and of where it is put.
    const uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    const XReply<xcb_generic_error_t> refused(
        xcb_request_check(
            x, xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &rootEvents)),
        &std::free);
    if (refused) {
        std::cerr << "map_log: the X server does not tell of its windows\n";
        xcb_disconnect(x);
        return 1;
    }
    std::cout << "watching" << std::endl;

    const uint32_t windowEvents = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    std::set<xcb_window_t> framed;  // made on the root, now inside another window
    while (const XReply<xcb_generic_event_t> event{xcb_wait_for_event(x), &std::free}) {
        switch (event->response_type & ~0x80) {
            case XCB_CREATE_NOTIFY: {
                const auto* created =
                    reinterpret_cast<const xcb_create_notify_event_t*>(event.get());
                if (created->parent == root) {
                    xcb_change_window_attributes(x, created->window, XCB_CW_EVENT_MASK,
                                                 &windowEvents);
                    xcb_flush(x);
                }
                break;
            }
            case XCB_REPARENT_NOTIFY: {
                const auto* moved =
                    reinterpret_cast<const xcb_reparent_notify_event_t*>(event.get());
                if (moved->parent == root) {
                    framed.erase(moved->window);
                } else {
                    framed.insert(moved->window);
                }
                break;
            }
            case XCB_MAP_NOTIFY: {
                // A window on the root is told of by the root, the same moment it is mapped; one
                // in a frame by itself. Each mapping is told of once.
                const auto* mapped = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
                const bool inFrame = framed.contains(mapped->window);
                if (mapped->event == (inFrame ? mapped->window : root)) {
                    Report(x, root, mapped->window, atoms);
                }
                break;
            }
            case XCB_DESTROY_NOTIFY:
                framed.erase(
                    reinterpret_cast<const xcb_destroy_notify_event_t*>(event.get())->window);
                break;
            default:
                break;
        }
    }
    xcb_disconnect(x);
    return 0;
}
