/*
 * Draws the panel from a copy of the gate's state and turns touches into signals; it decides
 * nothing about the word itself. Update copies the state and has Lay place the tiles, and
 * paintEvent and the touch handling then both work from those same rectangles, so what is seen is
 * what is hit. A tile's index means the same in the gate, in m_letters and in m_tiles. The owner
 * must call Update after a change in the gate, in the time left or in the panel's size.
 */
#include "lock/qt/way_out_panel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QPainter>
#include <QTouchEvent>
#include <cmath>

namespace kapu {
namespace {

// Box and Lay both build on these measures, so a change here moves the frame and the tiles
// together. Millimetres become logical pixels through m_mm.
constexpr int kColumns = 4;
constexpr qreal kGapMm = 4;     // between tiles
constexpr qreal kMarginMm = 8;  // round them in the box
constexpr qreal kLineMm = 7;    // a line of text
const QColor kShade(0, 0, 0, 170);
const QColor kBox(250, 248, 240);
const QColor kInk(30, 30, 30);
const QColor kTile(225, 232, 245);
const QColor kTyped(255, 200, 40);
const QColor kTime(90, 150, 230);

}  // namespace

WayOutPanel::WayOutPanel(QWidget* window) : QWidget(window)
{
    setObjectName("wayOutPanel");
    setAttribute(Qt::WA_AcceptTouchEvents);
    setFocusPolicy(Qt::NoFocus);  // the keys stay the canvas's: the typed word still works
    setGeometry(window->rect());
}

QString WayOutPanel::Title() const
{
    if (m_refused)
        return QCoreApplication::translate("kapu::WayOutPanel",
                                           "間違いが続いたので、あと %1 秒たってからもう一度どうぞ")
            .arg(m_secondsLeft);
    return QCoreApplication::translate("kapu::WayOutPanel",
                                       "保護者の方へ: こどもロックを出るには Q U I T の順にタップしてください");
}

void WayOutPanel::Update(const WayOutGate& gate, std::int64_t now)
{
    // The gate counts in device pixels, the widget in logical ones: 10 pixels to the millimetre at
    // a ratio of 2 make m_mm 5.
    m_mm = gate.PixelsPerMm() / devicePixelRatioF();
    m_refused = gate.Stage() == GateStage::Refused;
    m_letters = gate.Tiles();
    m_typed = gate.Typed();
    const std::int64_t left = m_refused ? gate.RefusedMsLeft(now) : gate.PanelMsLeft(now);
    // Rounded up, so that the wait never reads 0 while time is left: 1 ms and 1000 ms give 1, 1001
    // ms gives 2.
    m_secondsLeft = static_cast<int>((left + 999) / 1000);
    m_timeLeft = m_refused ? 1 : static_cast<double>(left) / WayOutGate::kPanelMs;
    // Last of the steps, since Lay needs the new m_mm and m_refused.
    Lay(gate);
    update();
}

// The box is centred in the panel. Its inner width is the row of tiles but at least 90 mm, to give
// the text room; with 4 mm gaps the minimum applies to tiles under 19.5 mm. A refusal has no rows
// and is 2 * 8 + 3 * 7 = 37 mm high. Otherwise the rows, the gaps between them and one more gap
// under the text are added.
QRectF WayOutPanel::Box() const
{
    const qreal tile = WayOutGate::kTileMm * m_mm, gap = kGapMm * m_mm, margin = kMarginMm * m_mm;
    const qreal rows = m_refused ? 0 : std::ceil(WayOutGate::kTileCount / double(kColumns));
    const qreal width = std::max(kColumns * tile + (kColumns - 1) * gap, 90 * m_mm) + 2 * margin;
    const qreal height = 2 * margin + 3 * kLineMm * m_mm + (rows > 0 ? rows * tile + (rows - 1) * gap + gap : 0);
    return QRectF(QPointF(0, 0), QSizeF(width, height)).translated(rect().center() - QPointF(width / 2, height / 2));
}

void WayOutPanel::Lay(const WayOutGate&)
{
    m_tiles.clear();
    if (m_refused) return;
    const QRectF box = Box();
    const qreal tile = WayOutGate::kTileMm * m_mm, gap = kGapMm * m_mm;
    const qreal rowWidth = kColumns * tile + (kColumns - 1) * gap;
    // The first row starts 8 + 21 + 4 = 33 mm below the box's top, which leaves the same 8 mm
    // margin under the last row as Box allows for. Centring matters when the box is wider than the
    // row.
    const QPointF origin(box.center().x() - rowWidth / 2, box.top() + kMarginMm * m_mm + 3 * kLineMm * m_mm + gap);
    for (int i = 0; i < WayOutGate::kTileCount; ++i) {
        // Filled row by row: tile 6 lands in column 2 of row 1, both counted from 0.
        const int column = i % kColumns, row = i / kColumns;
        m_tiles.emplace_back(origin + QPointF(column * (tile + gap), row * (tile + gap)), QSizeF(tile, tile));
    }
}

bool WayOutPanel::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        for (const QEventPoint& point : static_cast<QTouchEvent*>(event)->points()) {
            // A tap counts as the finger lands, so moving or lifting it adds nothing. A second
            // finger's landing arrives within a TouchUpdate, which is why that type is searched
            // too.
            if (point.state() != QEventPoint::State::Pressed) continue;
            if (m_refused) {
                emit Dismissed();
                continue;
            }
            int hit = -1;
            for (std::size_t i = 0; i < m_tiles.size(); ++i)
                if (m_tiles[i].contains(point.position())) hit = static_cast<int>(i);
            // The receiver may call Update before this returns, so m_tiles and m_refused can
            // differ for the next point in the loop.
            emit Tapped(hit);
        }
        event->accept();
        return true;
    case QEvent::TouchCancel:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        event->accept();  // the mouse taps nothing here, nor under the panel
        return true;
    default: return QWidget::event(event);
    }
}

void WayOutPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), kShade);
    const QRectF box = Box();
    const qreal margin = kMarginMm * m_mm, line = kLineMm * m_mm;
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBox);
    painter.drawRoundedRect(box, 3 * m_mm, 3 * m_mm);

    QFont font = painter.font();
    font.setPixelSize(std::max(10, qRound(line * 0.5)));
    painter.setFont(font);
    painter.setPen(kInk);
    // Heights in the three lines reserved above the tiles, counted from the margin: the text takes
    // 0 to 1.6, the word's letters 1.7 to 2.6 and the bar 2.7 to 2.95. Making one taller means
    // moving those under it, or adding to the 3 in both Box and Lay.
    const QRectF text(box.left() + margin, box.top() + margin, box.width() - 2 * margin, 1.6 * line);
    painter.drawText(text, Qt::AlignCenter | Qt::TextWordWrap, Title());
    if (m_refused) return;

    // The word, its letters tapped so far marked, and the time left as a bar under it.
    const qreal cell = line;
    // Two cells to the left of the middle centres a word of four letters.
    const qreal wordLeft = box.center().x() - 2 * cell;
    font.setPixelSize(std::max(10, qRound(cell * 0.7)));
    font.setBold(true);
    painter.setFont(font);
    for (int i = 0; i < static_cast<int>(WayOutGate::kWord.size()); ++i) {
        const QRectF c(wordLeft + i * cell, text.bottom() + 0.1 * line, cell * 0.9, cell * 0.9);
        painter.setPen(Qt::NoPen);
        painter.setBrush(i < m_typed ? kTyped : kTile);
        painter.drawRoundedRect(c, m_mm, m_mm);
        painter.setPen(kInk);
        painter.drawText(c, Qt::AlignCenter, QString(QChar(WayOutGate::kWord[static_cast<std::size_t>(i)])));
    }
    const QRectF bar(box.left() + margin, text.bottom() + 1.1 * line, box.width() - 2 * margin, 0.25 * line);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kTile);
    painter.drawRect(bar);
    painter.setBrush(kTime);
    painter.drawRect(QRectF(bar.topLeft(), QSizeF(bar.width() * m_timeLeft, bar.height())));

    font.setPixelSize(std::max(10, qRound(WayOutGate::kTileMm * m_mm * 0.55)));
    painter.setFont(font);
    for (std::size_t i = 0; i < m_tiles.size(); ++i) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kTile);
        painter.drawRoundedRect(m_tiles[i], 1.5 * m_mm, 1.5 * m_mm);
        painter.setPen(kInk);
        painter.drawText(m_tiles[i], Qt::AlignCenter, QString(QChar(m_letters[i])));
    }
}

}  // namespace kapu
