// The program's icon as its windows and the About box show it. Sizes up to 64 pixels are built in: a
// window needs no more, and every one of them is packed into the window's icon property when it is shown.
// The desktop entry's icon, in every size up to 256, is installed in the desktop's icon theme.
#pragma once

#include <QIcon>

namespace kapu {

QIcon ApplicationIcon();

}  // namespace kapu
