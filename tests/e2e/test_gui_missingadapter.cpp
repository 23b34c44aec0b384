// The Art-Net adapter a show was saved with is missing when it opens, as when a USB adapter is
// not plugged in yet or a bridge comes up after the program: a project is made with the adapter
// "late0" chosen and saved, the adapter goes away, and the project is opened again. The adapter
// stays chosen: the Art-Net window lists it as not present, the live window says the output
// waits for it, and File > Save and the AutoSave copy keep its name. Once it is back (with an
// address of its own), it is taken within seconds. An adapter without an IPv4 address (a
// bridge's port) is never offered.

#include "shell/mainwindow.h"

#include "ui_mainwindow.h"

#include "artnet/artnetadaptorwindow.h"
#include "artnet/artnetcontroller.h"
#include "artnet/devicemanagerwindow.h"
#include "core/core.h"
#include "platform/scripteddialogseam.h"
#include "privatenetwork.h"
#include "shell/artnetcomponents.h"
#include "shell/networkwatchnotice.h"
#include "shell/startup/autosavefolder.h"
#include "shell/startup/programwindows.h"

#include "../common/namedchild.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QReadLocker>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

bool g_network = false;

bool addLateAdapter()
{
    return privatenetwork::run({"ip", "link", "add", "late0", "type", "veth", "peer", "name", "late1"})
           && privatenetwork::run({"ip", "addr", "add", "10.66.0.1/24", "brd", "+", "dev", "late0"})
           && privatenetwork::run({"ip", "link", "set", "late0", "up"})
           && privatenetwork::run({"ip", "link", "set", "late1", "up"});
}

QJsonObject readJson(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

QString savedAdapter(const QString &projectFile)
{
    return readJson(projectFile)
        .value(QStringLiteral("coreState"))
        .toObject()
        .value(QStringLiteral("artnet_adapter_name"))
        .toString();
}

QStringList adapterNames(const QComboBox *box)
{
    QStringList names;
    for (int i = 0; i < box->count(); ++i)
        names << ArtNetController::adapterNameAt(box, i);
    return names;
}

QString adapterAddress(const Core &core)
{
    QReadLocker lock(&core.deviceLivenessLock);
    return core.adapterAddress.toString();
}

} // namespace

class TestMissingAdapter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!g_network)
            QSKIP("needs a network namespace of its own");
        // A bridge port: up, without an address.
        QVERIFY(privatenetwork::run({"ip", "link", "add", "bare0", "type", "veth", "peer", "name",
                                     "bare1"}));
        QVERIFY(privatenetwork::run({"ip", "link", "set", "bare0", "up"}));
        QVERIFY(privatenetwork::run({"ip", "link", "set", "bare1", "up"}));
        QVERIFY(addLateAdapter());
        auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
        m_seam = seam.get();
        m_seamScope = std::make_unique<ilo::ScopedDialogSeam>(std::move(seam));
    }

    void aMissingAdapterStaysChosenAndIsTakenWhenItComes()
    {
        const QString project = QDir(m_shows.path()).filePath(QStringLiteral("Stage/Stage.hproj"));
        {
            MainWindow window;
            window.resize(1280, 736);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            m_seam->messageAnswers.enqueue(ilo::DialogSeam::Discard);
            m_seam->fileAnswers.enqueue({m_shows.path()});
            m_seam->textAnswers.enqueue(QStringLiteral("Stage"));
            window.form()->actionNew->trigger();
            m_seam->messageAnswers.clear();
            QCOMPARE(window.projectName(), QStringLiteral("Stage"));
            QComboBox *adapters = window.artNet()->adaptorWindow()->getNetworkAdapterCbox();
            QTRY_VERIFY(ArtNetController::indexOfAdapter(adapters, QStringLiteral("late0")) >= 0);
            // Only adapters with an address are offered.
            QVERIFY2(!adapterNames(adapters).contains(QStringLiteral("bare0")),
                     qPrintable(adapterNames(adapters).join(QLatin1Char(' '))));
            adapters->setCurrentIndex(ArtNetController::indexOfAdapter(adapters, QStringLiteral("late0")));
            QCOMPARE(window.artNet()->controller()->currentAdapterName(), QStringLiteral("late0"));
            window.form()->actionSave->trigger();
            QCOMPARE(savedAdapter(project), QStringLiteral("late0"));
        }
        QVERIFY(privatenetwork::run({"ip", "link", "del", "late0"}));

        MainWindow window;
        window.resize(1280, 736);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.loadProject(project));
        Core &core = window.core();
        ArtNetController *controller = window.artNet()->controller();
        QComboBox *adapters = window.artNet()->adaptorWindow()->getNetworkAdapterCbox();
        QComboBox *managerAdapters = window.artNet()->deviceManager()->getNetworkAdapterCbox();
        NetworkWatchNotice *notice = window.networkWatchNotice();
        QTRY_VERIFY_WITH_TIMEOUT(notice->isVisible(), 10000);
        QCOMPARE(notice->text(),
                 QStringLiteral("The Art-Net adapter late0 is not present: the output waits for it."));
        QCOMPARE(controller->chosenAdapterName(), QStringLiteral("late0"));
        QCOMPARE(adapters->currentText(), QStringLiteral("late0 (not present)"));
        QCOMPARE(ArtNetController::adapterNameAt(adapters, adapters->currentIndex()),
                 QStringLiteral("late0"));
        QCOMPARE(ArtNetController::adapterNameAt(managerAdapters, managerAdapters->currentIndex()),
                 QStringLiteral("late0"));
        QVERIFY(!adapterNames(adapters).contains(QStringLiteral("bare0")));
        QCOMPARE(adapterAddress(core), QStringLiteral("0.0.0.0"));

        // What a save keeps, the project and the AutoSave copy alike.
        window.form()->actionSave->trigger();
        QCOMPARE(savedAdapter(project), QStringLiteral("late0"));
        window.AutoSave();
        const QJsonObject params = readJson(
            QDir(Startup::autoSaveFolder()).filePath(QString::fromLatin1(Startup::kPresetParamsFileName)));
        QCOMPARE(params.value(QStringLiteral("networkAdapterName")).toString(),
                 QStringLiteral("late0"));
        QCOMPARE(controller->chosenAdapterName(), QStringLiteral("late0"));

        // It comes: taken within seconds, as it is now, and the notice goes.
        QVERIFY(addLateAdapter());
        QTRY_VERIFY_WITH_TIMEOUT(adapterAddress(core) == QLatin1String("10.66.0.1"), 10000);
        QCOMPARE(controller->currentAdapterName(), QStringLiteral("late0"));
        QCOMPARE(adapters->currentText(), QStringLiteral("late0"));
        QTRY_VERIFY(!notice->isVisible());
        QVERIFY(core.artnetSocket);
        QCOMPARE(core.artnetSocket->state(), QAbstractSocket::BoundState);
    }

private:
    QTemporaryDir m_shows;
    ilo::ScriptedDialogSeam *m_seam = nullptr;
    std::unique_ptr<ilo::ScopedDialogSeam> m_seamScope;
};

int main(int argc, char *argv[])
{
    g_network = privatenetwork::enter();
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral(".local/share")).toLocal8Bit());
    QDir().mkpath(home.filePath(QStringLiteral("Documents")));
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ProgramWindows::prepareApplication();
    TestMissingAdapter test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_missingadapter.moc"
