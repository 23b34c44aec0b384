/*
 * Records edits as pairs of compressed whole-patch snapshots and restores them through the host.
 * commitUndoStep compares the current snapshot with m_baseline and pushes or extends a
 * PatchSnapshotCommand; the stack later runs that command, which comes back into
 * restorePatchSnapshot. The scope depth and the capture flag hold off commits while a group of
 * edits or a restore is under way. The baseline has to be taken before the first edit, because a
 * commit without one only takes the current state as baseline.
 */
#include "patchundo.h"

#include "patchcodec.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLoggingCategory>
#include <QUndoStack>

Q_LOGGING_CATEGORY(lcPatchUndo, "ilo.patch.undo", QtWarningMsg)

namespace ilo {

QByteArray encodePatchSnapshot(const QJsonObject &document)
{
    return encodePatchSnapshotText(patchcodec::toCompactText(document));
}

QByteArray encodePatchSnapshotText(const QByteArray &compactText)
{
    // Equal text gives equal bytes at a fixed level, which lets commitUndoStep compare snapshots
    // without unpacking them.
    return qCompress(compactText, 1);
}

PatchUndoHistory::PatchUndoHistory(PatchUndoHost *host, Clock clock)
    : m_host(host), m_clock(std::move(clock)), m_stack(std::make_unique<QUndoStack>())
{
    if (!m_clock) {
        // A std::function must be copyable, and QElapsedTimer has to outlive this constructor, so
        // the lambda shares ownership of the timer.
        auto timer = std::make_shared<QElapsedTimer>();
        timer->start();
        m_clock = [timer] { return timer->elapsed(); };
    }
    // QUndoStack takes a limit only while it is empty, so this comes before any push.
    m_stack->setUndoLimit(kUndoLimit);
}

// Defined here because the header only forward-declares QUndoStack, and unique_ptr needs the
// complete type to delete it.
PatchUndoHistory::~PatchUndoHistory() = default;

QByteArray PatchUndoHistory::currentPatchSnapshot() const
{
    return m_host ? encodePatchSnapshotText(m_host->buildSnapshotText()) : QByteArray();
}

void PatchUndoHistory::resetUndoBaseline()
{
    m_baseline = currentPatchSnapshot();
    m_baselineView = m_host ? m_host->viewState() : QVariant();
    // Forgetting the key makes the next commit a step of its own, even with the same key inside
    // the time window.
    m_lastMergeKey.clear();
    m_mergeKeyActive = false;
}

void PatchUndoHistory::refreshBaselineView()
{
    if (m_host && m_scopeDepth <= 0 && !m_restoringSnapshot)
        m_baselineView = m_host->viewState();
}

void PatchUndoHistory::clearHistory()
{
    m_stack->clear();
    resetUndoBaseline();
}

bool PatchUndoHistory::beginUndoScope()
{
    // Tests the depth before raising it: the first call sees 0 and returns true, a nested one sees
    // 1 and returns false. Both raise it, so each needs its own endUndoScope.
    return m_scopeDepth++ == 0;
}

void PatchUndoHistory::endUndoScope()
{
    if (m_scopeDepth > 0)
        --m_scopeDepth;
}

void PatchUndoHistory::commitUndoStep(const QString &label, const QString &mergeKey, int mergeMs)
{
    if (m_captureSuppressed || m_scopeDepth > 0)
        return;
    if (m_baseline.isEmpty()) {
        m_baseline = currentPatchSnapshot();
        m_baselineView = m_host ? m_host->viewState() : QVariant();
        return;
    }
    const QByteArray snapshot = currentPatchSnapshot();
    const QVariant view = m_host ? m_host->viewState() : QVariant();
    // Only the view may have moved; the merge key and its timer stay as they are.
    if (snapshot == m_baseline) {
        m_baselineView = view;
        return;
    }

    const qint64 now = m_clock();
    const int count = m_stack->count();
    auto *top = count > 0 ? dynamic_cast<const PatchSnapshotCommand *>(m_stack->command(count - 1))
                          : nullptr;
    // The window runs from the last recorded change, not the first. With mergeMs 500, commits
    // under one key at 0, 400 and 800 ms share a step, while one at 1300 starts another because
    // 500 < 500 is false. The index test refuses to extend a step that has been undone.
    const bool merge = !mergeKey.isEmpty() && mergeMs > 0 && mergeKey == m_lastMergeKey
                       && m_mergeKeyActive && m_mergeTimerStarted
                       && now - m_mergeStartMs < mergeMs && top && m_stack->index() == count;
    if (merge) {
        // The stack hands out its commands as const; the top step is ours to extend.
        const_cast<PatchSnapshotCommand *>(top)->setAfter(snapshot, view);
    } else {
        m_stack->push(
            new PatchSnapshotCommand(this, m_baseline, snapshot, label, m_baselineView, view));
        m_lastMergeKey = mergeKey;
        m_mergeKeyActive = !mergeKey.isEmpty();
    }
    // Replaced only now, since the push above needed the old baseline as its "before" state.
    m_baseline = snapshot;
    m_baselineView = view;
    m_mergeStartMs = now;
    m_mergeTimerStarted = true;
    if (m_host)
        m_host->undoHistoryChanged();
}

void PatchUndoHistory::restorePatchSnapshot(const QByteArray &snapshot, const QVariant &view)
{
    if (snapshot.isEmpty())
        return;
    const QByteArray text = qUncompress(snapshot);
    if (text.isEmpty())
        return;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qCWarning(lcPatchUndo).noquote()
            << "[UNDO] The snapshot could not be decoded:"
            << (error.error != QJsonParseError::NoError ? error.errorString()
                                                        : QStringLiteral("not an object"));
        return;
    }
    if (!m_host)
        return;
    // Set before the host touches the patch, so that scopes opened while it applies the document
    // stay inert and direct commits return early.
    m_captureSuppressed = true;
    m_restoringSnapshot = true;
    m_host->applySnapshotDocument(document.object());
    if (view.isValid())
        m_host->applyViewState(view);
    m_restoringSnapshot = false;
    m_captureSuppressed = false;
    m_host->undoHistoryChanged();
    // The baseline is built anew from the host rather than copied from the snapshot, so the next
    // comparison uses what the host writes now.
    resetUndoBaseline();
}

