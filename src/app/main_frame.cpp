#include "app/main_frame.h"

#include <QAction>
#include <QCloseEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QWindow>
#include "lock/qt/child_lock.h"
#include "lock/qt/way_out_touch.h"
#include "res/menu.h"
#include "res/qt/translations.h"
#include "res/strings.h"
#include "view/qt/child_view_widget.h"
#include "view/qt/key_translate.h"
#include "view/qt/status_line_pane.h"

namespace kapu {
namespace {

// A string-table entry in the language shown.
QString TableText(int id) { return Tr(res::kStringsContext, std::string(res::LoadString(id)).c_str()); }

}  // namespace

CMainFrame::CMainFrame(Beeper beeper, FrameMode mode)
    : QMainWindow(nullptr, mode == FrameMode::ChildLock
                               ? Qt::Window | Qt::FramelessWindowHint
                               : Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                     Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_mode(mode)
{
    setObjectName("CMainFrame");
    m_statusBar = new QStatusBar(this);
    m_statusBar->setSizeGripEnabled(false);
    m_statusPane = new StatusLinePane(m_statusBar);
    m_statusPane->setObjectName("statusPane");
    m_statusBar->addWidget(m_statusPane, 1);
    setStatusBar(m_statusBar);

    m_view = new ChildViewWidget(this, std::move(beeper));
    m_view->setObjectName("CChildView");
    m_view->SetStatusPane(m_statusPane);
    if (m_mode == FrameMode::ChildLock) {
        FillScreen();
    } else {
        setCentralWidget(m_view);
        BuildMenu();
        // Exactly menu bar + view + status bar, whatever size the view is given.
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
    BuildAccelerators();
    setWindowTitle(Tr(res::kStringsContext, res::kFrameTitle));
    setFocusProxy(m_view);
    m_view->setFocus();
    ShowIdleText();
}

CMainFrame::~CMainFrame() = default;

void CMainFrame::BuildMenu()
{
    QMenu* popup = nullptr;
    for (const res::MenuItem& item : res::MainMenu()) {
        QAction* action = nullptr;
        if (item.topLevel && item.command == 0) {
            popup = menuBar()->addMenu(Tr(res::kMenuContext, item.text));
            connect(popup, &QMenu::aboutToHide, this, &CMainFrame::ShowIdleText);
            continue;
        }
        if (!item.text) {
            if (popup) popup->addSeparator();
            continue;
        }
        if (item.topLevel) {
            popup = nullptr;
            action = menuBar()->addAction(Tr(res::kMenuContext, item.text));
        } else {
            action = popup->addAction(Tr(res::kMenuContext, item.text));
        }
        action->setData(item.command);
        action->setStatusTip(TableText(item.command).section(QLatin1Char('\n'), 0, 0));  // the prompt part
        const int id = item.command;
        if (id == cmd::OpenPictures) action->setEnabled(m_view->ChildView().Keeper() != nullptr);
        connect(action, &QAction::triggered, this, [this, id] { OnCmdMsg(id); });
    }
}

void CMainFrame::BuildAccelerators()
{
    for (const res::Accelerator& accel : res::MainAccelerators()) {
        auto* action = new QAction(this);
        action->setShortcut(QKeySequence(QtKeyFromVirtualKey(accel.virtualKey, accel.modifiers)));
        action->setShortcutContext(Qt::WindowShortcut);
        action->setData(accel.command);
        const int id = accel.command;
        connect(action, &QAction::triggered, this, [this, id] { OnCmdMsg(id); });
        addAction(action);
    }
}

void CMainFrame::SetPictureKeeper(PictureKeeper* keeper)
{
    m_view->ChildView().SetPictureKeeper(keeper);
    for (QAction* action : findChildren<QAction*>())
        if (action->data().toInt() == cmd::OpenPictures) action->setEnabled(keeper != nullptr);
}

void CMainFrame::EndSession()
{
    m_leaving = true;
    close();
}

bool CMainFrame::OnCmdMsg(int id)
{
    if (m_view && m_view->ChildView().OnCmdMsg(id)) return true;
    if (id == cmd::Exit) {
        close();
        return true;
    }
    return false;  // nobody handles it: the key or command is consumed and nothing happens
}

void CMainFrame::FillScreen()
{
    // The canvas centred on its background colour, which fills the rest of the screen.
    auto* surround = new QWidget(this);
    surround->setObjectName("surround");
    const Bgr background = m_view->ChildView().GetColors().BackgroundOf(m_view->ChildView().GetSettings().background);
    QPalette palette = surround->palette();
    palette.setColor(QPalette::Window, QColor(background.r, background.g, background.b));
    surround->setPalette(palette);
    surround->setAutoFillBackground(true);
    m_view->setParent(surround);  // placed in it by the view, where the frame would be centred
    setCentralWidget(surround);
    setContextMenuPolicy(Qt::NoContextMenu);
    m_lock = std::make_unique<ChildLock>(this, m_view, QColor(background.r, background.g, background.b));
    // While the lock does not hold, the parent reads why and what to do where the status line was.
    m_lockNotice = new StatusLinePane(m_statusBar);
    m_lockNotice->setObjectName("lockNotice");
    m_statusBar->addWidget(m_lockNotice, 1);
    connect(m_lock.get(), &ChildLock::NoticeChanged, this, &CMainFrame::ShowLockNotice);
    m_view->SetTouchWatch([this] { m_lock->Touched(); }, [this] { m_lock->TouchesCancelled(); });
    ShowLockNotice();
    const auto leave = [this] {
        m_leaving = true;
        OnCmdMsg(cmd::Exit);
    };
    m_view->FillScreen([this] { return qRound(m_statusBar->sizeHint().height() * devicePixelRatioF()); }, leave);
    m_wayOut =
        std::make_unique<WayOutTouch>(this, m_statusBar,
                                      WayOutTouch::Hooks{[this] { m_view->ChildView().KeepPictureForTouches(); },
                                                         [this] { m_view->ChildView().TakeBackTouches(); }, leave});
}

void CMainFrame::ShowWindow()
{
    if (m_mode == FrameMode::Normal) {
        show();
        return;
    }
    // The whole screen also where no window manager makes a full-screen window fill it.
    setGeometry(screen()->geometry());
    winId();  // the native window, so that it can say what it may do before it shows
    m_lock->BeforeShow();
    showFullScreen();
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // In the child lock nothing closes the window but the way out (the session's end still ends the program).
    if (m_mode == FrameMode::ChildLock && !m_leaving) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    // The picture on the canvas is kept as the program ends (the application waits for it, bounded).
    if (event->isAccepted()) m_view->ChildView().KeepLastPicture();
}

void CMainFrame::setVisible(bool visible)
{
    if (visible && !m_shownOnce) {
        m_shownOnce = true;
        layout()->activate();  // the frame's own size around the provisional view: the decoration so far
        m_view->ChildView().PlaceBeforeShow();
        layout()->activate();
    }
    QMainWindow::setVisible(visible);
}

void CMainFrame::ShowLockNotice()
{
    const QString notice = m_lock->Notice();
    m_lockNotice->setText(notice);
    m_lockNotice->setVisible(!notice.isEmpty());
    m_statusPane->setVisible(notice.isEmpty());
}

void CMainFrame::ShowIdleText() { m_statusPane->setText(TableText(res::AfxIdsIdleMessage)); }

bool CMainFrame::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && m_lock) m_lock->Activated();
    // While the menu is browsed the highlighted command's prompt fills the one pane; "レディ" otherwise.
    if (event->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        if (tip.isEmpty())
            ShowIdleText();
        else
            m_statusPane->setText(tip);
        return true;
    }
    return QMainWindow::event(event);
}

void CMainFrame::focusInEvent(QFocusEvent* event)
{
    QMainWindow::focusInEvent(event);
    m_view->setFocus();
}

}  // namespace kapu
