// The Help menu's windows: How to play (modeless, one for the life of the view), About (modal) and
// the program's own help document.
#pragma once

#include <QTextBrowser>

#include "res/qt/template_dialog.h"

namespace kapu {

// How to play: closing it (its button, Esc, the close box) only hides it.
class CDspHelp : public TemplateDialog {
    Q_OBJECT
public:
    explicit CDspHelp(QWidget* owner) : TemplateDialog(res::IddHowToPlay, owner) {}
};

class CAboutDlg : public TemplateDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* owner) : TemplateDialog(res::IddAboutBox, owner) {}
};

// The built-in help document in the language shown: the Japanese kapu-help.html in Japanese,
// kapu-help.<language>.html where there is that edition, the English kapu-help.en.html otherwise.
QString HelpDocument();

// The help document shipped with the program, in a window of its own.
// Esc closes it, and closing gives the keyboard back to the owner's window.
class HelpWindow : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* owner);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

// Hands a compiled help file to the viewer the desktop has for it; where there is none (or no such
// file), shows the program's own help. Never blocks, never shows an error.
void OpenHelp(const QString& fileName, QWidget* owner);

// The program's own help window over `owner`: one, shown again on every request.
void ShowOwnHelp(QWidget* owner);
// The system's side of OpenHelp for a file that exists (res/qt/posix/, res/qt/windows/): the desktop's
// viewer for it, or ShowOwnHelp where it has none.
void OpenHelpWithDesktop(const QString& absolutePath, QWidget* owner);

}  // namespace kapu
