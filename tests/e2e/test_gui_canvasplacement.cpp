// Where the fixtures lie on the patch canvas is where the picture is taken for them, in the
// group's own tab and under "All Groups" alike. One group holds two ten-LED bars on two
// Corvanes of a node in a network namespace of its own: the first bar high on the left of the
// canvas, the second low on the right. Under a picture whose red grows to the right and whose
// green grows downwards, every LED of the second bar is redder and greener on the wire than any
// LED of the first, whichever tab plays the picture.

#include "shell/mainwindow.h"

#include "ui_mainwindow.h"

#include "../engine/rendertestkit.h"
#include "../patcheditor/editordocs.h"
#include "artdmxframe.h"
#include "artnet/artnetadaptorwindow.h"
#include "core/params/rootpresets.h"
#include "engine/render/framerendererthread.h"
#include "patcheditor/patchwindow.h"
#include "platform/scripteddialogseam.h"
#include "privatenetwork.h"
#include "shell/artnetcomponents.h"

#include "../common/namedchild.h"
#include "nodenamespace.h"
#include "wirenode.h"
#include "ownhome.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QNetworkDatagram>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>

#include <algorithm>

using testutil::namedChild;

namespace {

int g_nodeSocket = -1;

// Channel `colour` (0 red, 1 green) of every LED of a plain RGB bar.
QList<int> channel(const QByteArray &data, int colour)
{
    QList<int> values;
    for (int i = colour; i < data.size(); i += 3)
        values << quint8(data.at(i));
    return values;
}

} // namespace

class TestCanvasPlacement : public QObject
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

        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Discard);
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Discard);
        m_seam->fileAnswers.enqueue({m_shows.path()});
        m_seam->textAnswers.enqueue(QStringLiteral("Placement"));
        m_window->form()->actionNew->trigger();
        m_seam->messageAnswers.clear();
        QCOMPARE(m_window->projectName(), QStringLiteral("Placement"));

        // The two bars as the canvas holds them, handed to live control with Create Patch.
        m_window->form()->actionPatch_Editor->trigger();
        PatchWindow *editor = m_window->patchWindow();
        QTRY_VERIFY(editor->isVisible());
        ilo::PatchDocument document = editortest::stageDocument(2, 10);
        document.projectParams->device = ilo::DeviceArtNet;
        for (auto &corvane : document.groups[0].corvanes)
            corvane->targetIP = {10, 88, 0, 2};
        document.ledItems << editortest::itemAt(0, QPointF(0, 0), QRectF(0, 0, 150, 15))
                          << editortest::itemAt(1, QPointF(450, 300), QRectF(0, 0, 150, 15));
        QVERIFY(editor->loadPatchDocument(editortest::json(document)));
        QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_CreateFixture"), Qt::LeftButton);
        QTRY_VERIFY(!editor->isVisible());
    }

    void cleanupTestCase()
    {
        m_window.reset();
        m_seamScope.reset();
    }

    void picturePerCanvasPlace_data()
    {
        QTest::addColumn<int>("tab");
        QTest::newRow("All Groups") << 0;
        QTest::newRow("the group's tab") << 1;
    }
    void picturePerCanvasPlace()
    {
        QFETCH(int, tab);
        QTabWidget *tabs = m_window->form()->tabWidget;
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(tab).center());
        QCOMPARE(tabs->currentIndex(), tab);
        QVERIFY(m_window->applyPresetSelection(ilo::rootPresetId(QStringLiteral("Simple Color")), true));
        QTRY_VERIFY(m_window->renderThread()->isRunning());

        m_node->drain();
        QVERIFY(m_node->hears({0, 1}));
        m_node->listen(300);
        const QByteArray left = m_node->last.value(0);
        const QByteArray right = m_node->last.value(1);
        QCOMPARE(left.size(), 30);
        QCOMPARE(right.size(), 30);
        for (int colour : {0, 1}) {
            const QList<int> high = channel(left, colour);
            const QList<int> low = channel(right, colour);
            const int leftMost = *std::max_element(high.cbegin(), high.cend());
            const int rightLeast = *std::min_element(low.cbegin(), low.cend());
            QVERIFY2(leftMost < rightLeast,
                     qPrintable(QStringLiteral("%1: up to %2 on the first bar, from %3 on the second")
                                    .arg(colour == 0 ? QStringLiteral("red") : QStringLiteral("green"))
                                    .arg(leftMost)
                                    .arg(rightLeast)));
        }
    }

private:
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
    TestCanvasPlacement test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_canvasplacement.moc"
