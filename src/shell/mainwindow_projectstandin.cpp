// Saving the open project: a minimal writer used until the full project writer is in place.

#include "shell/mainwindow.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

// Creates the project folder and its subfolders, then writes a small JSON file named after the
// project; the Save action passes the current folder and name.
bool MainWindow::saveCorvProjectToFolder(const QString &folder, const QString &name)
{
    QDir dir(folder);
    // mkpath also succeeds when the folder already exists, so saving again works.
    if (!dir.mkpath(QStringLiteral(".")))
        return false;
    for (const char *sub : {"Animations", "Playlists", "Schedulings"}) {
        if (!dir.mkpath(QString::fromLatin1(sub)))
            return false;
    }
    QSaveFile file(dir.filePath(name + QStringLiteral(".hproj")));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QJsonObject project{{QStringLiteral("fileFormatVersion"), 1},
                              {QStringLiteral("projectName"), name}};
    // QSaveFile remembers a failed write: commit then returns false and the earlier file stays as
    // it was.
    file.write(QJsonDocument(project).toJson(QJsonDocument::Indented));
    return file.commit();
}

void MainWindow::on_actionSave_triggered()
{
    // Either field holding this text makes Save do nothing.
    const QString noProject = QStringLiteral("NaN");
    if (currentProjectFolder != noProject && currentProjectName != noProject)
        saveCorvProjectToFolder(currentProjectFolder, currentProjectName);
}
