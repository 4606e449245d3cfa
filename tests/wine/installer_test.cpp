// The Windows installer (KAPU-<version>-setup.exe in build-windows/, or in the folder KAPU_WINDOWS_BUILD
// names; made by `make windows`) run as a user would, silently, under Wine in a prefix of the test's own on
// a private X server: the program starts from its installed place through its Start-menu entry, in the
// user's profile folder; the uninstaller, run as Windows runs it from the uninstall entry, takes away
// every file, entry and key the installer made. The portable zip beside it runs where it is unpacked.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <optional>

#include "support/xvfb.h"

namespace kapu {
namespace {

const QString kUninstallKey = QStringLiteral(R"(HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\KAPU)");
// Wine's first start of a prefix (the template's) writes its whole Windows folder: far longer than a
// program's start.
constexpr int kPrefixPatienceMs = 4 * test::kPatienceMs;

QString WindowsBuild() { return qEnvironmentVariable("KAPU_WINDOWS_BUILD", QStringLiteral(KAPU_WINDOWS_BUILD)); }
QString SetupProgram()
{
    return QDir(WindowsBuild()).filePath(QStringLiteral("KAPU-" KAPU_PROJECT_VERSION "-setup.exe"));
}
QString PortableZip()
{
    return QDir(WindowsBuild()).filePath(QStringLiteral("KAPU-" KAPU_PROJECT_VERSION "-windows.zip"));
}

// Every file and folder under `root`, relative to it.
QSet<QString> Tree(const QString& root)
{
    QSet<QString> paths;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) paths.insert(QDir(root).relativeFilePath(it.next()));
    return paths;
}

// Whether the shortcut holds `text` as one of its strings (its working folder, its arguments): a count of
// characters and as many of UTF-16, both little-endian, so that a longer path that starts alike is no match.
// Wine's shell counts and writes the string's closing zero too.
bool HoldsString(const QString& shortcut, const QString& text)
{
    QFile f(shortcut);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray data = f.readAll();
    const QByteArray wide(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    const auto counted = [&](qsizetype count, const QByteArray& tail) {
        return QByteArray(1, char(count & 0xFF)) + char(count >> 8) + wide + tail;
    };
    return data.contains(counted(text.size(), {})) || data.contains(counted(text.size() + 1, QByteArray(2, '\0')));
}

class InstallerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Missing in CI, whose Windows stage makes it before these tests, or where the folder is named: a
        // failure; elsewhere (a developer's machine before make windows) a skip.
        if (!QFileInfo::exists(SetupProgram())) {
            if (qgetenv("CI") == "true" || qEnvironmentVariableIsSet("KAPU_WINDOWS_BUILD"))
                FAIL() << qPrintable(SetupProgram()) << " is missing";
            GTEST_SKIP() << qPrintable(SetupProgram()) << " is not built (make windows)";
        }
        KAPU_REQUIRE_X_TOOLS();
        if (QStandardPaths::findExecutable("wine").isEmpty()) {
            if (qgetenv("CI") == "true") FAIL() << "wine is missing";
            GTEST_SKIP() << "wine is not installed";
        }
        ASSERT_TRUE(m_dir.isValid());
        m_x.emplace(1280, 1024);
        ASSERT_TRUE(m_x->Running());
        m_env = m_x->Environment();
        m_env.insert("WINEPREFIX", Prefix());
        m_env.insert("WINEDEBUG", "-all");
        m_env.insert("WINEDLLOVERRIDES", "mscoree,mshtml=");  // no prompts for Wine's .NET and HTML engines
        // Wine's Windows speaks the language of the locale: English for C, whatever the caller's desktop says.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) m_env.remove(name);
        SpeakEnglish();
        // A copy of the Wine tests' template prefix, whose user folders are its own (not links to the home
        // folder), made on the first use of the template.
        ASSERT_EQ(Wine({KAPU_WINE_RUN, "--prefix", Prefix(), "--copy-of", KAPU_WINE_TEMPLATE, "cmd", "/c", "exit", "0"},
                       kPrefixPatienceMs),
                  0);
        ASSERT_TRUE(WaitForPrefix());
        const QStringList users = QDir(Prefix() + "/drive_c/users").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString& u : users)
            if (u != QLatin1String("Public")) m_profile = Prefix() + "/drive_c/users/" + u;
        ASSERT_FALSE(m_profile.isEmpty()) << "no user in the prefix";
    }

    void TearDown() override
    {
        if (!m_profile.isEmpty()) EndPrefix();
    }

    // Wine's Windows in Japanese from here on (its language is the locale's), through a locale of the
    // test's own, made from glibc's sources; whether that could be made.
    bool SpeakJapanese()
    {
        const QString locales = m_dir.filePath(QStringLiteral("locale"));
        QDir().mkpath(locales);
        QProcess localedef;
        localedef.start("localedef", {"-i", "ja_JP", "-f", "UTF-8", locales + "/ja_JP.UTF-8"});
        if (!localedef.waitForFinished(test::kPatienceMs) || localedef.exitCode() != 0) return false;
        m_env.insert("LOCPATH", locales);
        m_env.insert("LANG", "ja_JP.UTF-8");
        return true;
    }
    void SpeakEnglish()
    {
        m_env.remove("LOCPATH");
        m_env.insert("LANG", "C.UTF-8");
    }

    QString Prefix() const { return m_dir.filePath(QStringLiteral("prefix")); }
    QString InstallFolder() const { return m_profile + "/AppData/Local/Programs/KAPU"; }
    // The same as Windows names it.
    QString WindowsInstallFolder() const { return WindowsProfile() + R"(\AppData\Local\Programs\KAPU)"; }
    QString WindowsProfile() const { return R"(C:\users\)" + QFileInfo(m_profile).fileName(); }
    QString StartMenu() const { return m_profile + "/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"; }

    // Runs a command of Wine's (wine, wineboot, wineserver) in the prefix; its exit code, -1 if it hangs.
    int Wine(const QStringList& command, int timeoutMs = test::kPatienceMs, QString* output = nullptr)
    {
        QProcess p;
        p.setProcessEnvironment(m_env);
        p.setProcessChannelMode(output ? QProcess::SeparateChannels : QProcess::ForwardedErrorChannel);
        p.start(command.first(), command.mid(1));
        if (!p.waitForFinished(timeoutMs)) {
            p.kill();
            p.waitForFinished();
            return -1;
        }
        if (output) *output = QString::fromUtf8(p.readAllStandardOutput());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    // Waits until every process of the prefix has ended by itself (the uninstaller's copy of itself too).
    bool WaitForPrefix() { return Wine({"wineserver", "-w"}) == 0; }
    // Ends every process of the prefix and waits until they are gone.
    bool EndPrefix() { return Wine({"wineserver", "-k"}) >= 0 && WaitForPrefix(); }

    // The uninstall entry's values, name to data, as `reg query` prints them; empty when there is no key.
    QMap<QString, QString> UninstallEntry()
    {
        QString out;
        QMap<QString, QString> values;
        if (Wine({"wine", "reg", "query", kUninstallKey}, test::kPatienceMs, &out) != 0) return values;
        for (const QString& line : out.split('\n')) {
            const QStringList parts = line.trimmed().split(QStringLiteral("    "));
            if (parts.size() == 3) values.insert(parts[0], parts[2].trimmed());
        }
        return values;
    }

    // Waits for the program's main window, titled KAPU in English; its X window id. Exactly that title:
    // xdotool's names match without case, and Qt's message that it cannot start is titled kapu.
    std::optional<QString> WaitForProgramWindow()
    {
        QString found;
        const bool shown = test::WaitUntil([&] {
            const QString ids = m_x->Run("xdotool", {"search", "--onlyvisible", "--name", "^KAPU$"}).trimmed();
            for (const QString& id : ids.split('\n', Qt::SkipEmptyParts))
                if (m_x->Run("xdotool", {"getwindowname", id}).trimmed() == QLatin1String("KAPU")) found = id;
            return !found.isEmpty();
        });
        return shown ? std::optional<QString>(found) : std::nullopt;
    }

    QTemporaryDir m_dir;
    std::optional<test::Xvfb> m_x;
    QProcessEnvironment m_env;
    QString m_profile;
};

