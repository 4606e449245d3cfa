// A private Wayland compositor for real-window tests (sway or cage headless, weston headless or inside an
// Xvfb), on a runtime folder of its own. Compositors refuse to run as root: under root the compositor runs
// as `nobody`, and the folder belongs to it; root's clients can still connect.
#pragma once

#include <QImage>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "support/wait.h"

namespace kapu::test {

// True when every one of these programs is installed.
bool HaveTools(const QStringList& programs);

// Wayland tests skip on a developer machine without the tools, and fail in CI, whose set-up installs them.
#define KAPU_REQUIRE_TOOLS(...)                                                     \
    do {                                                                            \
        if (!::kapu::test::HaveTools({__VA_ARGS__})) {                              \
            if (qgetenv("CI") == "true") FAIL() << "missing one of: " #__VA_ARGS__; \
            GTEST_SKIP() << "not installed: one of " #__VA_ARGS__;                  \
        }                                                                           \
    } while (false)

class Compositor {
public:
    // Starts `program` with `args` and the environment `env` added (WLR_BACKENDS=headless and the like);
    // waits until its socket is there. Check Running() afterwards.
    Compositor(const QString& program, const QStringList& args, const QProcessEnvironment& env = {});
    ~Compositor();
    Compositor(const Compositor&) = delete;
    Compositor& operator=(const Compositor&) = delete;

    bool Running() const;
    // The compositor's XDG_RUNTIME_DIR (its sockets).
    QString RuntimeDir() const { return m_runtime.path(); }
    // A folder the compositor (and what it starts) may write to.
    QString SharedDir() const { return m_shared.path(); }
    // This process's environment with the compositor's socket: a Qt client started with it is a Wayland one.
    QProcessEnvironment Environment() const;
    // Runs a client (wtype, grim) and waits for it; true when it ended with status 0.
    bool Run(const QString& program, const QStringList& args, int timeoutMs = kPatienceMs) const;
    // Waits up to `timeoutMs` for the compositor to end by itself; its exit status, or -1.
    int WaitForExit(int timeoutMs);
    // The whole output, through grim (wlroots compositors); null when it fails.
    QImage Screenshot() const;

private:
    QTemporaryDir m_runtime;  // XDG_RUNTIME_DIR
    QTemporaryDir m_shared;
    QString m_socket;
    int m_pid = -1;
};

// A copy of a program in a folder every user may enter, for a compositor that runs as `nobody` to start:
// the build itself may lie in a folder only its owner can enter (root's home). The module it loads from its
// own folder is copied beside it.
class SharedProgram {
public:
    explicit SharedProgram(const QString& program);
    SharedProgram(const SharedProgram&) = delete;
    SharedProgram& operator=(const SharedProgram&) = delete;

    // The copy's path; empty when it could not be made.
    const QString& Path() const { return m_path; }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

// The lock's login session as it ships: cage's arguments from the session's desktop file (its Exec line),
// the installed program's name there replaced by `program`, and the program's stderr written to lock.log
// in the compositor's SharedDir() (its HOME). Empty when the file cannot be read or its command is not cage's.
QStringList LockSessionArguments(const QString& program);

}  // namespace kapu::test
