// Closing the patch editor hands the patch back to live control: after an edit that was not
// finished with Create Patch (a fixture added, a group added) the groups' tabs, display items and
// render targets are rebuilt from the patch; a close without an edit keeps the items as they are.

#include "shell/mainwindow.h"

#include "ui_mainwindow.h"

#include "engine/render/framerendererthread.h"
#include "live/groupsceneitem.h"
#include "patcheditor/fixturewindow.h"
#include "patcheditor/patchstartwindow.h"
#include "patcheditor/patchwindow.h"
#include "platform/scripteddialogseam.h"

#include "../common/namedchild.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

using testutil::namedChild;

namespace {

QStringList tabTexts(const QTabWidget *tabs)
{
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i)
        texts << tabs->tabText(i);
    return texts;
}

} // namespace

class TestPatchEditorClose : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
        m_seam = seam.get();
        m_seamScope = std::make_unique<ilo::ScopedDialogSeam>(std::move(seam));
    }
    void cleanup() { m_seamScope.reset(); }

    void closingAfterAnUnfinishedEditRebuildsLiveControl_data()
    {
        QTest::addColumn<bool>("addGroup");
        QTest::newRow("a fixture added") << false;
        QTest::newRow("a fixture and a group added") << true;
    }
    void closingAfterAnUnfinishedEditRebuildsLiveControl()
    {
        QFETCH(bool, addGroup);
        MainWindow window;
        window.resize(1280, 736);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Core &core = window.core();

        // New Patch: one empty group in live control.
        window.form()->actionNew_Patch->trigger();
        PatchStartWindow *dialog = window.patchStartWindow();
        QTRY_VERIFY(dialog->isVisible());
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
        QTest::mouseClick(namedChild<QPushButton>(*dialog, "btn_Create"), Qt::LeftButton);
        PatchWindow *editor = window.patchWindow();
        QTRY_VERIFY(editor->isVisible());
        QCOMPARE(core.groups.size(), 1);
        QVERIFY(core.groups[0].displayItem);
        QCOMPARE(core.groups[0].displayItem->ledCount(), 0);

        // A fixture of 5 LEDs (and a second, empty group), then the window is closed.
        QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_AddFixture"), Qt::LeftButton);
        FixtureWindow *fixtures = editor->fixtureDefinitionWindow();
        QTRY_VERIFY(fixtures->isVisible());
        auto *count = namedChild<QSpinBox>(*fixtures, "sbox_CountX");
        count->selectAll();
        QTest::keyClicks(count, QStringLiteral("5"));
        QTest::mouseClick(namedChild<QPushButton>(*fixtures, "btn_Add"), Qt::LeftButton);
        fixtures->close();
        if (addGroup) {
            answerGroupNameDialog(QStringLiteral("Side"));
            QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_AddGroup"), Qt::LeftButton);
            QVERIFY(m_dialogAnswered);
        }
        const QStringList names = editor->getGroupNames();
        QCOMPARE(names.size(), addGroup ? 2 : 1);
        QVERIFY(editor->close());

        QCOMPARE(tabTexts(window.form()->tabWidget), QStringList{"All Groups"} + names);
        QCOMPARE(core.groups[0].displayItem->ledCount(), 5);
        QCOMPARE(core.groups[0].scenes.size(), 20);
        const auto target = window.renderThread()->ledTargets().target(core.groups[0].id);
        QVERIFY(target);
        QCOMPARE(target->ledCount(), 5);
        if (addGroup) {
            QVERIFY(core.groups[1].displayItem);
            QCOMPARE(core.groups[1].displayItem->ledCount(), 0);
        }
        QVERIFY(core.groups.last().isAllGroups);
        QVERIFY(!window.renderThread()->isPaused());
    }

    void closingWithoutAnEditKeepsTheItems()
    {
        MainWindow window;
        Core &core = window.core();
        window.onCreatePatch({QStringLiteral("Group 1")});
        core.groups[0].currentScene = 3;
        GroupSceneItem *item = core.groups[0].displayItem;
        QVERIFY(item);
        item->setData(0, QStringLiteral("kept")); // a rebuilt item would not carry it
        window.form()->actionPatch_Editor->trigger();
        QVERIFY(window.patchWindow()->isVisible());
        QCOMPARE(core.allGroupsIndex(), -1);
        QVERIFY(window.patchWindow()->close());
        QCOMPARE(tabTexts(window.form()->tabWidget), (QStringList{"All Groups", "Group 1"}));
        QVERIFY(core.groups[0].displayItem);
        QCOMPARE(core.groups[0].displayItem->data(0).toString(), QStringLiteral("kept"));
        QCOMPARE(core.groups[0].currentScene, 3);
    }

private:
    // Types the name into the "Add New Group" dialog once it is up, and clicks Add.
    void answerGroupNameDialog(const QString &name)
    {
        m_dialogAnswered = false;
        auto *poll = new QTimer(this);
        poll->setInterval(20);
        connect(poll, &QTimer::timeout, this, [this, poll, name] {
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog || dialog->windowTitle() != QStringLiteral("Add New Group"))
                return;
            poll->stop();
            poll->deleteLater();
            QTest::keyClicks(namedChild<QLineEdit>(*dialog, "groupNameEdit"), name);
            for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
                if (button->text() == QStringLiteral("Add"))
                    QTest::mouseClick(button, Qt::LeftButton);
            }
            m_dialogAnswered = true;
        });
        poll->start();
    }

    bool m_dialogAnswered = false;
    ilo::ScriptedDialogSeam *m_seam = nullptr;
    std::unique_ptr<ilo::ScopedDialogSeam> m_seamScope;
};

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral(".local/share")).toLocal8Bit());
    QDir().mkpath(home.filePath(QStringLiteral("Documents")));
    QApplication app(argc, argv);
    TestPatchEditorClose test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_patcheditorclose.moc"
