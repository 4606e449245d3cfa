// The program's icon, in every size it ships: the window, the About box and the desktop entry.
#pragma once

#include <QIcon>

namespace kapu {

QIcon ApplicationIcon();

}  // namespace kapu
