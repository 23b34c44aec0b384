// The live control window as the program opens it: every named widget of its form, the menus in
// their order with the entries of later windows disabled, the effect and resolution choices
// reaching Core, the proportional layout at two window sizes, the live output window, the
// period planner, and construction and destruction with the render thread running.

#include "shell/mainwindow.h"
#include "scheduling/window/schedulingwindow.h"
#include "shell/windows/releasenotewindow.h"

#include "ui_mainwindow.h"

#include "animation/periodinspector/periodinspectorwindow.h"
#include "artnet/artnetadaptorwindow.h"
#include "artnet/artnetrecordwindow.h"
#include "artnet/devicemanagerwindow.h"
#include "engine/render/framerendererthread.h"
#include "live/facedirectionbutton.h"
#include "live/groupsceneitem.h"
#include "live/livewindow.h"
#include "playlisteditor/playlistwindow.h"
#include "live/scenecarouselview.h"
#include "live/speedwindow.h"
#include "live/videosceneitem.h"
#include "packetlog/window/packetlogwindow.h"
#include "patcheditor/patchwindow.h"
#include "privatenetwork.h"

#include <memory>
#include "shell/artnetcomponents.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QStackedWidget>
#include <QTabWidget>
#include <QUdpSocket>
#include <QTextBrowser>
#include <QTest>
#include <QMutexLocker>
#include <QPointer>

namespace {

// Flattens a menu into its entry texts in display order, with a separator as "-", so that one
// comparison catches an entry that is missing, added, renamed or moved.
QStringList entryTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

// Finds an entry by its exact text; the first match wins, and a menu without such an entry gives
// null.
QAction *entry(const QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// Shows the window first and resizes it once it is exposed, then waits, since the window system
// may apply a size later than the call. A QVERIFY that fails in here returns from this helper
// only: the calling test runs on unless it asks QTest::currentTestFailed() itself.
void showAt(MainWindow &window, QSize size)
{
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.resize(size);
    QTRY_COMPARE(window.size(), size);
}

} // namespace

// Apart from formObjects and layoutTable, each test function builds a main window of its own on
// the stack, so clicks and settings of one test cannot reach the next.
class TestMainWindow : public QObject
{
    Q_OBJECT

    // The rows of formObjects and layoutTable look at one main window (one per window size for
    // the layout) instead of building the whole window again for every row; any other test
    // function starts without it.
    std::unique_ptr<MainWindow> m_shared;
    // The size sharedWindowAt() last built m_shared for. sharedWindow() leaves it alone, so a
    // window made there still has the invalid default size here, which equals no requested size
    // and makes sharedWindowAt() build a new one.
    QSize m_sharedSize;

    // Builds the window on first use and never shows it; finding objects by name and class needs
    // no visible window.
    MainWindow &sharedWindow()
    {
        if (!m_shared)
            m_shared = std::make_unique<MainWindow>();
        return *m_shared;
    }
    // Gives a shown window of the asked size, reusing the last one when the size is the same. The
    // old window is destroyed before the next is built, so the two never exist side by side. As
    // the table lists all rows of one size before those of the other, a full run of layoutTable
    // builds two windows and not one per row.
    MainWindow &sharedWindowAt(const QSize &size)
    {
        if (m_shared && m_sharedSize != size)
            m_shared.reset();
        if (!m_shared) {
            m_shared = std::make_unique<MainWindow>();
            showAt(*m_shared, size);
            m_sharedSize = size;
        }
        return *m_shared;
    }

private slots:
    // Runs before every data row, not just once per function. The function name carries no row
    // tag, so all rows of one table see the same name and keep the shared window.
    void init()
    {
        const QByteArray function = QTest::currentTestFunction();
        if (function != "formObjects" && function != "layoutTable") {
            m_shared.reset();
            m_sharedSize = QSize();
        }
    }
    // init() drops the shared window only when another test function follows. If the run ends with
    // one of the two table tests, as when it is picked on the command line, the window is released
    // here.
    void cleanupTestCase() { m_shared.reset(); }

