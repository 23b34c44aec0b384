// The render dialog's rules without widgets: durations, the file name check, the frame counts
// of the length modes, the synchronised-recording boxes, and the files a request would replace.

#include "playlisteditor/render/renderdialogrules.h"

#include "core/core.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace Rules = PlaylistRenderDialogRules;

// Calls the rules directly with plain values, so no dialog is opened and no render is started. The
// table-driven slots read their inputs and expected results from the rows of their _data slots.
// The others make their calls in a row, partly on a request or a Core that the slot fills in
// itself. Only the file and refusal checks touch the disk, each in a temporary folder of its own
// that goes when the slot returns.
class TestRenderDialogRules : public QObject
{
    Q_OBJECT

private slots:
    // The middle row is 1 * 3600000 + 2 * 60000 + 3 * 1000 + 4 = 3723004 ms. The hours have at
    // least two digits but may grow: 100 hours give three digits and do not wrap into days.
    void durations_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        // The values are cast to qint64 because a row's value must have exactly the type its
        // column was declared with.
        QTest::newRow("zero") << qint64(0) << "00:00:00.000";
        QTest::newRow("1 h 2 min 3 s 4 ms") << qint64(3723004) << "01:02:03.004";
        QTest::newRow("more than 99 hours") << qint64(100) * 3600000 << "100:00:00.000";
    }

    void durations()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(Rules::formatDuration(ms), text);
    }

    void fileNameCharacters_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("invalid");
        // These rows come from the rule's own list, so a character dropped from it would lose its
        // row as well. The literal list in the test below catches that.
        for (const QChar c : Rules::invalidFileNameCharacters())
            QTest::newRow(qPrintable(QString(c))) << QStringLiteral("x%1").arg(c) << true;
        // A tab is not in the list of forbidden characters, so the check has to refuse it
        // separately.
        QTest::newRow("tab") << "a\tb" << true;
        QTest::newRow("punctuation") << "a.b-c_(d)!'" << false;
        QTest::newRow("spaces and letters") << "gece ışık 夜" << false;
    }

    void fileNameCharacters()
    {
        QFETCH(QString, name);
        QFETCH(bool, invalid);
        QCOMPARE(Rules::invalidFileNameCharacters(), QStringLiteral("\\/:*?\"<>|"));
        QCOMPARE(Rules::hasInvalidFileNameCharacter(name), invalid);
    }

    // With 33 frames a second and a 10 s timeline, mode 0 gives 10 * 33 = 330 frames and ignores
    // the value, mode 1 takes the value as seconds (5 * 33 = 165), mode 2 as repeats (3 * 330 =
    // 990) and mode 3 as the frame count itself.
    void frames()
    {
        Core core;
        core.targetFPS = 33;
        QCOMPARE(Rules::targetFrames(nullptr, 10.0, 0, 1), qint64(0));
        // An empty timeline gives no frames even in mode 3, where the value alone would say 5.
        QCOMPARE(Rules::targetFrames(&core, 0.0, 3, 5), qint64(0));
        QCOMPARE(Rules::targetFrames(&core, 10.0, 0, 10), qint64(330));
        QCOMPARE(Rules::targetFrames(&core, 10.0, 1, 5), qint64(165));
        QCOMPARE(Rules::targetFrames(&core, 10.0, 2, 3), qint64(990));
        QCOMPARE(Rules::targetFrames(&core, 10.0, 3, 7), qint64(7));
        // 0.01 s is 0.33 of a frame, and a timeline that is not empty still gives at least one.
        QCOMPARE(Rules::targetFrames(&core, 0.01, 0, 1), qint64(1));
    }

    // While recording, device 3 enables the GPS box, device 1 the TOV box and device 2 neither. A
    // box that the device does not support also loses its mark.
    void syncBoxes_data()
    {
        QTest::addColumn<bool>("recording");
        QTest::addColumn<int>("device");
        QTest::addColumn<bool>("gpsIn");
        QTest::addColumn<bool>("tovIn");
        QTest::addColumn<bool>("gpsChecked");
        QTest::addColumn<bool>("tovChecked");
        QTest::addColumn<bool>("gpsEnabled");
        QTest::addColumn<bool>("tovEnabled");
        QTest::newRow("BALNO") << true << 3 << false << false << false << false << true << false;
        QTest::newRow("BALNO checked") << true << 3 << true << false << true << false << true
                                       << false;
        QTest::newRow("TOV6S checked") << true << 1 << false << true << false << true << false
                                       << true;
        QTest::newRow("wrong device unchecks")
            << true << 2 << true << true << false << false << false << false;
        // Without recording both boxes are disabled, but the mark stays, so it is still there when
        // recording is chosen again.
        QTest::newRow("MP4 keeps the mark") << false << 3 << true << false << true << false
                                            << false << false;
    }

    void syncBoxes()
    {
        QFETCH(bool, recording);
        QFETCH(int, device);
        QFETCH(bool, gpsIn);
        QFETCH(bool, tovIn);
        const Rules::SyncBoxes boxes = Rules::syncBoxAvailability(recording, device, gpsIn, tovIn);
        QTEST(boxes.gpsChecked, "gpsChecked");
        QTEST(boxes.tovChecked, "tovChecked");
        QTEST(boxes.gpsEnabled, "gpsEnabled");
        QTEST(boxes.tovEnabled, "tovEnabled");
    }

    void existingFiles()
    {
        QTemporaryDir dir;
        // The files stay empty, as only their names matter. There is none for group B, so B must
        // never show up in the results.
        for (const char *name : {"show.hpx", "show.mp4", "show_A.hpx", "show_A_2.hpx"}) {
            QFile file(dir.filePath(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        PlaylistRender::RenderRequest request;
        request.directory = dir.path();
        request.baseName = QStringLiteral("show");
        // Without the split the groups are ignored. show.mp4 exists too, but it is not what this
        // request would write.
        QCOMPARE(Rules::existingOutputFiles(request, {"A", "B"}),
                 QStringList{dir.filePath("show.hpx")});
        request.splitPerGroup = true;
        // Two groups of the same name: the second file gets "_2", as the render names it.
        QCOMPARE(Rules::existingOutputFiles(request, {"A", "A", "B"}),
                 (QStringList{dir.filePath("show_A.hpx"), dir.filePath("show_A_2.hpx")}));
        request.format = PlaylistRender::Mp4; // never per group
        QCOMPARE(Rules::existingOutputFiles(request, {"A"}), QStringList{dir.filePath("show.mp4")});
        request.baseName = QStringLiteral("other");
        QVERIFY(Rules::existingOutputFiles(request, {"A"}).isEmpty());
    }

    // Each call but the last breaks several rules at once, and the message tells which one is
    // checked first: the missing location, then the file name, then the folder's existence, then
    // the timeline's length.
    void refusalOrder()
    {
        QTemporaryDir dir;
        QCOMPARE(Rules::refusal(QString(), QStringLiteral("a:b"), 0.0),
                 QStringLiteral("Please check file name and location."));
        QVERIFY(Rules::refusal(QStringLiteral("/nowhere/at/all"), QStringLiteral("a:b"), 0.0)
                    .startsWith(QStringLiteral("The file name contains")));
        QVERIFY(Rules::refusal(QStringLiteral("/nowhere/at/all"), QStringLiteral("ab"), 0.0)
                    .startsWith(QStringLiteral("The save location does not exist")));
        QVERIFY(Rules::refusal(dir.path(), QStringLiteral("ab"), 0.0)
                    .startsWith(QStringLiteral("The timeline is empty")));
        // Spaces around the name are no reason to refuse it. An empty text means that the request
        // may go ahead.
        QVERIFY(Rules::refusal(dir.path(), QStringLiteral(" ab "), 0.5).isEmpty());
    }
};

QTEST_MAIN(TestRenderDialogRules)
#include "test_renderdialogrules.moc"
