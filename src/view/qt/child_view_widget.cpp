#include "view/qt/child_view_widget.h"

#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QScreen>
#include <QTimerEvent>
#include <QTouchEvent>
#include <QTransform>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "draw/canvas_sizes.h"
#include "print/qt/picture_print.h"
#include "res/qt/help_windows.h"
#include "settings/qt/window_size_dialog.h"
#include "view/present.h"
#include "view/qt/key_translate.h"
#include "view/qt/status_line_pane.h"

namespace kapu {

ChildViewWidget::ChildViewWidget(QWidget* parent, Beeper beeper) : QWidget(parent), m_view(*this, std::move(beeper))
{
    setAttribute(Qt::WA_OpaquePaintEvent);  // the canvas covers every pixel: nothing to erase
    // Never mirrored, whatever the language: the pen draws under the pointer and a key stamps in the cell
    // of its place on the keyboard, as pictures are saved.
    setLayoutDirection(Qt::LeftToRight);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::ArrowCursor);
    // Moves without a button reach the view too: a gesture whose release went elsewhere (a dialog
    // opened while a button was held) goes on as it always has, until the next press or release.
    setMouseTracking(true);
    // Every finger its own pen: touch comes as touch, never as Qt's one mouse made from the first finger.
    setAttribute(Qt::WA_AcceptTouchEvents);
    // A provisional size until the first paint has chosen the canvas.
    setFixedSize(g_windowSizes[0].width, g_windowSizes[0].height);
}

ChildViewWidget::~ChildViewWidget() { delete m_pHelpDlg.data(); }

qreal ChildViewWidget::PixelRatio() const { return devicePixelRatioF(); }

void ChildViewWidget::InvalidateRect()
{
    // Outside what changed since the last paint the screen already shows the canvas, so only that
    // area is painted again. A request with nothing changed still needs a paint: it refreshes the
    // status line.
    // Place by place: fingers far apart are small areas, not the one that spans them.
    const DirtyRegion& changed = m_view.ChangedPlacesSincePaint();
    if (changed.Empty()) update(QRect(0, 0, 1, 1));
    for (const DirtyRect& rect : changed.Rects()) update(WindowRectOf(rect));
}

QRect ChildViewWidget::WindowRectOf(const DirtyRect& rect) const
{
    const qreal dpr = PixelRatio();
    const int height = m_view.CanvasSize().height;
    const int top = height - 1 - rect.y1, bottom = height - 1 - rect.y0;
    const int left = qFloor(rect.x0 / dpr), right = qCeil((rect.x1 + 1) / dpr);
    const int y0 = qFloor(top / dpr), y1 = qCeil((bottom + 1) / dpr);
    return QRect(left, y0, right - left, y1 - y0);
}

QPoint ChildViewWidget::PhysicalPosition(const QMouseEvent* event) const { return PhysicalPosition(event->position()); }

QPoint ChildViewWidget::PhysicalPosition(QPointF logical) const
{
    const qreal dpr = PixelRatio();
    return QPoint(qFloor(logical.x() * dpr), qFloor(logical.y() * dpr));
}

namespace {

std::optional<MouseButton> ButtonOf(const QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) return MouseButton::Left;
    if (event->button() == Qt::RightButton) return MouseButton::Right;
    return std::nullopt;
}

bool IsTouch(QEvent::Type type)
{
    return type == QEvent::TouchBegin || type == QEvent::TouchUpdate || type == QEvent::TouchEnd ||
           type == QEvent::TouchCancel;
}

}  // namespace