TEST_F(InstallerTest, InstallsForTheUserStartsFromItsEntryAndUninstallsWithoutATrace)
{
    const QSet<QString> before = Tree(m_profile);
    // Installed twice: the second run goes over the first, as an update does.
    for (int run = 0; run < 2; ++run) ASSERT_EQ(Wine({"wine", SetupProgram(), "/S"}), 0) << "run " << run;
    ASSERT_TRUE(WaitForPrefix());
    ASSERT_TRUE(QFileInfo::exists(InstallFolder() + "/kapu.exe"));
    ASSERT_TRUE(QFileInfo::exists(InstallFolder() + "/platforms/qwindows.dll"));

    // The uninstall entry, which Windows's list of apps shows.
    const QMap<QString, QString> entry = UninstallEntry();
    const QString folder = WindowsInstallFolder();
    EXPECT_EQ(entry.value("DisplayName"), "KAPU");
    EXPECT_EQ(entry.value("DisplayVersion"), KAPU_PROJECT_VERSION);
    EXPECT_EQ(entry.value("DisplayIcon"), folder + R"(\kapu.exe,0)");
    EXPECT_EQ(entry.value("UninstallString"), '"' + folder + R"(\uninstall.exe")");
    EXPECT_EQ(entry.value("NoModify"), "0x1");
    EXPECT_EQ(entry.value("NoRepair"), "0x1");
    EXPECT_GT(entry.value("EstimatedSize").toUInt(nullptr, 16), 10'000u);  // KB: the program and Qt's DLLs
    EXPECT_FALSE(entry.contains("Publisher"));

    // Both entries start the program in the user's profile folder (where its picture slots are); the lock's
    // with --lock.
    const QString program = StartMenu() + "/KAPU.lnk", lock = StartMenu() + "/KAPU (child lock).lnk";
    ASSERT_TRUE(QFileInfo::exists(program)) << qPrintable(QDir(StartMenu()).entryList().join(", "));
    ASSERT_TRUE(QFileInfo::exists(lock)) << qPrintable(QDir(StartMenu()).entryList().join(", "));
    const QString profile = WindowsProfile();
    EXPECT_TRUE(HoldsString(program, profile));
    EXPECT_TRUE(HoldsString(lock, profile));
    EXPECT_FALSE(HoldsString(program, "--lock"));
    EXPECT_TRUE(HoldsString(lock, "--lock"));

    // Started through its entry, as from the Start menu: the installed program, in the profile folder.
    ASSERT_EQ(Wine({"wine", "start", "/unix", program}), 0);
    const auto window = WaitForProgramWindow();
    ASSERT_TRUE(window) << "the program's window never mapped";
    const QString pid = m_x->Run("xdotool", {"getwindowpid", *window}).trimmed();
    ASSERT_FALSE(pid.isEmpty());
    // Wine runs a program in the Unix folder of its Windows working folder.
    EXPECT_EQ(QFileInfo("/proc/" + pid + "/cwd").canonicalFilePath().toStdString(),
              QFileInfo(m_profile).canonicalFilePath().toStdString());
    QFile cmdline("/proc/" + pid + "/cmdline");
    ASSERT_TRUE(cmdline.open(QIODevice::ReadOnly));
    EXPECT_TRUE(cmdline.readAll().startsWith((folder + R"(\kapu.exe)").toUtf8()));
    ASSERT_TRUE(EndPrefix());

    // What the installer made, and nothing of the program's run (which the user's own files would be).
    const QSet<QString> installed = Tree(m_profile) - before;
    ASSERT_FALSE(installed.isEmpty());
    // Uninstalled as Windows does it: the entry's quiet command, whose uninstaller goes on from a copy of
    // itself in the user's Temp folder; the prefix's last process ending is its end.
    ASSERT_EQ(Wine({"wine", folder + R"(\uninstall.exe)", "/S"}), 0);
    ASSERT_TRUE(WaitForPrefix());

    EXPECT_TRUE(UninstallEntry().isEmpty()) << "the uninstall key is still there";
    EXPECT_FALSE(QFileInfo::exists(InstallFolder()));
    QStringList left;
    for (const QString& path : installed)
        if (QFileInfo::exists(m_profile + "/" + path)) left << path;
    // The folder of the user's programs is Windows's own (a known folder), shared with other programs.
    left.removeAll(QStringLiteral("AppData/Local/Programs"));
    EXPECT_TRUE(left.isEmpty()) << qPrintable(left.join(", "));
}

TEST_F(InstallerTest, EntriesInTheUsersLanguageAreRemovedInAnother)
{
    if (!SpeakJapanese()) {
        if (qgetenv("CI") == "true") FAIL() << "localedef could not make ja_JP.UTF-8 (package locales)";
        GTEST_SKIP() << "no Japanese locale for Wine: glibc's locale sources (package locales) are missing";
    }
    const QStringList before = QDir(StartMenu()).entryList(QDir::Files);
    ASSERT_EQ(Wine({"wine", SetupProgram(), "/S"}), 0);
    ASSERT_TRUE(WaitForPrefix());
    const QStringList entries = QDir(StartMenu()).entryList(QDir::Files);
    EXPECT_TRUE(entries.contains(QString::fromUtf8("ノルカポ.lnk"))) << qPrintable(entries.join(", "));
    EXPECT_TRUE(entries.contains(QString::fromUtf8("ノルカポ (こどもロック).lnk"))) << qPrintable(entries.join(", "));
    EXPECT_EQ(entries.size(), before.size() + 2);

    // The language changed since: the uninstaller still finds the entries by the names they were given.
    SpeakEnglish();
    ASSERT_EQ(Wine({"wine", WindowsInstallFolder() + R"(\uninstall.exe)", "/S"}), 0);
    ASSERT_TRUE(WaitForPrefix());
    EXPECT_EQ(QDir(StartMenu()).entryList(QDir::Files).join(", ").toStdString(), before.join(", ").toStdString());
    EXPECT_FALSE(QFileInfo::exists(InstallFolder()));
}

TEST_F(InstallerTest, ThePortableZipRunsWhereItIsUnpacked)
{
    const QString desktop = m_profile + "/Desktop";
    QProcess unpack;
    unpack.setWorkingDirectory(desktop);
    unpack.start("cmake", {"-E", "tar", "xf", PortableZip()});
    ASSERT_TRUE(unpack.waitForFinished(test::kPatienceMs) && unpack.exitCode() == 0) << qPrintable(PortableZip());
    const QStringList before = QDir(StartMenu()).entryList(QDir::Files);

    ASSERT_EQ(Wine({"wine", "start", "/unix", desktop + "/KAPU-" KAPU_PROJECT_VERSION "/kapu.exe"}), 0);
    ASSERT_TRUE(WaitForProgramWindow()) << "the unpacked program's window never mapped";
    ASSERT_TRUE(EndPrefix());
    // Nothing installed: no entries, no uninstall key.
    EXPECT_EQ(QDir(StartMenu()).entryList(QDir::Files).join(", ").toStdString(), before.join(", ").toStdString());
    EXPECT_TRUE(UninstallEntry().isEmpty());
}

}  // namespace
}  // namespace kapu
