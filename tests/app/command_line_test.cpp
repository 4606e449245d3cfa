// The program started from a terminal: its options, and a plain word and an exit status when there is no
// display to open a window on (instead of Qt's abort and core dump).
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <functional>

#include "support/program.h"

namespace kapu {
namespace {

// Starts as a crash with exit code -1, so a run that times out and returns early fails the exit
// code check in each test.
struct Outcome {
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QString out, err;
};

// Runs the program to its end and collects what it left. `edit` is applied last, after the
// clearing and the defaults, so a test can put back a variable removed here, such as DISPLAY.
Outcome Start(const QStringList& args, const std::function<void(QProcessEnvironment&)>& edit)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The first three could give Qt a display or platform from the machine running the tests; the
    // others outrank LANG when the language is chosen and would defeat the value set below.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(name);
    env.insert("LANG", "en_US.UTF-8");  // its English texts, whatever the machine speaks
    test::SilentSound(env);
    edit(env);
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(KAPU_BINARY, args);
    Outcome run;
    // A program that opened a window would wait for its user, so the time limit ends it. The
    // second wait lets the killed process finish before its QProcess is destroyed.
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitCode();
    run.status = process.exitStatus();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

TEST(CommandLineTest, WithoutADisplayOneLineAndStatusOne)
{
    const std::function<void(QProcessEnvironment&)> displays[] = {
        [](QProcessEnvironment&) {},                                      // none at all
        [](QProcessEnvironment& env) { env.insert("DISPLAY", ":249"); },  // nobody answers there
    };
    for (const auto& display : displays) {
        const Outcome run = Start({}, display);
        EXPECT_EQ(run.status, QProcess::NormalExit);  // not an abort
        EXPECT_EQ(run.exitCode, 1);
        const QStringList lines = run.err.split('\n', Qt::SkipEmptyParts);
        // Stops the test here when nothing was printed, since `lines[0]` needs an entry.
        ASSERT_EQ(lines.size(), 1) << run.err.toStdString();
        EXPECT_TRUE(lines[0].startsWith("kapu: cannot open its window")) << lines[0].toStdString();
    }
}

TEST(CommandLineTest, HelpAndVersionNeedNoDisplay)
{
    const auto none = [](QProcessEnvironment&) {};
    const Outcome version = Start({"--version"}, none);
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out.trimmed(), "kapu 2.0.0");
    const Outcome help = Start({"--help"}, none);
    EXPECT_EQ(help.exitCode, 0);
    // The last text is the key sequence that leaves the child lock; someone locked in has no menu
    // to find it in.
    for (const char* text : {"--lock", "--mute", "--sticky-mouse", "--help-all", "--version", "q, u, i, t"})
        EXPECT_TRUE(help.out.contains(QString::fromLatin1(text))) << text;
    const Outcome qtOptions = Start({"--help-all"}, none);
    EXPECT_TRUE(qtOptions.out.contains("-platform")) << qtOptions.out.toStdString();
}

TEST(CommandLineTest, AnUnknownOptionIsRefused)
{
    // The offscreen platform takes the missing display out of play: that also exits with 1, so the
    // status alone would not show that the option was refused.
    const Outcome run =
        Start({"--bogus"}, [](QProcessEnvironment& env) { env.insert("QT_QPA_PLATFORM", "offscreen"); });
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("bogus")) << run.err.toStdString();
}

}  // namespace
}  // namespace kapu
