// The program's beeper: tones on the system's sound output through SDL2. Constructing it touches neither
// SDL nor the device; StartOpening (or the first tone) opens the device in the background.
#pragma once

#include "sound/device_beeper.h"

namespace kapu {

class SdlBeeper final : public DeviceBeeper {
public:
    SdlBeeper();
};

}  // namespace kapu