// A mouse event made from a finger: by Qt from a touch nobody took, or by the window system (an X server's
// pointer emulation). The finger draws as touch already; the stylus's mouse (a pen's pointer) still draws.
// An X server also moves its one pointer to the first finger down: what the mouse then reports there is
// the finger's place, not the mouse's.
bool ChildViewWidget::MadeFromTouch(const QMouseEvent* event) const
{
    if (event->source() == Qt::MouseEventSynthesizedBySystem) return true;
    // Qt's mouse from a touchpad's touches comes beside the pointer the touchpad moves itself. (Qt's Wayland
    // plugin gives a real pointer a touchpad as its device: only what Qt made is left out.)
    const QInputDevice::DeviceType device =
        event->device() ? event->device()->type() : QInputDevice::DeviceType::Unknown;
    if (event->source() != Qt::MouseEventNotSynthesized &&
        (device == QInputDevice::DeviceType::TouchScreen || device == QInputDevice::DeviceType::TouchPad))
        return true;
    constexpr qreal kSamePlace = 1.5;  // logical pixels: the window system's rounding of a finger's place
    return std::any_of(m_fingers.begin(), m_fingers.end(), [&](const auto& finger) {
        const QPointF apart = event->position() - finger.second;
        return std::abs(apart.x()) <= kSamePlace && std::abs(apart.y()) <= kSamePlace;
    });
}

void ChildViewWidget::mousePressEvent(QMouseEvent* event)
{
    if (MadeFromTouch(event)) return;
    const QPoint p = m_mouseAt = PhysicalPosition(event);
    if (const auto button = ButtonOf(event)) m_buttons.Press(*button, p.x(), p.y());
}

void ChildViewWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // A button let go where a finger is: the mouse ends where it was last seen.
    const bool atFinger = MadeFromTouch(event);
    if (atFinger && event->source() != Qt::MouseEventNotSynthesized) return;
    const QPoint p = m_mouseAt = atFinger ? m_mouseAt : PhysicalPosition(event);
    if (const auto button = ButtonOf(event)) m_buttons.Release(*button, p.x(), p.y());
}

void ChildViewWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (MadeFromTouch(event)) return;
    const QPoint p = m_mouseAt = PhysicalPosition(event);
    m_buttons.Move(p.x(), p.y());
}

// QWidget's default would treat the second press of a double click as a press; the buttons decide.
void ChildViewWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (MadeFromTouch(event)) return;
    const QPoint p = m_mouseAt = PhysicalPosition(event);
    if (const auto button = ButtonOf(event)) m_buttons.DoubleClick(*button, p.x(), p.y());
}

void ChildViewWidget::focusOutEvent(QFocusEvent* event)
{
    m_buttons.FocusLost();
    QWidget::focusOutEvent(event);
}

void ChildViewWidget::FillScreen(std::function<int()> chromeHeight, std::function<void()> onExitWord)
{
    m_fillsScreen = ScreenFilling{std::move(chromeHeight), std::move(onExitWord), {}};
    // The background around the canvas is the view's for touch too: a hand there is seen (it draws
    // nothing), and so is the desktop cancelling it for a gesture.
    if (QWidget* surround = parentWidget()) {
        surround->setAttribute(Qt::WA_AcceptTouchEvents);
        surround->installEventFilter(this);
    }
}

bool ChildViewWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (m_fillsScreen && watched == parentWidget() && IsTouch(event->type()))
        return HandleTouch(static_cast<QTouchEvent*>(event), parentWidget());
    return QWidget::eventFilter(watched, event);
}

bool ChildViewWidget::HandleTouch(QTouchEvent* event, const QWidget* from)
{
    if (!event->device() || event->device()->type() != QInputDevice::DeviceType::TouchScreen) return false;
    if (event->type() == QEvent::TouchCancel) {  // no points: the desktop took them all
        m_fingers.clear();
        m_view.OnTouchCancel();
        if (m_cancelled) m_cancelled();
        event->accept();
        return true;
    }
    if (event->type() == QEvent::TouchBegin) {
        m_fingers.clear();  // a sequence that ended unseen left none down
        if (m_touched) m_touched();
    }
    // Each point's own state says what it did: a finger that lands or lifts while others stay down comes
    // inside an update. Points that did not move are left alone.
    for (const QEventPoint& point : event->points()) {
        const QPointF at = from == this ? point.position() : mapFrom(from, point.position());
        const QPoint p = PhysicalPosition(at);
        switch (point.state()) {
        case QEventPoint::State::Pressed: m_view.OnTouchDown(point.id(), p.x(), p.y()); break;
        case QEventPoint::State::Updated: m_view.OnTouchMove(point.id(), p.x(), p.y()); break;
        case QEventPoint::State::Released: m_view.OnTouchUp(point.id(), p.x(), p.y()); break;
        default: break;
        }
        if (point.state() == QEventPoint::State::Released)
            m_fingers.erase(point.id());
        else
            m_fingers[point.id()] = at;
    }
    event->accept();  // the updates and the end come only to a widget that took the begin
    return true;
}

