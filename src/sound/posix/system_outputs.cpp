#include "sound/system_outputs.h"

#include <memory>

#include "sound/alsa/alsa_output.h"
#include "sound/pulse/pulse_output.h"

namespace kapu {

// The desktop's sound server; ALSA directly where none runs.
std::vector<DeviceBeeper::DeviceMaker> SystemOutputs()
{
    return {[] { return std::make_unique<PulseOutput>(); }, [] { return std::make_unique<AlsaOutput>(); }};
}

}  // namespace kapu
