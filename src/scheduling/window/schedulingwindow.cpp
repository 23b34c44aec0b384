/*
 * Shows the scheduling slots as a strip of blocks and keeps the outputs playing the playlist of
 * the slot that is due. The slots live in Core and are shared by index: block i of blockLabels
 * stands for core->schedulings[i], and core->selectedSchedulingIndex says which one the name,
 * priority and colour fields show. A one-second timer asks the evaluator for a decision; the
 * chosen playlist file is read, its blocks' media are checked, and the result goes to
 * playlistSink, while problems go out as a text by signal. Between changes of slot the same tick
 * looks for a re-saved playlist file and for media that came or went. Whatever moves slots or
 * switches scheduling on or off restarts the evaluator before asking it again.
 */
#include "schedulingwindow.h"

#include "schedulingblocklabel.h"
#include "forms/samestylesheet.h"
#include "forms/showinfront.h"
#include "ui_schedulingwindow.h"

#include "core/core.h"
#include "core/util/projectpaths.h"
#include "engine/render/framerendererthread.h"
#include "platform/dialogseam.h"
#include "playlist/playlistcheck.h"
#include "scheduling/schedulingslots.h"
#include "playlisteditor/playlistwindow.h"
#include "playlisteditor/playlistpreviewwindow.h"
#include "playlisteditor/previewoutput.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

using ilo::DialogSeam;

namespace {

// Must match the form's style sheets character for character: updateWidgetColor finds this text
// and replaces it, and where it is not found the look keeps its old colour.
const QString kOrangeText = QStringLiteral("color: rgb(250, 140, 42)");

const QString kStripScrollBarStyle = QStringLiteral(
    "QScrollBar:horizontal { height: 8px; background: #202020; border: none; }"
    "QScrollBar::handle:horizontal { background: #f58220; min-width: 24px; border-radius: 4px; }"
    "QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal { width: 0px; }"
    "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal { background: #202020; }");

const QString kAddButtonStyle = QStringLiteral(
    "QPushButton { background: #303030; color: white; border: 1px solid #707070; "
    "border-radius: 3px; font-size: 22px; font-weight: bold; }"
    "QPushButton:hover { border: 1px solid #ff881f; background: #404040; }"
    "QPushButton:pressed { background: #664020; }"
    "QPushButton:disabled { color: #777777; }");

const QString kMenuStyle = QStringLiteral(
    "QMenu { background: #2b2b2b; color: white; border: 1px solid #707070; padding: 2px; }"
    "QMenu::item { padding: 4px 20px; }QMenu::item:selected { background: #f58220; }"
    "QMenu::item:disabled { color: #777777; }");

constexpr int kSlotCount = ilo::kSchedulingSlotCount;
// The number of shown blocks is kept as a dynamic property of the "+" button under this key, not
// in a member; visibleSchedulingCount reads it and setVisibleSchedulingCount writes it.
const char *const kVisibleCountProperty = "visibleSchedulingCount";

} // namespace

