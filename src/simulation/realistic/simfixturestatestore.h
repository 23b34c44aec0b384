#pragma once

// Where and when the realistic simulation's fixture state is kept: "simulation_fixture.json" in
// the patch folder plus a per-user copy of the last saved state. Saves are debounced (600 ms after
// the last change), written atomically, flushed before another patch's state is loaded and when
// the store goes away. A failed write keeps the old file and is logged.

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class Core;

class SimFixtureStateStore : public QObject
{
    Q_OBJECT

public:
    static constexpr int kSaveDelayMs = 600;
    static const QString kUnsetPath;

    // `snapshot` gives the state to save when a save is due.
    SimFixtureStateStore(Core *core, std::function<QJsonObject()> snapshot,
                         QObject *parent = nullptr);
    ~SimFixtureStateStore() override;

    // The file for the current patch folder, or empty without one.
    QString statePath() const;
    QString loadedPath() const { return m_loadedPath; }

    // Reads the state for the current patch (falling back to the per-user copy) and remembers
    // the path it belongs to. Never schedules a save.
    QJsonObject load();
    // True when the patch folder changed since the last load; flushes a pending save to the old
    // file first.
    bool patchChanged();

    void scheduleSave() { m_timer.start(); }
    void cancelPendingSave() { m_timer.stop(); }
    bool savePending() const { return m_timer.isActive(); }
    // A save that is due is written now (the program ends); nothing when none is.
    void flushPendingSave();
    // Writes now: the per-user copy always, the file when a path is known. False when the file
    // could not be written (the old file stays).
    bool save();

    static bool writeFileAtomically(const QString &path, const QByteArray &bytes,
                                    QString *error = nullptr);

signals:
    void saved(bool fileWritten);

private:
    Core *m_core = nullptr;
    std::function<QJsonObject()> m_snapshot;
    QString m_loadedPath;
    QTimer m_timer;
};
