// Create Patch refused while a simulation clip records, as the program runs it: the event loop
// of QApplication::exec, the real message boxes, the main window hidden by the clip and the
// patch editor open. The editor's Create Patch waits for the render loop, which waits for the
// clip's next frame, which the waiting GUI thread would grant: "The output is busy and did not
// pause in time; nothing was changed". Answered OK, twice: the program goes on running with the
// editor open and both reasons held, no third message comes, the wire stays silent throughout,
// and once the clip is aborted, Create Patch hands the show back to the wire.

#include "liveshow.h"

#include "../../app/dialogseam_widgets.h"
#include "engine/render/outputhold.h"
#include "patcheditor/leditem.h"
#include "patcheditor/patchwindow.h"
#include "platform/dialogseam.h"
#include "privatenetwork.h"
#include "simulation/export/simulationexportdialog.h"
#include "simulation/export/simulationexportsession.h"
#include "simulation/realistic/simulationwindow.h"
#include "stampedwire.h"
#include "ownhome.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QMessageBox>
#include <QMutexLocker>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QTimer>

#include <atomic>

using liveshow::Wire;
using Reason = ilo::OutputHold::Reason;
using testutil::namedChild;
using testutil::StampedWire;

namespace {

// Notes every request to end the program's event loop (a window closed as the last one).
class QuitWatch : public QObject
{
public:
    int quits = 0;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == qApp && event->type() == QEvent::Quit)
            ++quits;
        return false;
    }
};

const QString kBusy = QStringLiteral(
    "The output is busy and did not pause in time; nothing was changed. Please try again.");

} // namespace

class TestGuiRefusedCreatePatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!m_network)
            QSKIP("needs a network namespace of its own");
    }

    void theProgramRunsOnAfterTwoRefusals()
    {
        QuitWatch quitWatch;
        qApp->installEventFilter(&quitWatch);
        const auto unwatch = qScopeGuard([&] { qApp->removeEventFilter(&quitWatch); });
        ilo::ScopedDialogSeam seam(std::make_unique<WidgetsDialogSeam>());
        // Each message box is answered as the user does: OK.
        QStringList answered;
        QTimer answerer;
        connect(&answerer, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            answered << box->text();
            if (QAbstractButton *ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->reject();
        });
        answerer.start(50);

        QTemporaryDir files;
        QVERIFY(files.isValid());
        MainWindow window;
        QVERIFY(window.createNewProject(QStringLiteral("Show"), files.path()));
        {
            Wire wire;
            liveshow::startShow(window, wire);
            if (QTest::currentTestFailed())
                return;
        }
        StampedWire stamped(liveshow::controller());
        QVERIFY(stamped.bound());
        const auto showFrame = stamped.firstAfter(StampedWire::now(), [](const testutil::ArtDmx &) {
            return true;
        });
        QVERIFY(showFrame);
        Core &core = window.core();
        ilo::OutputHold *hold = window.outputHold();

        // The moments the output was first held and last let go, noted while its gate is shut.
        qint64 held = -1;
        qint64 released = -1;
        connect(hold, &ilo::OutputHold::changed, this, [&] {
            if (hold->isHeld() && held < 0)
                held = StampedWire::now();
            else if (!hold->isHeld())
                released = StampedWire::now();
        });
        window.form()->actionPatch_Editor->trigger();
        PatchWindow *editor = window.patchWindow();
        QVERIFY(editor->isVisible());
        // The simulation draws the LEDs where the editor's canvas has them.
        QGraphicsScene canvas;
        auto *item = new LedItem(core.groups[0].corvanes[0]->fixtures[0].get(), {});
        item->setRect(QRectF(0, 0, 300, 30));
        canvas.addItem(item);
        editor->getLedItems().append({item, 0, 0, 0});
        const auto dropCanvas = qScopeGuard([&] {
            if (window.patchWindow())
                window.patchWindow()->getLedItems().clear();
        });
        QTest::mouseClick(window.simulationButton(), Qt::LeftButton);
        auto *simulation = qobject_cast<SimulationWindow *>(window.simulationWindow());
        QVERIFY(simulation);
        QVERIFY(QTest::qWaitForWindowExposed(simulation));
        simulation->recordMenuAction()->trigger();
        SimulationExportSession *session = simulation->exportSession();
        SimulationExportDialog *dialog = session->dialog();
        dialog->keepAspectBox()->setChecked(false);
        dialog->widthField()->setText(QStringLiteral("160"));
        dialog->heightField()->setText(QStringLiteral("90"));
        dialog->durationField()->setTime(QTime(0, 10, 0));
        std::atomic<quint64> answeredGrant{0};
        connect(window.renderThread(), &FrameRendererThread::exportPassRendered, this,
                [&answeredGrant](quint64 grant) { answeredGrant.store(grant); },
                Qt::DirectConnection);
        QTest::mouseClick(dialog->recordClipButton(), Qt::LeftButton);
        QVERIFY(session->clipRecording());
        QVERIFY(!window.isVisible());
        const QSet<Reason> both{Reason::PatchEditor, Reason::SimulationClip};
        QCOMPARE(hold->heldReasons(), both);

        for (int refusal = 1; refusal <= 2; ++refusal) {
            QTest::qWait(200);
            // Create Patch while the loop waits for the clip's next frame (it has answered the
            // last grant, and the GUI thread, busy with the click, gives no new one).
            const auto latestGrant = [&core] {
                QMutexLocker lock(&core.exportMutex);
                return core.exportGrantSerial;
            };
            QTRY_VERIFY_WITH_TIMEOUT(answeredGrant.load() == latestGrant(), 10000);
            QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_CreateFixture"),
                              Qt::LeftButton);
            QCOMPARE(answered.size(), refusal);
            QCOMPARE(answered.last(), kBusy);
            QTest::qWait(300); // whatever a closed last window would set off
            QCOMPARE(quitWatch.quits, 0);
            QVERIFY(editor->isVisible());
            QVERIFY(session->clipRecording());
            QCOMPARE(hold->heldReasons(), both);
        }
        QTest::qWait(1000);
        QCOMPARE(answered.size(), 2); // no third message
        QCOMPARE(quitWatch.quits, 0);

        // The clip aborted ("Abort this clip?" Yes, then "Clip recording aborted." OK): the
        // main window is back, the editor still holds the output.
        answerer.stop();
        QTimer yes;
        connect(&yes, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            answered << box->text();
            if (QAbstractButton *button = box->button(QMessageBox::Yes))
                button->click();
            else if (QAbstractButton *ok = box->button(QMessageBox::Ok))
                ok->click();
        });
        yes.start(50);
        QTest::mouseClick(dialog->cancelAbortButton(), Qt::LeftButton);
        QTRY_VERIFY(!session->clipRecording());
        QTRY_VERIFY(window.isVisible());
        QCOMPARE(hold->heldReasons(), QSet<Reason>{Reason::PatchEditor});
        QVERIFY(editor->isVisible());
        QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_CreateFixture"), Qt::LeftButton);
        QTRY_VERIFY(!editor->isVisible());
        QVERIFY(!hold->isHeld());
        QVERIFY(held > 0 && released > held);
        QCOMPARE(int(stamped.between(held, released).size()), 0);
        QVERIFY(stamped.firstAfter(released, [&](const testutil::ArtDmx &dmx) {
            return dmx.data == showFrame->dmx.data;
        }));
        QCOMPARE(quitWatch.quits, 0);
        // Cancel the session that is left ("Cancel the entire recording session?" Yes).
        QTest::mouseClick(dialog->cancelAbortButton(), Qt::LeftButton);
        QTRY_VERIFY(!session->sessionActive());
    }

public:
    bool m_network = false;
};

int main(int argc, char *argv[])
{
    const bool network = privatenetwork::enter();
    testutil::OwnHome home({QStringLiteral("Documents")});
    QApplication app(argc, argv);
    // The program's own rule: the last window closed ends the run. The test runs inside the
    // application's event loop, as the program does, so that rule applies.
    TestGuiRefusedCreatePatch test;
    test.m_network = network;
    int code = 0;
    QTimer::singleShot(0, &app, [&] {
        code = QTest::qExec(&test, argc, argv);
        QCoreApplication::exit(code);
    });
    QApplication::exec();
    return code;
}

#include "test_gui_refusedcreatepatch.moc"
