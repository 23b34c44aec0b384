// A Corvane patched beyond one universe on plain Art-Net, as a user makes it: the patch editor
// adds a 200-LED strip (600 channels) to a Corvane of a node in a network namespace of its own,
// the channel-limit question is answered, Create Patch hands the patch to live control and a live
// colour plays. Kept on the same Corvane, the node hears the strip's first 512 channels (a
// standard node takes no more) and the live window's status bar names the Corvane and the
// addresses that stay behind, through passing messages, until the patch changes. Sliced, both
// Corvanes reach the node whole and nothing is named. A fixture that a full Corvane passes on
// whole reaches the node from channel 1 of each new universe; an overflow beside another group's
// Corvane on the same node takes a universe of its own; a sliced matrix carries one picture over
// its universes, the second going on where the first stops.

#include "shell/mainwindow.h"

#include "ui_mainwindow.h"

#include "../engine/rendertestkit.h"
#include "../patcheditor/editordocs.h"
#include "artdmxframe.h"
#include "artnet/artnetadaptorwindow.h"
#include "core/params/rootpresets.h"
#include "engine/render/framerendererthread.h"
#include "patcheditor/fixturewindow.h"
#include "patcheditor/patchwindow.h"
#include "platform/scripteddialogseam.h"
#include "privatenetwork.h"
#include "shell/artnetcomponents.h"
#include "shell/unsentchannelsnotice.h"

#include "../common/namedchild.h"
#include "nodenamespace.h"
#include "wirenode.h"
#include "ownhome.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QHash>
#include <QNetworkDatagram>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QTest>

#include <algorithm>

using testutil::namedChild;

namespace {

int g_nodeSocket = -1;

} // namespace

