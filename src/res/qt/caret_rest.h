// A text field's caret blinks while the user is at it and rests, shown steadily, once nothing has been
// typed or clicked in it for a while, as desktops do: a dialog left open then wakes the program no more.
#pragma once

#include <QObject>
#include <QTimer>

class QLineEdit;

namespace kapu {

class CaretRest : public QObject {
public:
    static constexpr int kRestAfterMs = 10000;

    // Follows `edit`, and goes with it.
    explicit CaretRest(QLineEdit* edit);
    ~CaretRest() override;
    CaretRest(const CaretRest&) = delete;
    CaretRest& operator=(const CaretRest&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Blink();
    void Rest();

    QTimer m_rest;
    int m_flashTime = 0;  // the desktop's, while the caret rests
    bool m_resting = false;
};

}  // namespace kapu
