/*
 * Reports failed writes of the program's own files: each one to the log, and the first of its kind
 * also to the installed teller. failed() and succeeded() share a table of the kinds already told,
 * which forgetTold() empties; keepSettings() feeds both from the outcome of a settings sync.
 * Collected swaps the teller for its lifetime to gather the texts instead.
 */
#include "ownfilewrites.h"

#include "stagingentries.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSettings>

namespace ilo::ownfiles {

namespace {

Teller &teller()
{
    static Teller installed;
    return installed;
}

// The kinds told since their last good write.
QHash<int, bool> &toldKinds()
{
    static QHash<int, bool> told;
    return told;
}

QString whatIs(Kind kind)
{
    switch (kind) {
    case Kind::RecentProjects:
        return QCoreApplication::translate("OwnFiles", "The list of recent projects");
    case Kind::Settings:
        return QCoreApplication::translate("OwnFiles", "The settings");
    case Kind::PatchCheckpoint:
        return QCoreApplication::translate("OwnFiles", "The patch editor's recovery copy");
    case Kind::AutoSaveCopy:
        return QCoreApplication::translate("OwnFiles", "The AutoSave copy of the project");
    }
    return {};
}

} // namespace

// All three values go into one arg() call, so a "%1" inside a path or reason is not replaced in
// turn.
QString toldText(Kind kind, const QString &path, const QString &reason)
{
    return QCoreApplication::translate("OwnFiles",
                                       "%1 could not be written: %2 (%3). It stays as it was.")
        .arg(whatIs(kind), QDir::toNativeSeparators(path), reason);
}

void failed(Kind kind, const QString &path, const QString &reason)
{
    qWarning().noquote() << "A file of the program's own could not be written:"
                         << QDir::toNativeSeparators(path) << "-" << reason;
    // A kind not yet in the table is inserted as false, that is, not told.
    bool &told = toldKinds()[int(kind)];
    if (told)
        return;
    // Set before the teller runs, so a failure of the same kind raised from within it is only
    // logged.
    told = true;
    if (teller())
        teller()(toldText(kind, path, reason));
}

void succeeded(Kind kind)
{
    toldKinds().remove(int(kind));
}

void forgetTold()
{
    toldKinds().clear();
}

bool keepSettings(QSettings &settings)
{
    // sync() writes pending changes now; status() reflects them only afterwards.
    settings.sync();
    if (settings.status() != QSettings::AccessError) {
        succeeded(Kind::Settings);
        return true;
    }
    // QSettings says no more than that: a byte written beside the file says why.
    const QString path = settings.fileName();
    // Filled by the probe when the folder refuses a file. It stays empty when the folder is
    // writable and only the settings file is not; the general text below then stands in.
    QString reason;
    const QString folder = QFileInfo(path).absolutePath();
    QDir().mkpath(folder);
    // A probe of a staging name, so a run killed meanwhile leaves nothing the next start keeps.
    if (ilo::staging::canWriteIn(folder, &reason))
        reason.clear();
    if (reason.isEmpty())
        reason = QCoreApplication::translate("OwnFiles", "access denied");
    failed(Kind::Settings, path, reason);
    return false;
}

Teller setTeller(Teller next)
{
    Teller previous = std::move(teller());
    teller() = std::move(next);
    return previous;
}

Collected::Collected()
{
    // The lambda holds `this`, so the object must stay where it is, which the deleted copy
    // operations ensure.
    m_previous = setTeller([this](const QString &text) { m_texts << text; });
}

Collected::~Collected()
{
    // Puts back the teller found at construction, so nested collectors must end in reverse order.
    setTeller(std::move(m_previous));
}

} // namespace ilo::ownfiles