// The order of the steps matters: the form comes first because the later steps use its widgets,
// the looks are stored before setupStrip selects a block and so recolours the fields, and the
// strip's container and layout exist before setupStrip fills them.
SchedulingWindow::SchedulingWindow(Core *core, FrameRendererThread *renderer, QWidget *parent,
                                   ilo::forms::Placement placement)
    : QMainWindow(parent), ui(new Ui::SchedulingWindow), core(core), renderer(renderer)
{
    // 1. The form.
    ilo::forms::applyPlacement(this, placement);
    ui->setupUi(this);
    // Kept as the form made them, because updateWidgetColor starts each recolouring from these
    // copies. Replacing in the current look would work once: after that the orange text is gone
    // and a second colour would find nothing to replace.
    editLook = ui->txt_SchedulingName->styleSheet();
    spinLook = ui->sbox_Priority->styleSheet();
    // Registered by name so that signals carrying these maps can be queued from one thread to
    // another.
    qRegisterMetaType<QMap<QString, QImage>>("QMap<QString,QImage>");
    qRegisterMetaType<QMap<QString, QRectF>>("QMap<QString,QRectF>");

    // 2. The box writes the playback state.
    connect(ui->cbox_PlayFromScheduling, &QCheckBox::toggled, this, [this](bool checked) {
        // toggled also fires when code sets the box, so the state in Core follows then too; a
        // click by the user additionally runs on_cbox_PlayFromScheduling_clicked, which evaluates
        // at once.
        if (this->core)
            this->core->playFromScheduling.store(checked);
    });

    // 3. Evaluation once a second.
    evaluationTimer = new QTimer(this);
    evaluationTimer->setObjectName(QStringLiteral("evaluationTimer"));
    connect(evaluationTimer, &QTimer::timeout, this, &SchedulingWindow::evaluateActiveScheduling);
    evaluationTimer->start(1000);

    // 4. The strip's container; an emptied name field shows the name again.
    blocksContainer = new QWidget(this);
    blocksLayout = new QHBoxLayout(blocksContainer);
    connect(ui->txt_SchedulingName, &QLineEdit::editingFinished, this, [this] {
        // An empty text is never stored by on_txt_SchedulingName_textEdited, so the slot still has
        // its last name and the field can take it back from there.
        if (ui->txt_SchedulingName->text().trimmed().isEmpty() && this->core) {
            const int c = this->core->selectedSchedulingIndex;
            if (c >= 0 && c < kSlotCount)
                ui->txt_SchedulingName->setText(
                    ilo::scheduling::shownSchedulingName(this->core->schedulings[size_t(c)].name));
        }
    });

    // 5. The playlist editor; its live preview reaches the outputs through the renderer.
    playlistWindow = new PlaylistWindow(core, this);
    // Without a renderer the editor still works; its preview is just not connected to outputs.
    if (renderer)
        ilo::connectPreviewOutput(playlistWindow, renderer);
    // Scheduled playlists read their blocks the way the editor reads its own files.
    blockReader = [editor = playlistWindow](const QJsonObject &block) {
        // The lambda holds a plain pointer to the editor, so it may be called only while the
        // editor, a child of this window, exists.
        return editor->deserializeAnimationBlock(block);
    };

    // 6.-10. The strip with its 150 blocks and the "+" button.
    setupStrip();

    // 11. Button widths and the minimum size.
    int width = 120;
    // All three buttons get the width of the widest, but at least 120: size hints of 90, 140 and
    // 110 give 140 for each. Translated texts therefore fit without the column becoming ragged.
    for (QPushButton *button : {ui->btnPlaylist, ui->btnSchedulingInfo, ui->btnPlaylistPrev})
        width = std::max(width, button->sizeHint().width());
    for (QPushButton *button : {ui->btnPlaylist, ui->btnSchedulingInfo, ui->btnPlaylistPrev})
        button->setFixedWidth(width);
    // These sums mirror placeWidgets. 122 is the name field's least width of 100, the gap of 12
    // and the right margin of 10; 22 is the same gap and margin beside the priority button. With
    // 120 wide buttons and the name field at x = 100 the window needs 342, which puts the buttons
    // at 212 and leaves the field exactly 100.
    setMinimumWidth(std::max({minimumWidth(), width + ui->txt_SchedulingName->x() + 122,
                              width + ui->btn_SetPriority->geometry().right() + 22}));
    setMinimumHeight(std::max(minimumHeight(), ui->btnPlaylistPrev->geometry().bottom() + 12));

    // 12. Place the widgets for the first size.
    QTimer::singleShot(0, this, [this] { placeWidgets(); });
}

SchedulingWindow::~SchedulingWindow()
{
    // Frees just the struct of pointers; the widgets are children of this window and go with it.
    delete ui;
}

