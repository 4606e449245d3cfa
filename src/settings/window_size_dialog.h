// The Settings dialog: colour tone, background, canvas size, the animation's common file name and its
// speed. It edits the view's own fields, loaded when it opens and written back only on OK.
#pragma once

#include "app/template_dialog.h"
#include "app/window_services.h"

namespace kapu {

class CWindowSize : public TemplateDialog {
    Q_OBJECT
public:
    CWindowSize(int* tone, int sizeLimit, int* sizeIndex, int* background, char* animName, int* animSpeed,
                QWidget* parent = nullptr);
    explicit CWindowSize(const SettingsTargets& targets, QWidget* parent = nullptr)
        : CWindowSize(targets.tone, targets.sizeLimit, targets.sizeIndex, targets.background, targets.animName,
                      targets.animSpeed, parent)
    {
    }

    // The radio choices, set from their targets when the dialog is made.
    int m_sizeChoice, m_backgroundChoice, m_speedChoice, m_toneChoice;

protected:
    void OnOK() override;

private:
    void LoadChoices();
    void SaveChoices();

    int* m_tone;
    int m_sizeLimit;
    int* m_sizeIndex;
    int* m_background;
    char* m_animName;
    int* m_animSpeed;
};

}  // namespace kapu