bool PatchUndoHistory::canStepNow() const
{
    return !m_captureSuppressed && m_scopeDepth <= 0;
}

void PatchUndoHistory::performUndo()
{
    if (!canStepNow() || !m_stack->canUndo())
        return;
    m_stack->undo();
    // The stack moves its index after the command returns, so this call, unlike the one inside
    // restorePatchSnapshot, lets the host see the new position.
    if (m_host)
        m_host->undoHistoryChanged();
}

void PatchUndoHistory::performRedo()
{
    if (!canStepNow() || !m_stack->canRedo())
        return;
    m_stack->redo();
    if (m_host)
        m_host->undoHistoryChanged();
}

PatchSnapshotCommand::PatchSnapshotCommand(PatchUndoHistory *history, QByteArray before,
                                           QByteArray after, const QString &label,
                                           QVariant beforeView, QVariant afterView)
    : QUndoCommand(label), m_history(history), m_before(std::move(before)), m_after(std::move(after)),
      m_beforeView(std::move(beforeView)), m_afterView(std::move(afterView))
{
}

void PatchSnapshotCommand::undo()
{
    if (m_history)
        m_history->restorePatchSnapshot(m_before, m_beforeView);
}

void PatchSnapshotCommand::redo()
{
    if (m_skipFirstRedo) {
        m_skipFirstRedo = false;
        return;
    }
    if (m_history)
        m_history->restorePatchSnapshot(m_after, m_afterView);
}

PatchUndoScope::PatchUndoScope(PatchUndoHistory *history, const QString &label,
                               const QString &mergeKey, int mergeMs)
    : m_history(history), m_label(label), m_mergeKey(mergeKey), m_mergeMs(mergeMs)
{
    // m_active remembers whether a scope was really begun, so the destructor never lowers a depth
    // this object did not raise.
    if (m_history && !m_history->isUndoCaptureSuppressed()) {
        m_active = true;
        m_outermost = m_history->beginUndoScope();
    }
}

PatchUndoScope::~PatchUndoScope()
{
    if (!m_active)
        return;
    // The depth must fall first, because commitUndoStep returns at once while it is above 0. Only
    // the outermost scope commits, so its label and merge key count and a cancel on an inner scope
    // has no effect.
    m_history->endUndoScope();
    if (m_outermost && !m_cancelled)
        m_history->commitUndoStep(m_label, m_mergeKey, m_mergeMs);
}

} // namespace ilo
