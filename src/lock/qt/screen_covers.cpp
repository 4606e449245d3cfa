/*
 * Keeps one frameless window for each covered screen in a map and passes the keys typed on it to a
 * single widget. CoverOtherScreens connects to Qt's screen signals and covers the screens present
 * now; from then on Cover and Uncover run from those signals. CoverMade and CoverGone are both
 * emitted while the cover's native window exists, so a listener can ask something for that window
 * and drop it in time.
 */
#include "lock/qt/screen_covers.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace kapu {
namespace {

class Cover : public QWidget {
public:
    Cover(QWidget* keysTo, QColor colour) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), m_keysTo(keysTo)
    {
        setObjectName("screenCover");
        setWindowTitle(QStringLiteral("KAPU"));
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, colour);
        setPalette(palette);
        setAutoFillBackground(true);
        setContextMenuPolicy(Qt::NoContextMenu);
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::ArrowCursor);
        setAttribute(Qt::WA_QuitOnClose, false);  // the program ends with the lock window, covers or not
    }

protected:
    bool event(QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            // The keys belong to the drawing on the lock's screen.
            if (m_keysTo) QCoreApplication::sendEvent(m_keysTo, event);
            // Accepted whatever the receiver made of it, so that Qt neither looks for a shortcut
            // nor passes the key further; with the receiver gone, the key is simply swallowed.
            event->accept();
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu: event->accept(); return true;
        case QEvent::Close:
            event->ignore();  // nothing but the end of the lock takes a cover away
            return true;
        default: break;
        }
        return QWidget::event(event);
    }

private:
    QPointer<QWidget> m_keysTo;
};

}  // namespace

ScreenCovers::ScreenCovers(QWidget* lockWindow, QWidget* keysTo, QColor colour)
    : m_lockWindow(lockWindow), m_keysTo(keysTo), m_colour(colour)
{
}

ScreenCovers::~ScreenCovers()
{
    for (auto& [screen, cover] : m_covers) {
        if (!cover) continue;
        if (cover->windowHandle()) emit CoverGone(cover->windowHandle());
        // Deleted at once, not with deleteLater: the covers are gone when the destructor returns,
        // even if no event loop runs any more.
        delete cover.data();
    }
}

void ScreenCovers::CoverOtherScreens()
{
    // Connecting twice would run Cover and Uncover twice for each change, so a repeated call only
    // looks for screens still uncovered.
    if (!m_following) {
        m_following = true;
        connect(qGuiApp, &QGuiApplication::screenAdded, this, &ScreenCovers::Cover);
        connect(qGuiApp, &QGuiApplication::screenRemoved, this, &ScreenCovers::Uncover);
    }
    for (QScreen* screen : QGuiApplication::screens()) Cover(screen);
}

QWidget* ScreenCovers::CoverOf(QScreen* screen) const
{
    // Null both for a screen without an entry and for one whose widget has died; Cover then makes
    // a new one and overwrites the dead entry.
    const auto found = m_covers.find(screen);
    return found == m_covers.end() ? nullptr : found->second.data();
}

void ScreenCovers::Cover(QScreen* screen)
{
    if (!m_lockWindow || screen == m_lockWindow->screen() || CoverOf(screen)) return;
    // The word `class` is needed: in here, plain Cover means this method.
    auto* cover = new class Cover(m_keysTo, m_colour);
    cover->winId();  // the native window, to be placed on its screen before it shows
    QWindow* window = cover->windowHandle();
    window->setScreen(screen);
    cover->setGeometry(screen->geometry());
    m_covers[screen] = cover;
    emit CoverMade(window);
    cover->showFullScreen();
}

void ScreenCovers::Uncover(QScreen* screen)
{
    const auto found = m_covers.find(screen);
    if (found == m_covers.end()) return;
    QPointer<QWidget> cover = found->second;
    // Out of the map before CoverGone, so that a listener asking Count or CoverOf no longer finds
    // it.
    m_covers.erase(found);
    if (!cover) return;
    if (cover->windowHandle()) emit CoverGone(cover->windowHandle());
    cover->deleteLater();
}

}  // namespace kapu
