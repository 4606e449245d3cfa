/*
 * Starts the program under test in a scratch folder, with its own settings and silent sound, and
 * judges from screenshots, files and stderr what it has done. The constructors prepare an
 * environment and pass it to Start, which adds the sound settings, picks the channel to keep and
 * launches the binary, directly or through a wrapper. The screen checks rest on two pixel readers:
 * FindColour locates solid areas, and CountOtherThan samples a plain area for anything drawn on
 * it. The waiting functions repeat such checks until they hold or time runs out.
 */
#include "support/program.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace kapu::test {

RunningProgram::RunningProgram(const Xvfb& x, const QProcessEnvironment& extraEnv, const QStringList& args,
                               const QString& title)
{
    QProcessEnvironment env = x.Environment();
    // The program's own Japanese, whatever the desktop running the tests speaks, unless the test says.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) env.remove(name);
    // LC_ALL and LC_MESSAGES take precedence over LANG, so this value counts only because they
    // were removed first.
    env.insert("LANG", "C.UTF-8");
    OwnPicturesFolder(env);
    // Applied last, so that the test's values replace the language and the configuration folder
    // set above.
    for (const QString& key : extraEnv.keys()) env.insert(key, extraEnv.value(key));
    // Without a window Started() stays false although the process may be running; the destructor
    // stops it all the same.
    if (!Start(env, args)) return;
    const auto window = x.WaitForWindow(title);
    if (!window) return;
    m_window = *window;
    m_started = true;
}

void SilentSound(QProcessEnvironment& env, const QString& asoundrc)
{
    // A value already in env wins, also over `asoundrc`. A test can therefore call this with its
    // own configuration first: the later call in Start finds ALSA_CONFIG_PATH set and leaves it.
    env.insert("PULSE_SERVER", env.value("PULSE_SERVER", "unix:/nonexistent/kapu-test/native"));
    env.insert("ALSA_CONFIG_PATH",
               env.value("ALSA_CONFIG_PATH", asoundrc.isEmpty() ? KAPU_TEST_DIR "/support/silent.asoundrc" : asoundrc));
}

RunningProgram::RunningProgram(const QProcessEnvironment& env, const QStringList& args, bool keepErrors)
{
    QProcessEnvironment own = env;
    // Unlike in the constructor for X, this comes after the caller's values and replaces an
    // XDG_CONFIG_HOME among them.
    OwnPicturesFolder(own);
    m_started = Start(own, args, keepErrors);
}

RunningProgram::RunningProgram(const QProcessEnvironment& env, const QStringList& args, bool keepErrors,
                               const QStringList& wrapper)
    : m_wrapper(wrapper)
{
    QProcessEnvironment own = env;
    OwnPicturesFolder(own);
    m_started = Start(own, args, keepErrors);
}

void RunningProgram::OwnPicturesFolder(QProcessEnvironment& env) const
{
    // Only the setting is written; the Pictures folder itself is not created here.
    const QString config = m_dir.filePath(QStringLiteral("config"));
    QDir().mkpath(config);
    QFile dirs(config + QStringLiteral("/user-dirs.dirs"));
    if (dirs.open(QIODevice::WriteOnly))
        dirs.write("XDG_PICTURES_DIR=\"" + m_dir.filePath(QStringLiteral("Pictures")).toUtf8() + "\"\n");
    env.insert("XDG_CONFIG_HOME", config);
}

bool RunningProgram::Start(QProcessEnvironment env, const QStringList& args, bool keepErrors)
{
    SilentSound(env);
#ifdef KAPU_PRELOAD
    // The sanitizer build's program keeps every library it loads (support/keep_libraries_loaded.c); the
    // sanitizer's runtime then no longer comes first, which it would otherwise refuse.
    env.insert("LD_PRELOAD", QStringLiteral(KAPU_PRELOAD));
    // Options are separated by colons: "detect_leaks=0" becomes
    // "detect_leaks=0:verify_asan_link_order=0", and an empty value gets no leading colon.
    const QString options = env.value("ASAN_OPTIONS");
    env.insert("ASAN_OPTIONS", options + (options.isEmpty() ? "" : ":") + "verify_asan_link_order=0");
#endif
    m_process.setProcessEnvironment(env);
    m_process.setWorkingDirectory(m_dir.path());
    // Stdout is passed on and stderr is kept, or the reverse. The read channel must be stderr for
    // waitForReadyRead in Errors() to take notice of it.
    if (keepErrors) {
        m_process.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        m_process.setReadChannel(QProcess::StandardError);
    } else {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    }
    if (m_wrapper.isEmpty())
        m_process.start(KAPU_BINARY, args);
    else
        m_process.start(m_wrapper.first(), m_wrapper.mid(1) + QStringList{KAPU_BINARY} + args);
    // With a wrapper this says only that the wrapper has started, not yet the program.
    return m_process.waitForStarted(kPatienceMs);
}

RunningProgram::~RunningProgram()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
}

// A program that never started counts as ended too.
bool RunningProgram::WaitForExit(int timeoutMs)
{
    // Already ended (noticed while another process was waited for): waitForFinished would say false.
    return m_process.state() == QProcess::NotRunning || m_process.waitForFinished(timeoutMs);
}