    // One row per object, named after it, so that a failure names the missing object. The actions
    // share one class and so need only a list of names; the widgets come as pairs of name and
    // class.
    void formObjects_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        const char *const actions[] = {
            "actionPatch_Editor", "actionNew_Patch", "actionAdd_Video_Source",
            "actionAdd_Image_Source", "actionAdd_Animation_Source", "actionOpen_Patch",
            "actionSave_Patch", "actionSave", "actionOpen", "actionSave_As", "actionWebsite",
            "actionRelease_Notes", "actionAbout", "actionNew", "actionArt_Net_Configuration",
            "actionDevice_Manager", "actionNetwork_Log", "actionEnable_Auto_Start",
            "actionDisable_Auto_Start", "actionExit", "actionProject_Manager"};
        for (const char *name : actions)
            QTest::newRow(name) << QString::fromLatin1(name) << "QAction";
        const std::pair<const char *, const char *> widgets[] = {
            {"centralwidget", "QWidget"},
            {"scrArea_Scene", "QScrollArea"},
            {"btn_AddScene", "QPushButton"},
            {"btn_RemoveScene", "QPushButton"},
            {"btn_ExpandScene", "QPushButton"},
            {"scrArea_LeftAnimItems", "QScrollArea"},
            {"scrollAreaWidgetContents_2", "QWidget"},
            {"scrArea_RightAnimItems", "QScrollArea"},
            {"scrollAreaWidgetContents_3", "QWidget"},
            {"tabWidget", "QTabWidget"},
            {"tbGrp1", "QWidget"},
            {"scrArea_LeftAnimationWindow", "QScrollArea"},
            {"scrollAreaWidgetContents_5", "QWidget"},
            {"scrArea_RightAnimationWindow", "QScrollArea"},
            {"scrollAreaWidgetContents_6", "QWidget"},
            {"btn_AddToList_Left", "QPushButton"},
            {"btn_SaveAnimationLeft", "QPushButton"},
            {"btn_OpenAnimation_Left", "QPushButton"},
            {"btn_SaveAsAnimationLeft", "QPushButton"},
            {"btn_RemoveFromList_Left", "QPushButton"},
            {"btn_SaveAsAnimation_Right", "QPushButton"},
            {"btn_AddToList_Right", "QPushButton"},
            {"btn_RemoveFromList_Right", "QPushButton"},
            {"btn_OpenAnimation_Right", "QPushButton"},
            {"btn_SaveAnimation_Right", "QPushButton"},
            {"scrArea_SceneProfileLeft", "QScrollArea"},
            {"scrollAreaWidgetContents_7", "QWidget"},
            {"scr_AreaProfileMid", "QScrollArea"},
            {"scrArea_SceneProfileRight", "QScrollArea"},
            {"scrollAreaWidgetContents_9", "QWidget"},
            {"comboBox", "QComboBox"},
            {"lbl_Effect", "QLabel"},
            {"checkBox", "QCheckBox"},
            {"horizontalSlider", "QSlider"},
            {"tab_FrameEdits_Left", "QTabWidget"},
            {"tab_ColorPaletteLeft", "QWidget"},
            {"tab_Enhancement_Left", "QWidget"},
            {"tab_FrameEdits_Right", "QTabWidget"},
            {"tab_ColorPaletteRight", "QWidget"},
            {"tab_Enhancement_Right", "QWidget"},
            {"tab_MidProfile", "QTabWidget"},
            {"tab_ColorPaletteLeft_2", "QWidget"},
            {"tab_FrameEditLeft_2", "QWidget"},
            {"lblResolution", "QLabel"},
            {"cbox_Resolution", "QComboBox"},
            {"btn_fitToWindow", "QPushButton"},
            {"btn_expandScene", "QPushButton"},
            {"btn_autoMovement", "QPushButton"},
            {"btn_Loop", "QPushButton"},
            {"btn_Capture", "QPushButton"},
            {"menubar", "QMenuBar"},
            {"menuFile", "QMenu"},
            {"menuPreferences", "QMenu"},
            {"menuMedia", "QMenu"},
            {"menuHelp", "QMenu"},
            {"menuArt_Net", "QMenu"},
            {"statusbar", "QStatusBar"},
            // Panels the window adds, reached by name by other parts of the program.
            {"cbox_AudioMixEnable", "QCheckBox"},
            {"cbox_AudioMixDisable", "QCheckBox"},
            {"sld_SpeedLeft", "QSlider"},
            {"sld_SpeedRight", "QSlider"},
        };
        for (const auto &[name, kind] : widgets)
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(kind);
    }

