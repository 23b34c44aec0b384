/*
 * Exercises the undo history of a patch without a real editor. A fake host holds the patch as one
 * number, and a bench joins it to a history whose clock is moved by hand. The tests change the
 * number, commit a step or let a scope close, then undo or redo and look at the number that came
 * back through the host. The host must be attached and the baseline taken before the first edit,
 * since a step runs from the baseline to the new snapshot.
 */
#include "patch/patchcodec.h"
#include "patch/patchundo.h"

#include <QUndoStack>
#include <QtEndian>
#include <QTest>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

using namespace ilo;

namespace {

// A patch reduced to one number, with a scope opened inside the restore to prove it is inert.
class FakeEditor : public PatchUndoHost
{
public:
    QByteArray buildSnapshotText() const override
    {
        return patchcodec::toCompactText(QJsonObject{{"value", value}});
    }
    void applySnapshotDocument(const QJsonObject &document) override
    {
        // This scope opens while the history is restoring, so it must neither raise the depth nor
        // commit the number set below when it closes at the end of the method.
        PatchUndoScope scope(history, QStringLiteral("inside restore"));
        value = document.value("value").toInt();
        ++applied;
        // Read while the scope above is still open, so 0 shows that it was not counted. The value
        // -1 means that no restore ran or that no history was attached.
        depthDuringRestore = history ? history->undoScopeDepth() : -1;
    }
    void undoHistoryChanged() override { ++titleUpdates; }
    QVariant viewState() const override { return view; }
    void applyViewState(const QVariant &state) override { view = state.toString(); }

    PatchUndoHistory *history = nullptr;
    QString view; // what the editor shows beside the patch
    int value = 0;
    int applied = 0;
    int titleUpdates = 0;
    int depthDuringRestore = -1;
};

struct Bench {
    // The clock callback reads now, and history is declared last, so the editor and the time it
    // depends on are built before it and destroyed after it.
    Bench() : history(&editor, [this] { return now; })
    {
        editor.history = &history;
        // Takes the baseline at value 0, so the first edit already records a step and undoing it
        // gives 0.
        history.resetUndoBaseline();
    }
    // Moves the clock before the commit, so advance is the gap since the previous call. The
    // defaults, an empty key and a zero window, keep plain edits from merging.
    void edit(int value, const QString &key = QString(), int ms = 0, qint64 advance = 0)
    {
        now += advance;
        editor.value = value;
        history.commitUndoStep(QStringLiteral("Edit %1").arg(value), key, ms);
    }
    int count() const { return history.undoStack()->count(); }

    FakeEditor editor;
    qint64 now = 1000;
    PatchUndoHistory history;
};

} // namespace

class PatchUndoTest : public QObject
{
    Q_OBJECT

private slots:
    void snapshotIsCompressedCompactText()
    {
        const QJsonObject document{{"b", 1}, {"a", QJsonArray{1, 2}}};
        const QByteArray snapshot = encodePatchSnapshot(document);
        const QByteArray text = patchcodec::toCompactText(document);
        // qCompress puts the uncompressed length in front of the data as four big-endian bytes,
        // which are read here directly.
        QCOMPARE(qFromBigEndian<quint32>(snapshot.constData()), quint32(text.size()));
        QCOMPARE(qUncompress(snapshot), text);
        QCOMPARE(encodePatchSnapshot(document), snapshot);
    }

    void unchangedPatchPushesNothing()
    {
        Bench f;
        f.history.commitUndoStep("Nothing");
        QCOMPARE(f.count(), 0);
        // resetUndoBaseline was not called on this history, so its baseline is still empty when
        // the value 5 is committed.
        PatchUndoHistory fresh(&f.editor);
        f.editor.value = 5;
        fresh.commitUndoStep("First");
        QCOMPARE(fresh.undoStack()->count(), 0); // the first commit only takes the baseline
        QVERIFY(!fresh.undoBaseline().isEmpty());
    }

