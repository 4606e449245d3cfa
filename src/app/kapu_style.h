// The platform's style, with one change: Alt pressed and released alone does not move the keyboard
// focus into the menu bar, where a child's next keys would open menus instead of drawing. Alt with a
// letter still opens its menu.
#pragma once

#include <QProxyStyle>

namespace kapu {

class KapuStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override
    {
        if (hint == SH_MenuBar_AltKeyNavigation) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace kapu
