// The status bar's one pane, which the status line and the menu prompts are written into.
#pragma once

#include <QString>
#include <QWidget>

namespace kapu {

// One line of text. A label would ask the whole window to lay itself out again at every change of its
// text (and measure the text for it); the status line changes with every move of a drag, so this pane
// keeps one height, that of a line of its font, and only paints itself again.
class StatusLinePane : public QWidget {
    Q_OBJECT
public:
    explicit StatusLinePane(QWidget* parent = nullptr);

    void setText(const QString& text);
    const QString& text() const { return m_text; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString m_text;
};

}  // namespace kapu
