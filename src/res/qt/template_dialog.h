// A Qt dialog built from a dialog template: each control at its place, converted from dialog units
// with the dialog font's own metrics; radio buttons grouped as the template says; the tab order of the
// template. Push buttons 1 (OK) and 2 (Cancel) end the dialog. The texts are shown in the desktop's
// language; where one needs more room than its control has, the whole dialog grows in proportion.
#pragma once

#include <QDialog>
#include <map>

#include "res/dialog_templates.h"

class QButtonGroup;

namespace kapu {

class TemplateDialog : public QDialog {
    Q_OBJECT
public:
    TemplateDialog(int templateId, QWidget* parent);

    const res::DialogTemplate& Template() const { return m_template; }
    // The control with this id (nullptr when there is none).
    QWidget* Control(int id) const;
    // The radio group whose first button has this id; buttons are numbered from 0 in template order.
    QButtonGroup* RadioGroup(int firstId) const;
    // Horizontal and vertical dialog base units in pixels.
    int BaseX() const { return m_baseX; }
    int BaseY() const { return m_baseY; }

    // The width a control's text needs to show whole (0 for a control without text).
    static int TextWidthNeeded(const QWidget* control);

    // Ends the dialog and gives the keyboard back to the window that owns it.
    void done(int result) override;

protected:
    // Called for the push buttons 1 (OK) and 2 (Cancel).
    virtual void OnOK() { accept(); }
    virtual void OnCancel() { reject(); }

private:
    // A control's text as the dialog's writing direction shows it.
    QString ShownText(QString text) const;

    const res::DialogTemplate& m_template;
    int m_baseX = 0, m_baseY = 0;
    std::map<int, QWidget*> m_controls;
    std::map<int, QButtonGroup*> m_radioGroups;
};

}  // namespace kapu
