#include "dialogseam_widgets.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Halvora"));
    QApplication::setApplicationName(QStringLiteral("ILO"));
    ilo::installDialogSeam(std::make_unique<WidgetsDialogSeam>());

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Halvora ILO"));
    window.resize(1280, 800);
    window.show();
    return QApplication::exec();
}
