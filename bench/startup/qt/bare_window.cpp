// The floor the program's start-up is measured against: a plain main window of the same shape (a menu
// bar with the same three entries, a one-label status bar, a canvas image of the chosen size filled with
// the background colour), centred on the screen and shown once at its final size.
// Usage: kapu_bare_window [WIDTHxHEIGHT]   (default 1500x1000)
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QWidget>

namespace {

constexpr QRgb kBackground = qRgb(32, 32, 32);

class Canvas : public QWidget {
public:
    explicit Canvas(QSize size) : m_image(size, QImage::Format_RGB32)
    {
        m_image.fill(kBackground);
        setFixedSize(size);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, m_image); }

private:
    QImage m_image;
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
    const QRect screen = window.screen()->geometry();
    window.move(screen.x() + (screen.width() - window.width()) / 2,
                screen.y() + (screen.height() - window.height()) / 2);
    window.show();
    return QApplication::exec();
}
