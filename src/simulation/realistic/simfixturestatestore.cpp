/*
 * Loads and saves a JSON snapshot for the current patch folder, with a copy in QSettings as the
 * fallback. load remembers the path it used, and save writes to that path, not to the current one.
 * On a change of patch the order is therefore patchChanged, which flushes to the old file, and
 * then load.
 */
#include "simfixturestatestore.h"

#include "core/core.h"
#include "platform/safewrite.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSettings>

// Differs from the empty path, which means no patch folder: before the first load, patchChanged is
// true even without a folder.
const QString SimFixtureStateStore::kUnsetPath = QStringLiteral("<unset>");

namespace {

const char *const kSettingsKey = "simulation/fixtureState";

QJsonObject parseObject(const QByteArray &bytes)
{
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    return document.isObject() ? document.object() : QJsonObject();
}

} // namespace

SimFixtureStateStore::SimFixtureStateStore(Core *core, std::function<QJsonObject()> snapshot,
                                           QObject *parent)
    : QObject(parent), m_core(core), m_snapshot(std::move(snapshot)), m_loadedPath(kUnsetPath)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(kSaveDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &SimFixtureStateStore::save);
}

SimFixtureStateStore::~SimFixtureStateStore()
{
    // A pending save calls the snapshot function here, so whatever that function reads must still
    // exist when the store is destroyed.
    flushPendingSave();
}

void SimFixtureStateStore::flushPendingSave()
{
    if (!m_timer.isActive())
        return;
    m_timer.stop();
    save();
}

QString SimFixtureStateStore::statePath() const
{
    if (!m_core)
        return QString();
    const QString folder = m_core->patchFolderPath(false);
    if (folder.isEmpty())
        return QString();
    return QDir(folder).filePath(QStringLiteral("simulation_fixture.json"));
}

QJsonObject SimFixtureStateStore::load()
{
    m_loadedPath = statePath();
    QJsonObject object;
    if (!m_loadedPath.isEmpty()) {
        QFile file(m_loadedPath);
        if (file.open(QIODevice::ReadOnly))
            object = parseObject(file.readAll());
    }
    // Reached with a missing or unreadable file, with malformed JSON and with an empty object
    // alike.
    if (object.isEmpty()) {
        QSettings settings(QStringLiteral("Halvora"), QStringLiteral("HalvoraILO"));
        object = parseObject(settings.value(QLatin1String(kSettingsKey)).toByteArray());
    }
    return object;
}

bool SimFixtureStateStore::patchChanged()
{
    if (statePath() == m_loadedPath)
        return false;
    // m_loadedPath still names the old file here, and stays so until load runs. The snapshot must
    // therefore still describe the old patch when this is called.
    if (m_timer.isActive()) {
        m_timer.stop();
        save();
    }
    return true;
}

bool SimFixtureStateStore::writeFileAtomically(const QString &path, const QByteArray &bytes,
                                               QString *error)
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) {
        if (error)
            *error = QStringLiteral("cannot create the folder %1").arg(info.absolutePath());
        return false;
    }
    return ilo::writeFileSafely(path, bytes, error);
}

bool SimFixtureStateStore::save()
{
    m_timer.stop();
    const QByteArray bytes =
        QJsonDocument(m_snapshot ? m_snapshot() : QJsonObject()).toJson(QJsonDocument::Indented);
    {
        // The inner scope destroys the QSettings object, which flushes the copy before the file is
        // tried; a failed file write does not undo it.
        QSettings settings(QStringLiteral("Halvora"), QStringLiteral("HalvoraILO"));
        settings.setValue(QLatin1String(kSettingsKey), bytes);
    }
    bool written = false;
    if (!m_loadedPath.isEmpty() && m_loadedPath != kUnsetPath) {
        QString error;
        written = writeFileAtomically(m_loadedPath, bytes, &error);
        if (!written)
            qWarning().noquote() << "Simulation: the fixture state could not be written to"
                                 << m_loadedPath << ":" << error;
    }
    emit saved(written);
    return written;
}

#include "moc_simfixturestatestore.cpp"
