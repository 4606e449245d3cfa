/*
 * Turns the command line into an Options value with Qt's parser, and can tell beforehand, from the
 * raw arguments alone, whether help or the version is asked for. The help texts are constants,
 * looked up in the translations while the parser is set up, so translators must be installed by
 * then or the Japanese shows. The early check needs no application object; the parsing does.
 */
#include "app/options.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstring>

namespace kapu {
namespace {

// Japanese source texts, shown in the desktop's language.
const char* const kContext = "Options";
// The macro only marks the text for lupdate and yields it unchanged. Its context has to be a
// literal equal to kContext, or the lookup in ParseOptions finds no translation.
const char* const kDescription = QT_TRANSLATE_NOOP(
    "Options",
    "KAPU（ノルカポ）は、小さな子どものためのおえかきおもちゃです。マウスで絵をかき、キーボードをピアノのように弾き、\n"
    "絵を４枚までとっておけます（起動したフォルダーの KAPU1.BMP ～ KAPU4.BMP）。\n"
    "とっておいた絵と、終わったときの絵は、PNG でも「ピクチャ」フォルダーの KAPU に残ります。\n"
    "\n"
    "こどもロック（--lock）: ウィンドウが画面いっぱいに広がり、キーボードとマウスをひとりじめするので、\n"
    "デスクトップのショートカットはきかず、子どもが何を押しても、どこをクリックしても、プログラムは終わりません。\n"
    "終わるには、Ctrl と Shift を押したまま q, u, i, t と順に押します。\n"
    "タッチスクリーンだけのときは、画面の左上と右下の角（それぞれ端から 2 cm ほど）を2本の指で同時に押さえたまま\n"
    "3秒待ち（指のまわりに輪が満ちます）、出てきた文字のタイルを 20 秒以内に Q, U, I, T の順にタップします。");
const char* const kLockHelp =
    QT_TRANSLATE_NOOP("Options",
                      "こどもロックで起動します。終わるには、Ctrl と Shift を押したまま q, u, i, t と押すか、"
                      "左上と右下の角を2本の指で3秒押さえて、Q, U, I, T のタイルをタップします。");
const char* const kMuteHelp = QT_TRANSLATE_NOOP(
    "Options", "音を出しません。サウンドデバイスは開きません。絵をかくこと、スタンプはいつもどおりです。");
const char* const kStickyMouseHelp = QT_TRANSLATE_NOOP(
    "Options",
    "ボタンを押したまま動かせない小さな手のために: 左クリックでペンを下ろし、もう一度の左クリックで上げます。"
    "右ボタンも同じように、直線の始まりを決めて、次のクリックで引きます。");
const char* const kPicturesHelp = QT_TRANSLATE_NOOP(
    "Options", "絵を PNG で残すフォルダー（ふだんは「ピクチャ」フォルダーの KAPU）。none: PNG では残しません。");
const char* const kPicturesValue = QT_TRANSLATE_NOOP("Options", "フォルダー");

}  // namespace

bool AsksForHelpOrVersion(int argc, char** argv)
{
    // Starts at 1 to skip the program's name; arguments are compared whole, so "--helpme" does not
    // match.
    for (int i = 1; i < argc; ++i)
        for (const char* option : {"-h", "-?", "--help", "--help-all", "-v", "--version"})
            if (std::strcmp(argv[i], option) == 0) return true;
    return false;
}

Options ParseOptions(const QCoreApplication& application)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(kContext, kDescription));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption lock(QStringLiteral("lock"), QCoreApplication::translate(kContext, kLockHelp));
    parser.addOption(lock);
    const QCommandLineOption mute(QStringLiteral("mute"), QCoreApplication::translate(kContext, kMuteHelp));
    parser.addOption(mute);
    const QCommandLineOption stickyMouse(QStringLiteral("sticky-mouse"),
                                         QCoreApplication::translate(kContext, kStickyMouseHelp));
    parser.addOption(stickyMouse);
    // The value name, the third argument, makes this option take a value; the others are plain
    // switches.
    const QCommandLineOption pictures(QStringLiteral("pictures"), QCoreApplication::translate(kContext, kPicturesHelp),
                                      QCoreApplication::translate(kContext, kPicturesValue));
    parser.addOption(pictures);
    // Comes after every addOption: an option not yet added would count as unknown and end the
    // program.
    parser.process(application);
    Options options;
    options.childLock = parser.isSet(lock);
    options.mute = parser.isSet(mute);
    options.stickyMouse = parser.isSet(stickyMouse);
    // Tested first so that an absent option stays nullopt instead of becoming an empty string.
    // Given twice, the last value wins: --pictures a --pictures b yields "b".
    if (parser.isSet(pictures)) options.pictures = parser.value(pictures).toStdString();
    return options;
}

}  // namespace kapu
