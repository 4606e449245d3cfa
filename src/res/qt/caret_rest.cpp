#include "res/qt/caret_rest.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QStyleHints>

namespace kapu {

CaretRest::CaretRest(QLineEdit* edit) : QObject(edit)
{
    m_rest.setSingleShot(true);
    m_rest.setInterval(kRestAfterMs);
    connect(&m_rest, &QTimer::timeout, this, &CaretRest::Rest);
    edit->installEventFilter(this);
    if (edit->hasFocus()) m_rest.start();
}

CaretRest::~CaretRest() { Blink(); }

bool CaretRest::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::InputMethod:
        Blink();
        m_rest.start();
        break;
    case QEvent::FocusOut:  // the other fields blink as the desktop has them
        Blink();
        m_rest.stop();
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

void CaretRest::Blink()
{
    if (!m_resting) return;
    m_resting = false;
    QGuiApplication::styleHints()->setCursorFlashTime(m_flashTime);
}

void CaretRest::Rest()
{
    if (m_resting) return;
    // The flash time is the application's: a field follows its change at once, and 0 shows the caret
    // without blinking.
    m_flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    m_resting = true;
    QGuiApplication::styleHints()->setCursorFlashTime(0);
}

}  // namespace kapu