    void formObjects()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        MainWindow &window = sharedWindow();
        // Searched as a plain QObject, so an object of the right name but the wrong class is still
        // found and fails at the class check, not as missing. inherits() goes by class name and
        // accepts subclasses, so the window may put a derived widget in a place listed as QWidget.
        QObject *object = window.findChild<QObject *>(name);
        QVERIFY2(object, qPrintable(name));
        QVERIFY2(object->inherits(kind.toLatin1().constData()), qPrintable(name));
    }

    // The window is not shown here, so its size and the state of its widgets are what construction
    // alone gave them.
    void windowAndFormDefaults()
    {
        MainWindow window;
        QCOMPARE(window.objectName(), QStringLiteral("MainWindow"));
        QCOMPARE(window.size(), QSize(1280, 736));
        QCOMPARE(window.windowTitle(), QStringLiteral("(◕‿◕) Halvora Ilo - V2.1 (beta)"));
        Ui::MainWindow *ui = window.form();
        QCOMPARE(ui->tabWidget->count(), 1);
        QCOMPARE(ui->tabWidget->tabText(0), QStringLiteral("Group 1"));
        QCOMPARE(ui->btn_RemoveFromList_Left->text(), QStringLiteral("Remove \n from List"));
        QCOMPARE(ui->btn_SaveAnimationLeft->text(), QStringLiteral("Save "));
        QCOMPARE(ui->horizontalSlider->value(), 0);
        QCOMPARE(ui->horizontalSlider->maximum(), 100);
        QVERIFY(!ui->checkBox->isChecked());
        QCOMPARE(ui->btn_autoMovement->text(), QStringLiteral("S"));
        QCOMPARE(ui->tab_MidProfile->count(), 3);
        QCOMPARE(ui->tab_MidProfile->tabText(2), QStringLiteral("White Conf."));
        QCOMPARE(ui->tab_FrameEdits_Left->count(), 4);
        QCOMPARE(ui->tab_FrameEdits_Right->tabText(3), QStringLiteral("Audio"));
        // The middle scroll area holds one stack of pages, and the tab bar above it picks the
        // page: index 0 is the speed window, and index 1 is the scheduling window, as
        // laterWindowsAreDisabledTheRestWorks checks.
        QCOMPARE(window.middlePanelStack()->widget(0), window.speedWindow());
        QCOMPARE(ui->scr_AreaProfileMid->widget(), window.middlePanelStack());
        // Fonts the form names but this system lacks fall back to installed families.
        for (const char *family : {"Arial Rounded MT", "Nirmala Text", "Microsoft Tai Le"}) {
            const QString name = QLatin1String(family);
            // Either is enough: an installed family needs no substitute, and a family that is not
            // installed must have at least one registered.
            QVERIFY(QFontDatabase::families().contains(name) || !QFont::substitutes(name).isEmpty());
        }
        // The face buttons beside the carousel.
        const auto &faces = window.faceButtons();
        QCOMPARE(faces[0]->text(), QStringLiteral("Front"));
        QCOMPARE(faces[2]->text(), QStringLiteral("Top"));
        QCOMPARE(faces[5]->text(), QStringLiteral("Right"));
        // The button at index 6 has id 7, so an id must not be used as an index into this array.
        QCOMPARE(faces[6]->id(), 7);
        QCOMPARE(faces[8]->text(), QStringLiteral("Hide\nBackground"));
        QCOMPARE(window.artNetButton()->text(), QStringLiteral(" Art-Net "));
        QVERIFY(window.simulationButton()->isEnabled());
        QVERIFY(faces[7]->isEnabled()); // the 3D view
        QVERIFY(faces[0]->isEnabled());
    }

    void menusInOrder()
    {
        MainWindow window;
        QStringList titles;
        for (QAction *action : window.menuBar()->actions())
            titles.append(action->text());
        // The parentheses around the list are needed: without them the preprocessor would split
        // the braces at their commas and pass the macro too many arguments.
        QCOMPARE(titles, (QStringList{"File", "Patch", "Media", "Configuration", "Tools", "Help"}));
        QCOMPARE(entryTexts(window.form()->menuFile),
                 (QStringList{"New", "Open", "Save", "Save As", "-", "Project Manager", "-",
                              "Options", "-", "Exit"}));
        QCOMPARE(entryTexts(window.form()->menuPreferences),
                 (QStringList{"New Patch", "Open Patch", "Save Patch", "Patch Editor"}));
        QCOMPARE(entryTexts(window.form()->menuMedia),
                 (QStringList{"Add Video", "Add Image", "Add Animation", "-",
                              "Screen Recorder (Left Side)", "Screen Recorder (Right Side)",
                              "Live Screen"}));
        QCOMPARE(entryTexts(window.form()->menuArt_Net),
                 (QStringList{"Art-Net Configuration", "Device Manager", "Network Log",
                              "Enable Auto Start", "Disable Auto Start"}));
        QCOMPARE(entryTexts(window.form()->menuHelp),
                 (QStringList{"Website", "Release Notes", "About"}));
        QCOMPARE(entryTexts(window.toolsMenu()), (QStringList{"Period Planner", "Languages"}));
        QCOMPARE(window.form()->actionNetwork_Log->toolTip(),
                 QStringLiteral("Inspect Art-Net traffic and see why packets were not sent"));
        // The main window's own entries have no shortcuts (the playlist editor's menus do).
        for (QAction *action : window.findChildren<QAction *>()) {
            // findChildren() goes through the whole object tree and so returns actions of child
            // windows too. The walk starts at the action itself and climbs through its parents to
            // the top; one PlaylistWindow on the way is enough to exempt it.
            bool inPlaylistEditor = false;
            for (QObject *o = action; o; o = o->parent())
                inPlaylistEditor = inPlaylistEditor || qobject_cast<PlaylistWindow *>(o);
            if (!inPlaylistEditor)
                QVERIFY(action->shortcut().isEmpty());
        }
    }

    void laterWindowsAreDisabledTheRestWorks()
    {
        MainWindow window;
        Ui::MainWindow *ui = window.form();
        // The Project Manager is the one entry expected to be disabled. An action that changes
        // between enabled and disabled has to move between this list and the next.
        for (QAction *action : {ui->actionProject_Manager})
            QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
        for (QAction *action : {ui->actionNew, ui->actionOpen, ui->actionSave, ui->actionSave_As,
                                ui->actionArt_Net_Configuration, ui->actionDevice_Manager,
                                ui->actionExit, window.periodPlannerAction(),
                                ui->actionEnable_Auto_Start, ui->actionDisable_Auto_Start,
                                ui->actionPatch_Editor, ui->actionNetwork_Log,
                                ui->actionNew_Patch, ui->actionOpen_Patch, ui->actionSave_Patch,
                                window.optionsAction(), ui->actionWebsite, ui->actionAbout,
                                ui->actionRelease_Notes,
                                ui->actionAdd_Video_Source, ui->actionAdd_Image_Source,
                                ui->actionAdd_Animation_Source,
                                entry(window.toolsMenu(), QStringLiteral("Languages"))})
            QVERIFY2(action->isEnabled(), qPrintable(action->text()));
        // Help > Release Notes shows the main window's own notes window.
        ui->actionRelease_Notes->trigger();
        QTRY_VERIFY(window.releaseNoteWindow()->isVisible());
        // Only the beginning of the text is compared, so whatever follows this sentence may change
        // freely.
        QVERIFY(window.releaseNoteWindow()->notesView()->toPlainText().startsWith(
            QStringLiteral("Release notes are not available on this computer yet.")));
        window.releaseNoteWindow()->hide();
        // The scene sides' preset file buttons work.
        for (QPushButton *button : {ui->btn_OpenAnimation_Left, ui->btn_OpenAnimation_Right,
                                    ui->btn_SaveAnimationLeft, ui->btn_SaveAnimation_Right,
                                    ui->btn_SaveAsAnimationLeft, ui->btn_SaveAsAnimation_Right})
            QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
        // The live-screen button works.
        QVERIFY(ui->btn_Capture->isEnabled());

        // The Art-Net entries and buttons open the Art-Net side's windows.
        ui->actionArt_Net_Configuration->trigger();
        QTRY_VERIFY(window.artNet()->adaptorWindow()->isVisible());
        // Hidden again so that the next check proves the button opens the window; otherwise it
        // would pass on the window the menu entry had left open.
        window.artNet()->adaptorWindow()->hide();
        QTest::mouseClick(window.artNetButton(), Qt::LeftButton);
        QTRY_VERIFY(window.artNet()->adaptorWindow()->isVisible());
        QTest::mouseClick(window.recordButton(), Qt::LeftButton);
        QTRY_VERIFY(window.artNet()->recordWindow()->isVisible());
        ui->actionDevice_Manager->trigger();
        QTRY_VERIFY(window.artNet()->deviceManager()->isVisible());

        // Every side-panel tab is offered. The Scheduling tab's Playlist button opens the
        // playlist editor and hands the outputs to it while it is in front.
        for (QTabWidget *tabs : {ui->tab_MidProfile, ui->tab_FrameEdits_Left,
                                 ui->tab_FrameEdits_Right}) {
            for (int i = 0; i < tabs->count(); ++i)
                QVERIFY2(tabs->isTabEnabled(i), qPrintable(tabs->tabText(i)));
        }
        // isVisible() is true only when all ancestors are shown too, so the check of the Playlist
        // button needs the main window on screen and the Scheduling tab in front.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ui->tab_MidProfile->setCurrentIndex(1);
        QCOMPARE(window.middlePanelStack()->currentWidget(),
                 static_cast<QWidget *>(window.schedulingWindow()));
        QVERIFY(window.schedulingWindow()->isAncestorOf(window.playlistButton()));
        QTRY_VERIFY(window.playlistButton()->isVisible());
        QVERIFY(!window.playlistWindow()->isVisible());
        QTest::mouseClick(window.playlistButton(), Qt::LeftButton);
        QTRY_VERIFY(window.playlistWindow()->isVisible());
        // The editor has to be a top-level window of its own, not a panel inside the main window.
        QVERIFY(window.playlistWindow()->isWindow());
        QVERIFY(window.core().playlistEditorVisible.load());
        window.playlistWindow()->hide();
        // Checked without waiting: the flag in Core must already be down when hide() returns.
        QVERIFY(!window.core().playlistEditorVisible.load());
    }

    // The two windows have different lifetimes. The patch window exists, hidden, as soon as the
    // main window is built, while the packet log window is created by the first use of its menu
    // entry and kept from then on.
    void patchEditorAndNetworkLogOpenFromTheirMenus()
    {
        MainWindow window;
        Ui::MainWindow *ui = window.form();
        QVERIFY(window.patchWindow());
        QVERIFY(!window.patchWindow()->isVisible());
        ui->actionPatch_Editor->trigger();
        QTRY_VERIFY(window.patchWindow()->isVisible());
        QVERIFY(window.patchWindow()->windowTitle().startsWith(QStringLiteral("Patch Editor")));
        // The editor parks the main window's render thread around structural changes.
        QVERIFY(window.patchWindow()->rendererPauseHook);
        // The calls come as a pair, true and then false, and both must report success, although
        // this test has not started the render thread itself.
        QVERIFY(window.patchWindow()->rendererPauseHook(true));
        QVERIFY(window.patchWindow()->rendererPauseHook(false));

        // Null until the first trigger, so code that asks for this window has to allow for none.
        QVERIFY(!window.packetLogWindow());
        ui->actionNetwork_Log->trigger();
        QVERIFY(window.packetLogWindow());
        QTRY_VERIFY(window.packetLogWindow()->isVisible());
        QVERIFY(window.packetLogWindow()->isWindow());
        // A second trigger brings the same window back.
        PacketLog::PacketLogWindow *first = window.packetLogWindow();
        // Hidden first, so that the second trigger has something to do: the same pointer must come
        // back and be visible again, with no second window made.
        first->hide();
        ui->actionNetwork_Log->trigger();
        QCOMPARE(window.packetLogWindow(), first);
        QTRY_VERIFY(first->isVisible());
    }

    // Drives the controls with key presses, as a user would, and reads the result from Core, so
    // the connections between widget and Core are tested along with the lists themselves.
    void effectAndResolutionReachCore()
    {
        MainWindow window;
        Ui::MainWindow *ui = window.form();
        const QStringList effects{"Blur",     "Checkerboard", "Circle Expand", "Crossfade",
                                  "Diamond Wipe", "Dissolve", "Horizontal Strips", "Page Curl",
                                  "Pixelate", "Slide",        "Spin",          "Swirl"};
        QCOMPARE(ui->comboBox->count(), 12);
        // The order matters as much as the names, because Core stores the index: Blur is 0 and
        // Swirl is 11. An effect inserted in the middle would shift the number of each one after
        // it.
        for (int i = 0; i < effects.size(); ++i)
            QCOMPARE(ui->comboBox->itemText(i), effects.at(i));
        QCOMPARE(ui->comboBox->currentIndex(), 0);
        QCOMPARE(window.core().crossfadeEffect.load(), 0);

        QCOMPARE(ui->cbox_Resolution->count(), 5);
        QCOMPARE(ui->cbox_Resolution->currentText(), QStringLiteral("480p (640x480)"));
        QCOMPARE(ui->cbox_Resolution->itemText(4), QStringLiteral("4K (3840x2160)"));
        QCOMPARE(window.core().resolution.load(), ilo::Resolution640x480);

        showAt(window, QSize(1280, 736));
        ui->cbox_Resolution->setFocus();
        // Two steps down from the first entry lead from index 0 to 2, which has to arrive in Core
        // as 1920x1080.
        QTest::keyClick(ui->cbox_Resolution, Qt::Key_Down);
        QTest::keyClick(ui->cbox_Resolution, Qt::Key_Down);
        QCOMPARE(ui->cbox_Resolution->currentIndex(), 2);
        QCOMPARE(window.core().resolution.load(), ilo::Resolution1920x1080);
        QCOMPARE(Core::getResolutionSize(window.core().resolution.load()), QSize(1920, 1080));

        ui->comboBox->setFocus();
        // End selects the last of the 12 entries, index 11.
        QTest::keyClick(ui->comboBox, Qt::Key_End);
        QCOMPARE(window.core().crossfadeEffect.load(), 11);
        ui->horizontalSlider->setFocus();
        // End takes the slider to its maximum of 100, and Core receives that value unscaled.
        QTest::keyClick(ui->horizontalSlider, Qt::Key_End);
        QCOMPARE(window.core().crossfaderValue.load(), 100);
    }

    // Expected places at two window sizes. The first is the size the window is built with, the
    // second is 1.5 times as wide, so together the rows tell apart what scales, what keeps its
    // size and what keeps its distance from an edge.
    void layoutTable_data()
    {
        QTest::addColumn<QSize>("windowSize");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("expected"); // a width or height of -1 is not checked
        const QSize design(1280, 736);
        const QSize full(1920, 1080);
        // Puts the size into the row name, as in "1280x736 carousel", so that one widget can have
        // a row for each size.
        auto row = [](const QSize &size, const char *name, QRect rect) {
            QTest::addRow("%dx%d %s", size.width(), size.height(), name)
                << size << QString::fromLatin1(name) << rect;
        };
        row(design, "carousel", QRect(410, 35, 450, 276));
        row(design, "face0", QRect(338, -1, -1, -1));
        row(design, "2D", QRect(860, -1, -1, -1));
        row(design, "scrArea_LeftAnimItems", QRect(5, 0, 329, 276));
        row(design, "scrArea_RightAnimItems", QRect(934, 0, 331, 276));
        row(design, "cbox_Resolution", QRect(719, 291, -1, -1));
        row(design, "lblResolution", QRect(648, 291, -1, -1));
        row(design, "btn_Loop", QRect(410, 291, -1, -1));
        row(design, "btn_autoMovement", QRect(430, 291, -1, -1));
        row(design, "btn_fitToWindow", QRect(450, 291, -1, -1));
        row(design, "btn_Capture", QRect(470, 291, -1, -1));
        row(design, "btn_expandScene", QRect(490, 291, -1, -1));
        row(design, "btn_OpenAnimation_Left", QRect(5, 280, 61, 31));
        row(design, "btn_SaveAnimationLeft", QRect(65, 280, 61, 31));
        row(design, "btn_SaveAsAnimationLeft", QRect(125, 280, 61, 31));
        row(design, "btn_RemoveFromList_Left", QRect(255, 280, 71, 31));
        row(design, "btn_AddToList_Left", QRect(325, 280, 71, 31));
        row(design, "btn_OpenAnimation_Right", QRect(875, 280, 61, 31));
        row(design, "btn_SaveAnimation_Right", QRect(935, 280, 61, 31));
        row(design, "btn_SaveAsAnimation_Right", QRect(995, 280, 61, 31));
        row(design, "btn_RemoveFromList_Right", QRect(1125, 280, 71, 31));
        row(design, "btn_AddToList_Right", QRect(1195, 280, 71, 31));
        row(design, "tab_FrameEdits_Left", QRect(5, 510, 391, 31));
        row(design, "tab_MidProfile", QRect(400, 510, 470, 31));
        row(design, "scrArea_LeftAnimationWindow", QRect(5, 309, 391, 191));
        row(design, "tabWidget", QRect(400, 318, 431, 30));
        row(design, "scrArea_Scene", QRect(400, 348, 441, 90));
        row(design, "btn_AddScene", QRect(840, 348, -1, -1));
        row(design, "horizontalSlider", QRect(410, 448, 450, 21));
        row(design, "checkBox", QRect(410, 475, -1, -1));
        row(design, "comboBox", QRect(740, 478, -1, -1));
        row(design, "lbl_Effect", QRect(689, 478, -1, -1));

        // The width factor is 1920 / 1280 = 1.5, which takes x from 410 to 615 and the width from
        // 450 to 675. The height follows 1080 / 736, from 276 to 405. The top stays at 35.
        row(full, "carousel", QRect(615, 35, 675, 405));
        row(full, "2D", QRect(1290, -1, -1, -1));
        row(full, "scrArea_RightAnimItems", QRect(1364, 0, 533, 405));
        // This row of controls lies 20 pixels above the carousel's lower edge at both sizes: 35 +
        // 276 - 20 = 291 and 35 + 405 - 20 = 420.
        row(full, "cbox_Resolution", QRect(1149, 420, -1, -1));
        // The buttons do not scale: they stay 61 by 31 pixels and only their position changes.
        row(full, "btn_OpenAnimation_Left", QRect(5, 410, 61, 31));
        row(full, "btn_OpenAnimation_Right", QRect(1312, 410, 61, 31));
        row(full, "btn_AddToList_Left", QRect(523, 410, 71, 31));
        // Tied to the bottom edge: 736 - 510 and 1080 - 854 are both 226. The height stays 31,
        // while the width grows by 1.5 and loses its fraction, 391 * 1.5 = 586.5 giving 586.
        row(full, "tab_FrameEdits_Left", QRect(5, 854, 586, 31));
        row(full, "tab_MidProfile", QRect(599, 854, 707, 31));
        row(full, "scrArea_RightAnimationWindow", QRect(1312, 439, 586, 401));
        row(full, "tabWidget", QRect(600, 448, 646, 30));
        // The scene area takes up the height gained. It ends at 348 + 90 = 438 and at 478 + 304 =
        // 782, each 298 pixels above the window's bottom, so the controls below it keep their
        // room.
        row(full, "scrArea_Scene", QRect(600, 478, 656, 304));
        row(full, "btn_AddScene", QRect(1254, 478, -1, -1));
        row(full, "horizontalSlider", QRect(615, 792, 665, 21));
        row(full, "comboBox", QRect(1100, 822, -1, -1));
    }

    void layoutTable()
    {
        QFETCH(QSize, windowSize);
        QFETCH(QString, name);
        QFETCH(QRect, expected);
        MainWindow &window = sharedWindowAt(windowSize);
        // A failure inside showAt() does not end this function, so it is picked up here before a
        // window of the wrong size is measured.
        QVERIFY(!QTest::currentTestFailed());
        // Three row names are not object names but shorthands of this table: "carousel", "face0"
        // and "2D" are resolved through the window's accessors, the rest by findChild().
        QWidget *widget = nullptr;
        if (name == QLatin1String("carousel"))
            widget = window.carousel();
        else if (name == QLatin1String("face0"))
            widget = window.faceButtons()[0];
        else if (name == QLatin1String("2D"))
            widget = window.faceButtons()[6];
        else
            widget = window.findChild<QWidget *>(name);
        QVERIFY(widget);
        // geometry() is relative to the parent widget, so the table's numbers are in the
        // coordinates of each widget's parent, not of the screen.
        const QRect actual = widget->geometry();
        // x is compared for every row, as each one gives it; the other three may be left out with
        // -1.
        QCOMPARE(actual.x(), expected.x());
        if (expected.y() >= 0)
            QCOMPARE(actual.y(), expected.y());
        if (expected.width() >= 0)
            QCOMPARE(actual.width(), expected.width());
        if (expected.height() >= 0)
            QCOMPARE(actual.height(), expected.height());
    }

    void tileColumnsRebuildOnlyWhenTheyChange()
    {
        MainWindow window;
        showAt(window, QSize(1280, 736));
        QCOMPARE(window.animationColumnsLeft(), 5); // viewport 325 / cell 60
        // Counts the layouts done so far. Four more pixels of width leave the cell at int(56 *
        // 1284 / 1280) + 4 = 60 and the columns at 5, so the count must not move.
        const int passes = window.animationLayoutPasses();
        window.resize(1284, 736);
        QTRY_COMPARE(window.width(), 1284);
        QCOMPARE(window.animationLayoutPasses(), passes);
        // Narrower: a cell is int(56 * 900 / 1280) + 4 = 43 pixels and fewer columns fit.
        showAt(window, QSize(900, 736));
        // Waited for, because the rebuild follows from the resize and need not be finished when
        // showAt() returns.
        QTRY_VERIFY(window.animationLayoutPasses() > passes);
        QVERIFY(window.animationColumnsLeft() < 5);
        // Worked out from the real viewport width, and never below one column, however narrow the
        // area gets.
        QCOMPARE(window.animationColumnsLeft(),
                 std::max(1, window.form()->scrArea_LeftAnimItems->viewport()->width() / 43));
        QCOMPARE(window.animationColumnsRight(),
                 std::max(1, window.form()->scrArea_RightAnimItems->viewport()->width() / 43));
    }

    void carouselShowsTheScenesAndTheLiveWindowToggles()
    {
        MainWindow window;
        showAt(window, QSize(1280, 736));
        SceneCarouselView *carousel = window.carousel();
        QCOMPARE(carousel->getTotalItemCount(), 10);
        // Items are counted from 0 but their scene numbers from 1, so item 0 shows scene 1.
        for (int i = 0; i < 10; ++i)
            QCOMPARE(carousel->videoItemAt(i)->sceneIndex(), i + 1);
        QVERIFY(carousel->isVisible());
        QVERIFY(window.form()->scr_AreaProfileMid->isVisible());
        QVERIFY(window.speedWindow()->isVisible());

        // One group whose overlay covers the top-left quarter of the expanded scene.
        Core &core = window.core();
        // Created by the test and handed on as a plain pointer to the group and the carousel; the
        // end of this function takes it back and deletes it.
        auto *overlay = new GroupSceneItem({QPolygonF(QRectF(0, 0, 1, 1)),
                                            QPolygonF(QRectF(9, 9, 1, 1))},
                                           QSize(450, 276));
        ilo::Group group;
        group.displayItem = overlay;
        group.scenes.resize(10);
        group.currentScene = 0;
        // The patch editor's new patch already holds "Group 1"; this group comes after it.
        const int groupIndex = int(core.groups.size());
        // Appending stores a copy of the group. Later changes such as displayRect appear only in
        // core.groups[groupIndex], not in the local variable, while both point to the same
        // overlay.
        core.groups.append(group);
        // The viewport is measured, not the widget, since a frame around the view would make the
        // widget larger than the area the scenes are drawn in.
        const QSizeF homePort(carousel->viewport()->size());
        overlay->setGeometry(QRectF(QPointF(0, 0), homePort / 2));
        overlay->setPos(0, 0);
        carousel->setActiveGroupItem(overlay);
        // Switches without an animation, so the scene is already expanded, with the overlay as its
        // child, when the next lines look.
        carousel->switchToSceneInstant(0);
        QVERIFY(carousel->getCurrentVideoItem()->isExpanded());
        QCOMPARE(overlay->parentItem(), carousel->getCurrentVideoItem());

        const QRect home = carousel->geometry();
        QTest::mouseClick(window.form()->btn_expandScene, Qt::LeftButton);
        QVERIFY(window.isLiveWindowShown());
        QTRY_VERIFY(window.liveWindow()->isVisible());
        // The live window does not show a copy: the carousel itself moves into it, and so its
        // top-level window changes.
        QCOMPARE(carousel->window(), window.liveWindow());
        QCOMPARE(window.liveWindow()->size(), QSize(1280, 720));
        QTRY_COMPARE(carousel->size(), QSize(1280, 720));
        const QSizeF livePort(carousel->viewport()->size());
        // The overlay keeps its share of the picture, not its pixels: half the width and height
        // before is half the width and height now. The group's displayRect in Core has to follow
        // in the same way.
        QCOMPARE(overlay->getGeometry().size(), livePort / 2);
        QCOMPARE(overlay->pos(), QPointF(0, 0));
        QCOMPARE(core.groups[groupIndex].displayRect.size(), livePort / 2);

        // The operator resizes the live window: the overlay stays on the same quarter.
        window.liveWindow()->resize(1600, 900);
        QTRY_COMPARE(carousel->size(), QSize(1600, 900));
        const QSizeF widePort(carousel->viewport()->size());
        QCOMPARE(overlay->getGeometry().size(), widePort / 2);
        // Going back to the earlier size must give the earlier overlay size, so repeated resizing
        // may not add up rounding errors.
        window.liveWindow()->resize(1280, 720);
        QTRY_COMPARE(carousel->size(), QSize(1280, 720));
        QCOMPARE(overlay->getGeometry().size(), livePort / 2);

        // Closing the live window brings the carousel home; the window object stays.
        window.liveWindow()->close();
        QVERIFY(!window.isLiveWindowShown());
        QTRY_VERIFY(!window.liveWindow()->isVisible());
        QCOMPARE(carousel->parentWidget(), &window);
        QCOMPARE(carousel->geometry(), home);
        QCOMPARE(overlay->getGeometry().size(), homePort / 2);
        QCOMPARE(overlay->pos(), QPointF(0, 0));

        // And again through the button, with the overlay moved to the middle.
        const QPointF quarter(homePort.width() / 4, homePort.height() / 4);
        // An overlay of half the size, a quarter in from the left and top, sits in the middle.
        // Until now its position was 0,0, which any scaling leaves alone; this one shows whether
        // positions scale too. In a viewport of 1280 by 720 it would be at 320,180.
        overlay->setPos(quarter);
        QTest::mouseClick(window.form()->btn_expandScene, Qt::LeftButton);
        QTRY_COMPARE(carousel->size(), QSize(1280, 720));
        QCOMPARE(overlay->pos(), QPointF(livePort.width() / 4, livePort.height() / 4));
        QTest::mouseClick(window.form()->btn_expandScene, Qt::LeftButton);
        // No waiting here: the overlay must be back in place by the time the click has been
        // handled.
        QCOMPARE(overlay->pos(), quarter);

        // The order matters: the carousel lets go of the overlay, the overlay leaves its parent
        // item, and removeItem() returns ownership to the test, which may then delete it. Clearing
        // the groups drops the last pointer to it before the window is destroyed.
        carousel->setActiveGroupItem(nullptr);
        overlay->setParentItem(nullptr);
        carousel->scene()->removeItem(overlay);
        delete overlay;
        core.groups.clear();
    }

    void hideBackgroundToggles()
    {
        MainWindow window;
        showAt(window, QSize(1280, 736));
        FaceDirectionButton *hide = window.faceButtons()[8];
        QTest::mouseClick(hide, Qt::LeftButton);
        QVERIFY(!window.carousel()->backgroundVisibleForAll());
        // Item 3 is looked at besides the overall state, because one click has to reach the single
        // scenes as well.
        QVERIFY(!window.carousel()->videoItemAt(3)->backgroundVisible());
        QTest::mouseClick(hide, Qt::LeftButton);
        QVERIFY(window.carousel()->backgroundVisibleForAll());
    }

    void periodPlannerOpensANewInspectorEachTime()
    {
        MainWindow window;
        QVERIFY(!window.core().periodsByName.isEmpty());
        window.periodPlannerAction()->trigger();
        window.periodPlannerAction()->trigger();
        const QList<PeriodInspectorWindow *> inspectors =
            window.findChildren<PeriodInspectorWindow *>();
        QCOMPARE(inspectors.size(), 2);
        QVERIFY(inspectors.first()->isVisible());
        // A QPointer becomes null when its object is destroyed, so the wait below proves that
        // closing deletes the inspector and does not just hide it. The plain pointers in the list
        // cannot show that and must not be used for this window afterwards.
        QPointer<PeriodInspectorWindow> first = inspectors.first();
        first->close();
        QTRY_VERIFY(first.isNull());
    }

    void rootPresetsAndArtNetAtStart()
    {
        MainWindow window;
        // The exact number of presets a new window holds; adding or removing a built-in one means
        // changing it here.
        QCOMPARE(int(window.core().presetLibrary.size()), 113);
        QVERIFY(window.core().packetJournal != nullptr);
        // Held while the socket is read, as sending uses the same mutex. Declared after the
        // window, the lock is released before the window and its Core are destroyed.
        QMutexLocker lock(&window.core().udpSendMutex);
        QVERIFY(window.core().artnetSocket != nullptr);
        // 6454 is the UDP port of Art-Net. The cast gives both sides the same type, which QCOMPARE
        // needs.
        QCOMPARE(window.core().artnetSocket->localPort(), quint16(6454));
    }

    // Nothing is compared after the frame is sent: the test passes if all rounds end without a
    // crash or a hang. Problems at destruction depend on timing, so it is repeated 20 times.
    void constructAndDestroyWithTheRenderThreadRunning()
    {
        for (int round = 0; round < 20; ++round) {
            MainWindow window;
            window.show();
            window.renderThread()->start();
            QTRY_VERIFY(window.renderThread()->isRunning());
            QImage frame(64, 36, QImage::Format_RGB32);
            frame.fill(Qt::blue);
            // Sent from the test's own thread just before the window goes out of scope, so that a
            // frame arrives right before destruction while the render thread has not been told to
            // stop by the test.
            emit window.renderThread()->frameReady(frame);
        }
    }
};

// Written out in place of QTEST_MAIN so that the private network is entered before the
// application, and with it any window and its socket, exists.
int main(int argc, char *argv[])
{
    // The window binds 0.0.0.0:6454.
    privatenetwork::enter();
    QApplication app(argc, argv);
    // Declared after the application and so destroyed before it, as a shared window still held by
    // the test needs a living QApplication to be destroyed.
    TestMainWindow test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_gui_mainwindow.moc"
