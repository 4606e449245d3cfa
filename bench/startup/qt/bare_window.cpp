// The floor the program's start-up and its input-to-screen latency are measured against: a plain main
// window of the same shape (a menu bar with the same three entries, a one-label status bar, a canvas image
// of the chosen size filled with the background colour), centred on the screen and shown once at its final
// size. It answers input with the least Qt needs for the same visible result: a note key fills a rectangle
// of a stamp's size in the key's cell, a move with a button held draws a line (from the last place with
// the left button, from the press with the right one, as the rubber band's new line), Space fills the
// whole image; each then asks for a paint of the rectangle it changed.
// Usage: kapu_bare_window [WIDTHxHEIGHT]   (default 1500x1000)
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QScreen>
#include <QStatusBar>
#include <QWidget>
#include <optional>

namespace {

constexpr QRgb kBackground = qRgb(32, 32, 32);

constexpr QRgb kInk = qRgb(255, 255, 255);
constexpr int kPenWidth = 4;
// A key's place as the platform gives it (QKeyEvent::nativeScanCode): an X keycode (evdev code + 8) on
// X11, the keyboard's own scan code on Windows. The digit, Q, A and Z rows' first keys, and Space.
struct KeyPlaces {
    quint32 rowStarts[4];
    quint32 space;
};
constexpr KeyPlaces kX11Places{{10, 24, 38, 52}, 65};
constexpr KeyPlaces kWindowsPlaces{{0x02, 0x10, 0x1E, 0x2C}, 0x39};

const KeyPlaces& Places()
{
    static const KeyPlaces& places =
        QGuiApplication::platformName() == QLatin1String("windows") ? kWindowsPlaces : kX11Places;
    return places;
}

// The note key at a key's place, as its cell: the digit, Q, A and Z rows of ten, bands 3 down to 0.
std::optional<QPoint> CellOf(quint32 code)
{
    for (int row = 0; row < 4; ++row) {
        const quint32 first = Places().rowStarts[row];
        if (code >= first && code < first + 10) return QPoint(int(code - first), 3 - row);
    }
    return std::nullopt;
}

class Canvas : public QWidget {
public:
    explicit Canvas(QSize size) : m_image(size, QImage::Format_RGB32)
    {
        m_image.fill(kBackground);
        setFixedSize(size);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::StrongFocus);
        // As in the program: every move arrives, and the widget remembers which button went down (a move's
        // own button state is not always there for input made through XTEST).
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent* event) override { QPainter(this).drawImage(event->rect(), m_image, event->rect()); }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->nativeScanCode() == Places().space) {
            m_image.fill(kBackground);
            update();
        } else if (const std::optional<QPoint> cell = CellOf(event->nativeScanCode())) {
            Stamp(cell->x(), cell->y());
        }
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        m_held = event->button();
        m_anchor = m_last = event->position().toPoint();
    }

    void mouseReleaseEvent(QMouseEvent*) override { m_held = Qt::NoButton; }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        const QPoint to = event->position().toPoint();
        if (m_held == Qt::LeftButton) Line(m_last, to);
        if (m_held == Qt::RightButton) Line(m_anchor, to);
        m_last = to;
    }

private:
    // A rectangle of a stamp's size (a random half-size of (w + h) / 60 up to (w + h) / 10) about a random
    // centre in the cell, as the program stamps it (its rows counted from the bottom).
    void Stamp(int column, int band)
    {
        const int w = m_image.width(), h = m_image.height();
        QRandomGenerator& random = *QRandomGenerator::global();
        const int cx = w * column / 10 + w / 20 + random.bounded(w / 20 + 1) - w / 40;
        const int cy = h * band / 4 + h / 8 + random.bounded(h / 8 + 1) - h / 16;
        const int s = (w + h) / 12, least = s / 5;
        const int rx = least + random.bounded(s), ry = least + random.bounded(s);
        const QRect box = QRect(QPoint(cx - rx, h - 1 - cy - ry), QPoint(cx + rx, h - 1 - cy + ry)) & m_image.rect();
        QPainter(&m_image).fillRect(box, QColor::fromRgb(qRgb(int(random.bounded(256)), 128, 128)));
        update(box);
    }

    void Line(QPoint from, QPoint to)
    {
        QPainter painter(&m_image);
        painter.setPen(QPen(QColor::fromRgb(kInk), kPenWidth));
        painter.drawLine(from, to);
        update(QRect(from, to).normalized().adjusted(-kPenWidth, -kPenWidth, kPenWidth, kPenWidth));
    }

    QImage m_image;
    Qt::MouseButton m_held = Qt::NoButton;
    QPoint m_anchor, m_last;
};

QSize CanvasSize(int argc, char** argv)
{
    const QSize fallback(1500, 1000);
    if (argc < 2) return fallback;
    const QStringList parts = QString::fromLocal8Bit(argv[1]).split('x');
    if (parts.size() != 2) return fallback;
    const QSize size(parts[0].toInt(), parts[1].toInt());
    return size.isEmpty() ? fallback : size;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
    QApplication app(argc, argv);

    QMainWindow window;
    window.setWindowTitle("bare window");
    QMenu* file = window.menuBar()->addMenu(QString::fromUtf8("ファイル(&F)"));
    file->addAction(QString::fromUtf8("アプリケーションの終了(&X)"), &window, &QWidget::close);
    window.menuBar()->addAction(QString::fromUtf8("設定(&S)..."));
    window.menuBar()->addMenu(QString::fromUtf8("ヘルプ(&H)"));
    window.statusBar()->setSizeGripEnabled(false);
    window.statusBar()->addWidget(new QLabel(QString::fromUtf8("レディ")), 1);
    window.setCentralWidget(new Canvas(CanvasSize(argc, argv)));
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);

    window.adjustSize();
    // The frame centred, as the program centres its own: the native window first, which gives the frame
    // its size where the system draws one (Windows; an X server with no window manager draws none).
    window.winId();
    const QRect screen = window.screen()->geometry();
    const QSize frame = window.frameGeometry().size();
    window.move(screen.x() + (screen.width() - frame.width()) / 2, screen.y() + (screen.height() - frame.height()) / 2);
    window.show();
    window.activateWindow();  // the keys go to the window also with no window manager to focus it
    return QApplication::exec();
}
