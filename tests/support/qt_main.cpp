// Test entry point with a QApplication. Unless told otherwise, GUI tests run on Qt's offscreen
// platform with a 1920 x 1080 screen and no window frame.
#include <gtest/gtest.h>
#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QFile>

namespace {

QtMessageHandler g_defaultHandler = nullptr;

// The offscreen platform warns about every fixed-size window it cannot hint; that says nothing here.
void FilterMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("propagateSizeHints"))) return;
    g_defaultHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        const QByteArray testDir(KAPU_TEST_DIR);
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + testDir + "/support/screen_1920x1080.json");
    }
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString runtime = QDir::temp().filePath(QString("kapu-tests-runtime-%1").arg(getuid()));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    }
    g_defaultHandler = qInstallMessageHandler(FilterMessages);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