class TestOverfullCorvane : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_node = std::make_unique<WireNode>(g_nodeSocket);
        if (!m_node->bound)
            QSKIP("needs network namespaces of its own");
        QVERIFY(m_shows.isValid());
        auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
        m_seam = seam.get();
        m_seamScope = std::make_unique<ilo::ScopedDialogSeam>(std::move(seam));
        m_window = std::make_unique<MainWindow>();
        m_window->renderThread()->setHooks(rendertestkit::gradientHooks());
        m_window->resize(1280, 736);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        auto *enable = namedChild<QCheckBox>(*m_window->artNet()->adaptorWindow(), "cBox_ArtnetEnable");
        if (!enable->isChecked())
            enable->click();
    }

    void cleanupTestCase()
    {
        m_window.reset();
        m_seamScope.reset();
    }

    void stripOnPlainArtNet_data()
    {
        QTest::addColumn<int>("answer"); // of the channel-limit question
        QTest::addColumn<QList<int>>("universes");
        QTest::addColumn<QList<int>>("lengths");
        QTest::newRow("kept on the same Corvane") << 0 << QList<int>{0} << QList<int>{512};
        QTest::newRow("sliced") << 1 << QList<int>{0, 1} << QList<int>{510, 90};
    }
    void stripOnPlainArtNet()
    {
        QFETCH(int, answer);
        QFETCH(QList<int>, universes);
        QFETCH(QList<int>, lengths);
        MainWindow &window = *m_window;
        newProject(QString::fromLatin1(QTest::currentDataTag()).remove(QLatin1Char(' ')));
        PatchWindow *editor = openEmptyStripCorvane();
        QVERIFY(editor);

        // The strip, as the fixture window defines it: 200 RGB LEDs from address 0.
        QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_AddFixture"), Qt::LeftButton);
        FixtureWindow *fixtures = editor->fixtureDefinitionWindow();
        QTRY_VERIFY(fixtures->isVisible());
        namedChild<QSpinBox>(*fixtures, "sbox_CountX")->setValue(200);
        namedChild<QSpinBox>(*fixtures, "sbox_CountY")->setValue(1);
        const qsizetype asked = m_seam->records.size();
        m_seam->choiceAnswers.enqueue(answer);
        QTest::mouseClick(namedChild<QPushButton>(*fixtures, "btn_AddnClose"), Qt::LeftButton);
        QCOMPARE(m_seam->records.size(), asked + 1);
        const ilo::DialogSeam::ChoiceMessage question = m_seam->records.at(asked).choice;
        QCOMPARE(question.title, QStringLiteral("Corvane Channel Limit"));
        // The question says what holds for plain Art-Net, whatever the option (1024 here).
        QVERIFY(question.text.contains(QStringLiteral("Plain Art-Net carries at most <b>512</b>")));
        QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_CreateFixture"), Qt::LeftButton);
        QTRY_VERIFY(!editor->isVisible());

        showLiveColour();
        m_node->drain();
        QVERIFY2(m_node->hears(universes), qPrintable(heard()));
        m_node->listen(300);
        for (int i = 0; i < universes.size(); ++i) {
            const QByteArray data = m_node->last.value(universes[i]);
            QCOMPARE(data.size(), lengths[i]);
            QVERIFY(data.count('\0') < data.size()); // the colour, not a blackout
        }
        QVERIFY(!m_node->last.contains(universes.size()));

        UnsentChannelsNotice *notice = window.unsentChannelsNotice();
        QVERIFY(notice);
        if (answer == 1) {
            QVERIFY(!notice->isVisible());
            return;
        }
        // Named in the live window, in the status bar's permanent part.
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->parentWidget(), static_cast<QWidget *>(window.statusBar()));
        QVERIFY(window.isAncestorOf(notice));
        QCOMPARE(notice->text(),
                 QStringLiteral("Not sent: Corvane \"Strip\" (Stage): Ch.Add 512 - 599. Plain "
                                "Art-Net carries 512 channels per universe."));
        QVERIFY(notice->toolTip().contains(QStringLiteral("Corvane \"Strip\" (Stage): Ch.Add 512 - 599")));

        // A passing message does not take it away.
        window.form()->actionSave->trigger();
        QVERIFY(window.statusBar()->currentMessage().contains(QStringLiteral("Project saved")));
        QVERIFY(notice->isVisible());

        // The patch changes: the strip goes (undo), and with it the notice.
        window.form()->actionPatch_Editor->trigger();
        QTRY_VERIFY(editor->isVisible());
        QVERIFY(notice->isVisible()); // still the patch live control has
        editor->performUndo();
        QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_CreateFixture"), Qt::LeftButton);
        QTRY_VERIFY(!editor->isVisible());
        QVERIFY(!notice->isVisible());
    }

    // A Corvane full with 170 pixels; a 32 x 32 matrix goes on to new Corvanes, the first of them
    // taking it whole. Each new universe carries its pixels from channel 1, as the question's
    // preview promised: on the wire and in the saved patch.
    void wholeFixtureInANewCorvaneFromChannelOne()
    {
        newProject(QStringLiteral("Matrix"));
        ilo::PatchDocument document = editortest::stageDocument(1, 170);
        PatchWindow *editor = openPatch(document);
        QVERIFY(editor);

        QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_AddFixture"), Qt::LeftButton);
        FixtureWindow *fixtures = editor->fixtureDefinitionWindow();
        QTRY_VERIFY(fixtures->isVisible());
        QCOMPARE(namedChild<QSpinBox>(*fixtures, "sbox_CStartAdd")->value(), 510);
        namedChild<QSpinBox>(*fixtures, "sbox_CountX")->setValue(32);
        namedChild<QSpinBox>(*fixtures, "sbox_CountY")->setValue(32);
        const qsizetype asked = m_seam->records.size();
        m_seam->choiceAnswers.enqueue(1); // move the overflow to a new Corvane
        QTest::mouseClick(namedChild<QPushButton>(*fixtures, "btn_AddnClose"), Qt::LeftButton);
        QCOMPARE(m_seam->records.size(), asked + 1);
        const QString preview = m_seam->records.at(asked).choice.informativeText;
        QCOMPARE(preview.count(QStringLiteral("&nbsp;ch 1 - 510<")), 6);
        QVERIFY(preview.contains(QStringLiteral("&nbsp;ch 1 - 12<")));
        QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_CreateFixture"), Qt::LeftButton);
        QTRY_VERIFY(!editor->isVisible());

        showLiveColour(1);
        m_node->drain();
        const QList<int> universes{0, 1, 2, 3, 4, 5, 6, 7};
        QVERIFY2(m_node->hears(universes), qPrintable(heard()));
        m_node->listen(300);
        for (int universe : universes) {
            const QByteArray data = m_node->last.value(universe);
            QCOMPARE(data.size(), universe == 7 ? 12 : 510);
            // The first pixel is lit: the universe carries its pixels from channel 1.
            QVERIFY2(data.left(3) != QByteArray(3, '\0'), qPrintable(QString::number(universe)));
        }
        QVERIFY(!m_node->last.contains(8));
        QVERIFY(!m_window->unsentChannelsNotice()->isVisible());

        const QJsonArray corvanes = savedCorvanes(0);
        QCOMPARE(corvanes.size(), 8);
        for (int i = 1; i < 8; ++i) {
            const QJsonArray leds = corvanes.at(i).toObject().value(QStringLiteral("fixtures"))
                                        .toArray().at(0).toObject().value(QStringLiteral("leds"))
                                        .toArray();
            QCOMPARE(leds.first().toObject().value(QStringLiteral("address")).toInt(), 0);
        }
    }

    // A 16 x 16 RGB matrix sliced over two universes, under a picture whose green follows its
    // height: universe 2 carries the rows below those of universe 1, so the picture runs down
    // the matrix once, as it would over the matrix kept whole.
    void slicedMatrixCarriesThePictureOnce()
    {
        newProject(QStringLiteral("Gradient"));
        PatchWindow *editor = openEmptyStripCorvane();
        QVERIFY(editor);
        QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_AddFixture"), Qt::LeftButton);
        FixtureWindow *fixtures = editor->fixtureDefinitionWindow();
        QTRY_VERIFY(fixtures->isVisible());
        namedChild<QSpinBox>(*fixtures, "sbox_CountX")->setValue(16);
        namedChild<QSpinBox>(*fixtures, "sbox_CountY")->setValue(16);
        m_seam->choiceAnswers.enqueue(1);
        QTest::mouseClick(namedChild<QPushButton>(*fixtures, "btn_AddnClose"), Qt::LeftButton);
        QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_CreateFixture"), Qt::LeftButton);
        QTRY_VERIFY(!editor->isVisible());

        showLiveColour();
        m_node->drain();
        QVERIFY2(m_node->hears({0, 1}), qPrintable(heard()));
        m_node->listen(300);
        const QByteArray first = m_node->last.value(0);
        const QByteArray second = m_node->last.value(1);
        QCOMPARE(first.size(), 510);  // 170 pixels
        QCOMPARE(second.size(), 258); // 86 pixels
        const auto greens = [](const QByteArray &data) {
            QList<int> values;
            for (int i = 1; i < data.size(); i += 3)
                values << quint8(data.at(i));
            return values;
        };
        const QList<int> top = greens(first);
        const QList<int> bottom = greens(second);
        const int topLowest = *std::min_element(top.cbegin(), top.cend());
        const int topHighest = *std::max_element(top.cbegin(), top.cend());
        const int bottomLowest = *std::min_element(bottom.cbegin(), bottom.cend());
        const int bottomHighest = *std::max_element(bottom.cbegin(), bottom.cend());
        const QString seen = QStringLiteral("green %1 - %2 in universe 1, %3 - %4 in universe 2")
                                 .arg(topLowest)
                                 .arg(topHighest)
                                 .arg(bottomLowest)
                                 .arg(bottomHighest);
        // Universe 2 goes on where universe 1 stops (they share the row cut between them), in
        // whichever direction the picture runs down the matrix.
        QVERIFY2(topHighest <= bottomLowest || bottomHighest <= topLowest, qPrintable(seen));
        QVERIFY2(topLowest < topHighest && bottomLowest < bottomHighest, qPrintable(seen));
    }

    // Group 1's Corvane on universe 1 holds an 8 x 8 matrix; another group's Corvane on the same
    // node holds a 40-pixel strip on universe 2. A 150-pixel fixture added to the matrix's
    // Corvane overflows onto universe 3, not onto the strip's: the node hears all three, each
    // with its own pixels. The strip goes to the node's address; so does the matrix, or it goes
    // to a broadcast address (255.255.255.255, or the adapter's subnet broadcast), which every
    // node hears, the strip's included.
    void overflowBesideAnotherGroupOnTheSameNode_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<QList<int>>("matrixTarget");
        QTest::newRow("both to the node") << "TwoGroups" << QList<int>{10, 88, 0, 2};
        QTest::newRow("the matrix to broadcast") << "TwoGroupsBroadcast" << QList<int>{255, 255, 255, 255};
        QTest::newRow("the matrix to the adapter's broadcast")
            << "TwoGroupsSubnet" << QList<int>{10, 88, 0, 255};
    }
    void overflowBesideAnotherGroupOnTheSameNode()
    {
        QFETCH(QString, project);
        QFETCH(QList<int>, matrixTarget);
        newProject(project);
        ilo::PatchDocument document = editortest::stageDocument(1, 64);
        ilo::Corvane &matrix = *document.groups[0].corvanes[0];
        matrix.name = QStringLiteral("Matrix");
        matrix.universe = 1;
        matrix.PortNo = 1;
        matrix.targetIP = matrixTarget;
        ilo::Group back;
        back.name = QStringLiteral("Back");
        auto strip = std::make_unique<ilo::Corvane>();
        strip->name = QStringLiteral("Strip");
        strip->universe = 2;
        strip->PortNo = 2;
        strip->targetIP = {10, 88, 0, 2};
        strip->fixtures.push_back(editortest::ledBar(QStringLiteral("Strip"), 40));
        back.corvanes.push_back(std::move(strip));
        document.groups.append(back);
        PatchWindow *editor = openPatch(document, KeepTargets);
        QVERIFY(editor);

        QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_AddFixture"), Qt::LeftButton);
        FixtureWindow *fixtures = editor->fixtureDefinitionWindow();
        QTRY_VERIFY(fixtures->isVisible());
        namedChild<QComboBox>(*fixtures, "cbox_TargetGroup")->setCurrentIndex(0);
        namedChild<QSpinBox>(*fixtures, "sbox_CountX")->setValue(150);
        namedChild<QSpinBox>(*fixtures, "sbox_CountY")->setValue(1);
        const qsizetype asked = m_seam->records.size();
        m_seam->choiceAnswers.enqueue(1);
        QTest::mouseClick(namedChild<QPushButton>(*fixtures, "btn_AddnClose"), Qt::LeftButton);
        QCOMPARE(m_seam->records.size(), asked + 1);
        QVERIFY(m_seam->records.at(asked).choice.informativeText.contains(
            QStringLiteral("Matrix - overflow</td><td style=\"color:#8C8C8C;\">&nbsp;0 / 0 / 3&nbsp;")));
        QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_CreateFixture"), Qt::LeftButton);
        QTRY_VERIFY(!editor->isVisible());

        showLiveColour(1);
        showLiveColour(2);
        m_node->drain();
        QVERIFY2(m_node->hears({1, 2, 3}), qPrintable(heard()));
        m_node->listen(300);
        QCOMPARE(m_node->last.value(1).size(), 510); // 64 + 106 pixels
        QCOMPARE(m_node->last.value(2).size(), 120); // the strip alone
        QCOMPARE(m_node->last.value(3).size(), 132); // 44 pixels from channel 1
        QVERIFY(m_node->last.value(3).left(3) != QByteArray(3, '\0'));

        QCOMPARE(savedCorvanes(0).at(1).toObject().value(QStringLiteral("universe")).toInt(), 3);
        QCOMPARE(savedCorvanes(1).at(0).toObject().value(QStringLiteral("universe")).toInt(), 2);
    }

