/*
 * Drives the night conversion dialog through its public calls and through real clicks and key
 * presses, then reads the result from its child widgets and signals. The dialog moves from an
 * information page to a progress page, and a run ends with a finished state. Closing means
 * something different in these states: it dismisses the information page but turns into a cancel
 * request during a run. The helpers find widgets by their text or object name, so a changed
 * caption makes a lookup return null.
 */
#include "simulation/nightcycle/nightconversiondialog.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Asks for visibility relative to the dialog, so it also works on a dialog that was not shown. A
// button on a hidden page is skipped.
QPushButton *button(const QDialog &dialog, const QString &text)
{
    for (QPushButton *b : dialog.findChildren<QPushButton *>()) {
        if (b->text() == text && b->isVisibleTo(const_cast<QDialog *>(&dialog)))
            return b;
    }
    return nullptr;
}

// Needs the dialog on screen. Both pages can hold a button with the same text, and this picks the
// one the user sees.
QPushButton *visibleButton(const QDialog &dialog, const QString &text)
{
    for (QPushButton *b : dialog.findChildren<QPushButton *>()) {
        if (b->text() == text && b->isVisible())
            return b;
    }
    return nullptr;
}

// Compares the whole text and ignores visibility, so a null result means that no label holds the
// text, not merely that it is hidden.
QLabel *labelWithText(const QDialog &dialog, const QString &text)
{
    for (QLabel *label : dialog.findChildren<QLabel *>()) {
        if (label->text() == text)
            return label;
    }
    return nullptr;
}

QLabel *warning(const QDialog &dialog)
{
    return dialog.findChild<QLabel *>(QStringLiteral("warn"));
}

// Qt shows a moving busy indicator when a progress bar's minimum and maximum are both 0.
bool busy(const QProgressBar *bar)
{
    return bar->minimum() == 0 && bar->maximum() == 0;
}

} // namespace

