/*
 * Edits settings that live in the caller, reached through pointers. The constructor copies the
 * radio values into the choice fields and sets the controls from those; OK goes the other way,
 * from controls to choice fields to the caller's variables. The pointers must therefore stay valid
 * until the dialog has closed.
 */
#include "settings/window_size_dialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>

#include "settings/anim_name.h"

namespace kapu {

// The initialisers already read through four of the pointers, so tone, sizeIndex, background and
// animSpeed must not be null.
CWindowSize::CWindowSize(int* tone, int sizeLimit, int* sizeIndex, int* background, char* animName, int* animSpeed,
                         QWidget* parent)
    : TemplateDialog(res::IddWindowSize, parent),
      m_sizeChoice(*sizeIndex),
      m_backgroundChoice(*background),
      m_speedChoice(*animSpeed),
      m_toneChoice(*tone),
      m_tone(tone),
      m_sizeLimit(sizeLimit),
      m_sizeIndex(sizeIndex),
      m_background(background),
      m_animName(animName),
      m_animSpeed(animSpeed)
{
    LoadChoices();
    // Reads up to the terminating zero, which the caller's buffer must hold.
    static_cast<QLineEdit*>(Control(res::IdcAnimName))->setText(QString::fromUtf8(m_animName));
    // Sizes that do not fit the screen cannot be chosen (none, when not even the smallest fits). One
    // already chosen stays selected.
    for (int i = m_sizeLimit + 1; i <= 5; ++i)
        if (i >= 0) Control(res::IdcSizeFirst + i)->setEnabled(false);
}

void CWindowSize::LoadChoices()
{
    const std::pair<int, int> groups[] = {{res::IdcSizeFirst, m_sizeChoice},
                                          {res::IdcBackgroundFirst, m_backgroundChoice},
                                          {res::IdcSpeedFirst, m_speedChoice},
                                          {res::IdcToneFirst, m_toneChoice}};
    // The stored number is the button's position in its group; one that matches no button selects
    // nothing.
    for (auto [first, choice] : groups)
        if (QAbstractButton* b = RadioGroup(first)->button(choice)) b->setChecked(true);
}

void CWindowSize::SaveChoices()
{
    // checkedId() is -1 when no button is selected; the earlier choice then stays instead of -1
    // reaching the caller.
    auto checked = [this](int first, int current) {
        const int id = RadioGroup(first)->checkedId();
        return id >= 0 ? id : current;
    };
    m_sizeChoice = checked(res::IdcSizeFirst, m_sizeChoice);
    m_backgroundChoice = checked(res::IdcBackgroundFirst, m_backgroundChoice);
    m_speedChoice = checked(res::IdcSpeedFirst, m_speedChoice);
    m_toneChoice = checked(res::IdcToneFirst, m_toneChoice);
}

void CWindowSize::OnOK()
{
    // Must come first: the assignments below copy the choice fields, which hold the opening values
    // until this call.
    SaveChoices();
    *m_tone = m_toneChoice;
    *m_sizeIndex = m_sizeChoice;
    *m_background = m_backgroundChoice;
    *m_animSpeed = m_speedChoice;
    const QByteArray name = static_cast<QLineEdit*>(Control(res::IdcAnimName))->text().toUtf8();
    StoreAnimName(std::string_view(name.constData(), static_cast<std::size_t>(name.size())), m_animName);
    accept();
}

}  // namespace kapu