// Builds one block per slot up front and later just shows or hides them, so an index stays valid
// for blockLabels and core->schedulings alike. It also writes into Core: each slot gets its
// default name and priority, so whatever those two fields held before the window was built is
// replaced.
void SchedulingWindow::setupStrip()
{
    blocksLayout->setSpacing(6);
    blocksLayout->setContentsMargins(5, 4, 5, 4);
    // Makes the container's minimum size follow the visible blocks, so the resizable scroll area
    // scrolls when they need more room than it has.
    blocksLayout->setSizeConstraint(QLayout::SetMinimumSize);
    QScrollArea *area = ui->scrArea_Scheduling;
    area->setWidgetResizable(true);
    area->setWidget(blocksContainer); // the form's first contents go with it
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->horizontalScrollBar()->setStyleSheet(kStripScrollBarStyle);

    // Fix the strip's height and move what lies below it.
    const int oldBottom = area->geometry().bottom();
    const int oldHeight = area->height();
    // 44 is the block height of 28, the layout's margins of 4 above and 4 below, and the scroll
    // bar's 8. Change one of these and this sum has to follow, or the blocks are cut off or leave
    // a gap.
    const int newHeight = 2 * area->frameWidth() + 44;
    area->setFixedHeight(newHeight);
    const int delta = newHeight - oldHeight;
    QWidget *areaParent = area->parentWidget();
    // Widgets below the strip are moved by hand only where no layout would place them. With an old
    // height of 60 and a frame of 1 the new height is 46, so delta is -14 and they move up by 14.
    if (areaParent && !areaParent->layout() && delta != 0) {
        for (QObject *child : areaParent->children()) {
            auto *widget = qobject_cast<QWidget *>(child);
            if (widget && widget != area && widget->y() > oldBottom)
                widget->move(widget->x(), widget->y() + delta);
        }
    }

    for (int i = 0; i < kSlotCount; ++i) {
        ilo::Scheduling_S &slot = core->schedulings[size_t(i)];
        // The block gets the address of the slot's colour, not a value, so the slots must stay at
        // their place in memory; after a colour change updateStyleSheet is called without passing
        // the colour.
        auto *block = new SchedulingBlockLabel(&slot.blockColor, blocksContainer);
        connect(block, &SchedulingBlockLabel::mousePressed, this,
                &SchedulingWindow::on_SchedulingBlockItemClicked);
        block->setContextMenuPolicy(Qt::CustomContextMenu);
        // The index is looked up when the menu is asked for, from the block's place in
        // blockLabels.
        connect(block, &QWidget::customContextMenuRequested, this, [this, block](const QPoint &pos) {
            showBlockMenu(int(blockLabels.indexOf(block)), block->mapToGlobal(pos));
        });
        blocksLayout->addWidget(block);
        blockLabels.append(block);
        slot.name = ilo::scheduling::defaultSchedulingName(i);
        // Priorities start as 1, 2, 3 and so on, different for each slot;
        // on_btn_SetPriority_clicked swaps rather than overwrites when a number is taken, which
        // keeps them different.
        slot.priority = i + 1;
        block->setText(tr("Sched %1").arg(i + 1));
        block->setFixedSize(96, 28);
        block->setAlignment(Qt::AlignCenter);
        // Three blocks are shown at first; the property set on the "+" button below must say the
        // same number.
        block->setVisible(i < 3);
        block->setToolTip(ilo::scheduling::shownSchedulingName(slot.name));
        block->setAvtivateState(slot.active);
    }
    blockLabels.first()->setSelectedState(true);

    addButton = new QPushButton(QStringLiteral("+"), blocksContainer);
    addButton->setObjectName(QStringLiteral("btnAddScheduling"));
    addButton->setFixedSize(32, 28);
    addButton->setToolTip(tr("Add scheduling"));
    addButton->setProperty(kVisibleCountProperty, 3);
    addButton->setStyleSheet(kAddButtonStyle);
    // Added after all blocks: hidden ones take no room in the layout, so the button sits right
    // behind the last visible block, and the stretch keeps the row to the left.
    blocksLayout->addWidget(addButton);
    blocksLayout->addStretch();
    connect(addButton, &QPushButton::clicked, this, &SchedulingWindow::addScheduling);

    // Fills the name, priority and colour fields from the first slot and makes it the selected one
    // in Core, so it has to come after the slot defaults are written.
    on_SchedulingBlockItemClicked(blockLabels.first());
}

void SchedulingWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    placeWidgets();
}

// Keeps the button column 10 pixels from the right edge, and stretches the name field up to 12
// pixels before it and the strip up to the margin. The form does not do this by itself, so it runs
// after each resize and once after construction.
void SchedulingWindow::placeWidgets()
{
    if (!ui || !ui->scrArea_Scheduling)
        return;
    QWidget *buttonsParent = ui->btnPlaylist->parentWidget();
    // The + 1 is there because QRect::right() is the last pixel inside, not the one after it. For
    // contents 500 wide, right() is 499; with 120 wide buttons x is 370, they end at pixel 489,
    // and 10 pixels stay free.
    const int x = buttonsParent->contentsRect().right() - 10 - ui->btnPlaylist->width() + 1;
    for (QPushButton *button : {ui->btnPlaylist, ui->btnSchedulingInfo, ui->btnPlaylistPrev})
        button->move(x, button->y());
    QLineEdit *name = ui->txt_SchedulingName;
    // The lower bounds of 100 here and 80 for the strip keep a very narrow window from producing
    // tiny or negative widths.
    name->resize(std::max(100, x - name->x() - 12), name->height());
    QScrollArea *area = ui->scrArea_Scheduling;
    area->resize(std::max(80, area->parentWidget()->contentsRect().right() - 10 - area->x() + 1),
                 area->height());
}

int SchedulingWindow::visibleSchedulingCount() const
{
    // Before the "+" button exists the answer is 3, the number setupStrip starts with.
    return addButton ? addButton->property(kVisibleCountProperty).toInt() : 3;
}

// Changes what is shown and nothing else: slots keep their contents and the selection stays, so a
// caller that hides the selected block must select another.
void SchedulingWindow::setVisibleSchedulingCount(int count)
{
    // At least one block stays visible, so there is one to select; at the top, slots and blocks
    // run out.
    count = std::clamp(count, 1, kSlotCount);
    for (int i = 0; i < blockLabels.size(); ++i)
        blockLabels.at(i)->setVisible(i < count);
    addButton->setProperty(kVisibleCountProperty, count);
    const bool full = count >= kSlotCount;
    addButton->setEnabled(!full);
    addButton->setToolTip(full ? tr("Maximum 150 scheduling items")
                               : tr("Add scheduling"));
}

