// The program's own seam implementation (app/, the library ilo_dialogseam_widgets).
#include "dialogseam_widgets.h"

#include "patch/legacymigrationreport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <functional>

using namespace ilo;

// The conversion summary as the user sees it: a real message box over the patch window.
class TestGuiMigrationSummary : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once, before the first test function, so the report below is shown through
    // the widgets seam.
    void initTestCase() { installDialogSeam(std::make_unique<WidgetsDialogSeam>()); }

    // The message box is shown and closed inside the reportLegacyMigration call, so nothing after
    // that call can look at it while it is open. A timer started beforehand fires in the box's
    // event loop, copies what the test needs and presses OK.
    void manyWarningsStayInCollapsedDetails()
    {
        QWidget window;
        window.resize(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        LegacyPatchConverter::Report report;
        for (int i = 0; i < 400; ++i)
            report.warnings.append(QStringLiteral("Fixture %1 lost its scene item").arg(i));

        QMessageBox *seen = nullptr;
        QWidget *parent = nullptr;
        QString details, informative;
        bool detailsVisible = true;
        int height = 0;
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            // Stopping before the click keeps a later tick from overwriting the copied values.
            poll.stop();
            seen = box;
            parent = box->parentWidget();
            details = box->detailedText();
            informative = box->informativeText();
            const QTextEdit *edit = box->findChild<QTextEdit *>();
            detailsVisible = edit && edit->isVisible();
            height = box->height();
            box->button(QMessageBox::Ok)->click();
        });
        poll.start();

        DialogSeamPatchMessageSink sink(&window);
        // Each ignoreMessage call covers one logged line, and a line that never comes fails the
        // test. This call and the loop from 1 to 399 together expect exactly 400 warnings.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[LegacyPatchConverter\\] "));
        for (int i = 1; i < report.warnings.size(); ++i)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[LegacyPatchConverter\\] "));
        reportLegacyMigration(report, QString(), &sink);

        // The pointer is only tested against null, since the box may be gone by now; its values
        // were copied while it was open.
        QVERIFY(seen);
        QCOMPARE(parent, &window);
        QCOMPARE(details, report.warnings.join(QLatin1Char('\n')));
        QVERIFY(informative.isEmpty());
        QVERIFY(!detailsVisible);
        // Four hundred lines would fill any screen; collapsed, the box stays small.
        QVERIFY2(height < window.screen()->geometry().height() / 2, qPrintable(QString::number(height)));
    }
};

QTEST_MAIN(TestGuiMigrationSummary)
#include "test_gui_migrationsummary.moc"
