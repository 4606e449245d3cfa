// The floor for key-to-tone latency: the least a program can do. An X window that takes the focus and, on
// each key press, writes the program's own tone with pa_simple (10 ms target buffer) and nothing else.
#include <pulse/error.h>
#include <pulse/simple.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "sound/audio_device.h"
#include "sound/tone_synth.h"

int main()
{
    constexpr std::uint32_t kToneMs = 150;
    constexpr std::uint32_t kTargetBytes = kapu::AudioDevice::kSampleRate / 100 * sizeof(std::int16_t);  // 10 ms
    const pa_sample_spec format = {PA_SAMPLE_S16NE, kapu::AudioDevice::kSampleRate, 1};
    // PulseAudio takes all bits set as a request for its own default, so the target length is the
    // one buffer size chosen here.
    const auto most = static_cast<std::uint32_t>(-1);
    const pa_buffer_attr attributes = {most, kTargetBytes, most, most, most};
    int error = 0;
    pa_simple* stream =
        pa_simple_new(nullptr, "floor", PA_STREAM_PLAYBACK, nullptr, "tone", &format, nullptr, &attributes, &error);
    if (stream == nullptr) {
        std::fprintf(stderr, "floor: no sound server: %s\n", pa_strerror(error));
        return 1;
    }
    // Made once before the loop, so a key press pays for the write alone.
    std::vector<std::int16_t> tone;
    kapu::SynthesiseTone(440, kToneMs, kapu::AudioDevice::kSampleRate, tone);

    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) return 1;
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const xcb_window_t window = xcb_generate_id(x);
    const std::uint32_t values[] = {screen->white_pixel, XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_STRUCTURE_NOTIFY};
    xcb_create_window(x, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 200, 200, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
    xcb_map_window(x, window);
    // Requests wait in xcb's buffer; without this flush the loop would block on events for a
    // window the server never heard of.
    xcb_flush(x);
    // A null event means the connection has broken, which ends the loop.
    while (xcb_generic_event_t* event = xcb_wait_for_event(x)) {
        const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
        // The top bit marks events sent through SendEvent; masking it lets both kinds match.
        switch (event->response_type & 0x7f) {
        case XCB_MAP_NOTIFY:
            // X refuses the focus to a window that is not viewable, so this waits for the map
            // event.
            xcb_set_input_focus(x, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
            xcb_flush(x);
            break;
        case XCB_KEY_PRESS:
            // Blocks until the whole tone is handed over; as the tone outlasts the target buffer,
            // a key pressed meanwhile waits its turn.
            if (pa_simple_write(stream, tone.data(), tone.size() * sizeof tone[0], &error) < 0) return 1;
            break;
        default: break;
        }
    }
    pa_simple_free(stream);
    return 0;
}
