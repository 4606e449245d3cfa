// The sound outputs of the system the program runs on, in order of preference: each system lists its own
// in its folders (sound/posix on Linux, sound/wasapi on Windows), and the build takes one of them, so
// that neither the shell nor the beeper sees which sound library plays the tones.
#pragma once

#include <vector>

#include "sound/device_beeper.h"

namespace kapu {

std::vector<DeviceBeeper::DeviceMaker> SystemOutputs();

}  // namespace kapu
