// The functions of libasound the output calls, found in the library once it is opened: the program does
// not link it, so that a run whose sound server answers never maps it.
#pragma once

#include <alsa/asoundlib.h>

#include "posix/shared_library.h"

namespace kapu {

#define KAPU_ALSA_FUNCTIONS(X) \
    X(snd_pcm_open)            \
    X(snd_pcm_nonblock)        \
    X(snd_pcm_set_params)      \
    X(snd_pcm_writei)          \
    X(snd_pcm_recover)         \
    X(snd_pcm_drain)           \
    X(snd_pcm_close)

KAPU_LIBRARY_TABLE(AlsaLibrary, KAPU_ALSA_FUNCTIONS);

// libasound, opened at the first call: null when it is not installed.
inline const AlsaLibrary* Alsa() { return OpenedOnce<AlsaLibrary>("libasound.so.2"); }

}  // namespace kapu