// Fits the strip to the slots after their contents were replaced as a whole. With 5 slots in use
// and index 7 selected, the selection goes back to the first block; a selection still in range
// stays, and its fields are not refilled here.
void SchedulingWindow::showSlotsInUse()
{
    setVisibleSchedulingCount(ilo::scheduling::slotsInUseCount(core->schedulings));
    const int selected = core->selectedSchedulingIndex;
    if (selected < 0 || selected >= visibleSchedulingCount())
        on_SchedulingBlockItemClicked(blockLabels.first());
}

void SchedulingWindow::addScheduling()
{
    const int n = visibleSchedulingCount();
    if (n < kSlotCount) {
        setVisibleSchedulingCount(n + 1);
        // The old count is the index of the block just shown: with 3 visible, blockLabels.at(3) is
        // "Sched 4". The slot is shown with what it holds; nothing is reset.
        on_SchedulingBlockItemClicked(blockLabels.at(n));
    }
    // Put off until the event loop runs, and the layout is activated first, because the "+" button
    // has its new place only after the layout has been redone; scrolling earlier would aim at the
    // old one.
    QTimer::singleShot(0, this, [this] {
        blocksLayout->activate();
        ui->scrArea_Scheduling->ensureWidgetVisible(addButton, 5, 0);
    });
}

// The menu belongs to the given parent. The index is fixed when the menu is made, so a menu must
// not be kept and used after slots have moved.
QMenu *SchedulingWindow::createBlockMenu(int index, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    menu->setStyleSheet(kMenuStyle);
    QAction *remove = menu->addAction(tr("Delete"));
    // The last remaining slot cannot be deleted, in line with the minimum of 1 in
    // setVisibleSchedulingCount.
    remove->setEnabled(visibleSchedulingCount() > 1);
    connect(remove, &QAction::triggered, this, [this, index] {
        const ilo::Scheduling_S &slot = core->schedulings[size_t(index)];
        DialogSeam::Message question;
        question.parent = this;
        question.icon = DialogSeam::Icon::Question;
        question.title = tr("Confirm Delete");
        question.text = tr("Are you sure you want to delete scheduling '%1' (Sched %2)?")
                            .arg(ilo::scheduling::shownSchedulingName(slot.name))
                            .arg(index + 1);
        question.informativeText =
            tr("Its playlist and time settings will be lost. The following schedulings will "
               "move up by one. This action cannot be undone.");
        question.buttons = DialogSeam::Yes | DialogSeam::No;
        // No is the default, so pressing Enter by habit deletes nothing.
        question.defaultButton = DialogSeam::No;
        if (ilo::dialogs().message(question) == DialogSeam::Yes)
            deleteScheduling(index);
    });
    return menu;
}

void SchedulingWindow::showBlockMenu(int index, const QPoint &globalPos)
{
    if (index < 0)
        return;
    QMenu *menu = createBlockMenu(index, this);
    // popup() returns at once, so the menu cannot live on the stack; without this attribute each
    // right click would leave another menu behind as a child of the window.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPos);
}

// Slot contents move up while the block widgets stay where they are. Deleting index 1 of 5 puts
// slots 2 to 4 at 1 to 3, redraws the blocks from 1 on, and hides the last one; the "Sched n"
// texts stay right because they number places, not contents.
void SchedulingWindow::deleteScheduling(int index)
{
    const int n = visibleSchedulingCount();
    if (!ilo::scheduling::deleteSchedulingSlot(core->schedulings, index, n))
        return;
    // Blocks before the index still show the same slots and need no refresh; the blocks from there
    // on take tooltip, active state and colour from the slot now at their index.
    for (int i = index; i < blockLabels.size(); ++i) {
        const ilo::Scheduling_S &slot = core->schedulings[size_t(i)];
        blockLabels.at(i)->setToolTip(ilo::scheduling::shownSchedulingName(slot.name));
        blockLabels.at(i)->setAvtivateState(slot.active);
        blockLabels.at(i)->updateStyleSheet();
    }
    setVisibleSchedulingCount(n - 1);
    // Worked out from the old count n and the selection as it was before the delete, since Core's
    // index is not adjusted until the click below.
    const int selected =
        ilo::scheduling::selectionAfterDelete(core->selectedSchedulingIndex, index, n);
    on_SchedulingBlockItemClicked(blockLabels.at(selected));
    emit schedulingDeleted(index);
    // Slot indices have shifted, so what the evaluator remembers may mean another slot now; it
    // starts afresh and is asked at once instead of at the next tick.
    evaluator.restart();
    evaluateActiveScheduling();
}

// The one path by which the selection changes, for mouse presses as well as for calls from code.
// Setting the name field from here does not store it again, because QLineEdit sends textEdited for
// user input but not for setText.
void SchedulingWindow::on_SchedulingBlockItemClicked(SchedulingBlockLabel *block)
{
    const int index = int(blockLabels.indexOf(block));
    if (index < 0)
        return;
    for (SchedulingBlockLabel *other : std::as_const(blockLabels))
        other->setSelectedState(other == block);
    const ilo::Scheduling_S &slot = core->schedulings[size_t(index)];
    ui->txt_SchedulingName->setText(ilo::scheduling::shownSchedulingName(slot.name));
    ui->sbox_Priority->setValue(slot.priority);
    updateWidgetColor(slot.color);
    core->selectedSchedulingIndex = index;
}

