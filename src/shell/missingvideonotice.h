#pragma once

// The live window's notice of videos whose files are not there. A video source keeps the path of
// the file it was added from, so a file moved or deleted since plays as black. The notice names
// those files in the status bar: every missing video of the project once it is opened (also by
// an automatic start), and a video a scene side starts to show while its file is missing. Each
// file is told (and logged) once per project, not at every frame or scene change; the line stays
// until the next project opens. Hidden while every video is there.

#include "statusnotice.h"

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

    const QStringList &missing() const { return m_missing; }

signals:
    // A file told for the first time in this project.
    void told(const QString &path);

private:
    void refresh() override;

    QStringList m_missing;
};
