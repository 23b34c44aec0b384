// Construction, hooks, title, show and close of the patch editor, and the target combos.

#include "patchwindow.h"

#include "forms/keyboardchoice.h"
#include "forms/roomfortexts.h"
#include "forms/showinfront.h"

#include "fixturewindow.h"
#include "ledsettingswindow.h"

#include "groupstreewidget.h"
#include "imageoverlayitem.h"
#include "layerslist.h"
#include "ledgraphview.h"
#include "leditem.h"
#include "ledlistwidget.h"
#include "nightconverterdialog.h"
#include "preview3dpatchwindow.h"
#include "ui_patchwindow.h"

#include "artnet/corvanewindow.h"
#include "artnet/targetipcombo.h"
#include "artnet/universeconfigwindow.h"

#include <QAbstractItemModel>
#include <QCloseEvent>
#include <QLayout>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QHideEvent>
#include <QLoggingCategory>
#include <QPointer>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>

#include <algorithm>

Q_LOGGING_CATEGORY(lcPatchEditor, "ilo.patcheditor", QtWarningMsg)

PatchWindow::RendererPause::RendererPause(PatchWindow *window) : m_window(window)
{
    if (m_window->m_pauseDepth > 0) {
        // Already parked by an outer holder (an undo that restores, a load inside a move).
        m_ok = m_window->m_pauseHeld;
        ++m_window->m_pauseDepth;
        m_took = true;
        return;
    }
    if (!m_window->rendererPauseHook) {
        m_ok = true;
        m_window->m_pauseHeld = true;
        ++m_window->m_pauseDepth;
        m_took = true;
        return;
    }
    m_ok = m_window->rendererPauseHook(true);
    if (!m_ok) {
        // Every pause request is balanced, also a refused one.
        m_window->rendererPauseHook(false);
        qCWarning(lcPatchEditor) << "the render thread did not pause; the change is refused";
        return;
    }
    m_window->m_pauseHeld = true;
    ++m_window->m_pauseDepth;
    m_took = true;
}

PatchWindow::RendererPause::~RendererPause()
{
    if (!m_took)
        return;
    if (--m_window->m_pauseDepth > 0)
        return;
    m_window->m_pauseHeld = false;
    if (m_window->rendererPauseHook)
        m_window->rendererPauseHook(false);
}

