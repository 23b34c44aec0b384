// The AI service's progress events as the conversion dialog shows them: numbers are used only
// when they are finite and in range; anything else is left out with a warning, and the rest of
// the event still counts.

#include "simulation/nightcycle/serviceprogress.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QTest>

// Both tests are driven by rows of raw JSON, so the numbers pass through Qt's parser before they
// are checked. Nothing is kept between rows.
class TestServiceProgress : public QObject
{
    Q_OBJECT

private slots:
    void events_data()
    {
        // The "refused" column names the field that must be warned about and is empty when no
        // warning is expected. A percent of -1 means that a download gave no usable figure.
        QTest::addColumn<QByteArray>("event");
        QTest::addColumn<QString>("status");
        QTest::addColumn<double>("percent");
        QTest::addColumn<QString>("refused");
        const QString none;
        // The text shows 42% while the returned percent keeps 42.5. The sizes are divided by 1024
        // * 1024, so 5242880 of 10485760 bytes reads 5 / 10 MB.
        QTest::newRow("download") << QByteArray(R"({"type":"download","file":"m.bin","percent":42.5,)"
                                                R"("downloaded":5242880,"total":10485760})")
                                  << QString("Downloading m.bin  -  42%  (5 / 10 MB)") << 42.5 << none;
        QTest::newRow("percent too large")
            << QByteArray(R"({"type":"download","file":"m.bin","percent":1e10})") << QString()
            << -1.0 << QString("percent");
        QTest::newRow("percent negative")
            << QByteArray(R"({"type":"download","file":"m.bin","percent":-3})") << QString() << -1.0
            << QString("percent");
        // A number inside quotes is refused and not converted, even though 50 would be in range.
        QTest::newRow("percent as text")
            << QByteArray(R"({"type":"download","file":"m.bin","percent":"50"})") << QString()
            << -1.0 << QString("percent");
        // Only the size part is dropped from the text; the valid percent is still shown and
        // returned.
        QTest::newRow("total too large")
            << QByteArray(R"({"type":"download","file":"m.bin","percent":7,"total":1e300})")
            << QString("Downloading m.bin  -  7%") << 7.0 << QString("total");
        // A message from the service replaces the composed text, so the status survives a refused
        // percent. The warning is still given.
        QTest::newRow("message wins")
            << QByteArray(R"({"type":"download","message":"Fetching","percent":1e10})")
            << QString("Fetching") << -1.0 << QString("percent");
        // The index counts from 0 and the text from 1, so index 2 of 12 reads 3 / 12.
        QTest::newRow("progress")
            << QByteArray(R"({"type":"progress","slot_label":"17:00","slot_index":2,)"
                          R"("slot_count":12,"overall_percent":25})")
            << QString("Processing time slot 17:00  (3 / 12)  -  25% overall") << 25.0 << none;
        QTest::newRow("frame")
            << QByteArray(R"({"type":"frame","slot_label":"05:00","slot_index":11,)"
                          R"("slot_count":12,"overall_percent":100})")
            << QString("Time slot 05:00 done  (12 / 12)  -  100% overall") << 100.0 << none;
        // With 12 slots the highest index is 11, so 12 is refused. Without a usable slot there is
        // no status text, but the overall percent still counts.
        QTest::newRow("slot index past the count")
            << QByteArray(R"({"type":"frame","slot_label":"05:00","slot_index":12,)"
                          R"("slot_count":12,"overall_percent":50})")
            << QString() << 50.0 << QString("slot_index");
        QTest::newRow("slot count too large")
            << QByteArray(R"({"type":"progress","slot_label":"x","slot_index":0,)"
                          R"("slot_count":1e10,"overall_percent":50})")
            << QString() << 50.0 << QString("slot_count");
        QTest::newRow("slot index not whole")
            << QByteArray(R"({"type":"progress","slot_label":"x","slot_index":0.5,)"
                          R"("slot_count":3,"overall_percent":50})")
            << QString() << 50.0 << QString("slot_index");
        // Here a refused overall percent becomes 0, unlike a refused download percent, which
        // becomes -1.
        QTest::newRow("overall too large")
            << QByteArray(R"({"type":"progress","message":"Working","overall_percent":1e10})")
            << QString("Working") << 0.0 << QString("overall_percent");
    }

    void events()
    {
        QFETCH(QByteArray, event);
        QFETCH(QString, status);
        QFETCH(double, percent);
        QFETCH(QString, refused);
        // Has to be set up before the call that warns. It also makes the warning compulsory: QTest
        // fails the row if no matching message arrives. The space after the field name stops a
        // longer name from matching.
        if (!refused.isEmpty())
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^AI service: ignoring " + refused + " "));
        const ilo::ServiceProgress progress =
            ilo::describeServiceProgress(QJsonDocument::fromJson(event).object());
        QCOMPARE(progress.status, status);
        QCOMPARE(progress.percent, percent);
    }

    // In this table -1 stands for no value. A missing field is normal and stays silent, while a
    // field that is present but negative, fractional, too large or not a number must be warned
    // about.
    void byteCounts_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<bool>("warns");
        QTest::newRow("whole") << QByteArray(R"({"size":5242880})") << qint64(5242880) << false;
        QTest::newRow("missing") << QByteArray(R"({})") << qint64(-1) << false;
        QTest::newRow("beyond a pebibyte") << QByteArray(R"({"size":1e30})") << qint64(-1) << true;
        // The expected -1 is the replacement for a refused value, not the number from the reply;
        // the required warning tells the two apart.
        QTest::newRow("negative") << QByteArray(R"({"size":-1})") << qint64(-1) << true;
        QTest::newRow("fraction") << QByteArray(R"({"size":1.5})") << qint64(-1) << true;
        QTest::newRow("text") << QByteArray(R"({"size":"12"})") << qint64(-1) << true;
    }

    void byteCounts()
    {
        QFETCH(QByteArray, reply);
        QFETCH(qint64, bytes);
        QFETCH(bool, warns);
        if (warns)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^AI service: ignoring size "));
        // The function returns an optional; value_or(-1) turns an empty one into the -1 of the
        // table.
        QCOMPARE(ilo::serviceByteCount(QJsonDocument::fromJson(reply).object(), "size").value_or(-1),
                 bytes);
    }
};

// Needs no window system, because only a core application is created; parsing and text building do
// not use the GUI.
QTEST_GUILESS_MAIN(TestServiceProgress)
#include "test_serviceprogress.moc"
