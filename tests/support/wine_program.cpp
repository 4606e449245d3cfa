/*
 * Runs a Windows program under Wine for one test and takes it down again. The constructor goes
 * step by step and returns at the first failure, so m_started turns true only once a window with
 * the expected title has been found. The program and the commands run in its prefix are started
 * through KAPU_WINE_RUN with the same prefix arguments and an environment from Environment().
 * Locale, home, working folder and prefix all lie under m_dir, so the destructor has to end Wine's
 * server before that folder is removed.
 */
#include "support/wine_program.h"

#include <QDir>
#include <QFileInfo>

#include "support/program.h"

namespace kapu::test {

namespace {

// Wine takes its Windows language from the C library's locale, which needs the locale's data: made for
// the test alone (LOCPATH), whatever locales the machine has generated.
bool MakeLocale(const QString& locale, const QString& folder)
{
    // For "ja_JP.UTF-8" the source name is "ja_JP", while the output folder keeps the full name,
    // the one LANG carries.
    const QString name = locale.section('.', 0, 0);
    QProcess localedef;
    localedef.setProcessChannelMode(QProcess::ForwardedChannels);
    localedef.start(QStringLiteral("localedef"),
                    {QStringLiteral("-i"), name, QStringLiteral("-f"), QStringLiteral("UTF-8"), folder + '/' + locale});
    // Also false when localedef could not be started at all.
    return localedef.waitForFinished(kPatienceMs) && localedef.exitStatus() == QProcess::NormalExit &&
           localedef.exitCode() == 0;
}

}  // namespace

bool HaveWindowsProgram() { return QFileInfo::exists(QStringLiteral(KAPU_WINDOWS_PROGRAM)); }

QProcessEnvironment WineProgram::Environment(const Xvfb& x, const WineOptions& options) const
{
    QProcessEnvironment env = x.Environment();
    // These outrank LANG, so a value inherited from the developer's shell would override the
    // test's language.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) env.remove(name);
    env.insert("LANG", options.locale);
    env.insert("LOCPATH", m_dir.filePath(QStringLiteral("locales")));
    // Wine writes nothing into the user's home (menu entries, file associations, its links).
    env.insert("HOME", m_dir.filePath(QStringLiteral("home")));
    // An empty value or "d" disables a module; without mscoree and mshtml Wine does not ask to
    // install Mono or Gecko.
    env.insert("WINEDLLOVERRIDES", QStringLiteral("mscoree,mshtml=;winemenubuilder.exe=d"));
    if (options.pulseServer.isEmpty())
        SilentSound(env);
    else
        env.insert("PULSE_SERVER", options.pulseServer);
    for (const QString& key : options.extraEnv.keys()) env.insert(key, options.extraEnv.value(key));
    return env;
}

WineProgram::WineProgram(const Xvfb& x, const WineOptions& options)
{
    if (!m_dir.isValid()) return;
    for (const char* folder : {"work", "home", "locales"}) QDir(m_dir.path()).mkpath(QString::fromLatin1(folder));
    if (!MakeLocale(options.locale, m_dir.filePath(QStringLiteral("locales")))) return;
    const QProcessEnvironment env = Environment(x, options);
    // Written before the program starts, so that it comes up with this DPI.
    if (options.dpi != 96 && !RunInPrefix({"reg", "add", R"(HKCU\Control Panel\Desktop)", "/v", "LogPixels", "/t",
                                           "REG_DWORD", "/d", QString::number(options.dpi), "/f"},
                                          env))
        return;
    m_process.setProcessEnvironment(env);
    m_process.setWorkingDirectory(WorkDir());
    m_process.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    // Makes waitForReadyRead in Errors() watch stderr; stdout is forwarded and never read here.
    m_process.setReadChannel(QProcess::StandardError);
    m_process.start(
        QStringLiteral(KAPU_WINE_RUN),
        QStringList{"--prefix", Prefix(), "--copy-of", KAPU_WINE_TEMPLATE, KAPU_WINDOWS_PROGRAM} + options.args);
    if (!m_process.waitForStarted(kPatienceMs)) return;
    // The first start in a prefix also copies it; a start whose template is made first takes longer still.
    const auto window = x.WaitForWindow(options.title, 3 * kPatienceMs);
    if (!window) return;
    m_window = *window;
    m_started = true;
}

bool WineProgram::RunInPrefix(const QStringList& command, const QProcessEnvironment& env)
{
    QProcess run;
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    run.setStandardOutputFile(QProcess::nullDevice());
    run.start(QStringLiteral(KAPU_WINE_RUN),
              QStringList{"--prefix", Prefix(), "--copy-of", KAPU_WINE_TEMPLATE} + command);
    // Three times the usual bound, 90 s, because this run may be the first in the prefix and then
    // includes the copying.
    return run.waitForFinished(3 * kPatienceMs) && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0;
}

bool WineProgram::RunBeside(const Xvfb& x, const QStringList& command)
{
    return RunInPrefix(command, Environment(x, WineOptions{}));
}

WineProgram::~WineProgram()
{
    // Without a prefix nothing was started in it, so there is no server to end.
    if (!QFileInfo::exists(Prefix())) return;
    QProcess kill;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Selects the server to end; without it wineserver would act on the user's default prefix.
    env.insert("WINEPREFIX", Prefix());
    kill.setProcessEnvironment(env);
    kill.start(QStringLiteral("wineserver"), {QStringLiteral("--kill")});
    kill.waitForFinished(kPatienceMs);
    // With the server gone the process should end by itself; it is killed only if it outlasts the
    // wait.
    if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(kPatienceMs)) {
        m_process.kill();
        m_process.waitForFinished();
    }
    // The server ends by itself once its processes have: the prefix goes after it.
    kill.start(QStringLiteral("wineserver"), {QStringLiteral("--wait")});
    kill.waitForFinished(kPatienceMs);
}

QString WineProgram::PicturesDir() const
{
    const QDir users(Prefix() + QStringLiteral("/drive_c/users"));
    // Wine names the folder after the user running it, so the first one other than Public is
    // taken.
    for (const QString& user : users.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (user != QStringLiteral("Public")) return users.filePath(user + QStringLiteral("/Pictures/KAPU"));
    return {};
}

const QString& WineProgram::Errors()
{
    // A zero timeout takes in what is already in the pipe without blocking.
    m_process.waitForReadyRead(0);
    // Text is only ever appended, so a position noted earlier stays valid as `from` in
    // WaitForError.
    m_errors += QString::fromUtf8(m_process.readAllStandardError());
    return m_errors;
}

bool WineProgram::WaitForError(const QString& text, qsizetype from, int timeoutMs)
{
    return WaitUntil([&] { return Errors().indexOf(text, from) >= 0; }, timeoutMs);
}

bool WineProgram::WaitForExit(int timeoutMs)
{
    // waitForFinished returns false for a process that has already ended, hence the state check
    // first.
    return m_process.state() == QProcess::NotRunning || m_process.waitForFinished(timeoutMs);
}

}  // namespace kapu::test