PatchWindow::PatchWindow(Core *coreArg, QWidget *parent)
    : QMainWindow(parent), ui(new Ui::PatchWindow), core(coreArg)
{
    ui->setupUi(this);
    // The panels fill the central widget: it loses room to the status bar once a save is
    // confirmed there, without the window changing size.
    ui->centralwidget->installEventFilter(this);
    giveTextsRoom();
    ui->spin_Width->setKeyboardTracking(false);
    ui->spin_Height->setKeyboardTracking(false);
    ui->spin_PosX->setKeyboardTracking(false);
    ui->spin_PosY->setKeyboardTracking(false);
    ui->spin_Rotation->setKeyboardTracking(false);
    // The view and tool buttons show only their pictures: each says what it does.
    const QList<std::pair<QAbstractButton *, QString>> buttonTips{
        {ui->btn_HidePatternLines, tr("Show or Hide the Pattern Lines")},
        {ui->btn_ShowGrid, tr("Show Grid")},
        {ui->btn_ShowAxes, tr("Show Axes")},
        {ui->btn_ZoomAxis, tr("Centre the Items on the Origin")},
        {ui->btn_ZoomIn, tr("Zoom In")},
        {ui->btn_ZoomOut, tr("Zoom Out")},
        {ui->btn_ZoomPatch, tr("Fit the Patch in the View")},
        {ui->btn_selectPatch, tr("Zoom to a Drawn Rectangle")},
        {ui->btn_DistributeH, tr("Distribute Horizontally")},
        {ui->btn_DistributeV, tr("Distribute Vertically")},
        {ui->btn_FixLayersUp, tr("Move the Fixture Layer Up")},
        {ui->btn_FixLayersDown, tr("Move the Fixture Layer Down")},
        {ui->btn_Open, tr("Open Patch")},
        {ui->btn_Save, tr("Save Patch")},
        {ui->btn_SaveAs, tr("Save Patch As")},
        {ui->btn_Open_2, tr("New Patch")},
    };
    for (const auto &[button, tip] : buttonTips)
        if (button->toolTip().isEmpty())
            button->setToolTip(tip);

    // The history owns the undo stack (limit 50) and dies with the window.
    m_history = std::make_unique<ilo::PatchUndoHistory>(static_cast<ilo::PatchUndoHost *>(this));
    initializeComponents();
    setupUndoRedoShortcuts();
    // The platform's Save keys press Save, as in every editor.
    auto *save = new QShortcut(QKeySequence::Save, this);
    save->setContext(Qt::WindowShortcut);
    connect(save, &QShortcut::activated, ui->btn_Save, &QAbstractButton::click);

    connect(ui->graphicsView, &LedGraphView::copyRequested, this,
            &PatchWindow::handleCopyRequest);
    connect(ui->graphicsView, &LedGraphView::pasteRequestedAt, this,
            &PatchWindow::handlePasteRequestAt);
    connect(ui->graphicsView, &LedGraphView::editFixtureRequested, this,
            &PatchWindow::onEditFixtureRequestedFromScene);
    connect(ui->graphicsView, &LedGraphView::lockFixtureRequested, this,
            &PatchWindow::handleFixtureLockToggled);
    connect(ui->graphicsView, &LedGraphView::offsetResizeRequested, this,
            &PatchWindow::openOffsetResizeDialog);
    connect(ui->graphicsView, &LedGraphView::zoomToRectFinished, this, [this] {
        ui->graphicsView->setZoomToRectMode(false);
        ui->btn_selectPatch->setChecked(false);
        ui->btn_selectPatch->setStyleSheet(normalButtonStyle);
    });

    groupsTree->addGroup(tr("Group 1"));
    refreshTargetCombos();

    universeConfigWindow = new UniverseConfigWindow(core, this);
    universeConfigWindow->setObjectName(QStringLiteral("universeConfigWindow"));
    ui->scrArea_CorvaneSettings->setWidget(universeConfigWindow);
    updateCorvaneSettingsAccess();
    connect(universeConfigWindow, &UniverseConfigWindow::UniverseNameChanged, this,
            &PatchWindow::showCorvaneSettingsInTree);
    connect(universeConfigWindow, &UniverseConfigWindow::settingsChanged, this, [this] {
        commitUndoStep(QStringLiteral("Corvane Settings"), QStringLiteral("corvane.settings"),
                       900);
    });

    connectStructureSignals();
    connectArrangeSignals();
    connectClusterSignals();

    // Controls whose commands are not part of this editor yet stay disabled rather than inert.
    for (QWidget *pending : std::initializer_list<QWidget *>{ui->btn_Open_2})
        pending->setEnabled(false);

    m_history->clearHistory();
}

PatchWindow::~PatchWindow()
{
    endAutosaveSession();
    if (ui && ui->graphicsView)
        ui->graphicsView->setScene(nullptr);
    if (scene) {
        scene->blockSignals(true);
        scene->clear();
        delete scene;
        scene = nullptr;
    }
    ledItems.clear();
    m_history.reset();
    delete ui;
    ui = nullptr;
}

