/*
 * Asks for the origin record of the copy that was opened and keeps the result in two fields, from
 * which refresh() rebuilds the line and its tool tip or takes them down. An empty project path is
 * the sign that there is nothing to tell, so both entry points set the fields first and call
 * refresh() last.
 */
#include "oldercopynotice.h"

#include "shell/startup/autosavecontent.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

OlderCopyNotice::OlderCopyNotice(QWidget *parent)
    : StatusNotice(QStringLiteral("olderCopy"), QColor(240, 130, 32), parent)
{
}

void OlderCopyNotice::autoStartOpened(const QString &folder)
{
    // The result of an earlier start goes first, so a folder without an origin, or one whose
    // project was not saved since, ends with the notice cleared.
    m_project.clear();
    m_savedAt = QDateTime();
    const std::optional<Startup::CopyOrigin> origin = Startup::copyOrigin(folder);
    if (origin && origin->savedSince()) {
        m_project = origin->project;
        m_savedAt = origin->savedNow();
        qWarning().noquote() << "Auto start opened an older copy of the show:" << m_project
                             << "was saved at" << m_savedAt.toString(Qt::ISODateWithMs)
                             << "after the copy was taken from it.";
    }
    refresh();
}

void OlderCopyNotice::clearNotice()
{
    m_project.clear();
    refresh();
}

void OlderCopyNotice::refresh()
{
    if (m_project.isEmpty()) {
        clear();
        return;
    }
    const QString when = QLocale().toString(m_savedAt, QLocale::ShortFormat);
    tell(tr("Auto start opened an older copy of the show: %1 was saved later, on %2.")
             .arg(QFileInfo(m_project).completeBaseName(), when),
         tr("The show was copied for the next automatic start before its project was last "
            "saved:\n%1\nOpen that project to play it as saved; while auto start is on, it is "
            "kept for the next start.")
             .arg(QDir::toNativeSeparators(m_project)));
}

#include "moc_oldercopynotice.cpp"
