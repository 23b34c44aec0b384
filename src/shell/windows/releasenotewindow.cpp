/*
 * Shows the stored release notes in a text browser that the constructor adds to the generated
 * form. showReleaseNotes brings the window forward first and then reads the file again, so a
 * repeated call picks up newer notes.
 */
#include "releasenotewindow.h"

#include "ui_releasenotewindow.h"

#include "shell/shellversion.h"
#include "shell/update/releasenotes.h"

#include <QFile>
#include <QTextBrowser>

ReleaseNoteWindow::ReleaseNoteWindow(QWidget *parent) : QMainWindow(parent)
{
    ui = new Ui::ReleaseNoteWindow;
    ui->setupUi(this);
    ui->label->setText(ShellVersion::releaseNotesHeading());
    m_notes = new QTextBrowser(ui->centralwidget);
    m_notes->setObjectName(QStringLiteral("txt_ReleaseNotes"));
    m_notes->setReadOnly(true);
    // A clicked link must not replace the notes in the view.
    m_notes->setOpenLinks(false);
    // Placed by fixed coordinates, so the view does not grow with the window.
    m_notes->setGeometry(10, 51, 631, 300);
}

ReleaseNoteWindow::~ReleaseNoteWindow()
{
    delete ui;
}

void ReleaseNoteWindow::showReleaseNotes()
{
    show();
    raise();
    activateWindow();
    QFile file(ReleaseNotes::filePath());
    if (!file.open(QIODevice::ReadOnly) && !file.open(QIODevice::ReadOnly)) {
        m_notes->setPlainText(tr("Release notes are not available on this computer yet.\n\n"
                                 "They are downloaded automatically after an update."));
        return;
    }
    // Plain text: the notes come from a server, so nothing in them is rendered as markup.
    m_notes->setPlainText(QString::fromUtf8(file.readAll()));
}

#include "moc_releasenotewindow.cpp"
