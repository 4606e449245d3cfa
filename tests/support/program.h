// Running the real program on a private X server.
#pragma once

#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <memory>

#include "support/xvfb.h"

namespace kapu::test {

// Sound that goes nowhere, whatever this machine has: no sound server to be found, ALSA's default device
// playing into nothing (`asoundrc` for another configuration of the test's own). Keeps what `env` sets.
void SilentSound(QProcessEnvironment& env, const QString& asoundrc = {});

class RunningProgram {
public:
    // Starts build/kapu on the display with a fresh temporary working directory, in Japanese unless
    // `extraEnv` names a language; `title` is the main window's title in that language. The desktop's
    // Pictures folder is the working directory's "Pictures" (a user-dirs.dirs of the program's own under
    // "config"), unless `extraEnv` sets XDG_CONFIG_HOME.
    explicit RunningProgram(const Xvfb& x, const QProcessEnvironment& extraEnv = {}, const QStringList& args = {},
                            const QString& title = QString::fromUtf8("ノルカポ for Windows"));
    // Starts build/kapu with this environment (a compositor's): started once the process runs, since no X
    // server shows its window. With `keepErrors` its stderr is kept for Errors() instead of passed on.
    RunningProgram(const QProcessEnvironment& env, const QStringList& args, bool keepErrors = false);
    // The same, the program started through `wrapper` (a command that ends by running its last arguments,
    // the program and `args`, in its own place: `unshare ... sh -c '...; exec "$@"' sh`).
    RunningProgram(const QProcessEnvironment& env, const QStringList& args, bool keepErrors,
                   const QStringList& wrapper);
    ~RunningProgram();

    bool Started() const { return m_started; }
    const QString& Window() const { return m_window; }
    QString WorkDir() const { return m_dir.path(); }
    // Where the program keeps its pictures unless told otherwise: WorkDir()/Pictures/KAPU.
    QString PicturesDir() const { return m_dir.filePath(QStringLiteral("Pictures/KAPU")); }
    QProcess& Process() { return m_process; }
    // Waits until the process has ended by itself; false on timeout.
    bool WaitForExit(int timeoutMs);
    // What it wrote on stderr so far (kept only when asked for).
    const QString& Errors();
    // Waits until `text` shows on stderr at or after position `from` of Errors(); false on timeout.
    bool WaitForError(const QString& text, qsizetype from = 0, int timeoutMs = kPatienceMs);

private:
    bool Start(QProcessEnvironment env, const QStringList& args, bool keepErrors = false);
    // A desktop whose Pictures folder is WorkDir()/Pictures, so that no test keeps a picture elsewhere.
    void OwnPicturesFolder(QProcessEnvironment& env) const;

    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_window;
    QString m_errors;
    QStringList m_wrapper;
    bool m_started = false;
};

// The bounding box of the long runs of exactly this colour (a solid area), empty when there are none.
QRect FindColour(const QImage& image, QRgb colour);

// Polls screenshots until `done` accepts one (or the time runs out); returns the last screenshot.
template <typename Pred>
QImage WaitForScreen(const Xvfb& x, Pred done, int timeoutMs = kPatienceMs);

// Waits until the file at `path` is there whole: `size` bytes (a save replaces its file in one step).
bool WaitForFile(const QString& path, qint64 size);

// A fresh canvas's colour at the start-up settings (normal tone, black background).
inline constexpr QRgb kFreshCanvas = qRgb(32, 32, 32);

// Whether the child lock on this screenshot shows its notice (the lock does not hold) in its status line.
bool LockNoticeShown(const QImage& shot);

// Where the program's fresh canvas of this size shows on the screen, once it does (empty if it never does).
QRect WaitForCanvas(const Xvfb& x, QSize size);

// A stamp marks more than this many of the pixels CountOtherThan samples in its cell.
inline constexpr int kStampMarks = 50;

// Waits until `area` of the screen shows a stamp on the fresh canvas: more than `marks` of the pixels
// CountOtherThan samples are not its colour.
bool WaitForMarks(const Xvfb& x, const QRect& area, int marks = kStampMarks);

// Waits until a menu opened from the menu bar shows over the top of the fresh canvas at `canvas`: a key
// for one of its items may go to it from then on.
bool WaitForMenu(const Xvfb& x, const QRect& canvas);

// How many of every `step`-th pixel (both ways) of the image are not `colour`: marks on a plain area.
int CountOtherThan(const QImage& image, QRgb colour, int step = 4);
// How many of every `step`-th pixel (both ways) differ between two images of one area: a new stamp, also
// where it lies over an older one.
int CountChanged(const QImage& before, const QImage& after, int step = 4);

}  // namespace kapu::test

template <typename Pred>
QImage kapu::test::WaitForScreen(const Xvfb& x, Pred done, int timeoutMs)
{
    QImage shot;
    WaitUntil([&] { return done(shot = x.Screenshot()); }, timeoutMs);
    return shot;
}