void SchedulingWindow::updateWidgetColor(const QColor &color)
{
    // Written as "#rrggbb", so transparency is dropped: red 255, green 128, blue 0 becomes "color:
    // #ff8000".
    const QString text = QStringLiteral("color: %1").arg(color.name(QColor::HexRgb));
    // The form's looks with the text colour replaced; the rest of each look stays.
    ilo::forms::setStyleSheetWhenChanged(ui->txt_SchedulingName,
                                         QString(editLook).replace(kOrangeText, text));
    ilo::forms::setStyleSheetWhenChanged(ui->sbox_Priority,
                                         QString(spinLook).replace(kOrangeText, text));
}

// Runs for each edit by the user. A text that is empty or blank is not stored, so while the field
// is being cleared the slot keeps its last name.
void SchedulingWindow::on_txt_SchedulingName_textEdited(const QString &text)
{
    const QString name = text.trimmed();
    const int c = core->selectedSchedulingIndex;
    if (name.isEmpty() || c < 0 || c >= kSlotCount)
        return;
    // A name typed as this language shows the program's own is stored as the program's own.
    const QString stored = ilo::scheduling::storedSchedulingName(name);
    core->schedulings[size_t(c)].name = stored;
    blockLabels.at(c)->setToolTip(name);
    // Passes on the stored form rather than the shown one; a receiver translates it for display
    // itself, as applySchedulingName does.
    emit schedulingNameChanged(c, stored);
}

// Shows a name that was changed elsewhere. It does not write to Core, so the slot must already
// hold the name.
void SchedulingWindow::applySchedulingName(int index, const QString &stored)
{
    if (index < 0 || index >= kSlotCount)
        return;
    const QString name = ilo::scheduling::shownSchedulingName(stored);
    blockLabels.at(index)->setToolTip(name);
    // An equal text is left alone so that typing is not disturbed. Otherwise the cursor returns to
    // its place as far as the new text reaches: from position 8 in a name of 5 characters it goes
    // to 5. Signals are blocked so the change is not announced as a new one.
    if (index == core->selectedSchedulingIndex && ui->txt_SchedulingName->text() != name) {
        const int cursor = ui->txt_SchedulingName->cursorPosition();
        const QSignalBlocker block(ui->txt_SchedulingName);
        ui->txt_SchedulingName->setText(name);
        ui->txt_SchedulingName->setCursorPosition(std::min(cursor, int(name.size())));
    }
}

// Expects the colour to be in the slot already: the block is merely told to redraw, and the
// parameter serves the fields of the selected slot.
void SchedulingWindow::applySchedulingColor(int index, const QColor &color)
{
    if (index < 0 || index >= kSlotCount)
        return;
    blockLabels.at(index)->updateStyleSheet();
    if (index == core->selectedSchedulingIndex)
        updateWidgetColor(color);
}

// Stores the typed priority, or settles a clash first. If the selected slot has 2 and the user
// sets 5, which another slot holds, Yes gives that slot 2 and this one 5, while No puts the box
// back to 2. Hidden slots are searched too, so the question can name a slot that the strip does
// not show.
void SchedulingWindow::on_btn_SetPriority_clicked()
{
    const int value = ui->sbox_Priority->value();
    const int c = core->selectedSchedulingIndex;
    if (c < 0 || c >= kSlotCount)
        return;
    for (int i = 0; i < kSlotCount; ++i) {
        if (i == c || core->schedulings[size_t(i)].priority != value)
            continue;
        DialogSeam::Message question;
        question.parent = this;
        question.icon = DialogSeam::Icon::Question;
        question.title = tr("Priority Conflict");
        question.text = tr("The entered priority value conflicts with the priority of "
                           "scheduling '%1'.\nWould you like to change the existing "
                           "priorities?")
                            .arg(ilo::scheduling::shownSchedulingName(core->schedulings[size_t(i)].name));
        question.informativeText = tr("The two priorities will be swapped.");
        question.buttons = DialogSeam::Yes | DialogSeam::No;
        question.defaultButton = DialogSeam::No;
        if (ilo::dialogs().message(question) == DialogSeam::Yes) {
            // The other slot must take the old priority before the next line overwrites it.
            core->schedulings[size_t(i)].priority = core->schedulings[size_t(c)].priority;
            core->schedulings[size_t(c)].priority = value;
        } else {
            ui->sbox_Priority->setValue(core->schedulings[size_t(c)].priority);
        }
        emit aSchedulingWasUpdated();
        // Ends at the first clash; a swap leaves no need to search further as long as priorities
        // differ.
        return;
    }
    core->schedulings[size_t(c)].priority = value;
    emit aSchedulingWasUpdated();
}

