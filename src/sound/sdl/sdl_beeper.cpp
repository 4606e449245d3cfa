/*
 * Hands the base class a maker that creates a fresh SdlAudioDevice per call.
 */
#include "sound/sdl/sdl_beeper.h"

#include <memory>

#include "sound/sdl/sdl_audio_device.h"

namespace kapu {

SdlBeeper::SdlBeeper() : DeviceBeeper([] { return std::make_unique<SdlAudioDevice>(); }) {}

}  // namespace kapu
