#pragma once

// The live window's notice that the show an automatic start opened is older than the project
// it was copied from: the project's file was saved after the copy for the next automatic start
// was taken from it (its record says when, shell/startup/autosavecontent.h), so what plays is not
// the show as last saved. Told in the status bar and the log when the automatic start has opened
// the copy; the line stays until a new copy is written (another project opened, the show saved
// or changed).

#include "statusnotice.h"

#include <QDateTime>
#include <QString>

class OlderCopyNotice : public StatusNotice
{
    Q_OBJECT

public:
    explicit OlderCopyNotice(QWidget *parent = nullptr);

    // The copy at folder was opened by an automatic start: tells whether it is older.
    void autoStartOpened(const QString &folder);
    void clearNotice();

private:
    void refresh() override;

    QString m_project;
    QDateTime m_savedAt;
};
