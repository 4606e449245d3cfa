#include "probe.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace kapu::startup {

ScreenProbe::ScreenProbe(const std::string& display)
{
    xcb_connection_t* connection = xcb_connect(display.empty() ? nullptr : display.c_str(), nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    m_connection = connection;
    m_root = screen->root;
    m_width = screen->width_in_pixels;
    m_height = screen->height_in_pixels;
}

ScreenProbe::~ScreenProbe()
{
    if (m_connection) xcb_disconnect(m_connection);
}

bool ScreenProbe::AllShow(const std::vector<Point>& points, std::uint32_t rgb) const
{
    return CountShowing(points, rgb, false) == points.size();
}

bool ScreenProbe::NoneShows(const std::vector<Point>& points, std::uint32_t rgb) const
{
    return CountShowing(points, rgb, true) == 0;
}

std::size_t ScreenProbe::CountShowing(const std::vector<Point>& points, std::uint32_t rgb, bool anyPixel) const
{
    std::vector<xcb_get_image_cookie_t> cookies;
    cookies.reserve(points.size());
    for (const Point& p : points)
        cookies.push_back(xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, static_cast<int16_t>(p.x),
                                        static_cast<int16_t>(p.y), kPatchSize, kPatchSize, ~0u));
    std::size_t showing = 0;
    for (const xcb_get_image_cookie_t& cookie : cookies) {
        xcb_get_image_reply_t* reply = xcb_get_image_reply(m_connection, cookie, nullptr);
        if (!reply) continue;
        if (xcb_get_image_data_length(reply) < 4 * kPatchSize * kPatchSize) {
            std::free(reply);
            continue;
        }
        // A 24-bit screen answers with one 32-bit word 0x00RRGGBB per pixel, rows packed.
        const std::uint8_t* data = xcb_get_image_data(reply);
        int matching = 0;
        for (int i = 0; i < kPatchSize * kPatchSize; ++i) {
            std::uint32_t word = 0;
            std::memcpy(&word, data + 4 * i, sizeof word);
            if ((word & 0xFFFFFFu) == rgb) ++matching;
        }
        std::free(reply);
        if (anyPixel ? matching > 0 : matching == kPatchSize * kPatchSize) ++showing;
    }
    return showing;
}

}  // namespace kapu::startup
