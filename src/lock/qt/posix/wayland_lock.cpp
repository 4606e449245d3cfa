#include "lock/qt/posix/wayland_lock.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

namespace kapu {
namespace {

// Where the module is: beside the program in a build, in the program's library folder once installed.
QStringList ModulePlaces()
{
    const QDir programs(QCoreApplication::applicationDirPath());
    return {programs.filePath(QStringLiteral(KAPU_MODULE_DIR_FROM_PROGRAM "/") + QLatin1String(kWaylandLockModule)),
            programs.filePath(QLatin1String(kWaylandLockModule))};
}

}  // namespace

bool WaylandLock::OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

std::unique_ptr<WaylandLock> WaylandLock::Make()
{
    if (!OnWayland()) return std::make_unique<WaylandLock>();
    QString tried;
    for (const QString& place : ModulePlaces()) {
        if (!QFileInfo::exists(place)) continue;
        // Kept loaded: what it binds lives as long as the connection to the compositor.
        void* module = dlopen(QFile::encodeName(place).constData(), RTLD_NOW | RTLD_LOCAL);
        auto* make = module ? reinterpret_cast<MakeWaylandLockFunction*>(dlsym(module, kMakeWaylandLock)) : nullptr;
        if (make) return std::unique_ptr<WaylandLock>(make());
        tried = place + QStringLiteral(": ") + QString::fromLocal8Bit(dlerror());
    }
    if (tried.isEmpty()) tried = ModulePlaces().join(QStringLiteral(", ")) + QStringLiteral(": not found");
    std::fprintf(stderr, "kapu: %s\n", tried.toLocal8Bit().constData());
    return std::make_unique<WaylandLock>();
}

}  // namespace kapu