    // A row commits value 1, waits gap milliseconds and commits value 2. Keys must match and not
    // be empty, and the gap must be below the window of the second commit: 300 is below 800 and
    // joins, 800 is not. The window of the first commit does not matter, so 800 then 0 gives two
    // steps and 0 then 900 gives one.
    void merging_data()
    {
        QTest::addColumn<QString>("firstKey");
        QTest::addColumn<int>("firstMs");
        QTest::addColumn<QString>("secondKey");
        QTest::addColumn<int>("secondMs");
        QTest::addColumn<int>("gap");
        QTest::addColumn<int>("steps");
        QTest::newRow("same key inside window") << "spin.width" << 800 << "spin.width" << 800 << 300 << 1;
        QTest::newRow("same key after window") << "spin.width" << 800 << "spin.width" << 800 << 900 << 2;
        QTest::newRow("window is strict") << "spin.width" << 800 << "spin.width" << 800 << 800 << 2;
        QTest::newRow("other key") << "spin.width" << 800 << "spin.height" << 800 << 10 << 2;
        QTest::newRow("empty keys never merge") << "" << 800 << "" << 800 << 10 << 2;
        QTest::newRow("zero window on the second") << "move.step" << 800 << "move.step" << 0 << 10 << 2;
        QTest::newRow("first without window can be joined")
            << "corvane.settings" << 0 << "corvane.settings" << 900 << 10 << 1;
    }
    void merging()
    {
        QFETCH(QString, firstKey);
        QFETCH(int, firstMs);
        QFETCH(QString, secondKey);
        QFETCH(int, secondMs);
        QFETCH(int, gap);
        QFETCH(int, steps);
        Bench f;
        f.edit(1, firstKey, firstMs);
        f.edit(2, secondKey, secondMs, gap);
        QCOMPARE(f.count(), steps);
        QCOMPARE(f.history.undoStack()->text(0), QStringLiteral("Edit 1"));
        f.history.performUndo();
        // A joined step takes back both edits at once and ends at 0, while with two steps only the
        // second edit is undone, which leaves 1.
        QCOMPARE(f.editor.value, steps == 1 ? 0 : 1);
    }

    // A commit without a change must neither end the merge chain nor restart its window. The first
    // bench pushes at 1000, commits nothing new at 1500 and edits at 2000. Measured from 1500 the
    // gap would be 500 and the edit would join, so two steps show that the push at 1000 counts.
    // The second bench edits 200 ms after its push and still joins.
    void unchangedCommitKeepsTheChainAlive()
    {
        Bench f;
        f.edit(1, "rotate.spin", 800);
        f.edit(1, "rotate.spin", 800, 500); // a rotation by zero restarts nothing
        f.edit(2, "rotate.spin", 800, 500); // 1000 ms after the last push: a new step
        QCOMPARE(f.count(), 2);
        Bench g;
        g.edit(1, "rotate.spin", 800);
        g.edit(1, "rotate.spin", 800, 100);
        g.edit(2, "rotate.spin", 800, 100);
        QCOMPARE(g.count(), 1);
    }

    void commitAfterUndoDoesNotMergeAndDropsRedo()
    {
        Bench f;
        f.edit(1, "spin.posx", 800);
        f.edit(2, "spin.posx", 800, 900);
        QCOMPARE(f.count(), 2);
        f.history.performUndo();
        QCOMPARE(f.editor.value, 1);
        // The key matches and only 10 ms have passed, but the undo in between forbids joining. The
        // steps are now 0 to 1 and 1 to 3, so the count stays 2 and one undo gives 1.
        f.edit(3, "spin.posx", 800, 10);
        QCOMPARE(f.count(), 2);
        QVERIFY(!f.history.undoStack()->canRedo());
        f.history.performUndo();
        QCOMPARE(f.editor.value, 1);
    }

    void redoSkipsOnlyThePush()
    {
        Bench f;
        f.edit(7);
        // QUndoStack::push calls the command's redo at once. The editor already holds the new
        // value then, so that first redo must not restore anything.
        QCOMPARE(f.editor.applied, 0);
        f.history.performRedo(); // nothing to redo
        QCOMPARE(f.editor.applied, 0);
        f.history.performUndo();
        QCOMPARE(f.editor.value, 0);
        f.history.performRedo();
        QCOMPARE(f.editor.value, 7);
        QCOMPARE(f.editor.applied, 2);
        QCOMPARE(f.editor.depthDuringRestore, 0); // the scope opened inside the restore is inert
        QCOMPARE(f.count(), 1);
    }

    void nestedScopesRecordTheOuterLabel()
    {
        Bench f;
        {
            PatchUndoScope outer(&f.history, "Cut Fixtures");
            {
                PatchUndoScope inner(&f.history, "Remove Fixture");
                f.editor.value = 4;
            }
            f.history.commitUndoStep("direct"); // inside an open scope: dropped
            QCOMPARE(f.count(), 0);
            f.editor.value = 5;
            QCOMPARE(f.history.undoScopeDepth(), 1);
        }
        // Closing the inner scope recorded nothing. The outer one commits when it closes, so the
        // changes to 4 and 5 form one step.
        QCOMPARE(f.count(), 1);
        QCOMPARE(f.history.undoStack()->text(0), QStringLiteral("Cut Fixtures"));
        QCOMPARE(f.history.undoScopeDepth(), 0);
    }

