/*
 * Copies a rectangle of the X server's root window into a QImage. The constructor connects, finds
 * the default screen and accepts just one pixel layout, keeping the root window, channel masks and
 * byte order that Read needs to decode pixels. A failure at either step is recorded in problem_
 * instead of thrown, and Read then returns a null image without asking the server.
 */
#include "screen_reader.h"

#include <xcb/xcb.h>

#include <bit>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kTrueColourDepth = 24;
constexpr int kBitsPerPixel = 32;

xcb_visualtype_t* FindVisual(const xcb_screen_t& screen) {
    for (auto depths = xcb_screen_allowed_depths_iterator(&screen); depths.rem;
         xcb_depth_next(&depths)) {
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem;
             xcb_visualtype_next(&visuals)) {
            if (visuals.data->visual_id == screen.root_visual) {
                return visuals.data;
            }
        }
    }
    return nullptr;
}

// Depth counts the bits that carry colour, while storage per pixel may be wider, so the server's
// format list has to be asked. A depth it does not list gives 0, which the constructor refuses.
int BitsPerPixel(const xcb_setup_t& setup, int depth) {
    for (auto formats = xcb_setup_pixmap_formats_iterator(&setup); formats.rem;
         xcb_format_next(&formats)) {
        if (formats.data->depth == depth) {
            return formats.data->bits_per_pixel;
        }
    }
    return 0;
}

// One colour channel of a pixel, scaled from its mask to 0..255.
int Channel(uint32_t pixel, uint32_t mask) {
    // With mask 0xff00 and pixel 0x123456, shift is 8 and maximum 255, so 0x34 comes out as 52.
    // The mask must not be zero.
    const int shift = std::countr_zero(mask);
    const uint32_t maximum = mask >> shift;
    return static_cast<int>(((pixel & mask) >> shift) * 255 / maximum);
}

}  // namespace

ScreenReader::ScreenReader() {
    int screenNumber = 0;
    connection_ = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection_)) {
        problem_ = QStringLiteral("cannot connect to the X server of $DISPLAY");
        return;
    }
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    auto screens = xcb_setup_roots_iterator(setup);
    // xcb_connect took the screen number from $DISPLAY; the roots can only be stepped through in
    // order.
    for (int i = 0; i < screenNumber && screens.rem; ++i) {
        xcb_screen_next(&screens);
    }
    const xcb_visualtype_t* visual = FindVisual(*screens.data);
    if (screens.data->root_depth != kTrueColourDepth || !visual ||
        visual->_class != XCB_VISUAL_CLASS_TRUE_COLOR ||
        BitsPerPixel(*setup, kTrueColourDepth) != kBitsPerPixel) {
        problem_ = QStringLiteral("the screen is not 24-bit true colour in 32-bit pixels");
        return;
    }
    root_ = screens.data->root;
    redMask_ = visual->red_mask;
    greenMask_ = visual->green_mask;
    blueMask_ = visual->blue_mask;
    msbFirst_ = setup->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST;
}

ScreenReader::~ScreenReader() {
    // xcb wants this even for a connection that failed, so the constructor's early returns leave
    // it to here.
    xcb_disconnect(connection_);
}

QImage ScreenReader::Read(const QRect& area) const {
    if (!problem_.isEmpty()) {
        return {};
    }
    const xcb_get_image_cookie_t cookie =
        xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, area.x(), area.y(),
                      area.width(), area.height(), ~0u);
    const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
        xcb_get_image_reply(connection_, cookie, nullptr), &std::free);
    const int bytes = area.width() * area.height() * kBitsPerPixel / 8;
    // A rectangle reaching off the screen makes the server answer with an error, hence no reply.
    // The length check keeps the loop below inside the data.
    if (!reply || xcb_get_image_data_length(reply.get()) < bytes) {
        return {};
    }
    const uint8_t* data = xcb_get_image_data(reply.get());
    QImage image(area.size(), QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            // Rows follow each other without padding, because 32-bit pixels already fill whole
            // scanline units.
            const uint8_t* p = data + (y * area.width() + x) * 4;
            const uint32_t pixel =
                msbFirst_
                    ? uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3]
                    : uint32_t{p[3]} << 24 | uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0];
            image.setPixel(x, y,
                           qRgb(Channel(pixel, redMask_), Channel(pixel, greenMask_),
                                Channel(pixel, blueMask_)));
        }
    }
    return image;
}
