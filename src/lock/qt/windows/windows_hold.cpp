// The Windows hold: a low-level keyboard hook takes the desktop's shortcuts while the lock's window is in
// front (lock/windows/keyboard_hook.h); the accessibility hot keys are off while the lock runs, recorded
// first in a small file so that a lock that was killed has them put back at the next start; the touch
// swipes from the screen's edges are off for the window and the covers (their property store); the
// display and the system are kept awake. What no program can stop there the status line says all along.
#include <windows.h>

#include <propsys.h>
#include <shellapi.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStandardPaths>
#include <QWindow>
#include <cstdio>
#include <optional>

#include "lock/access_keys.h"
#include "lock/qt/desktop_hold.h"
#include "lock/windows/access_settings.h"
#include "lock/windows/keyboard_hook.h"

namespace kapu {
namespace {

// System.EdgeGesture.DisableTouchWhenFullscreen: no edge swipes over the window while it is full screen.
constexpr PROPERTYKEY kDisableEdgeSwipes{{0x32CE38B2, 0x2C9A, 0x41B1, {0x9B, 0xC5, 0xB3, 0x78, 0x43, 0x94, 0xAA, 0x44}},
                                         2};

void Trace(const char* what)
{
    if (LockTracing()) std::fprintf(stderr, "kapu: lock %s\n", what);
}

// Qt's windows platform: a window's id is its HWND.
HWND NativeWindow(QWindow* window)
{
    if (!window || QGuiApplication::platformName() != QLatin1String("windows")) return nullptr;
    return reinterpret_cast<HWND>(window->winId());
}

bool DisableEdgeSwipes(HWND window)
{
    IPropertyStore* store = nullptr;
    if (FAILED(SHGetPropertyStoreForWindow(window, IID_PPV_ARGS(&store))) || !store) return false;
    PROPVARIANT value{};
    value.vt = VT_BOOL;
    value.boolVal = VARIANT_TRUE;
    const bool set = SUCCEEDED(store->SetValue(kDisableEdgeSwipes, value)) && SUCCEEDED(store->Commit());
    store->Release();
    return set;
}

// The record of the accessibility flags as they were, in the user's local application data.
QString RecordPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/KAPU/lock-restore");
}

// Puts the hot keys back as `recorded` had them; false when the system refused.
bool PutBack(const AccessFlags& recorded)
{
    const std::optional<AccessFlags> now = ReadAccessFlags();
    return now && WriteAccessFlags(HotKeysBack(*now, recorded, AccessHotKeys()));
}

class WindowsHold final : public DesktopHold {
public:
    WindowsHold(QWidget* window, KeysHold& keys, Apply apply)
        : DesktopHold(window, keys, std::move(apply)), m_hook([this](Shortcut shortcut) { Took(shortcut); })
    {
        PutBackLeftovers();
        QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &m_context,
                         [this](QWindow* focus) { m_hook.SetInFront(focus != nullptr); });
        // The way out ends the program: the keys and the settings go back before it does.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, &m_context, [this] { Release(); });
    }
    ~WindowsHold() override { Release(); }

    void BeforeShow(QWindow* window) override
    {
        if (HWND native = NativeWindow(window); native && DisableEdgeSwipes(native)) Trace("edge swipes off");
    }
    // A touchscreen may be any of the monitors: its cover too.
    void BeforeCoverShows(QWindow* cover) override
    {
        if (HWND native = NativeWindow(cover)) DisableEdgeSwipes(native);
    }
    void TakeKeys(QWindow*) override;
    void KeepScreenOn(QWindow*) override
    {
        m_awake = SetThreadExecutionState(ES_CONTINUOUS | ES_DISPLAY_REQUIRED | ES_SYSTEM_REQUIRED) != 0;
    }

