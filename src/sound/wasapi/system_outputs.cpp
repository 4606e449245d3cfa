#include "sound/system_outputs.h"

#include <memory>

#include "sound/wasapi/wasapi_output.h"

namespace kapu {

// Windows's audio engine: the one output there is.
std::vector<DeviceBeeper::DeviceMaker> SystemOutputs()
{
    return {[] { return std::make_unique<WasapiOutput>(); }};
}

}  // namespace kapu