void SchedulingWindow::on_btnSchedulingInfo_clicked()
{
    emit schedulingInfoButtonClicked();
}

void SchedulingWindow::on_btnPlaylist_clicked()
{
    openPlaylistWindow();
}

void SchedulingWindow::openPlaylistWindow()
{
    if (!playlistWindow)
        return;
    // Groups may have changed since the editor was last shown, so its list is renewed before it
    // opens.
    playlistWindow->updateUIGroupCombobox();
    playlistWindow->Show();
}

void SchedulingWindow::toggledPlaylistWindowChanged()
{
    onPlaylistWindowChanged();
}

void SchedulingWindow::onPlaylistWindowChanged()
{
    emit aSchedulingWasUpdated();
}

// Called for clicks by the user. The evaluator restarts so that the new state is decided afresh,
// and the playlist is handed over before a stopped renderer starts. Unticking leaves a running
// renderer running.
void SchedulingWindow::on_cbox_PlayFromScheduling_clicked(bool checked)
{
    core->playFromScheduling.store(checked);
    evaluator.restart();
    evaluateActiveScheduling();
    if (checked && renderer && !renderer->isRunning())
        renderer->start(QThread::HighPriority);
}

// One tick: a handOver decision replaces what plays, with an empty playlist if no slot is due or
// the slot has no file. Without it, the playing slot is looked after in one of three ways: retry
// an unreadable file, reload a changed one, or recheck the media.
void SchedulingWindow::evaluateActiveScheduling()
{
    // A set clock function replaces the system time, which lets a caller evaluate for a moment of
    // its choice.
    const QDateTime now = clock ? clock() : QDateTime::currentDateTime();
    const ilo::scheduling::ScheduleEvaluator::Decision decision =
        evaluator.evaluate(core->schedulings, core->playFromScheduling.load(), now);
    // Playlist paths are resolved against the project folder; an empty one stays empty, because
    // the tests below take that to mean there is nothing to play.
    const QString path = decision.playlistPath.isEmpty()
        ? QString()
        : ilo::projectpaths::resolve(decision.playlistPath, core->projectFolder);
    if (decision.handOver) {
        if (decision.index >= 0 && !path.isEmpty()) {
            // The file is noted before it is read, so that a save during the reading can still be
            // seen as a change at a later tick.
            handedOverFile.take(path);
            handOverScheduled(decision.index, path, false);
        } else {
            // Everything remembered about the former playlist is dropped, including its problem
            // text, before the outputs get the empty playlist.
            handedOverFile.clear();
            playingVerdict = ilo::playlistcheck::Verdict();
            playingBlocks.clear();
            setPlaylistProblem(QString(), QString(), QString());
            handOver(ilo::scheduling::HpnPlaylistData());
        }
        return;
    }
    if (decision.index < 0 || path.isEmpty())
        return;
    if (!playingVerdict.playable()) {
        // A file that is no playlist is read again until it is one.
        handedOverFile.take(path);
        handOverScheduled(decision.index, path, true);
    } else if (handedOverFile.changed()) {
        // The playing playlist was saved again with other blocks: the show plays what the file
        // (and the editor) now hold, not what it held when the slot began.
        handedOverFile.take(path);
        handOverScheduled(decision.index, path, false);
    } else {
        checkPlayingMedia(decision.index);
    }
}

// Reads the file, checks its blocks, reports problems and passes the playlist on. With retry set,
// a file that still cannot be read is not handed over again, so the once-a-second attempts do not
// disturb the live scenes.
void SchedulingWindow::handOverScheduled(int index, const QString &path, bool retry)
{
    const ilo::playlistcheck::PlaylistRead read = ilo::playlistcheck::readPlaylist(path);
    if (!read.ok()) {
        // The outputs keep the live scenes; a retry that finds the file as it was changes nothing.
        const bool handedOver = retry && !playingVerdict.playable() && playingVerdict.file == path;
        // Logged at the first failure and again when the reason changes: a file missing for a
        // minute gives one line, and a second one follows if it then appears but cannot be parsed.
        // The comparison needs the old verdict, so it comes before the verdict is replaced.
        if (!handedOver || read.problem != playingVerdict.fileProblem)
            qWarning().noquote() << "Scheduled playlist could not be read:" << path << read.problem;
        playingVerdict = ilo::playlistcheck::Verdict();
        playingVerdict.file = path;
        playingVerdict.fileProblem = read.problem;
        playingBlocks.clear();
        tellPlayingVerdict(index);
        if (!handedOver)
            handOver(ilo::scheduling::HpnPlaylistData());
        return;
    }
    ilo::scheduling::HpnPlaylistData data =
        ilo::scheduling::playlistData(read.root, readerFor(path, read.root));
    // The blocks as the show plays them: each with its preset's file as the library holds it.
    playingBlocks = data.blocks;
    playingVerdict = ilo::playlistcheck::checkTimeline(playingBlocks, core->presetLibrary);
    playingVerdict.file = path;
    // Has to be set before handOver, since the sink gets the blocks and the list of silent ones
    // together.
    data.silentBlocks = playingVerdict.silentBlocks();
    tellPlayingVerdict(index);
    handOver(data);
}