PixelSize ChildViewWidget::GetScreenSize()
{
    // The primary screen, whole; the child lock fills the screen the window is on.
    const QScreen* screen = m_fillsScreen ? window()->screen() : QGuiApplication::primaryScreen();
    if (!screen) return {};
    const qreal dpr = screen->devicePixelRatio();
    return {qRound(screen->geometry().width() * dpr), qRound(screen->geometry().height() * dpr)};
}

PixelSize ChildViewWidget::GetFrameWindowSize()
{
    const qreal dpr = PixelRatio();
    if (m_fillsScreen) {  // what the canvas needs around it: the status line alone
        const PixelSize client = GetViewClientSize();
        return {client.width, client.height + m_fillsScreen->chromeHeight()};
    }
    const QSize size = window()->frameGeometry().size();
    return {qRound(size.width() * dpr), qRound(size.height() * dpr)};
}

PixelSize ChildViewWidget::GetViewClientSize()
{
    const qreal dpr = PixelRatio();
    return {qRound(width() * dpr), qRound(height() * dpr)};
}

void ChildViewWidget::MoveFrame(int x, int y, int /*width*/, int /*height*/)
{
    // The frame's layout keeps it at exactly menu bar + view + status bar, so sizing the view sizes
    // the frame to the requested outer size.
    const qreal dpr = PixelRatio();
    const PixelSize canvas = m_view.CanvasSize();
    setFixedSize(static_cast<int>(std::ceil(canvas.width / dpr)), static_cast<int>(std::ceil(canvas.height / dpr)));
    if (m_fillsScreen) {  // the window stays on the whole screen: the canvas takes the frame's place in it
        move(static_cast<int>(x / dpr), static_cast<int>(y / dpr));
        return;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
    window()->move(origin + QPoint(static_cast<int>(x / dpr), static_cast<int>(y / dpr)));
}

void ChildViewWidget::SetTimer(unsigned id, unsigned milliseconds)
{
    m_timers[id].start(static_cast<int>(milliseconds), this);
}

void ChildViewWidget::KillTimer(unsigned id) { m_timers[id].stop(); }

void ChildViewWidget::timerEvent(QTimerEvent* event)
{
    for (auto& [id, timer] : m_timers)
        if (timer.timerId() == event->timerId()) {
            m_view.OnTimer(id);
            return;
        }
    QWidget::timerEvent(event);
}

bool ChildViewWidget::HandleKeyDown(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers mods = event.modifiers();
    const KeyModifiers held{mods.testFlag(Qt::ShiftModifier), mods.testFlag(Qt::ControlModifier),
                            mods.testFlag(Qt::AltModifier)};
    const unsigned key = VirtualKeyFromEvent(event);
    const bool consumed = key != 0 && m_view.PreTranslateMessage({key, held, event.isAutoRepeat()});
    // The way out of the child lock: its letters have stamped like any note key before it counts. Ctrl
    // and Shift themselves are what is held while it is typed, not keys of it.
    if (m_fillsScreen && !IsModifierKey(event) &&
        m_fillsScreen->word.Feed({VirtualKeyByMeaning(event), held, event.isAutoRepeat()}))
        m_fillsScreen->onExitWord();
    return consumed;
}

// Every key-down reaches the view as a ShortcutOverride before any shortcut sees it: that is where the
// view decides. Accepting it keeps the shortcuts away and delivers the KeyPress, which then has nothing
// left to do; not accepting it lets the accelerator table have the key (Ctrl+Z after its stamp).
bool ChildViewWidget::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (IsTouch(type)) return HandleTouch(static_cast<QTouchEvent*>(event), this) || QWidget::event(event);
    if (type == QEvent::KeyRelease) m_handledKey.reset();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) return QWidget::event(event);
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    // No scan code in the stamp: Qt makes the override of a key press sent by a program itself, without
    // the native fields.
    const KeyStamp stamp{keyEvent->key(), keyEvent->modifiers(), keyEvent->timestamp(), keyEvent->isAutoRepeat()};
    const bool seen = m_handledKey && m_handledKey->stamp == stamp;
    if (type == QEvent::ShortcutOverride) {
        if (!seen) m_handledKey = HandledKey{stamp, HandleKeyDown(*keyEvent)};
        event->setAccepted(m_handledKey->consumed);
        return true;
    }
    if (!seen) HandleKeyDown(*keyEvent);  // a key-down that came without an override
    return true;
}

