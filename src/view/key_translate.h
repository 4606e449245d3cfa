// Translation between Qt's key events and the program's Windows virtual-key codes, in one place.
#pragma once

#include <QKeyCombination>

namespace kapu {

// The Qt key combination of a virtual key with res::Accel* modifiers (for the accelerator table).
QKeyCombination QtKeyFromVirtualKey(unsigned virtualKey, int modifiers);

}  // namespace kapu