// Finds media that vanished or came back while a playlist runs. The blocks are those kept from the
// last hand-over, so the playlist file is not read again.
void SchedulingWindow::checkPlayingMedia(int index)
{
    if (playingBlocks.isEmpty())
        return;
    ilo::playlistcheck::Verdict verdict =
        ilo::playlistcheck::checkTimeline(playingBlocks, core->presetLibrary);
    // checkTimeline is given blocks, not a file; the path is carried over because the messages
    // name it.
    verdict.file = playingVerdict.file;
    if (verdict.blockLines() == playingVerdict.blockLines())
        return;
    // Compared before the verdict is replaced. A block can fail for a new reason and still be
    // silent; then the message changes but the sink is not called.
    const bool silentChanged = verdict.silentBlocks() != playingVerdict.silentBlocks();
    playingVerdict = verdict;
    tellPlayingVerdict(index);
    if (silentChanged && silentBlocksSink)
        silentBlocksSink(playingVerdict.silentBlocks());
}

namespace {

// A reason as a sentence of its own.
QString sentence(const QString &text)
{
    const QString trimmed = text.trimmed();
    // An empty reason stays empty instead of becoming a lone full stop; "No such file" becomes "No
    // such file."
    if (trimmed.isEmpty() || trimmed.endsWith(QLatin1Char('.')))
        return trimmed;
    return trimmed + QLatin1Char('.');
}

} // namespace

// Turns the verdict into three texts: a short lead, the full text that starts from it, and details
// listing each affected block. An unreadable file comes before block problems, and a verdict
// without either clears the message.
void SchedulingWindow::tellPlayingVerdict(int index)
{
    const QString name = index >= 0 && index < kSlotCount
                             ? ilo::scheduling::shownSchedulingName(core->schedulings[size_t(index)].name)
                             : QString();
    const QString file = QFileInfo(playingVerdict.file).fileName();
    const QString path = QDir::toNativeSeparators(playingVerdict.file);
    // What the line must show whatever shares the status bar with it, comes first: the playlist
    // that cannot be read, or the block that shows nothing; the slot and the rest follow.
    if (!playingVerdict.playable()) {
        const QString lead = tr("The scheduled playlist %1 cannot be read").arg(file);
        // All four values go in with one arg call, so a "%1" inside a file name is not taken for a
        // place to fill.
        const QString text = tr("%1, so the outputs show the live scenes (scheduling \"%2\"). %3 "
                                "File: %4")
                                 .arg(lead, name, sentence(playingVerdict.fileProblem), path);
        setPlaylistProblem(text, text, lead);
        return;
    }
    const QStringList lines = playingVerdict.blockLines();
    if (lines.isEmpty()) {
        setPlaylistProblem(QString(), QString(), QString());
        return;
    }
    const ilo::playlistcheck::BlockProblem &first = playingVerdict.blocks.first();
    // Used to cut the label off the first line, as the lead already names it: for the label
    // "Intro", "Intro: file missing" loses 5 + 2 characters and leaves "file missing". A line that
    // does not begin that way is used whole.
    const QString label = first.block.label;
    // The first block's line without its label: what is wrong with it, and its file.
    const QString what = lines.first().startsWith(label + QStringLiteral(": "))
                             ? lines.first().mid(label.size() + 2)
                             : lines.first();
    // With three affected blocks the lead names the first one "and 2 more"; the details list them
    // all.
    const QString lead =
        lines.size() == 1
            ? tr("Block %1 of the scheduled playlist %2 shows nothing").arg(label, file)
            : tr("Block %1 and %2 more of the scheduled playlist %3 show nothing")
                  .arg(label)
                  .arg(lines.size() - 1)
                  .arg(file);
    const QString text = tr("%1: %2. The rest plays on (scheduling \"%3\").")
                             .arg(lead, what, name);
    const QString details = tr("In the playlist %1 these blocks show nothing until their files "
                               "can be shown:")
                                .arg(path)
                            + QLatin1Char('\n') + lines.join(QLatin1Char('\n'));
    setPlaylistProblem(text, details, lead);
}

void SchedulingWindow::setPlaylistProblem(const QString &text, const QString &details,
                                          const QString &lead)
{
    // Retries report the same problem each second, so an unchanged one sends no signal. The lead
    // is not compared because the callers build it into the text.
    if (text == playlistProblem && details == playlistProblemDetails)
        return;
    playlistProblem = text;
    playlistProblemDetails = details;
    playlistProblemLead = lead;
    // Sent after all three texts are stored, so a receiver that asks for the details or the lead
    // gets those belonging to this text.
    emit scheduledPlaylistProblemChanged(text);
}