const QString& RunningProgram::Errors()
{
    // Takes in what is already in the pipe without waiting. Reading empties QProcess's buffer, so
    // the text is gathered in m_errors; it only grows, and positions in it stay valid for
    // WaitForError's `from`.
    m_process.waitForReadyRead(0);
    m_errors += QString::fromUtf8(m_process.readAllStandardError());
    return m_errors;
}

bool RunningProgram::WaitForError(const QString& text, qsizetype from, int timeoutMs)
{
    return WaitUntil([&] { return Errors().indexOf(text, from) >= 0; }, timeoutMs);
}

QRect WaitForCanvas(const Xvfb& x, QSize size)
{
    const QImage shot =
        WaitForScreen(x, [size](const QImage& s) { return FindColour(s, kFreshCanvas).size() == size; });
    const QRect found = FindColour(shot, kFreshCanvas);
    // WaitForScreen returns its last screenshot also on timeout, so the size is checked again.
    return found.size() == size ? found : QRect();
}

bool WaitForFile(const QString& path, qint64 size)
{
    // A missing file has size 0, so `size` must be above 0 for this to prove that the file is
    // there. QFileInfo caches, hence a new one for each look.
    return WaitUntil([&] { return QFileInfo(path).size() == size; });
}

bool WaitForMarks(const Xvfb& x, const QRect& area, int marks)
{
    return WaitUntil([&] { return CountOtherThan(x.Screenshot(area), kFreshCanvas) > marks; });
}

bool WaitForMenu(const Xvfb& x, const QRect& canvas)
{
    // A menu of one item is at least this wide and tall where it covers the canvas.
    constexpr QSize kMenu(60, 20);
    const QRect top(canvas.topLeft(), QSize(canvas.width(), kMenu.height()));
    constexpr int kStep = 4;
    return WaitUntil([&] {
        // Each sample stands for 4 x 4 pixels: 60 x 20 = 1200 pixels need 75 samples of another
        // colour, wherever along the strip they lie.
        return CountOtherThan(x.Screenshot(top), kFreshCanvas, kStep) * kStep * kStep >= kMenu.width() * kMenu.height();
    });
}

int CountOtherThan(const QImage& image, QRgb colour, int step)
{
    int other = 0;
    // Pixels are compared without their alpha byte, here and in the other readers.
    for (int y = 0; y < image.height(); y += step)
        for (int x = 0; x < image.width(); x += step)
            if ((image.pixel(x, y) & 0xFFFFFF) != (colour & 0xFFFFFF)) ++other;
    return other;
}

int CountChanged(const QImage& before, const QImage& after, int step)
{
    int changed = 0;
    // Images of different sizes are compared over their common top left part.
    for (int y = 0; y < std::min(before.height(), after.height()); y += step)
        for (int x = 0; x < std::min(before.width(), after.width()); x += step)
            if ((before.pixel(x, y) & 0xFFFFFF) != (after.pixel(x, y) & 0xFFFFFF)) ++changed;
    return changed;
}

bool LockNoticeShown(const QImage& shot)
{
    // The lock fills the screen above its status line with the fresh canvas's colour.
    const QRect lock = FindColour(shot, kFreshCanvas);
    // Leaves the strip at least two rows: in a screenshot 1024 high the lock may end at row 1019
    // at most, and the strip is then rows 1021 and 1022.
    if (lock.isEmpty() || lock.bottom() + 4 >= shot.height()) return false;
    // The status line's own words end well before two fifths of the screen; the notice reaches beyond.
    const QRect strip(lock.left() + lock.width() * 2 / 5, lock.bottom() + 2, lock.width() * 3 / 5,
                      std::min(16, shot.height() - lock.bottom() - 3));
    // The strip's top right pixel is taken as the background, and what differs from it counts as
    // ink.
    const QRgb ground = shot.pixel(strip.topRight());
    int ink = 0;
    for (int y = strip.top(); y <= strip.bottom(); ++y)
        for (int x = strip.left(); x <= strip.right(); ++x)
            if ((shot.pixel(x, y) & 0xFFFFFF) != (ground & 0xFFFFFF)) ++ink;
    return ink > 40;
}

QRect FindColour(const QImage& image, QRgb colour)
{
    // Only runs of at least 64 pixels count, so that anti-aliased text of the same shade is left out.
    constexpr int kMinRun = 64;
    // Starts inside out, so the first run sets all four edges; x1 still at -1 means there was
    // none. Separate areas end up in one common box.
    int x0 = image.width(), y0 = image.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < image.height(); ++y) {
        // Reads the row as 32-bit pixels, so the image must be in such a format.
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width();) {
            if ((line[x] & 0xFFFFFF) != (colour & 0xFFFFFF)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < image.width() && (line[x] & 0xFFFFFF) == (colour & 0xFFFFFF)) ++x;
            // Here x is one past the run: 64 pixels from 100 end with x at 164 and count, with 163
            // as the last column; 63 would not.
            if (x - start < kMinRun) continue;
            x0 = std::min(x0, start);
            x1 = std::max(x1, x - 1);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    return x1 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
}

}  // namespace kapu::test