void PatchWindow::initializeComponents()
{
    scene = new QGraphicsScene(this);
    scene->setSceneRect(-1000000, -1000000, 2000000, 2000000);
    ui->graphicsView->setScene(scene);
    // Frames, labels and handles reach beyond the items' bounding rectangles: the whole
    // viewport is repainted on every change, so nothing leaves a trail.
    ui->graphicsView->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    ui->graphicsView->setGridState(snapEnabled, gridSize);

    groupsTree = new GroupsTreeWidget(ui->centralwidget);
    groupsTree->setObjectName(QStringLiteral("groupsTree"));
    groupsTree->setGeometry(10, 226, 231, 280);
    groupsTree->show();
    connectTreeSignals();

    fixtureLayersList = new LayersList(QRect(860, 390, 120, 281), ui->centralwidget);
    fixtureLayersList->setObjectName(QStringLiteral("fixtureLayersList"));
    fixtureLayersList->show();
    connect(fixtureLayersList, &LayersList::itemDropped, this, &PatchWindow::onFixLayerItemDropped);
    connect(fixtureLayersList, &QListWidget::itemClicked, this,
            &PatchWindow::onFixLayerItemClicked);
    // A row reached with the keyboard is chosen as a clicked one, in both lists.
    ilo::forms::onKeyboardChoice(fixtureLayersList, [this](const QModelIndex &row) {
        onFixLayerItemClicked(fixtureLayersList->item(row.row()));
    });

    ledList = new LedListWidget(ui->centralwidget);
    ledList->setObjectName(QStringLiteral("ledList"));
    ledList->setGeometry(985, 90, 291, 300);
    ledList->show();
    connect(ledList, &QListWidget::itemClicked, this, &PatchWindow::onLedListItemClicked);
    ilo::forms::onKeyboardChoice(ledList, [this](const QModelIndex &row) {
        onLedListItemClicked(ledList->item(row.row()));
    });

    // Made in the scroll area it is shown in, so its form is styled once, in its place.
    ledSettingsWindow = new LedSettingsWindow(groupsTree, core ? &core->groups : nullptr,
                                              ui->scrArea_LedSettings->viewport(),
                                              ilo::forms::Placement::Page);
    ledSettingsWindow->setObjectName(QStringLiteral("ledSettingsWindow"));
    ui->scrArea_LedSettings->setWidget(ledSettingsWindow);
    ledSettingsWindow->editRunner = [this](const std::function<void()> &change) {
        StructureEdit edit(this, QStringLiteral("Edit LED"));
        if (!edit.ok())
            return false;
        change();
        return true;
    };
    // The GUI thread is the device's only writer: read without the lock.
    ledSettingsWindow->outputDevice = [this] {
        return core ? core->currentPatchProjectParams.device : -1;
    };
    ledSettingsWindow->adapterBroadcasts = [this] { return adapterBroadcasts(); };
    connect(ledSettingsWindow, &LedSettingsWindow::ledParamsChanged, this,
            &PatchWindow::onLedParamsChanged);
    connect(ledSettingsWindow, &LedSettingsWindow::ledRemoveRequested, this,
            &PatchWindow::onLedRemoveRequested);

    fixtureWindow = new FixtureWindow(core, this);
    fixtureWindow->setObjectName(QStringLiteral("fixtureWindow"));
    fixtureWindow->setGroupsTreeWidget(groupsTree);
    connect(fixtureWindow, &FixtureWindow::addEvent_triggered, this,
            &PatchWindow::onAddEvent_triggered);
    connect(fixtureWindow, &FixtureWindow::updateEvent_triggered, this,
            &PatchWindow::onUpdateEvent_triggered);

    corvaneWindow = new CorvaneWindow(core, this);
    corvaneWindow->setObjectName(QStringLiteral("corvaneWindow"));
    corvaneWindow->hide();

    preview3DWindow = new _3DPreviewPatchWindow(core, this);
    preview3DWindow->positionsProvider = [this] { return buildLed3DPositions(); };
    QPointer<_3DPreviewPatchWindow> preview = preview3DWindow;
    refresh3DPreview = [preview] {
        if (preview)
            preview->Create3DModel();
    };

    connect(ui->sbox_GridSize, qOverload<int>(&QSpinBox::valueChanged), this,
            [this](int) { onGridSettingsChanged(); });
    // Takes the grid size of the form and shows the axes.
    onGridSettingsChanged();
    copyMoveButtonStyle();
    connect(scene, &QGraphicsScene::selectionChanged, this,
            [this] { scheduleSelectionUiRefresh(true); });

    nightConverterDialog = new NightConverterDialog(this);
    nightConverterDialog->setObjectName(QStringLiteral("nightConverterDialog"));
    connect(nightConverterDialog, &NightConverterDialog::useThisImageClicked, this,
            &PatchWindow::onImageReady);

    setupAutosave();
    m_history->clearHistory();
}

