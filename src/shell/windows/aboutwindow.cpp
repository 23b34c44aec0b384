/*
 * Fills the generated form with the version text and icon, and opens the about page on a click.
 */
#include "aboutwindow.h"

#include "ui_aboutwindow.h"

#include "platform/urlopener.h"
#include "shell/shellversion.h"

#include <QIcon>

AboutWindow::AboutWindow(QWidget *parent) : QMainWindow(parent)
{
    ui = new Ui::AboutWindow;
    ui->setupUi(this);
    ui->label_2->setText(ShellVersion::aboutText());
    setWindowIcon(QIcon(QStringLiteral(":/icons/logo.png")));
}

AboutWindow::~AboutWindow()
{
    delete ui;
}

QUrl AboutWindow::aboutPage()
{
    return QUrl(QStringLiteral("https://www.halvora.example/about"));
}

// setupUi connects this slot by its name, so renaming the button or the slot alone breaks the
// click.
void AboutWindow::on_pushButton_clicked()
{
    // Nothing is reported when no browser opens.
    ilo::openUrl(aboutPage());
}

#include "moc_aboutwindow.cpp"
