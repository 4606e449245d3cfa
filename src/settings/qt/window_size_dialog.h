// The Settings dialog: colour tone, background, canvas size, the animation's common file name and its
// speed. It starts from the current settings; Chosen() is what the controls hold when OK was pressed.
#pragma once

#include "res/qt/template_dialog.h"
#include "settings/view_settings.h"

namespace kapu {

class CWindowSize : public TemplateDialog {
    Q_OBJECT
public:
    // Sizes above `sizeLimit` cannot be chosen (all of them at -1: not even the smallest fits the screen).
    CWindowSize(const ViewSettings& current, int sizeLimit, QWidget* parent = nullptr);

    const ViewSettings& Chosen() const { return m_chosen; }

protected:
    void OnOK() override;

private:
    void LoadChoices();
    void SaveChoices();

    ViewSettings m_chosen;
};

}  // namespace kapu
