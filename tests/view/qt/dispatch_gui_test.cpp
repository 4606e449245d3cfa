// Key events through Qt on the offscreen platform: the view decides at ShortcutOverride, before the
// accelerator table; the note keys are found by their place on the keyboard.
#include <gtest/gtest.h>
#include <QAction>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include "support/canvas_fixture.h"
#include "support/gui_helpers.h"
#include "support/view_driver.h"

namespace kapu {
namespace {

using test::ScriptedRandom;

class DispatchGuiTest : public ::testing::Test {
protected:
    DispatchGuiTest() : widget(shown.frame->ViewWidget()), view(widget->ChildView()) { widget->setFocus(); }

    // A key-down as the window system delivers it: ShortcutOverride, then (if nobody took the key as
    // a shortcut) KeyPress, both carrying the native scan code.
    void SendNative(int key, quint32 scanCode, Qt::KeyboardModifiers mods = {}, bool autoRepeat = false)
    {
        QKeyEvent override(QEvent::ShortcutOverride, key, mods, scanCode, 0, 0, QString(), autoRepeat);
        QSpontaneKeyEvent::setSpontaneous(&override);  // as from the window system, like QTest's own
        QApplication::instance()->notify(widget, &override);
        if (override.isAccepted()) {
            QKeyEvent press(QEvent::KeyPress, key, mods, scanCode, 0, 0, QString(), autoRepeat);
            QSpontaneKeyEvent::setSpontaneous(&press);
            QApplication::instance()->notify(widget, &press);
        }
        QKeyEvent release(QEvent::KeyRelease, key, mods, scanCode, 0, 0, QString(), autoRepeat);
        QSpontaneKeyEvent::setSpontaneous(&release);
        QApplication::instance()->notify(widget, &release);
    }
    // True when the centre of the grid cell (every draw at the middle) is no longer background.
    bool Stamped(int column, int band) const
    {
        const int width = view.Canvas().width, height = view.Canvas().height;
        const int x = width * column / 10 + width / 20;
        const int y = height * band / 4 + height / 8;
        return view.Canvas().Row(y)[x * 3] != 32;
    }
    QAction* Accelerator(const QKeySequence& keys) const
    {
        for (QAction* a : shown.frame->actions())
            if (a->shortcut() == keys) return a;
        return nullptr;
    }