// The align, distribute and flip buttons take the look of the move buttons; the align and
// distribute buttons then show their enabled state on top of it (updateAlignDistributeButtonsState).
void PatchWindow::copyMoveButtonStyle()
{
    const QString style = ui->btn_MoveUp ? ui->btn_MoveUp->styleSheet() : QString();
    if (style.isEmpty())
        return;
    for (QAbstractButton *button : std::initializer_list<QAbstractButton *>{
             ui->btn_AlignLeft, ui->btn_AlignCenter, ui->btn_AlignRight, ui->btn_AlignTop,
             ui->btn_AlignMiddle, ui->btn_AlignBottom, ui->btn_DistributeH, ui->btn_DistributeV,
             ui->btn_FlipX, ui->btn_FlipY}) {
        if (!button)
            continue;
        QString own = style;
        if (!qobject_cast<QToolButton *>(button))
            own.replace(QStringLiteral("QToolButton"), QStringLiteral("QPushButton"));
        button->setStyleSheet(own);
    }
}

void PatchWindow::connectTreeSignals()
{
    connect(groupsTree, &GroupsTreeWidget::newGroupAppended, this, &PatchWindow::onNewGroupAdded);
    connect(groupsTree, &GroupsTreeWidget::groupRenamed, this, &PatchWindow::onGroupRenamed);
    connect(groupsTree, &GroupsTreeWidget::fixtureRenamed, this, &PatchWindow::onFixtureRenamed);
    connect(groupsTree, &GroupsTreeWidget::fixtureEditRequested, this,
            &PatchWindow::onFixtureEditRequested);
    connect(groupsTree, &GroupsTreeWidget::fixtureRemoveRequested, this,
            &PatchWindow::onFixtureRemoveRequested);
    // A row chosen with the keyboard is current exactly as a clicked one.
    connect(groupsTree, &GroupsTreeWidget::rowChosen, this,
            [this](QTreeWidgetItem *row) { onGroupsTreeItemClicked(row, 0); });
    // The label beside "Target:" reads as its row, whichever edit rewrote the row's text.
    connect(groupsTree->model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                if (clickedRow.isValid() && clickedRow.parent() == topLeft.parent()
                    && clickedRow.row() >= topLeft.row() && clickedRow.row() <= bottomRight.row())
                    showClickedRow(groupsTree->rowOf(clickedRow));
                // So does the LED panel's heading, which names the LED's group, fixture and
                // Corvane rows.
                if (ledSettingsWindow)
                    ledSettingsWindow->refreshHeading();
            });
}

std::pair<QComboBox *, QComboBox *> PatchWindow::getTargetIpCboxes()
{
    QComboBox *first = corvaneWindow ? corvaneWindow->getTargetIPCbox() : nullptr;
    QComboBox *second = universeConfigWindow ? universeConfigWindow->getTargetIPCbox() : nullptr;
    ilo::disableTargetIpSeparator(first);
    ilo::disableTargetIpSeparator(second);
    return {first, second};
}

QStringList PatchWindow::getGroupNames() const
{
    QStringList names;
    if (!groupsTree)
        return names;
    for (int i = 0; i < groupsTree->topLevelItemCount(); ++i)
        names.append(groupsTree->topLevelItem(i)->text(0));
    return names;
}

void PatchWindow::refreshTargetCombos()
{
    if (corvaneWindow)
        corvaneWindow->updateGroupsComboBox(groupsTree);
    // The fixture window's targets are positions: they follow every change of the tree.
    if (fixtureWindow)
        fixtureWindow->RefreshTargetCombos();
}

void PatchWindow::updateCorvaneSettingsAccess()
{
    if (!ui || !ui->scrArea_CorvaneSettings)
        return;
    bool enabled = false;
    if (core && currentGroupIndex >= 0 && currentGroupIndex < core->groups.size()) {
        const Core::Group &group = core->groups.at(currentGroupIndex);
        enabled = currentCorvaneIndex >= 0 && currentCorvaneIndex < int(group.corvanes.size())
                  && group.corvanes[size_t(currentCorvaneIndex)];
    }
    ui->scrArea_CorvaneSettings->setEnabled(enabled);
    ui->scrArea_CorvaneSettings->setToolTip(
        enabled ? QString() : tr("Select a corvane in the tree to edit its settings."));
    if (!enabled && universeConfigWindow)
        universeConfigWindow->setOverlayVisible(true);
}

