#include <QApplication>

#include "app/kapu_app.h"

int main(int argc, char** argv)
{
    // Whole scale factors only: one canvas pixel stays one physical pixel (1.5 becomes 1, 2 stays 2).
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
    QApplication application(argc, argv);
    kapu::CKAPUApp app;
    if (!app.InitInstance()) return 1;
    return app.ExitInstance(QApplication::exec());
}
