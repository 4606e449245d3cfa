#include "view/qt/status_line_pane.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

namespace kapu {

StatusLinePane::StatusLinePane(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void StatusLinePane::setText(const QString& text)
{
    if (text == m_text) return;
    m_text = text;
    update();
}

// The width is what the status bar gives it (the pane stretches over the bar).
QSize StatusLinePane::sizeHint() const { return {0, fontMetrics().height()}; }

QSize StatusLinePane::minimumSizeHint() const { return sizeHint(); }

void StatusLinePane::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter);
    style()->drawItemText(&painter, contentsRect(), static_cast<int>(align | Qt::TextSingleLine), palette(),
                          isEnabled(), m_text, foregroundRole());
}

void StatusLinePane::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) updateGeometry();  // a line of the new font
    QWidget::changeEvent(event);
}

}  // namespace kapu