    test::ShownFrame shown;
    ChildViewWidget* widget;
    CChildView& view;
    ScriptedRandom script{{}, 16383};
};

TEST_F(DispatchGuiTest, NoteKeysByTheirPlaceOnAnyLayout)
{
    struct Case {
        const char* what;
        int key;
        quint32 scanCode;
        int column, band;
    };
    const Case cases[] = {
        {"D", Qt::Key_D, 40, 2, 1},
        {"right of L, US and JIS", Qt::Key_Semicolon, 47, 9, 1},
        {"right of L, German", Qt::Key_Odiaeresis, 47, 9, 1},
        {"right of L, French (M)", Qt::Key_M, 47, 9, 1},
        {"French A sits where Q is", Qt::Key_A, 24, 0, 2},
        {"right of M", Qt::Key_Comma, 59, 7, 0},
        {"slash", Qt::Key_Slash, 61, 9, 0},
        {"digit 0", Qt::Key_0, 19, 9, 3},
        {"digit 1 with Shift (!)", Qt::Key_Exclam, 10, 0, 3},
        {"no scan code: by meaning", Qt::Key_Semicolon, 0, 9, 1},
        {"no scan code: Z", Qt::Key_Z, 0, 0, 0},
    };
    for (const Case& c : cases) {
        view.ClearCanvas();
        SendNative(c.key, c.scanCode);
        EXPECT_TRUE(Stamped(c.column, c.band)) << c.what;
    }
    // Keys outside the four rows stamp nothing, whatever they print.
    view.ClearCanvas();
    SendNative(Qt::Key_1, 87, Qt::KeypadModifier);  // keypad 1
    SendNative(Qt::Key_Minus, 20);
    SendNative(Qt::Key_BracketLeft, 34);
    SendNative(Qt::Key_Tab, 23);
    for (int c = 0; c < 10; ++c)
        for (int b = 0; b < 4; ++b) EXPECT_FALSE(Stamped(c, b)) << c << "," << b;
}

TEST_F(DispatchGuiTest, CtrlZStampsAndThenReachesTheAccelerators)
{
    QAction* undo = Accelerator(QKeySequence(Qt::ControlModifier | Qt::Key_Z));
    ASSERT_NE(undo, nullptr);
    EXPECT_EQ(undo->data().toInt(), 57643);
    QSignalSpy fired(undo, &QAction::triggered);
    QTest::keyClick(widget, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(Stamped(0, 0));
    EXPECT_EQ(fired.count(), 1);
    view.ClearCanvas();
    QTest::keyClick(widget, Qt::Key_Z, Qt::ControlModifier);  // and again
    EXPECT_TRUE(Stamped(0, 0));
    EXPECT_EQ(fired.count(), 2);
    QAction* altBackspace = Accelerator(QKeySequence(Qt::AltModifier | Qt::Key_Backspace));
    ASSERT_NE(altBackspace, nullptr);
    QSignalSpy altFired(altBackspace, &QAction::triggered);
    QTest::keyClick(widget, Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_EQ(altFired.count(), 1);
}

TEST_F(DispatchGuiTest, TheViewTakesItsKeysBeforeTheAccelerators)
{
    // Shift+Delete clears (the accelerator table never sees it) unless the animation runs.
    QSignalSpy cut(Accelerator(QKeySequence(Qt::ShiftModifier | Qt::Key_Delete)), &QAction::triggered);
    const int bottom = view.Canvas().height - 1;
    view.OnLButtonDown(2, bottom - 2);  // a white dot at canvas (2, 2)
    view.OnLButtonUp(2, bottom - 2);
    EXPECT_EQ(view.Canvas().Row(2)[6], 223);
    QTest::keyClick(widget, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(view.Canvas().Row(2)[6], 32);
    EXPECT_EQ(cut.count(), 0);
    QTest::keyClick(widget, Qt::Key_F12);  // the flip-book; no event runs its first tick in between
    ASSERT_TRUE(view.GetFlipBook().Playing());
    QTest::keyClick(widget, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(cut.count(), 1);
    QTest::keyClick(widget, Qt::Key_F12);
    ASSERT_FALSE(view.GetFlipBook().Playing());
    // F6 is the yellow colour, not the accelerator.
    QSignalSpy f6(Accelerator(QKeySequence(Qt::Key_F6)), &QAction::triggered);
    QTest::keyClick(widget, Qt::Key_F6);
    EXPECT_EQ(view.GetPen().Color(), 5);
    EXPECT_EQ(f6.count(), 0);
}

TEST_F(DispatchGuiTest, AltKeepsItsMeaningAndEscIsSwallowed)
{
    QTest::keyClick(widget, Qt::Key_A, Qt::AltModifier);
    QTest::keyClick(widget, Qt::Key_F10, Qt::AltModifier);
    EXPECT_FALSE(Stamped(0, 1));
    EXPECT_EQ(view.GetPen().Thickness(), 4);
    QTest::keyClick(widget, Qt::Key_F10);  // F10 alone: thicker
    EXPECT_EQ(view.GetPen().Thickness(), 6);
    QTest::keyClick(widget, Qt::Key_Escape);
    EXPECT_TRUE(shown.frame->isVisible());
}

TEST_F(DispatchGuiTest, HeldKeysRepeatTheirAction)
{
    for (int i = 0; i < 3; ++i) SendNative(Qt::Key_F10, 76, {}, i > 0);
    EXPECT_EQ(view.GetPen().Thickness(), 10);
    // A key press sent by a program: Qt makes its override itself; the key still acts once.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier, 76, 0, 0);
    QApplication::sendEvent(widget, &press);
    EXPECT_EQ(view.GetPen().Thickness(), 13);
    view.ClearCanvas();
    SendNative(Qt::Key_D, 40, {}, true);
    EXPECT_TRUE(Stamped(2, 1));
}

TEST_F(DispatchGuiTest, SpaceClearsAndTheScreenFollows)
{
    test::Key(view, vk::F2);
    view.OnLButtonDown(5, 1);  // a red dot reaching the top row
    view.OnLButtonUp(5, 1);
    widget->repaint();
    EXPECT_EQ(test::GrabView(*shown.frame).pixel(5, 0), qRgb(223, 32, 32));
    QTest::keyClick(widget, Qt::Key_Space);
    EXPECT_EQ(test::GrabView(*shown.frame).pixel(5, 0), qRgb(32, 32, 32));
}

}  // namespace
}  // namespace kapu
