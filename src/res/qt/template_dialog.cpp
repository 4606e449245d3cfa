#include "res/qt/template_dialog.h"

#include "res/qt/app_icon.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace kapu {

TemplateDialog::TemplateDialog(int templateId, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowSystemMenuHint),
      m_template(res::LoadDialogTemplate(templateId))
{
    setWindowTitle(QString::fromUtf8(m_template.caption));
    // The template names a Windows font; the same size in the system's own (Japanese-capable) font.
    QFont dialogFont = QApplication::font();
    dialogFont.setPointSize(m_template.pointSize);
    setFont(dialogFont);
    const QFontMetrics metrics(dialogFont);
    m_baseX = res::AverageCharWidth(metrics.horizontalAdvance(QString::fromLatin1(res::kAlphabet)));
    m_baseY = metrics.height();
    auto place = [&](QWidget* w, const res::DialogRect& r) {
        const res::PixelRect p = res::DialogUnitsToPixels(r, m_baseX, m_baseY);
        w->setGeometry(p.x, p.y, p.width, p.height);
    };
    const res::PixelRect size = res::DialogUnitsToPixels({0, 0, m_template.cx, m_template.cy}, m_baseX, m_baseY);
    setFixedSize(size.width, size.height);

    QButtonGroup* group = nullptr;  // the radio group the current template group has, once it has one
    QWidget* previousTabStop = nullptr;
    for (const res::ControlTemplate& c : m_template.controls) {
        if (c.group) group = nullptr;
        const QString text = QString::fromUtf8(c.text);
        QWidget* w = nullptr;
        switch (c.kind) {
        case res::ControlKind::PushButton:
        case res::ControlKind::DefPushButton: {
            auto* b = new QPushButton(text, this);
            b->setAutoDefault(false);
            b->setDefault(c.kind == res::ControlKind::DefPushButton);
            if (c.id == res::IdOk) connect(b, &QPushButton::clicked, this, [this] { OnOK(); });
            if (c.id == res::IdCancel) connect(b, &QPushButton::clicked, this, [this] { OnCancel(); });
            w = b;
            break;
        }
        case res::ControlKind::Static:
        case res::ControlKind::StaticNoPrefix: {
            auto* l = new QLabel(text, this);
            l->setTextFormat(Qt::PlainText);
            w = l;
            break;
        }
        case res::ControlKind::GroupBox: {
            auto* g = new QGroupBox(text, this);
            g->setFocusPolicy(Qt::NoFocus);
            g->lower();  // it only frames the controls around it: behind them, whatever the template order
            w = g;
            break;
        }
        case res::ControlKind::AutoRadio: {
            auto* r = new QRadioButton(text, this);
            if (!group) {
                group = new QButtonGroup(this);
                m_radioGroups[c.id] = group;
            }
            group->addButton(r, static_cast<int>(group->buttons().size()));
            w = r;
            break;
        }
        case res::ControlKind::Edit: w = new QLineEdit(this); break;
        case res::ControlKind::Icon: w = new QLabel(this); break;
        }
        place(w, c.rect);
        if (c.kind == res::ControlKind::Icon) {  // the application icon, as large as its place allows
            const int edge = std::min(w->width(), w->height());
            static_cast<QLabel*>(w)->setPixmap(ApplicationIcon().pixmap(edge, edge));
        }
        // A text wider in this font than the template foresaw may use the room up to the dialog's edge
        // rather than lose its end.
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
            const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 2;
            if (needed > label->width()) label->resize(std::min(needed, width() - label->x()), label->height());
        }
        if (c.id >= 0) {
            m_controls[c.id] = w;
            w->setObjectName(QString::number(c.id));
        }
        if (c.kind == res::ControlKind::PushButton || c.kind == res::ControlKind::DefPushButton ||
            c.kind == res::ControlKind::AutoRadio || c.kind == res::ControlKind::Edit) {
            w->setFocusPolicy(c.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
            if (c.tabStop) {
                if (previousTabStop) setTabOrder(previousTabStop, w);
                previousTabStop = w;
            }
        }
    }
}

void TemplateDialog::done(int result)
{
    QDialog::done(result);
    // Without a window manager nobody hands the keyboard back when a window closes: the owner takes it
    // itself (with one, this is what the manager would do anyway).
    if (QWidget* owner = parentWidget()) owner->window()->activateWindow();
}

QWidget* TemplateDialog::Control(int id) const
{
    const auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second;
}

QButtonGroup* TemplateDialog::RadioGroup(int firstId) const
{
    const auto it = m_radioGroups.find(firstId);
    return it == m_radioGroups.end() ? nullptr : it->second;
}

}  // namespace kapu