private:
    // The universes the node heard and their lengths, for a failure message.
    QString heard() const
    {
        QStringList parts;
        for (auto it = m_node->last.cbegin(); it != m_node->last.cend(); ++it)
            parts << QStringLiteral("%1: %2 channels").arg(it.key()).arg(it.value().size());
        return QStringLiteral("the node heard ") + (parts.isEmpty() ? QStringLiteral("nothing")
                                                                    : parts.join(QStringLiteral(", ")));
    }

    void newProject(const QString &name)
    {
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Discard);
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Discard);
        m_seam->fileAnswers.enqueue({m_shows.path()});
        m_seam->textAnswers.enqueue(name);
        m_window->form()->actionNew->trigger();
        m_seam->messageAnswers.clear();
        QCOMPARE(m_window->projectName(), name);
    }

    // The patch editor with one group "Stage" and an empty Corvane "Strip" on the node, handed
    // to live control once and opened again.
    PatchWindow *openEmptyStripCorvane()
    {
        MainWindow &window = *m_window;
        window.form()->actionPatch_Editor->trigger();
        PatchWindow *editor = window.patchWindow();
        if (!QTest::qWaitFor([editor] { return editor->isVisible(); }))
            return nullptr;
        ilo::PatchDocument document = editortest::stageDocument(1, 0);
        document.projectParams->device = ilo::DeviceArtNet;
        ilo::Corvane &strip = *document.groups[0].corvanes[0];
        strip.name = QStringLiteral("Strip");
        strip.targetIP = {10, 88, 0, 2};
        strip.fixtures.clear();
        if (!editor->loadPatchDocument(editortest::json(document)))
            return nullptr;
        QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_CreateFixture"), Qt::LeftButton);
        window.form()->actionPatch_Editor->trigger();
        if (!QTest::qWaitFor([editor] { return editor->isVisible(); }))
            return nullptr;
        return editor;
    }

    // The patch editor with `document` (its Corvanes sending to the node), handed to live
    // control once and opened again.
    // Where the patch's Corvanes send: all to the node, or as the document says.
    enum Targets { ToTheNode, KeepTargets };
    PatchWindow *openPatch(ilo::PatchDocument document, Targets targets = ToTheNode)
    {
        MainWindow &window = *m_window;
        window.form()->actionPatch_Editor->trigger();
        PatchWindow *editor = window.patchWindow();
        if (!QTest::qWaitFor([editor] { return editor->isVisible(); }))
            return nullptr;
        document.projectParams->device = ilo::DeviceArtNet;
        for (ilo::Group &group : document.groups) {
            for (auto &corvane : group.corvanes) {
                if (targets == ToTheNode)
                    corvane->targetIP = {10, 88, 0, 2};
            }
        }
        if (!editor->loadPatchDocument(editortest::json(document)))
            return nullptr;
        QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_CreateFixture"), Qt::LeftButton);
        window.form()->actionPatch_Editor->trigger();
        if (!QTest::qWaitFor([editor] { return editor->isVisible(); }))
            return nullptr;
        return editor;
    }

    // The Corvanes of one group as the project's saved patch file holds them (the project is
    // saved first).
    QJsonArray savedCorvanes(int group)
    {
        m_window->form()->actionSave->trigger();
        const QString name = m_window->projectName();
        QFile file(QDir(m_window->projectFolder()).filePath(name + QStringLiteral(".hpatch")));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("corePatchData"))
            .toArray().at(group).toObject().value(QStringLiteral("corvanes")).toArray();
    }

    // A solid colour on the left side of the first scene of the group on tab `tab`.
    void showLiveColour(int tab = 1)
    {
        QTabWidget *tabs = m_window->form()->tabWidget;
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(tab).center());
        QCOMPARE(tabs->currentIndex(), tab);
        QVERIFY(m_window->applyPresetSelection(ilo::rootPresetId(QStringLiteral("Simple Color")), true));
        QTRY_VERIFY(m_window->renderThread()->isRunning());
    }

    QTemporaryDir m_shows;
    std::unique_ptr<WireNode> m_node;
    ilo::ScriptedDialogSeam *m_seam = nullptr;
    std::unique_ptr<ilo::ScopedDialogSeam> m_seamScope;
    std::unique_ptr<MainWindow> m_window;
};

int main(int argc, char *argv[])
{
    // The test's own namespace, then the node's, before any thread exists.
    if (privatenetwork::enter())
        g_nodeSocket = nodenamespace::start();
    testutil::OwnHome home({QStringLiteral("Documents")});
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    TestOverfullCorvane test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_overfullcorvane.moc"
