#include "releasenotewindow.h"

#include "ui_releasenotewindow.h"

#include "shell/shellversion.h"

#include <QTextBrowser>

ReleaseNoteWindow::ReleaseNoteWindow(QWidget *parent) : QMainWindow(parent)
{
    ui = new Ui::ReleaseNoteWindow;
    ui->setupUi(this);
    ui->label->setText(ShellVersion::releaseNotesHeading());
    m_notes = new QTextBrowser(ui->centralwidget);
    m_notes->setObjectName(QStringLiteral("txt_ReleaseNotes"));
    m_notes->setReadOnly(true);
    m_notes->setGeometry(10, 51, 631, 300);
}

ReleaseNoteWindow::~ReleaseNoteWindow()
{
    delete ui;
}