class TestNightConversionDialog : public QObject
{
    Q_OBJECT

private slots:
    void informationPage()
    {
        NightConversionDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Night Cycle Conversion"));
        dialog.setupInfo(QStringLiteral("day.png"), QString(), QStringLiteral("about 2 min"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(labelWithText(dialog, QStringLiteral("Generate a 12-hour night cycle for:\nday.png")));
        QVERIFY(labelWithText(dialog, QStringLiteral("Estimated time: about 2 min")));
        QVERIFY(!warning(dialog)->isVisible());
        QVERIFY(visibleButton(dialog, QStringLiteral("Start")));
        QCOMPARE(dialog.selectedLongSide(), 2048);

        // A download size brings up the warning and changes the start button; the empty estimate
        // must also remove the earlier one.
        dialog.setupInfo(QStringLiteral("day.png"), QStringLiteral("1.4 GB"), QString());
        QVERIFY(warning(dialog)->isVisible());
        QCOMPARE(warning(dialog)->text(),
                 QStringLiteral("First-time setup: about 1.4 GB of AI models will be downloaded.\nThis happens only once and requires an internet connection."));
        // The doubled ampersand is Qt's way to show a single one instead of marking a shortcut
        // key, and text() returns it doubled.
        QVERIFY(visibleButton(dialog, QStringLiteral("Download && Start")));
        QVERIFY(!labelWithText(dialog, QStringLiteral("Estimated time: about 2 min")));

        QRadioButton *native = nullptr;
        for (QRadioButton *radio : dialog.findChildren<QRadioButton *>())
            if (radio->text().startsWith(QLatin1String("Native")))
                native = radio;
        QVERIFY(native);
        QTest::mouseClick(native, Qt::LeftButton);
        // 0 stands for the native size, in contrast to the 2048 chosen at first.
        QCOMPARE(dialog.selectedLongSide(), 0);
        dialog.setupInfo(QStringLiteral("day.png"), QString(), QString());
        QVERIFY(visibleButton(dialog, QStringLiteral("Start")));
        QVERIFY(!warning(dialog)->isVisible());
        QCOMPARE(dialog.selectedLongSide(), 0); // the choice stays

        // Escape on the information page closes the dialog.
        QSignalSpy finished(&dialog, &QDialog::finished);
        // No run has been started, so Escape is an ordinary dismissal here and emits finished
        // once.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(finished.size(), 1);
        QVERIFY(!dialog.isVisible());
    }

    void percentages()
    {
        NightConversionDialog dialog;
        dialog.setupInfo(QStringLiteral("a.png"), QString(), QString());
        QProgressBar *bar = dialog.findChild<QProgressBar *>();
        // A negative percentage means unknown. It shows the busy bar while no number has been
        // given, but after 40 it is ignored and the bar keeps its value.
        dialog.setPercent(-1);
        QVERIFY(busy(bar));
        dialog.setPercent(40);
        QVERIFY(!busy(bar));
        QCOMPARE(bar->value(), 40);
        dialog.setPercent(-1);
        QVERIFY(!busy(bar));
        QCOMPARE(bar->value(), 40);
        // Values are rounded to the nearest whole number and held at 100: 99.6 gives 100, 140
        // gives 100 and 12.4 gives 12. The last step also shows that the bar may move backwards.
        dialog.setPercent(99.6);
        QCOMPARE(bar->value(), 100);
        dialog.setPercent(140);
        QCOMPARE(bar->value(), 100);
        dialog.setPercent(12.4);
        QCOMPARE(bar->value(), 12);

        // A new run starts from an empty bar; its end freezes what it showed.
        dialog.showProgressPage();
        QCOMPARE(bar->value(), 0);
        dialog.setPercent(12.4);
        // From here the three updates that follow must have no effect: the failure text stays, and
        // the bar stays at 12 instead of going to 80.
        dialog.setFinished(false, QStringLiteral("Conversion failed: x"));
        dialog.setStatusText(QStringLiteral("later"));
        dialog.setPercent(80);
        dialog.setDetailText(QStringLiteral("detail"));
        QVERIFY(labelWithText(dialog, QStringLiteral("Conversion failed: x")));
        QVERIFY(!labelWithText(dialog, QStringLiteral("later")));
        QCOMPARE(bar->value(), 12);
        QVERIFY(!labelWithText(dialog, QStringLiteral("detail")));
        QVERIFY(button(dialog, QStringLiteral("OK"))->isEnabled());
        QVERIFY(!button(dialog, QStringLiteral("Cancel"))->isEnabled()
                || !button(dialog, QStringLiteral("Cancel"))->isVisibleTo(&dialog));
    }

    // While a started conversion runs, Escape and the close button mean Cancel.
    void closingWhileRunningCancels_data()
    {
        // Both ways of closing go through the same checks, as Qt handles the Escape key and a
        // window close on different paths.
        QTest::addColumn<bool>("escape");
        QTest::newRow("Escape") << true;
        QTest::newRow("close button") << false;
    }
    void closingWhileRunningCancels()
    {
        QFETCH(bool, escape);
        NightConversionDialog dialog;
        dialog.setupInfo(QStringLiteral("a.png"), QString(), QString());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QSignalSpy start(&dialog, &NightConversionDialog::startRequested);
        QSignalSpy cancel(&dialog, &NightConversionDialog::cancelRequested);
        QSignalSpy finished(&dialog, &QDialog::finished);
        // The click alone must emit the request and switch to the progress page; the test does not
        // call showProgressPage itself.
        QTest::mouseClick(visibleButton(dialog, QStringLiteral("Start")), Qt::LeftButton);
        QCOMPARE(start.size(), 1);
        // The pointer is kept because the same button is checked again once the cancel has
        // disabled it.
        QPushButton *progressCancel = visibleButton(dialog, QStringLiteral("Cancel"));
        QVERIFY(progressCancel && progressCancel->isEnabled());
        QVERIFY(!visibleButton(dialog, QStringLiteral("OK"))->isEnabled());

        const auto closeOnce = [&] {
            if (escape)
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                dialog.close();
        };
        // The first close is turned into one cancel request. The dialog stays open, since the run
        // has still to stop, and the bar goes back to busy.
        closeOnce();
        QCOMPARE(cancel.size(), 1);
        QVERIFY(dialog.isVisible());
        QCOMPARE(finished.size(), 0);
        QVERIFY(labelWithText(dialog, QStringLiteral("Cancelling, please wait...")));
        QVERIFY(!progressCancel->isEnabled());
        QVERIFY(busy(dialog.findChild<QProgressBar *>()));
        // A second close while the cancel is pending neither repeats the request nor closes the
        // dialog.
        closeOnce();
        QCOMPARE(cancel.size(), 1);
        QVERIFY(dialog.isVisible());

        // This is the way out for the code that owns the run: it closes the dialog in spite of the
        // running state and emits finished once.
        dialog.forceClose();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(finished.size(), 1);
    }

    // A dialog reused for a new run (a retried install goes straight to the progress page)
    // shows that run: no text of the last run, a bar that moves, Cancel instead of OK, and
    // closing it cancels the run.
    void reusedDialogStartsClean()
    {
        NightConversionDialog dialog;
        dialog.setupInfo(QStringLiteral("a.png"), QString(), QString());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(visibleButton(dialog, QStringLiteral("Start")), Qt::LeftButton);
        dialog.setPercent(40);
        dialog.setDetailText(QStringLiteral("Running for 10 s"));
        // The first run leaves behind a failure text, a bar at 40, a detail text and the finished
        // state that blocks updates; the second run has to clear them all.
        dialog.setFinished(false, QStringLiteral("Conversion failed: no model"));
        dialog.forceClose();

        // Created after the first run, so it counts cancel requests of the second one alone.
        QSignalSpy cancel(&dialog, &NightConversionDialog::cancelRequested);
        // Called while the dialog is hidden and without setupInfo, so this call by itself has to
        // reset the state.
        dialog.showProgressPage();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(!labelWithText(dialog, QStringLiteral("Conversion failed: no model")));
        dialog.setStatusText(QStringLiteral("Preparing download..."));
        // 25 is below the 40 of the last run, so it shows both that updates are accepted again and
        // that the old value does not hold the bar.
        dialog.setPercent(25);
        QVERIFY(labelWithText(dialog, QStringLiteral("Preparing download...")));
        QProgressBar *bar = dialog.findChild<QProgressBar *>();
        QCOMPARE(bar->value(), 25);
        dialog.setDetailText(QStringLiteral("Running for 1 s"));
        // The detail label must be visible again as well as hold the new text.
        QVERIFY(labelWithText(dialog, QStringLiteral("Running for 1 s"))->isVisible());
        QVERIFY(!visibleButton(dialog, QStringLiteral("OK"))->isEnabled());
        QVERIFY(visibleButton(dialog, QStringLiteral("Cancel"))->isEnabled());
        // Closing asks for a cancel again, which shows that the finished state of the first run is
        // gone.
        dialog.close();
        QCOMPARE(cancel.size(), 1);
        QVERIFY(dialog.isVisible());
        // The close above left the dialog open, so it is closed by force before it goes out of
        // scope.
        dialog.forceClose();
    }
};

// Supplies a main that creates the application object and runs the slots; no GL format has to be
// set beforehand here.
QTEST_MAIN(TestNightConversionDialog)
#include "test_gui_nightconversiondialog.moc"
