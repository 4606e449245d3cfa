/*
 * Gathers the built-in PNG sizes into one icon, leaving the choice to Qt.
 */
#include "res/qt/app_icon.h"

namespace kapu {

QIcon ApplicationIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64})
        icon.addFile(QStringLiteral(":/kapu/icon/kapu-%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace kapu
