// Opening a project fills the 3D view with the opened patch: one dot per LED placed on the
// canvas and one pump per Pump Power item; a project without a patch or a new project empties it.

#include "shell/mainwindow.h"

#include "core/core.h"
#include "live/facedirectionbutton.h"
#include "live/view3d/scenecarouselview3d.h"
#include "live/view3d/universal3drenderer.h"
#include "patch/patchcodec.h"
#include "patch/patchdocument.h"
#include "platform/scripteddialogseam.h"
#include "privatenetwork.h"
#include "ownhome.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QIODevice>

namespace {

// Builds a one-row fixture whose channels are packed without gaps: LED i takes the three addresses
// from 3 * i, and the pumps follow, one address each, from 3 * leds. For bar(2, 2) the LEDs start
// at 0 and 3 and the pumps sit at 6 and 7. Pumps lie in row y = 1, so they share no position with
// the LEDs in row 0.
std::unique_ptr<ilo::Fixture> bar(int leds, int pumps)
{
    auto fixture = std::make_unique<ilo::Fixture>();
    fixture->fixtureName = QStringLiteral("Bar");
    fixture->maxChannelCount = 512;
    fixture->countX = quint16(leds);
    for (int i = 0; i < leds; ++i) {
        ilo::LED led;
        led.position = {quint16(i), 0, 0};
        led.channels = {ilo::ChannelRed, ilo::ChannelGreen, ilo::ChannelBlue, 0, 0, 0};
        led.address = quint16(3 * i);
        fixture->leds.push_back(led);
    }
    for (int i = 0; i < pumps; ++i) {
        ilo::KineticItem item;
        item.structures[0] = {ilo::KineticRed, ilo::RolePumpPower, ilo::Bits8};
        item.position = {quint16(i), 1, 0};
        item.address = quint16(3 * leds + i);
        fixture->kinetics.push_back(item);
    }
    return fixture;
}

// One group of two Corvanes, each with one fixture placed on the canvas: three LEDs, then two
// LEDs with two pumps.
QJsonObject patchWithPumps()
{
    // The totals the test expects come from here: 3 + 2 = 5 LEDs and 0 + 2 = 2 pumps. Changing
    // either bar() call means changing those counts too.
    ilo::PatchDocument document;
    ilo::Group group;
    group.name = QStringLiteral("Stage");
    for (int i = 0; i < 2; ++i) {
        auto corvane = std::make_unique<ilo::Corvane>();
        corvane->name = QStringLiteral("Out %1").arg(i + 1);
        // Each Corvane has its own universe, because both fixtures start at address 0.
        corvane->universe = quint16(i);
        corvane->fixtures.push_back(i == 0 ? bar(3, 0) : bar(2, 2));
        group.corvanes.push_back(std::move(corvane));
        ilo::PatchCanvasItem item;
        // Ties the canvas item to the Corvane at the same index in the group, so items and
        // Corvanes must be added in step.
        item.corvIndex = i;
        item.scenePos = QPointF(0, 100.0 * i);
        item.rect = QRectF(0, 0, 120, 80);
        item.corners = QPolygonF({item.rect.topLeft(), item.rect.topRight(),
                                  item.rect.bottomRight(), item.rect.bottomLeft()});
        item.zValue = 1.0 + i;
        document.ledItems << item;
    }
    document.groups.append(group);
    return ilo::patchcodec::writeDocument(document, true);
}

// A failed QVERIFY returns from this helper only; the calling test is marked failed but runs on.
// The file is closed when the function returns, so a project can be loaded from it right after.
void writeJson(const QString &path, const QJsonObject &object)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(object).toJson());
}

// Gives an empty object both when the file can't be opened and when it holds no valid JSON object,
// so callers test isEmpty().
QJsonObject readJson(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace

class TestGuiProject3D : public QObject
{
    Q_OBJECT

private slots:
    void openingAProjectFillsThe3DView_data()
    {
        QTest::addColumn<bool>("in3D");
        QTest::newRow("opened in 3D") << true;
        QTest::newRow("opened in 2D, then 3D") << false;
    }
    void openingAProjectFillsThe3DView()
    {
        QFETCH(bool, in3D);
        // Declared before the windows, so it is destroyed after them.
        ilo::ScopedDialogSeam scope(std::make_unique<ilo::ScriptedDialogSeam>());
        QTemporaryDir shows;
        const QString folder = QDir(shows.path()).filePath(QStringLiteral("Show"));
        const QString projectFile = QDir(folder).filePath(QStringLiteral("Show.hproj"));
        {
            // This window exists only to write a complete project file, and is gone before that
            // file is edited.
            MainWindow maker;
            maker.createNewProject(QStringLiteral("Show"), folder);
            QVERIFY(QFile::exists(projectFile));
        }
        // The project's patch is the one made here.
        QJsonObject project = readJson(projectFile);
        QVERIFY(!project.isEmpty());
        project.remove(QStringLiteral("patch"));
        const QString withoutPatch = QDir(folder).filePath(QStringLiteral("Bare.hproj"));
        // Written while the patch key is absent; the insert below then makes the second variant
        // from the same object.
        writeJson(withoutPatch, project);
        project.insert(QStringLiteral("patch"), QStringLiteral("Show.hpatch"));
        writeJson(projectFile, project);
        writeJson(QDir(folder).filePath(QStringLiteral("Show.hpatch")), patchWithPumps());

        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        FaceDirectionButton *threeD = window.faceButtons()[7];
        Universal3DRenderer *renderer = window.view3D()->getRenderer();
        if (in3D)
            QTest::mouseClick(threeD, Qt::LeftButton);
        QCOMPARE(renderer->ledModel().size(), 0);

        QVERIFY(window.loadProject(projectFile));
        if (!in3D)
            QTest::mouseClick(threeD, Qt::LeftButton);
        // Compared without waiting, so the models must be filled by the time the load or the click
        // returns.
        QCOMPARE(renderer->ledModel().size(), 5);
        QCOMPARE(renderer->pumpModel().size(), 2);
        // The second fixture's item lies 100 below the first: its dots are 25 lower.
        QCOMPARE(renderer->ledModel().at(3).position.y() - renderer->ledModel().at(0).position.y(),
                 25.0f);

        // A project without a patch leaves nothing of the previous one in the view, nor does a
        // new project.
        QVERIFY(window.loadProject(withoutPatch));
        QCOMPARE(renderer->ledModel().size(), 0);
        QCOMPARE(renderer->pumpModel().size(), 0);
        // Fills the view again, since otherwise the zero counts after the new project would hold
        // without it clearing anything.
        QVERIFY(window.loadProject(projectFile));
        QCOMPARE(renderer->ledModel().size(), 5);
        window.createNewProject(QStringLiteral("Empty"),
                                QDir(shows.path()).filePath(QStringLiteral("Empty")));
        QCOMPARE(renderer->ledModel().size(), 0);
        QCOMPARE(renderer->pumpModel().size(), 0);
    }
};

int main(int argc, char *argv[])
{
    // This and the home below come before QApplication, and the home outlives it, as locals are
    // destroyed in reverse order.
    privatenetwork::enter();
    testutil::OwnHome home({QStringLiteral("Documents")});
    QApplication app(argc, argv);
    TestGuiProject3D test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_project3d.moc"