void PatchWindow::updateWindowTitle()
{
    QString name;
    if (core)
        name = core->currentPatchProjectParams.projectName.trimmed();
    if (name.isEmpty())
        name = tr("New Patch");
    const QString device =
        Core::deviceToString(core ? core->currentPatchProjectParams.device : 0);
    QString title = tr("Patch Editor – %1 (%2)").arg(name, device);
    if (!patchFilePath.isEmpty() && patchFilePath != QLatin1String("NaND"))
        title += QStringLiteral("  -  ")
                 + QDir::toNativeSeparators(QFileInfo(patchFilePath).absoluteFilePath());
    setWindowTitle(title);
    refreshDeviceCombo();
}

void PatchWindow::setupUndoRedoShortcuts()
{
    auto *undo = new QShortcut(QKeySequence::Undo, this);
    undo->setContext(Qt::WindowShortcut);
    connect(undo, &QShortcut::activated, this, &PatchWindow::performUndo);
    auto *redo = new QShortcut(QKeySequence::Redo, this);
    redo->setContext(Qt::WindowShortcut);
    connect(redo, &QShortcut::activated, this, &PatchWindow::performRedo);
    // A second shortcut on a sequence the Redo keys already hold would make both ambiguous.
    const QKeySequence ctrlShiftZ(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    if (!QKeySequence::keyBindings(QKeySequence::Redo).contains(ctrlShiftZ)) {
        auto *extra = new QShortcut(ctrlShiftZ, this);
        extra->setContext(Qt::WindowShortcut);
        connect(extra, &QShortcut::activated, this, &PatchWindow::performRedo);
    }
}

// The File box's captions and the Item Box's buttons get room for their texts in the language
// the window was built in; a caption on two lines makes the File box taller and moves the Item
// Box down (the tree under it follows in the layout).
void PatchWindow::giveTextsRoom()
{
    const int grown = ilo::forms::layOutCaptionedButtons(
        {{ui->btn_Open_2, ui->label_10}, {ui->btn_Open, ui->label_6}, {ui->btn_Save, ui->label_7},
         {ui->btn_SaveAs, ui->label_8}},
        ui->btn_Open_2->x(), ui->groupBox_2->width() - ui->btn_Open_2->x());
    if (grown > 0) {
        ui->groupBox_2->resize(ui->groupBox_2->width(), ui->groupBox_2->height() + grown);
        ui->groupBox_3->move(ui->groupBox_3->x(), ui->groupBox_3->y() + grown);
    }
    ilo::forms::layOutButtonColumns(ui->groupBox_3, {{ui->btn_AddGroup, ui->btn_RemoveGroup},
                                                     {ui->btn_AddCorvane, ui->btn_RemoveCorvane},
                                                     {ui->btn_AddFixture, ui->btn_RemoveFixture},
                                                     {ui->btn_RenameGroup, ui->btn_ChangeGroupColor}});
}

void PatchWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    resumeAutosaveSession();
    // A visit begins with the patch live control has (a window brought back from the task bar
    // goes on with its visit).
    if (!m_editorOpen)
        notePatchLiveControlHas();
    m_editorOpen = true;
    applyAutosaveSettings();
    emit PatchWindowShown();
    // The window is laid out completely before it appears: the status bar (shown with the
    // window when a save happened while it was hidden) takes its room first.
    if (layout())
        layout()->activate();
    resizeEvent(nullptr);
    updateWindowTitle();
    // The offer comes once the window is on screen.
    if (!autosaveRecoveryOffered)
        QTimer::singleShot(0, this, &PatchWindow::offerAutosaveRecovery);
}

void PatchWindow::closeEvent(QCloseEvent *event)
{
    // Before live control takes the patch back.
    closeChildWindows();
    endAutosaveSession();
    m_editorOpen = false;
    applyAutosaveSettings();
    emit ClosePatchWindow();
    QMainWindow::closeEvent(event);
}