    void cancelledScopeFoldsIntoTheNextStep()
    {
        Bench f;
        {
            PatchUndoScope scope(&f.history, "Paste");
            f.editor.value = 9;
            scope.cancel();
        }
        QCOMPARE(f.count(), 0);
        // The cancelled scope left the baseline at 0, so this step runs from 0 to 10 and its undo
        // passes over 9.
        f.edit(10);
        QCOMPARE(f.count(), 1);
        f.history.performUndo();
        QCOMPARE(f.editor.value, 0);
    }

    void undoWhileScopeOpenDoesNothing()
    {
        Bench f;
        f.edit(1);
        PatchUndoScope scope(&f.history, "Busy");
        f.history.performUndo();
        QCOMPARE(f.editor.value, 1);
        scope.cancel();
    }

    void historyKeepsFiftySteps()
    {
        Bench f;
        for (int i = 1; i <= 51; ++i)
            f.edit(i);
        QCOMPARE(f.count(), PatchUndoHistory::kUndoLimit);
        while (f.history.undoStack()->canUndo())
            f.history.performUndo();
        // The 51st push drops the oldest step, 0 to 1, so undoing everything that is left stops at
        // 1.
        QCOMPARE(f.editor.value, 1);
    }

    void brokenSnapshotsChangeNothing()
    {
        Bench f;
        f.edit(3);
        const QByteArray baseline = f.history.undoBaseline();
        f.history.restorePatchSnapshot(QByteArray());
        f.history.restorePatchSnapshot(QByteArray("not compressed"));
        // An expected warning must be announced before the call that emits it, and the test fails
        // if it does not come. The first text is cut-off JSON, the second is valid JSON but an
        // array instead of an object.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[UNDO\\] The snapshot could not be decoded:"));
        f.history.restorePatchSnapshot(qCompress(QByteArray("{\"value\":")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[UNDO\\] The snapshot could not be decoded:"));
        f.history.restorePatchSnapshot(qCompress(QByteArray("[1]")));
        QCOMPARE(f.editor.applied, 0);
        QCOMPARE(f.editor.value, 3);
        QCOMPARE(f.history.undoBaseline(), baseline);
    }

    void restoreBreaksTheMergeChain()
    {
        Bench f;
        f.edit(1, "spin.width", 800);
        // Restores the value the editor already has, so the broken merge chain is the only thing
        // that can make the next edit a second step.
        f.history.restorePatchSnapshot(encodePatchSnapshot(QJsonObject{{"value", 1}}));
        f.edit(2, "spin.width", 800, 10);
        QCOMPARE(f.count(), 2);
    }

    // The editor's view state travels with each step: undo and redo hand back the one that held
    // when that snapshot was taken, including a change made between steps, while a view change
    // alone records no step and one made inside a scope waits for the step.
    void viewStateTravelsWithItsSnapshot()
    {
        Bench f;
        f.editor.view = QStringLiteral("v0");
        f.history.resetUndoBaseline();
        f.editor.view = QStringLiteral("v0 shown"); // between steps, the patch unchanged
        // Updates the view kept with the baseline while the patch is still 0, which is why undoing
        // back to 0 later shows this view and not v0.
        f.history.refreshBaselineView();
        f.history.commitUndoStep(QStringLiteral("Nothing"));
        QCOMPARE(f.count(), 0);
        f.editor.view = QStringLiteral("v1");
        f.edit(1);
        {
            PatchUndoScope scope(&f.history, QStringLiteral("Edit 2"));
            f.editor.value = 2;
            f.editor.view = QStringLiteral("v2");
            // Must be ignored here: the baseline still holds value 1, and taking v2 now would make
            // the undo to 1 show the wrong view.
            f.history.refreshBaselineView(); // inside the scope: the patch is half changed
        }
        QCOMPARE(f.count(), 2);
        f.history.performUndo();
        QCOMPARE(f.editor.value, 1);
        QCOMPARE(f.editor.view, QStringLiteral("v1"));
        f.history.performUndo();
        QCOMPARE(f.editor.value, 0);
        QCOMPARE(f.editor.view, QStringLiteral("v0 shown"));
        f.history.performRedo();
        f.history.performRedo();
        QCOMPARE(f.editor.value, 2);
        QCOMPARE(f.editor.view, QStringLiteral("v2"));
        // A snapshot restored without a step leaves the view to the editor.
        f.editor.view = QStringLiteral("own");
        f.history.restorePatchSnapshot(encodePatchSnapshot(QJsonObject{{"value", 5}}));
        QCOMPARE(f.editor.value, 5);
        QCOMPARE(f.editor.view, QStringLiteral("own"));
    }
};

QTEST_GUILESS_MAIN(PatchUndoTest)
#include "test_patchundo.moc"