void ChildViewWidget::SetStatusText(const std::string& text)
{
    if (m_statusPane) m_statusPane->setText(QString::fromStdString(text));
}

std::string ChildViewWidget::Translate(const char* context, const char* source)
{
    return QCoreApplication::translate(context, source).toStdString();
}

DirtyRect ChildViewWidget::CanvasRectOf(const QRect& area) const
{
    const qreal dpr = PixelRatio();
    const PixelSize size = m_view.CanvasSize();
    const int left = std::max(qFloor(area.x() * dpr), 0);
    const int right = std::min(qCeil((area.x() + area.width()) * dpr), size.width) - 1;
    const int top = std::max(qFloor(area.y() * dpr), 0);
    const int bottom = std::min(qCeil((area.y() + area.height()) * dpr), size.height) - 1;
    if (left > right || top > bottom) return {};
    return {left, size.height - 1 - bottom, right, size.height - 1 - top};
}

bool ChildViewWidget::ConvertIntoDevice(QPainter& painter, const CanvasRef& canvas, const DirtyRect& rect)
{
    // The image a paint on the screen goes into: the window's backing store (on X11, Wayland and the
    // offscreen platform alike). What else paints the widget (a grab) goes through an image of its own.
    auto* device = dynamic_cast<QImage*>(painter.paintEngine()->paintDevice());
    if (!device || device->depth() != 32 ||
        (device->format() != QImage::Format_RGB32 && device->format() != QImage::Format_ARGB32 &&
         device->format() != QImage::Format_ARGB32_Premultiplied))
        return false;
    // Canvas pixels are the device's own: a scale of the pixel ratio and a whole-pixel offset, nothing else.
    const QTransform transform = painter.deviceTransform();
    const qreal dpr = PixelRatio();
    if (transform.type() > QTransform::TxScale || transform.m11() != dpr || transform.m22() != dpr) return false;
    const qreal dx = transform.dx(), dy = transform.dy();
    if (dx != std::floor(dx) || dy != std::floor(dy) || dx < 0 || dy < 0) return false;
    const int x = static_cast<int>(dx), y = static_cast<int>(dy);
    if (x + canvas.width > device->width() || y + canvas.height > device->height()) return false;
    const std::size_t stride = static_cast<std::size_t>(device->bytesPerLine()) / 4;
    auto* origin = reinterpret_cast<std::uint32_t*>(device->bits()) + static_cast<std::size_t>(y) * stride + x;
    ConvertToXrgb32(canvas, rect, origin, stride);  // opaque words: right in every one of these formats
    return true;
}