void PatchWindow::notePatchLiveControlHas()
{
    m_liveFingerprint = changeFingerprint();
}

bool PatchWindow::hasChangesLiveControlLacks() const
{
    return !m_liveFingerprint.isEmpty() && changeFingerprint() != m_liveFingerprint;
}

void PatchWindow::hideEvent(QHideEvent *event)
{
    // Hidden by the program (Create Patch, a project load), not minimised by the user.
    if (!event->spontaneous()) {
        closeChildWindows();
        m_editorOpen = false;
        applyAutosaveSettings();
    }
    QMainWindow::hideEvent(event);
}

void PatchWindow::closeChildWindows()
{
    QList<QPointer<QWidget>> windows;
    for (QWidget *child : findChildren<QWidget *>()) {
        if (child->isWindow() && child->isVisible())
            windows.append(child);
    }
    for (const QPointer<QWidget> &window : std::as_const(windows)) {
        // A window closes its own children (the fixture window its preview) on the way.
        if (!window || !window->isVisible())
            continue;
        if (!window->close())
            window->hide();
    }
}

void PatchWindow::on_btn_CreateFixture_clicked()
{
    // The patch handed to live control is the one the user sees: nothing still open can
    // change it afterwards.
    closeChildWindows();
    emit CreatePatch(getGroupNames());
    emit PatchEditFinished();
}

void PatchWindow::on_btn_Save_clicked()
{
    emit SaveProjectClicked();
}

void PatchWindow::on_btn_Open_clicked()
{
    openPatchProject();
}

void PatchWindow::on_btn_ShowGrid_toggled(bool)
{
    onGridSettingsChanged();
}

// The button's own style sheet holds the state: the form starts it in a third (orange) style
// with the axes shown, so the first click hides them.
void PatchWindow::on_btn_ShowAxes_clicked()
{
    const bool show = ui->btn_ShowAxes->styleSheet() == normalButtonStyle;
    ui->graphicsView->setAxesVisible(show);
    ui->btn_ShowAxes->setStyleSheet(show ? activeButtonStyle : normalButtonStyle);
}

void PatchWindow::on_btn_3DPreview_clicked()
{
    if (!preview3DWindow)
        return;
    // A preview that is open already (minimised, or behind the editor) comes to the front.
    if (preview3DWindow->isVisible())
        ilo::forms::showInFront(preview3DWindow);
    else
        preview3DWindow->Show();
}

// Snapping is on exactly while the grid is shown; every grid change also shows the axes.
void PatchWindow::onGridSettingsChanged()
{
    if (!ui || !ui->graphicsView)
        return;
    snapEnabled = ui->btn_ShowGrid->isChecked();
    gridSize = std::max(1, ui->sbox_GridSize->value());
    ui->graphicsView->setGridState(snapEnabled, gridSize);
    ui->graphicsView->setAxesVisible(true);
    for (const LedItemS &entry : ledItems) {
        if (entry.item)
            entry.item->setSnapSettings(snapEnabled, gridSize);
    }
    for (ImageOverlayItem *item : getOverlayItems())
        item->setSnapSettings(snapEnabled, gridSize);
}

bool PatchWindow::isCursorOverPatchView() const
{
    const QWidget *viewport = ui->graphicsView->viewport();
    return viewport->rect().contains(viewport->mapFromGlobal(QCursor::pos()));
}

QPointF PatchWindow::currentMouseScenePos() const
{
    if (!scene || !ui->graphicsView)
        return QPointF();
    const QWidget *viewport = ui->graphicsView->viewport();
    // With the cursor elsewhere (a key pressed on the tree, say), the middle of what the view
    // shows, where a new fixture goes too: the scene rectangle is far larger than the picture.
    const QPoint at = isCursorOverPatchView() ? viewport->mapFromGlobal(QCursor::pos())
                                              : viewport->rect().center();
    return ui->graphicsView->mapToScene(at);
}

#include "moc_patchwindow.cpp"