void SchedulingWindow::handOver(const ilo::scheduling::HpnPlaylistData &data)
{
    if (playlistSink)
        playlistSink(data);
}

// Wraps blockReader so that media paths are resolved for the place of the playlist file before a
// block is read. The returned function uses this window and must not outlive it; the place is
// copied into it.
ilo::scheduling::BlockReader SchedulingWindow::readerFor(const QString &path,
                                                         const QJsonObject &root) const
{
    // An empty reader is returned as it is, so whoever receives it can still tell that there is
    // none; wrapped, it would look usable and fail when called.
    if (!blockReader)
        return blockReader;
    // A playlist moved or copied with its project plays that project's own media.
    const ilo::projectpaths::DocumentPlace place = ilo::projectpaths::playlistPlace(
        path, root, core ? core->projectFolder : QString(),
        core ? core->projectSavedInFolder : QString());
    return [this, place](const QJsonObject &block) {
        return blockReader(ilo::projectpaths::withMediaResolved(block, place));
    };
}

// Reads a playlist without playing it: neither the verdict nor the outputs change. For a file that
// readPlaylist refuses, the result comes from the free function of the same name, with media paths
// not resolved here.
ilo::scheduling::HpnPlaylistData SchedulingWindow::parseHpnFileForRenderer(const QString &path) const
{
    const ilo::playlistcheck::PlaylistRead read = ilo::playlistcheck::readPlaylist(path);
    if (!read.ok())
        return ilo::scheduling::parseHpnFileForRenderer(path, blockReader);
    return ilo::scheduling::playlistData(read.root, readerFor(path, read.root));
}

void SchedulingWindow::on_btnPlaylistPrev_clicked()
{
    // Made at the first click and then kept: closing hides it instead of deleting it, so the
    // pointer stays valid and the renderer is connected once. The connection is queued so that the
    // window is updated in its own thread, whichever thread sends the frames.
    if (!previewWindow) {
        previewWindow = new PlaylistPreviewWindow(this);
        previewWindow->setWindowFlags(Qt::Window);
        previewWindow->setAttribute(Qt::WA_DeleteOnClose, false);
        if (renderer)
            connect(renderer, &FrameRendererThread::playlistPreviewReady, previewWindow,
                    &PlaylistPreviewWindow::updatePreviewData, Qt::QueuedConnection);
    }
    // Set at each opening, because the groups may have changed while the window was hidden.
    previewWindow->setGroupOrder(previewGroupOrder());
    ilo::forms::showInFront(previewWindow);
}

QList<QString> SchedulingWindow::previewGroupOrder() const
{
    QList<QString> order;
    if (core)
        for (const ilo::Group &group : std::as_const(core->groups))
            if (!group.isAllGroups)
                order.append(group.name);
    return order;
}

QPushButton *SchedulingWindow::playlistButton() const
{
    return ui->btnPlaylist;
}

QCheckBox *SchedulingWindow::getPlayFromSchedulingCheckBox() const
{
    return ui->cbox_PlayFromScheduling;
}

void SchedulingWindow::setProjectDirectoryPointer(QString *folder)
{
    if (playlistWindow)
        playlistWindow->setProjectDirectoryPointer(folder);
}

void SchedulingWindow::updateAfterPatchCreated()
{
    if (playlistWindow)
        playlistWindow->updateUIGroupCombobox();
    if (previewWindow)
        previewWindow->setGroupOrder(previewGroupOrder());
}

// Shows a slot again after its contents were put back to defaults. The slot in Core must be reset
// before the call, since everything is read from there; the fields change only if that slot is the
// selected one.
void SchedulingWindow::updateAfterReset(int index)
{
    if (index < 0 || index >= kSlotCount)
        return;
    const ilo::Scheduling_S &slot = core->schedulings[size_t(index)];
    SchedulingBlockLabel *block = blockLabels.at(index);
    block->setText(tr("Sched %1").arg(index + 1));
    block->setToolTip(ilo::scheduling::shownSchedulingName(slot.name));
    block->setAvtivateState(slot.active);
    block->updateStyleSheet();
    if (index == core->selectedSchedulingIndex) {
        ui->txt_SchedulingName->setText(ilo::scheduling::shownSchedulingName(slot.name));
        ui->sbox_Priority->setValue(slot.priority);
        updateWidgetColor(slot.color);
    }
}

// Changes the look of the block alone; the slot's own active flag is not written here.
void SchedulingWindow::updateSchedulingBlockActivateState(int index, bool active)
{
    if (index < 0 || index >= blockLabels.size())
        return;
    blockLabels.at(index)->setAvtivateState(active);
}

#include "moc_schedulingwindow.cpp"
