#pragma once

// The live window's notice of videos whose files are not there. A video source keeps the path of
// the file it was added from, so a file moved or deleted since plays as black. The notice names
// those files in the status bar: every missing video of the project once it is opened (also by
// an automatic start), and a video a scene side starts to show while its file is missing. Each
// file is told (and logged) once per project, not at every frame or scene change; the line stays
// until the next project opens. Hidden while every video is there. A video whose file is there
// but does not play (cut short, no picture, nothing decodes it) is named the same way, with the
// reason in the tool tip.

#include "statusnotice.h"

#include <QMap>
#include <QStringList>

class MissingVideoNotice : public StatusNotice
{
    Q_OBJECT

public:
    explicit MissingVideoNotice(QWidget *parent = nullptr);
    ~MissingVideoNotice() override;

    // A project was opened (or made): forgets what was told and tells these missing files.
    void projectOpened(const QStringList &missing);
    // A player was given this file and it is not there.
    void videoMissing(const QString &path);
    // A player was given this file and it does not play, for this reason.
    void videoUnplayable(const QString &path, const QString &reason);

    const QStringList &missing() const { return m_missing; }
    // The files that are there but do not play, with the reasons told.
    const QMap<QString, QString> &unplayable() const { return m_unplayable; }

signals:
    // A file told for the first time in this project.
    void told(const QString &path);

private:
    void refresh() override;

    QStringList m_missing;
    QMap<QString, QString> m_unplayable;
};
