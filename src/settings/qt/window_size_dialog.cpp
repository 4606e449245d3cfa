/*
 * Edits a private copy of the view settings through the dialog's controls. The constructor fills
 * the copy first and the controls from it; OK reads the controls back into the copy before it
 * closes the dialog. Cancel leaves the copy as it started.
 */
#include "settings/qt/window_size_dialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>

#include "draw/canvas_sizes.h"
#include "settings/anim_name.h"

namespace kapu {
namespace {

QLineEdit* NameEdit(const TemplateDialog& dialog) { return static_cast<QLineEdit*>(dialog.Control(res::IdcAnimName)); }

}  // namespace

// sizeLimit is the last index still allowed: 2 disables button 3 and up, -1 disables them all from
// 0. The max keeps a lower limit from asking for an id before the first button.
CWindowSize::CWindowSize(const ViewSettings& current, int sizeLimit, QWidget* parent)
    : TemplateDialog(res::IddWindowSize, parent), m_chosen(current)
{
    LoadChoices();
    NameEdit(*this)->setText(QString::fromStdString(m_chosen.animName));
    // One already chosen stays selected, even when it can no longer be chosen.
    for (int i = std::max(sizeLimit + 1, 0); i < kWindowSizeCount; ++i)
        Control(res::IdcSizeFirst + i)->setEnabled(false);
}

// Each radio group's value is the position of its selected button: the settings' enumerators in order.
void CWindowSize::LoadChoices()
{
    const std::pair<int, int> groups[] = {{res::IdcSizeFirst, m_chosen.sizeIndex},
                                          {res::IdcBackgroundFirst, static_cast<int>(m_chosen.background)},
                                          {res::IdcSpeedFirst, static_cast<int>(m_chosen.animSpeed)},
                                          {res::IdcToneFirst, static_cast<int>(m_chosen.tone)}};
    // A value without a button gives null here; the group then stays unselected and SaveChoices
    // keeps the old value.
    for (auto [first, choice] : groups)
        if (QAbstractButton* b = RadioGroup(first)->button(choice)) b->setChecked(true);
}

void CWindowSize::SaveChoices()
{
    auto checked = [this](int first, int current) {
        const int id = RadioGroup(first)->checkedId();
        return id >= 0 ? id : current;
    };
    m_chosen.sizeIndex = checked(res::IdcSizeFirst, m_chosen.sizeIndex);
    m_chosen.background =
        static_cast<Background>(checked(res::IdcBackgroundFirst, static_cast<int>(m_chosen.background)));
    m_chosen.animSpeed = static_cast<AnimSpeed>(checked(res::IdcSpeedFirst, static_cast<int>(m_chosen.animSpeed)));
    m_chosen.tone = static_cast<Tone>(checked(res::IdcToneFirst, static_cast<int>(m_chosen.tone)));
}

void CWindowSize::OnOK()
{
    SaveChoices();
    const QByteArray name = NameEdit(*this)->text().toUtf8();
    // A name of 21 three-byte characters (63 bytes) is cut to 20 (60 bytes).
    m_chosen.animName = StoreAnimName(std::string_view(name.constData(), static_cast<std::size_t>(name.size())));
    accept();
}

}  // namespace kapu
