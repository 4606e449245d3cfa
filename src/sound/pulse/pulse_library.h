// The functions of libpulse the output calls, found in the library once it is opened: the program does
// not link it, so that only a run whose sound starts maps it and the codecs it brings along.
#pragma once

#include <pulse/pulseaudio.h>

#include "posix/shared_library.h"

namespace kapu {

#define KAPU_PULSE_FUNCTIONS(X)      \
    X(pa_threaded_mainloop_new)      \
    X(pa_threaded_mainloop_start)    \
    X(pa_threaded_mainloop_stop)     \
    X(pa_threaded_mainloop_free)     \
    X(pa_threaded_mainloop_lock)     \
    X(pa_threaded_mainloop_unlock)   \
    X(pa_threaded_mainloop_get_api)  \
    X(pa_gettimeofday)               \
    X(pa_timeval_add)                \
    X(pa_usec_to_bytes)              \
    X(pa_bytes_to_usec)              \
    X(pa_proplist_new)               \
    X(pa_proplist_sets)              \
    X(pa_proplist_free)              \
    X(pa_context_new)                \
    X(pa_context_set_state_callback) \
    X(pa_context_connect)            \
    X(pa_context_get_state)          \
    X(pa_context_disconnect)         \
    X(pa_context_unref)              \
    X(pa_stream_new_with_proplist)   \
    X(pa_stream_set_state_callback)  \
    X(pa_stream_set_write_callback)  \
    X(pa_stream_connect_playback)    \
    X(pa_stream_get_state)           \
    X(pa_stream_get_buffer_attr)     \
    X(pa_stream_write)               \
    X(pa_stream_cork)                \
    X(pa_stream_flush)               \
    X(pa_stream_update_timing_info)  \
    X(pa_operation_unref)            \
    X(pa_stream_disconnect)          \
    X(pa_stream_unref)

KAPU_LIBRARY_TABLE(PulseLibrary, KAPU_PULSE_FUNCTIONS);

// libpulse, opened at the first call: null when it is not installed. Its soname is the one interface
// version libpulse has had.
inline const PulseLibrary* Pulse() { return OpenedOnce<PulseLibrary>("libpulse.so.0"); }

}  // namespace kapu
