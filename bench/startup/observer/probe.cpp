/*
 * Reads small patches of the X root window and compares their pixels with one colour. Both
 * yes-or-no questions go through CountShowing, which takes its pixels from Grab and is told
 * whether one matching pixel is enough. Grab uses the connection the constructor opened, so
 * Connected() must be true before the screen is read.
 */
#include "probe.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace kapu::startup {

ScreenProbe::ScreenProbe(const std::string& display)
{
    xcb_connection_t* connection = xcb_connect(display.empty() ? nullptr : display.c_str(), nullptr);
    // xcb_connect returns an object even on failure, and it still has to be disconnected;
    // m_connection then stays null, which Connected() reports.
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

std::vector<std::uint32_t> ScreenProbe::Grab(const std::vector<Point>& points) const
{
    constexpr int kWords = kPatchSize * kPatchSize;
    std::vector<xcb_get_image_cookie_t> cookies;
    cookies.reserve(points.size());
    for (const Point& p : points)
        cookies.push_back(xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, static_cast<int16_t>(p.x),
                                        static_cast<int16_t>(p.y), kPatchSize, kPatchSize, ~0u));
    // Starts out as unread, so a patch with no reply or a short one keeps that mark. Pixels that
    // were read have their top 8 bits cleared, so even white, 0x00FFFFFF, differs from it.
    std::vector<std::uint32_t> words(points.size() * kWords, kUnreadWord);
    for (std::size_t i = 0; i < cookies.size(); ++i) {
        xcb_get_image_reply_t* reply = xcb_get_image_reply(m_connection, cookies[i], nullptr);
        if (!reply) continue;
        // A 24-bit screen answers with one 32-bit word per pixel, rows packed: 0xRRGGBB and 8 bits that
        // mean nothing (a client's alpha may be left there), cleared here.
        if (xcb_get_image_data_length(reply) >= 4 * kWords) {
            std::memcpy(&words[i * kWords], xcb_get_image_data(reply), 4 * kWords);
            for (int k = 0; k < kWords; ++k) words[i * kWords + k] &= 0xFFFFFFu;
        }
        std::free(reply);
    }
    return words;
}

// With three of a patch's four pixels matching, it counts when anyPixel is true but not when it is
// false. An unread patch counts in neither case. The top 8 bits of rgb must be clear, or nothing
// matches.
std::size_t ScreenProbe::CountShowing(const std::vector<Point>& points, std::uint32_t rgb, bool anyPixel) const
{
    constexpr int kWords = kPatchSize * kPatchSize;
    const std::vector<std::uint32_t> words = Grab(points);
    std::size_t showing = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        int matching = 0;
        for (int k = 0; k < kWords; ++k) {
            const std::uint32_t word = words[i * kWords + k];
            if (word != kUnreadWord && (word & 0xFFFFFFu) == rgb) ++matching;
        }
        if (anyPixel ? matching > 0 : matching == kWords) ++showing;
    }
    return showing;
}

}  // namespace kapu::startup
