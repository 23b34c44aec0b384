// The options store: defaults on a fresh account, clamps on write and on read, and values other
// programs wrote, all in a per-user settings file under a temporary XDG_CONFIG_HOME.

#include "shell/appoptions.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

QTemporaryDir *configHome = nullptr;

QString storeFile()
{
    return configHome->filePath(QStringLiteral("Halvora/ILO.conf"));
}

} // namespace

class TestAppOptions : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Every case starts from an empty store (the first one from no file at all).
        if (QFile::exists(storeFile())) {
            QSettings store(AppOptions::organizationName(), AppOptions::applicationName());
            store.clear();
        }
    }

    void freshAccountGivesTheDefaultsAndWritesNothing()
    {
        QCOMPARE(AppOptions::organizationName(), QStringLiteral("Halvora"));
        QCOMPARE(AppOptions::applicationName(), QStringLiteral("ILO"));
        QCOMPARE(AppOptions::patchAutosaveEnabled(), true);
        QCOMPARE(AppOptions::patchAutosaveMinutes(), 5);
        QCOMPARE(AppOptions::corvaneChannelLimit(), 1024);
        QVERIFY(!QFile::exists(storeFile()));
    }

    void settersClamp_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("written");
        QTest::addColumn<int>("stored");
        QTest::newRow("interval 0") << "patch/autosaveIntervalMinutes" << 0 << 1;
        QTest::newRow("interval 500") << "patch/autosaveIntervalMinutes" << 500 << 120;
        QTest::newRow("interval 30") << "patch/autosaveIntervalMinutes" << 30 << 30;
        QTest::newRow("limit 5000") << "patch/corvaneChannelLimit" << 5000 << 4096;
        QTest::newRow("limit -3") << "patch/corvaneChannelLimit" << -3 << 1;
        QTest::newRow("limit 512") << "patch/corvaneChannelLimit" << 512 << 512;
    }

    void settersClamp()
    {
        QFETCH(QString, key);
        QFETCH(int, written);
        QFETCH(int, stored);
        if (key == QLatin1String(AppOptions::Keys::PatchAutosaveMinutes)) {
            AppOptions::setPatchAutosaveMinutes(written);
            QCOMPARE(AppOptions::patchAutosaveMinutes(), stored);
        } else {
            AppOptions::setCorvaneChannelLimit(written);
            QCOMPARE(AppOptions::corvaneChannelLimit(), stored);
        }
        // What lies in the file, read by another reader.
        QSettings other(storeFile(), QSettings::IniFormat);
        QCOMPARE(other.value(key).toInt(), stored);
    }

    void valuesOtherProgramsWrote_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("raw");
        QTest::addColumn<int>("read");
        QTest::newRow("limit 0 reads 1") << "patch/corvaneChannelLimit" << QVariant(0) << 1;
        QTest::newRow("limit text reads 1")
            << "patch/corvaneChannelLimit" << QVariant(QStringLiteral("lots")) << 1;
        QTest::newRow("interval 300 reads 120")
            << "patch/autosaveIntervalMinutes" << QVariant(300) << 120;
    }

    void valuesOtherProgramsWrote()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, raw);
        QFETCH(int, read);
        {
            QSettings other(storeFile(), QSettings::IniFormat);
            other.setValue(key, raw);
        }
        const int value = key == QLatin1String(AppOptions::Keys::CorvaneChannelLimit)
                              ? AppOptions::corvaneChannelLimit()
                              : AppOptions::patchAutosaveMinutes();
        QCOMPARE(value, read);
        // Reading never rewrites the stored value.
        QSettings other(storeFile(), QSettings::IniFormat);
        QCOMPARE(other.value(key), raw);
    }

    // Where remote control listens: every address on a fresh account and for any text another
    // program left; a choice of one adapter keeps its name and address, others drop them.
    void oscListenChoice_data()
    {
        QTest::addColumn<QVariant>("raw");
        QTest::addColumn<int>("mode");
        QTest::newRow("fresh account") << QVariant() << int(ilo::OscListenMode::EveryAddress);
        QTest::newRow("off") << QVariant(QStringLiteral("off")) << int(ilo::OscListenMode::Off);
        QTest::newRow("every") << QVariant(QStringLiteral("every")) << int(ilo::OscListenMode::EveryAddress);
        QTest::newRow("adapter") << QVariant(QStringLiteral("adapter")) << int(ilo::OscListenMode::OneAdapter);
        QTest::newRow("unknown text") << QVariant(QStringLiteral("OFF")) << int(ilo::OscListenMode::EveryAddress);
        QTest::newRow("a number") << QVariant(0) << int(ilo::OscListenMode::EveryAddress);
    }

    void oscListenChoice()
    {
        QFETCH(QVariant, raw);
        QFETCH(int, mode);
        if (raw.isValid()) {
            QSettings other(storeFile(), QSettings::IniFormat);
            other.setValue(QLatin1String(AppOptions::Keys::OscListen), raw);
        }
        QCOMPARE(int(AppOptions::oscListenChoice().mode), mode);
    }

    void oscListenChoiceRoundTrip()
    {
        ilo::OscListenChoice adapter;
        adapter.mode = ilo::OscListenMode::OneAdapter;
        adapter.adapterName = QStringLiteral("eth1");
        adapter.adapterAddress = QStringLiteral("192.168.7.20");
        AppOptions::setOscListenChoice(adapter);
        QVERIFY(AppOptions::oscListenChoice() == adapter);
        {
            QSettings other(storeFile(), QSettings::IniFormat);
            QCOMPARE(other.value(QLatin1String(AppOptions::Keys::OscListen)).toString(), QStringLiteral("adapter"));
            QCOMPARE(other.value(QLatin1String(AppOptions::Keys::OscAdapterAddress)).toString(),
                     QStringLiteral("192.168.7.20"));
        }
        ilo::OscListenChoice off;
        off.mode = ilo::OscListenMode::Off;
        AppOptions::setOscListenChoice(off);
        QVERIFY(AppOptions::oscListenChoice() == off);
        QSettings other(storeFile(), QSettings::IniFormat);
        QVERIFY(!other.contains(QLatin1String(AppOptions::Keys::OscAdapterName)));
    }

    void autosaveSwitch()
    {
        AppOptions::setPatchAutosaveEnabled(false);
        QCOMPARE(AppOptions::patchAutosaveEnabled(), false);
        AppOptions::setPatchAutosaveEnabled(true);
        QCOMPARE(AppOptions::patchAutosaveEnabled(), true);
    }
};

int main(int argc, char *argv[])
{
    // The store must lie in a folder of this test's own, before anything reads the settings.
    QTemporaryDir home;
    configHome = &home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    TestAppOptions test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_appoptions.moc"
