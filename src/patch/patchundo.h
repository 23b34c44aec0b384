#pragma once

// Undo history of the patch editor as whole-patch snapshots. After an edit the current
// snapshot is compared byte for byte with the last recorded one (the baseline); when they
// differ one step holding both is pushed, or merged into the top step when it carries the same
// merge key within its time window. Scopes nest so that one user action gives one step.

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QUndoCommand>
#include <QVariant>

#include <functional>
#include <memory>

class QUndoStack;

namespace ilo {

// What the history needs from the editor that owns it.
class PatchUndoHost
{
public:
    virtual ~PatchUndoHost() = default;
    // The compact JSON text of the patch document without embedded images (the bytes of
    // patchcodec::toCompactText for that document).
    virtual QByteArray buildSnapshotText() const = 0;
    // Replaces the patch by a snapshot document (the reader in restore mode, with the renderer
    // paused around it).
    virtual void applySnapshotDocument(const QJsonObject &document) = 0;
    // Called after every push, merge, undo, redo and restore (the window title shows the state).
    virtual void undoHistoryChanged() {}
    // What the editor's views show beside the patch (not part of it: never compared, never
    // saved), taken with each snapshot and handed back when a step restores that snapshot, so
    // that it stays with the items it belongs to whatever the step moved. Empty by default.
    virtual QVariant viewState() const { return {}; }
    virtual void applyViewState(const QVariant &state) { Q_UNUSED(state) }
};

// Compact JSON text compressed at level 1 (4-byte big-endian length, then a zlib stream).
QByteArray encodePatchSnapshot(const QJsonObject &document);
QByteArray encodePatchSnapshotText(const QByteArray &compactText);

class PatchUndoHistory
{
public:
    static constexpr int kUndoLimit = 50;
    // Milliseconds of a monotonic clock; the default reads a QElapsedTimer.
    using Clock = std::function<qint64()>;

    explicit PatchUndoHistory(PatchUndoHost *host, Clock clock = Clock());
    ~PatchUndoHistory();
    PatchUndoHistory(const PatchUndoHistory &) = delete;
    PatchUndoHistory &operator=(const PatchUndoHistory &) = delete;

    QUndoStack *undoStack() const { return m_stack.get(); }
    bool isUndoCaptureSuppressed() const { return m_captureSuppressed; }
    bool isRestoringSnapshot() const { return m_restoringSnapshot; }
    int undoScopeDepth() const { return m_scopeDepth; }
    QByteArray undoBaseline() const { return m_baseline; }

    QByteArray currentPatchSnapshot() const;
    void resetUndoBaseline();
    // The host's view state changed while the patch did not: the next step starts from it.
    // Ignored inside a scope and while a snapshot is restored (the patch may be half changed).
    void refreshBaselineView();
    // Empties the history and takes the current patch as the baseline (after a load).
    void clearHistory();

    // Returns true when the caller opened the outermost scope.
    bool beginUndoScope();
    void endUndoScope();
    void commitUndoStep(const QString &label, const QString &mergeKey = QString(), int mergeMs = 0);

    // Replaces the patch by a snapshot; a snapshot that does not decode changes nothing. A valid
    // view state is handed to the host once the snapshot is in place.
    void restorePatchSnapshot(const QByteArray &snapshot, const QVariant &view = QVariant());
    void performUndo();
    void performRedo();

private:
    bool canStepNow() const;

    PatchUndoHost *m_host;
    Clock m_clock;
    std::unique_ptr<QUndoStack> m_stack;
    bool m_captureSuppressed = false;
    bool m_restoringSnapshot = false;
    int m_scopeDepth = 0;
    QByteArray m_baseline;
    QVariant m_baselineView;
    QString m_lastMergeKey;
    bool m_mergeKeyActive = false;
    bool m_mergeTimerStarted = false;
    qint64 m_mergeStartMs = 0;
};

// One undo step: the patch before and after an edit. The push runs redo once; that first redo
// is skipped because the patch already shows the "after" state.
class PatchSnapshotCommand : public QUndoCommand
{
public:
    PatchSnapshotCommand(PatchUndoHistory *history, QByteArray before, QByteArray after,
                         const QString &label, QVariant beforeView = QVariant(),
                         QVariant afterView = QVariant());

    void undo() override;
    void redo() override;
    void setAfter(const QByteArray &after, const QVariant &afterView = QVariant())
    {
        m_after = after;
        m_afterView = afterView;
    }
    QByteArray before() const { return m_before; }
    QByteArray after() const { return m_after; }

private:
    PatchUndoHistory *m_history;
    QByteArray m_before;
    QByteArray m_after;
    QVariant m_beforeView;
    QVariant m_afterView;
    bool m_skipFirstRedo = true;
};

// Groups the changes made while it lives into one undo step, recorded when the outermost scope
// ends. Inert while a snapshot is being restored.
class PatchUndoScope
{
public:
    PatchUndoScope(PatchUndoHistory *history, const QString &label,
                   const QString &mergeKey = QString(), int mergeMs = 0);
    ~PatchUndoScope();
    PatchUndoScope(const PatchUndoScope &) = delete;
    PatchUndoScope &operator=(const PatchUndoScope &) = delete;

    // The scope records nothing when it ends.
    void cancel() { m_cancelled = true; }

private:
    PatchUndoHistory *m_history;
    QString m_label;
    QString m_mergeKey;
    int m_mergeMs;
    bool m_active = false;
    bool m_outermost = false;
    bool m_cancelled = false;
};

} // namespace ilo
