#include "app/options.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstring>

namespace kapu {
namespace {

const char* const kDescription =
    "KAPU (ノルカポ), a drawing toy for very young children: draw with the mouse, play the keyboard like a\n"
    "piano, and keep four pictures (KAPU1.BMP .. KAPU4.BMP in the folder it is started from).\n"
    "\n"
    "Child lock (--lock): the window fills the screen and holds the keyboard and the mouse, so that the\n"
    "desktop's shortcuts do not act and nothing a child types or clicks ends the program. To leave it, hold\n"
    "Ctrl and Shift together and type q, u, i, t.";

}  // namespace

bool AsksForHelpOrVersion(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        for (const char* option : {"-h", "-?", "--help", "--help-all", "-v", "--version"})
            if (std::strcmp(argv[i], option) == 0) return true;
    return false;
}

Options ParseOptions(const QCoreApplication& application)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(kDescription));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption lock(
        QStringLiteral("lock"),
        QStringLiteral("Start in child lock. To leave it, hold Ctrl and Shift and type q, u, i, t."));
    parser.addOption(lock);
    const QCommandLineOption mute(QStringLiteral("mute"),
                                  QStringLiteral("Play no sounds: no sound device is opened. Drawing and stamping "
                                                 "are as usual."));
    parser.addOption(mute);
    const QCommandLineOption stickyMouse(
        QStringLiteral("sticky-mouse"),
        QStringLiteral("For hands that cannot hold a button while moving: a left click puts the pen down and the "
                       "next left click lifts it; the right button likewise anchors and fixes the straight line."));
    parser.addOption(stickyMouse);
    parser.process(application);
    Options options;
    options.childLock = parser.isSet(lock);
    options.mute = parser.isSet(mute);
    options.stickyMouse = parser.isSet(stickyMouse);
    return options;
}

}  // namespace kapu
