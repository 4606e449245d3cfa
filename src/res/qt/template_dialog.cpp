#include "res/qt/template_dialog.h"

#include "res/qt/app_icon.h"
#include "res/qt/caret_rest.h"
#include "res/qt/translations.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <algorithm>
#include <vector>

namespace kapu {

TemplateDialog::TemplateDialog(int templateId, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowSystemMenuHint),
      m_template(res::LoadDialogTemplate(templateId))
{
    setWindowTitle(Tr(m_template.context, m_template.caption));
    // The template names a Windows font; the same size in the system's own (Japanese-capable) font.
    QFont dialogFont = QApplication::font();
    dialogFont.setPointSize(m_template.pointSize);
    setFont(dialogFont);
    const QFontMetrics metrics(dialogFont);
    m_baseX = res::AverageCharWidth(metrics.horizontalAdvance(QString::fromLatin1(res::kAlphabet)));
    m_baseY = metrics.height();

    struct Placed {
        QWidget* widget;
        const res::ControlTemplate* control;
    };
    std::vector<Placed> placed;
    QButtonGroup* group = nullptr;  // the radio group the current template group has, once it has one
    QWidget* previousTabStop = nullptr;
    for (const res::ControlTemplate& c : m_template.controls) {
        if (c.group) group = nullptr;
        const QString text = ShownText(*c.text ? Tr(m_template.context, c.text) : QString());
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
            // From the edge the dialog is read from, also where the text itself is Latin ("Q–P").
            l->setAlignment(Qt::AlignAbsolute | Qt::AlignVCenter | (isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft));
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
        case res::ControlKind::Edit: {
            auto* edit = new QLineEdit(this);
            new CaretRest(edit);
            w = edit;
            break;
        }
        case res::ControlKind::Icon: w = new QLabel(this); break;
        }
        placed.push_back({w, &c});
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

    // Where a text is wider in this font and language than its control, the control first takes the free
    // room to its right (up to the next control beside it, the frame of its group box or the dialog's
    // edge); where that is not enough, the whole dialog grows in proportion (larger base units) until every
    // text fits. Places and heights stay the template's.
    const int fontBaseX = m_baseX, fontBaseY = m_baseY;
    std::vector<QRect> rects(placed.size());
    auto layOut = [&] {  // true when every text fits
        bool all = true;
        for (std::size_t i = 0; i < placed.size(); ++i) {
            const res::PixelRect r = res::DialogUnitsToPixels(placed[i].control->rect, m_baseX, m_baseY);
            rects[i] = QRect(r.x, r.y, r.width, r.height);
        }
        const int margin = res::DialogUnitsToPixels({0, 0, 2, 0}, m_baseX, m_baseY).width;
        const int dialogWidth = res::DialogUnitsToPixels({0, 0, m_template.cx, 0}, m_baseX, m_baseY).width;
        std::vector<QRect> widened = rects;
        for (std::size_t i = 0; i < placed.size(); ++i) {
            const int needed = TextWidthNeeded(placed[i].widget);
            if (needed <= rects[i].width()) continue;
            int limit = dialogWidth - margin;
            if (placed[i].control->kind != res::ControlKind::GroupBox)
                for (std::size_t j = 0; j < placed.size(); ++j) {
                    if (j == i) continue;
                    if (placed[j].control->kind == res::ControlKind::GroupBox && rects[j].contains(rects[i]))
                        limit = std::min(limit, rects[j].right() - margin);
                    else if (rects[j].top() <= rects[i].bottom() && rects[i].top() <= rects[j].bottom() &&
                             rects[j].left() > rects[i].right())
                        limit = std::min(limit, rects[j].left() - 2);
                }
            else
                limit = rects[i].right();  // a frame keeps its size: the controls inside it are placed by it
            widened[i].setWidth(std::max(rects[i].width(), std::min(needed, limit - rects[i].left())));
            all = all && needed <= widened[i].width();
        }
        rects = widened;
        return all;
    };
    while (!layOut() && m_baseX < fontBaseX * 2) {
        ++m_baseX;
        m_baseY = (fontBaseY * m_baseX + fontBaseX / 2) / fontBaseX;
    }
    const res::PixelRect size = res::DialogUnitsToPixels({0, 0, m_template.cx, m_template.cy}, m_baseX, m_baseY);
    setFixedSize(size.width, size.height);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        // A right-to-left language reads the dialog from its right edge: every control mirrored, a widened
        // one growing to the left (Qt mirrors what layouts place, not places given by hand).
        if (isRightToLeft()) rects[i].moveLeft(size.width - rects[i].left() - rects[i].width());
        placed[i].widget->setGeometry(rects[i]);
        if (placed[i].control->kind == res::ControlKind::Icon) {  // the application icon, as large as its place allows
            const int edge = std::min(rects[i].width(), rects[i].height());
            static_cast<QLabel*>(placed[i].widget)->setPixmap(ApplicationIcon().pixmap(edge, edge));
        }
    }
}

QString TemplateDialog::ShownText(QString text) const
{
    // In a right-to-left dialog a text without a right-to-left letter ("600 x 400", "1–0") would have its
    // pieces reordered around the Latin letters; a left-to-right mark in front (it shows nothing) keeps
    // them in their own order.
    const bool rightToLeftLetter = std::any_of(text.begin(), text.end(), [](QChar c) {
        return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
    });
    if (isRightToLeft() && !text.isEmpty() && !rightToLeftLetter) text.prepend(QChar(0x200E));
    return text;
}

int TemplateDialog::TextWidthNeeded(const QWidget* control)
{
    const QFontMetrics fm = control->fontMetrics();
    const QStyle* style = control->style();
    auto shown = [](QString text) { return text.remove(QRegularExpression(QStringLiteral("&(?!&)"))); };
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text().isEmpty() ? 0 : fm.horizontalAdvance(label->text()) + 2 * label->margin();
    if (auto* radio = qobject_cast<const QRadioButton*>(control))
        return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, control) +
               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, control) +
               fm.horizontalAdvance(shown(radio->text()));
    if (auto* button = qobject_cast<const QPushButton*>(control))
        return fm.horizontalAdvance(shown(button->text())) +
               style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, control) +
               2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, control);
    if (auto* box = qobject_cast<const QGroupBox*>(control))  // the title, indented by about a character
        return box->title().isEmpty() ? 0 : fm.horizontalAdvance(shown(box->title())) + 2 * fm.averageCharWidth();
    return 0;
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
