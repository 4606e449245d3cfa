// The real program on a private 1280 x 1024 Xvfb with no window manager, its fresh 1200 x 800 canvas on
// the screen: the common start of the real-window tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "support/program.h"

namespace kapu::test {

class ProgramOnXvfbTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        KAPU_REQUIRE_X_TOOLS();
        x = std::make_unique<Xvfb>(1280, 1024);  // room for 1200 x 800
        ASSERT_TRUE(x->Running());
        program = std::make_unique<RunningProgram>(*x, LanguageEnvironment(), QStringList{}, WindowTitle());
        ASSERT_TRUE(program->Started());
        canvas = WaitForCanvas(*x, QSize(1200, 800));
        ASSERT_FALSE(canvas.isEmpty());
    }

    // The program's language settings and its window's title in that language: Japanese unless a test says.
    virtual QProcessEnvironment LanguageEnvironment() const { return {}; }
    virtual QString WindowTitle() const { return QString::fromUtf8("ノルカポ for Windows"); }

    // xdotool on this display.
    QString Xdo(const QStringList& args) const { return x->Run("xdotool", args); }
    // Waits until the window (the program's main window unless named) has the X input focus: keys typed
    // then reach it.
    bool WaitForKeyboard(const QString& window = {}) const
    {
        const QString& id = window.isEmpty() ? program->Window() : window;
        return WaitUntil([&] { return Xdo({"getwindowfocus"}).trimmed() == id; });
    }

    std::unique_ptr<Xvfb> x;
    std::unique_ptr<RunningProgram> program;
    QRect canvas;
};

// The same, with the program's window given the X input focus, as a window manager would give it: for
// the tests that type into the window rather than test where the focus goes.
class FocusedProgramOnXvfbTest : public ProgramOnXvfbTest {
protected:
    void SetUp() override
    {
        ProgramOnXvfbTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        Xdo({"windowfocus", "--sync", program->Window()});
    }
};

}  // namespace kapu::test