void ChildViewWidget::DrawThroughImage(QPainter& painter, const CanvasRef& canvas, const DirtyRect& rect)
{
    if (m_drawImage.width() != canvas.width || m_drawImage.height() != canvas.height)
        m_drawImage = QImage(canvas.width, canvas.height, QImage::Format_RGB32);
    ConvertToXrgb32(canvas, rect, reinterpret_cast<std::uint32_t*>(m_drawImage.bits()),
                    static_cast<std::size_t>(m_drawImage.bytesPerLine()) / 4);
    const qreal dpr = PixelRatio();
    const QRect source(rect.x0, canvas.height - 1 - rect.y1, rect.x1 - rect.x0 + 1, rect.y1 - rect.y0 + 1);
    painter.drawImage(QRectF(source.x() / dpr, source.y() / dpr, source.width() / dpr, source.height() / dpr),
                      m_drawImage, source);
}

// The Scribble way with no copy of the canvas in between: the view says what a paint shows, and the widget
// converts those canvas pixels straight into what the paint goes to, image pixels 1:1 onto physical
// pixels. A canvas still all one colour is that colour, filled.
void ChildViewWidget::paintEvent(QPaintEvent* event)
{
    const QRect area = event->rect();
    const CChildView::PaintUpdate update = m_view.OnPaint(CanvasRectOf(area));
    if (!update.canvas.pixels) return;
    QPainter painter(this);
    if (const std::optional<Bgr>& fill = update.fill) {
        painter.fillRect(area, QColor(fill->r, fill->g, fill->b));
    } else {
        // Only the areas asked for: the rest of the window's image already shows the canvas.
        for (const QRect& part : event->region()) {
            const DirtyRect shown = CanvasRectOf(part);
            if (!shown.Empty() && !ConvertIntoDevice(painter, update.canvas, shown))
                DrawThroughImage(painter, update.canvas, shown);
        }
    }
    painter.end();
    if (m_afterFirstPaint) std::exchange(m_afterFirstPaint, nullptr)();
}

std::optional<ViewSettings> ChildViewWidget::RunSettingsDialog(const ViewSettings& current, int sizeLimit)
{
    CWindowSize dialog(current, sizeLimit, window());
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;  // the animation's timer runs on meanwhile
    return dialog.Chosen();
}

void ChildViewWidget::ShowHowToPlay()
{
    if (!m_pHelpDlg) m_pHelpDlg = new CDspHelp(window());  // owned by the main window, made once
    m_pHelpDlg->show();
    m_pHelpDlg->raise();
    m_pHelpDlg->activateWindow();
}

void ChildViewWidget::RunAboutBox()
{
    CAboutDlg dialog(window());
    dialog.exec();
}

void ChildViewWidget::OpenHelpFile(const char* fileName) { OpenHelp(QString::fromUtf8(fileName), window()); }

}  // namespace kapu

namespace kapu {

void ChildViewWidget::PrintPicture(const CanvasRef& canvas)
{
    // A copy: the flip-book's timer may change the canvas while the dialog is open.
    QImage picture(canvas.width, canvas.height, QImage::Format_RGB32);
    ConvertToXrgb32(canvas, canvas.Whole(), reinterpret_cast<std::uint32_t*>(picture.bits()),
                    static_cast<std::size_t>(picture.bytesPerLine()) / 4);
    PrintPictureWithDialog(picture, window());
    window()->activateWindow();  // the keys come back here also with no window manager to hand them back
}

void ChildViewWidget::OpenFolder(const std::filesystem::path& folder)
{
    // Made now if no picture has been kept yet: the parent sees where they will go. The desktop's file
    // manager opens it (Explorer on Windows), the folder's name whole in any script.
    const std::u8string utf8 = folder.u8string();
    const QString path =
        QString::fromUtf8(reinterpret_cast<const char*>(utf8.data()), static_cast<qsizetype>(utf8.size()));
    QDir().mkpath(path);
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        std::fprintf(stderr, "kapu: the desktop could not open the folder %s\n", path.toLocal8Bit().constData());
}

}  // namespace kapu