    QString KeysNotice(LockNotice notice) const override
    {
        if (notice == LockNotice::None) return {};
        return QCoreApplication::translate("kapu::ChildLock",
                                           "こどもロックが効いていません: Windows キーや Alt+Tab などのショートカットを"
                                           "止められません");
    }
    const char* ReportLine(KeysHoldState) const override
    {
        return QT_TRANSLATE_NOOP("kapu::ChildLock",
                                 "kapu: こどもロック: キーボードのフックを入れられないため、Windows のショートカット"
                                 "（Windows キー、Alt+Tab、Alt+F4）は止められません");
    }
    QString Unstoppable() const override
    {
        return QCoreApplication::translate(
            "kapu::ChildLock", "Ctrl+Alt+Del、Windows キー+L、電源ボタンは、どのプログラムにも止められません");
    }
    QString HandsNotice() const override
    {
        return QCoreApplication::translate("kapu::ChildLock",
                                           "Windows 11 の3本指・4本指のタッチジェスチャーではロックから出られます"
                                           "（設定の「Bluetooth とデバイス」→「タッチ」でオフにできます）");
    }
    QString HandsLine() const override
    {
        return QCoreApplication::translate("kapu::ChildLock",
                                           "kapu: こどもロック: Windows 11 の3本指・4本指のタッチジェスチャーでロックの"
                                           "外に出られます。設定の「Bluetooth とデバイス」→「タッチ」でオフにできます");
    }

private:
    // Inside the hook: only posts.
    void Took(Shortcut shortcut)
    {
        if (!LockTracing()) return;
        QMetaObject::invokeMethod(
            &m_context, [shortcut] { std::fprintf(stderr, "kapu: lock hook took %s\n", ShortcutKeys::Name(shortcut)); },
            Qt::QueuedConnection);
    }
    void TurnOffHotKeys();
    void Release();

    QObject m_context;  // the hold's connections and posted traces end with it
    KeyboardHook m_hook;
    std::optional<AccessFlags> m_recorded;  // the accessibility flags before the lock, while they are off
    bool m_released = false;
    bool m_awake = false;
};

void WindowsHold::TakeKeys(QWindow*)
{
    if (m_released || m_hook.Running()) return;
    TurnOffHotKeys();
    m_hook.SetInFront(QGuiApplication::focusWindow() != nullptr);
    if (!m_hook.Start()) {
        m_keys.NotOffered();
        m_apply({});
        return;
    }
    Trace("hook on");
    m_apply(m_keys.Active());
}

void WindowsHold::TurnOffHotKeys()
{
    const std::optional<AccessFlags> now = ReadAccessFlags();
    if (!now) return;
    const AccessFlags off = HotKeysOff(*now, AccessHotKeys());
    if (off == *now) return;
    // Recorded before they change: without the record they stay as they are.
    QDir().mkpath(QFileInfo(RecordPath()).absolutePath());
    QSaveFile record(RecordPath());
    const std::string text = FormatAccessRecord(*now);
    if (!record.open(QIODevice::WriteOnly) || record.write(text.data(), static_cast<qint64>(text.size())) < 0 ||
        !record.commit())
        return;
    m_recorded = *now;
    if (WriteAccessFlags(off)) Trace("accessibility hot keys off");
}

void WindowsHold::Release()
{
    if (std::exchange(m_released, true)) return;
    if (m_hook.Running()) {
        m_hook.Stop();
        Trace("hook let go");
    }
    if (m_recorded && PutBack(*m_recorded)) {
        QFile::remove(RecordPath());
        Trace("accessibility hot keys back");
    }
    if (m_awake) SetThreadExecutionState(ES_CONTINUOUS);
}

}  // namespace

void DesktopHold::PutBackLeftovers()
{
    QFile record(RecordPath());
    if (!record.open(QIODevice::ReadOnly)) return;
    const QByteArray text = record.readAll();
    record.close();
    const std::optional<AccessFlags> recorded = ParseAccessRecord(std::string_view(text.constData(), text.size()));
    // A record that is not whole was never acted on (it is written before the change).
    if (recorded && !PutBack(*recorded)) return;
    QFile::remove(RecordPath());
    if (recorded) Trace("accessibility hot keys back from a lock that ended without putting them back");
}

// At every start of the program, in the lock or not, before any window: what a killed lock left changed
// goes back (the lock's own start does it again, to be sure of it before it records anew). Qt runs it once
// its application object is there.
namespace {
void PutBackAtStart() { DesktopHold::PutBackLeftovers(); }
[[maybe_unused]] const bool kPutBackAtStart = (qAddPreRoutine(PutBackAtStart), true);
}  // namespace

std::unique_ptr<DesktopHold> DesktopHold::Make(QWidget* window, KeysHold& keys, Apply apply)
{
    return std::make_unique<WindowsHold>(window, keys, std::move(apply));
}

}  // namespace kapu
