/*
 * Picks the Linux hold, grabs keyboard and pointer through Qt, and supplies the texts for the
 * status line and stderr. GrabKeys records the outcome in the shared m_keys, then passes a step to
 * m_apply so that the lock brings its timer, trace and notice up to date.
 */
#include "lock/qt/posix/linux_hold.h"

#include <QCoreApplication>
#include <QWindow>

#include "lock/qt/posix/wayland_lock.h"

namespace kapu {

std::unique_ptr<DesktopHold> DesktopHold::Make(QWidget* window, KeysHold& keys, Apply apply)
{
    if (WaylandLock::OnWayland()) return MakeWaylandHold(window, keys, std::move(apply));
    return MakeX11Hold(window, keys, std::move(apply));
}

// Nothing of the user's settings changes here: the X server and the compositor end what the lock asked
// for with its connection.
void DesktopHold::PutBackLeftovers() {}

void LinuxHold::GrabKeys(QWindow* window)
{
    // A hold already in place needs no grab, such as the kiosk compositor's, which WaylandHold
    // marks as held in its constructor.
    if (m_keys.Holds()) return;
    if (window->setKeyboardGrabEnabled(true) && window->setMouseGrabEnabled(true)) {
        m_apply(m_keys.Active());
        return;
    }
    if (RetriesGrab(window)) return;
    m_keys.NotOffered();
    // NotOffered() returns no step. The empty one leaves the timer alone and sends no request, but
    // makes the lock notice the new state and report it.
    m_apply({});
}

QString LinuxHold::KeysNotice(LockNotice notice) const
{
    // Short enough for the status line of a small screen; the session named as the login screen shows it.
    switch (notice) {
    case LockNotice::AllowOrChooseSession:
        return QCoreApplication::translate("kapu::ChildLock",
                                           "こどもロックが効いていません: ほかのウィンドウに移って戻り、きかれたら"
                                           "「許可」を。または、ログイン画面で「KAPU (こどもロック)」を選んでください");
    case LockNotice::ChooseSession:
        return QCoreApplication::translate(
            "kapu::ChildLock",
            "こどもロックが効いていません: このデスクトップではショートカットが止まりません。"
            "ログイン画面で「KAPU (こどもロック)」を選んでください");
    case LockNotice::CannotTell:
        return QCoreApplication::translate(
            "kapu::ChildLock",
            "こどもロックが効いているか確かめられません (X11): -platform xcb なしで起動するか、"
            "ログイン画面で「KAPU (こどもロック)」を選んでください");
    // The empty string keeps this part out of the line that ChildLock::Notice joins.
    case LockNotice::None: break;
    }
    return {};
}

// The macro only marks the text; ChildLock::Report looks up the translation, so the context here
// must stay the same as its kContext.
const char* LinuxHold::ReportLine(KeysHoldState state) const
{
    switch (state) {
    case KeysHoldState::Declined:
    case KeysHoldState::Withdrawn:
        return QT_TRANSLATE_NOOP("kapu::ChildLock",
                                 "kapu: こどもロック: デスクトップがすべてのキーをプログラムに渡すことを断ったか、"
                                 "やめたため、ウィンドウがもう一度アクティブになるまで、デスクトップのショートカットが"
                                 "ききます");
    case KeysHoldState::Unknowable:
        return QT_TRANSLATE_NOOP("kapu::ChildLock",
                                 "kapu: こどもロック: Wayland のデスクトップで X11 として動いているため、"
                                 "デスクトップのショートカットが止まっているかどうか、確かめられません");
    default: return NotOfferedLine();
    }
}

QString LinuxHold::HandsNotice() const
{
    return QCoreApplication::translate(
        "kapu::ChildLock",
        "このデスクトップでは手のジェスチャー（3本指のスワイプなど）でこどもロックから出られます。"
        "ログイン画面の「KAPU (こどもロック)」にはありません");
}

// Translated here already, unlike ReportLine, so ChildLock::ReportHands prints it as it comes.
QString LinuxHold::HandsLine() const
{
    return QCoreApplication::translate(
        "kapu::ChildLock",
        "kapu: こどもロック: このデスクトップでは、手のジェスチャー（画面の端からのドラッグ、"
        "3本指のスワイプ）でロックの外に出られます。ログイン画面のセッション「KAPU "
        "(こどもロック)」にはジェスチャーがありません");
}

}  // namespace kapu
