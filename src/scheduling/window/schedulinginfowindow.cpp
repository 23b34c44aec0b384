/*
 * Lists the core's scheduling slots in a seven-column table and writes what the user changes
 * straight back into `m_core->schedulings`, where the row number is the slot index. A full refresh
 * goes through populateTable(), which does nothing but set `m_tableStale` while the window is
 * hidden; showEvent() then makes up for it. On a filled table refreshRows() updates cells in
 * place, otherwise the rows are built anew. `m_populating` is raised around the program's own cell
 * writes, so that onTableItemChanged() takes only the user's typing for a rename. The
 * time-settings window is made on first use, and its signals update the rows here and are partly
 * passed on to this window's listeners.
 */
#include "schedulinginfowindow.h"

#include "schedulingsettingswindow.h"

#include "core/core.h"
#include "core/util/projectpaths.h"
#include "platform/dialogseam.h"
#include "playlist/playlistcheck.h"
#include "scheduling/noaasuncalc.h"
#include "scheduling/schedulingslots.h"
#include "sunhints.h"

#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

using ilo::DialogSeam;

namespace {

// Row and slot index are the same number throughout, so the table must hold exactly this many rows
// in slot order.
constexpr int kRows = ilo::kSchedulingSlotCount;
constexpr int kWidestPlaylistColumn = 520; // a told playlist's column grows at most to this
const QString kDateTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm");

// The sheet reaches child widgets too. The bottom buttons are therefore matched by their object
// name, which keeps this look off the icon buttons inside the cells.
const QString kWindowLook = QStringLiteral(
    "QMainWindow { background-color: rgb(40, 40, 40); }"
    "QGroupBox { background: transparent; border: 2px solid rgba(150, 150, 150, 150); "
    "border-radius: 3px; margin-top: 10px; color: rgb(245, 130, 32); font-weight: bold; }"
    "QGroupBox::title { subcontrol-origin: margin; left: 8px; color: rgb(245, 130, 32); }"
    "QTableWidget { background-color: rgb(30, 30, 30); border: 1px solid rgb(150, 150, 150); "
    "border-radius: 3px; gridline-color: rgb(80, 80, 80); color: white; }"
    "QTableWidget::item:selected { background-color: rgb(240, 130, 32); color: black; }"
    "QHeaderView::section { background-color: black; color: rgb(245, 130, 32); "
    "font-weight: bold; padding: 4px; border: 1px solid rgb(80, 80, 80); }"
    "QPushButton#overviewButton { background-color: rgb(45, 45, 45); color: white; "
    "border: 2px solid rgba(150, 150, 150, 120); border-radius: 5px; padding: 5px; }"
    "QPushButton#overviewButton:hover { background-color: rgba(240, 130, 32, 100); }"
    "QPushButton#overviewButton:pressed { background-color: rgba(240, 130, 32, 200); }");

const QString kScrollLook = QStringLiteral(
    "QScrollBar:vertical { width: 16px; background: transparent; border: 2px solid gray; "
    "border-radius: 3px; }"
    "QScrollBar::handle:vertical { background: rgba(240, 130, 42, 255); min-height: 20px; }"
    "QScrollBar::handle:vertical:pressed { background: rgba(240, 130, 42, 200); }"
    "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { background: transparent; "
    "height: 16px; }");

// The checkboxes sit in cells of their own, so activeCell() sets this on each box.
const QString kCheckLook = QStringLiteral(
    "QCheckBox::indicator { width: 15px; height: 15px; border: 1px solid rgba(240, 130, 32, 255); "
    "border-radius: 3px; }"
    "QCheckBox::indicator:checked { background-color: rgb(245, 130, 32); }"
    "QCheckBox::indicator:unchecked { background-color: rgb(0, 26, 30); }");

const QString kIconButtonLook = QStringLiteral(
    "QPushButton { background: rgb(60, 60, 60); border: none; border-radius: 3px; }"
    "QPushButton:hover { background: rgb(240, 130, 32); }"
    "QPushButton:pressed { background: rgb(200, 100, 20); }");

// Set on a button it replaces kIconButtonLook as a whole, so a button with a chosen playlist has
// no hover or pressed colours.
const QString kChosenPlaylistLook = QStringLiteral(
    "QPushButton { background: rgb(245, 130, 32); border-radius: 5px; padding: 2px; }");

// The pictures of the icon buttons (drawn by tools/render_icons --ui): a gear for the time
// settings and a list for the playlist.
// The width a header section needs for `text`.
int headerRoom(const QHeaderView *header, const QString &text)
{
    // The margin counts once on each side, and 4 pixels are spare: a 90 pixel text with a margin
    // of 4 needs 90 + 8 + 4 = 102.
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    return header->fontMetrics().horizontalAdvance(text) + 2 * margin + 4;
}

// The cell property that holds what a playlist cell shows (see shownPlaylist()).
constexpr char kShownPlaylistKey[] = "iloShownPlaylist";

QPushButton *iconButton(bool gear, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    // The width of 24 is counted again as a plain number in populateTable() and
    // fitPlaylistColumn(); change them together.
    button->setFixedSize(24, 24);
    button->setIcon(QIcon(gear ? QStringLiteral(":/icons/scheduling/settings.png")
                               : QStringLiteral(":/icons/scheduling/playlist.png")));
    button->setIconSize(QSize(18, 18));
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(kIconButtonLook);
    return button;
}

// The layout is installed on `cell`, so adding `child` makes it a child of `cell`. The caller
// hands the returned cell to the table, which then owns both.
QWidget *centred(QWidget *child, QWidget *cell)
{
    auto *layout = new QHBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(child, 0, Qt::AlignCenter);
    return cell;
}

} // namespace

// Builds the widgets, sets up columns and selection, connects the signals and asks for a fill
// last. A window under construction is not visible yet, so that fill only marks the table stale
// and the rows appear with the first show.
SchedulingInfoWindow::SchedulingInfoWindow(Core *core, QWidget *parent)
    : QMainWindow(parent), m_core(core)
{
    setWindowTitle(tr("Scheduling Info"));
    setMinimumSize(850, 600);
    setStyleSheet(kWindowLook);
    setFont(QFont(QStringLiteral("Microsoft Tai Le")));

    auto *central = new QWidget(this);
    auto *outer = new QVBoxLayout(central);
    auto *group = new QGroupBox(tr("Schedulings Overview"), central);
    group->setFont(QFont(QStringLiteral("Microsoft Tai Le"), 10, QFont::Bold));
    outer->addWidget(group);
    auto *inner = new QVBoxLayout(group);
    m_table = new QTableWidget(group);
    m_table->setObjectName(QStringLiteral("tableSchedulings"));
    m_table->setFont(QFont(QStringLiteral("Microsoft Tai Le"), 10));
    m_table->horizontalHeader()->setFont(QFont(QStringLiteral("Microsoft Tai Le"), 10, QFont::Bold));
    m_table->verticalScrollBar()->setStyleSheet(kScrollLook);
    m_table->horizontalScrollBar()->setStyleSheet(kScrollLook);
    inner->addWidget(m_table);
    auto *row = new QHBoxLayout;
    row->addStretch();
    const auto button = [group](const QString &text) {
        auto *b = new QPushButton(text, group);
        b->setObjectName(QStringLiteral("overviewButton"));
        b->setFont(QFont(QStringLiteral("Microsoft Tai Le"), 9, QFont::Bold));
        return b;
    };
    m_resetSelected = button(tr("Reset Selected Scheduling"));
    m_resetAll = button(tr("Reset All Schedulings"));
    m_close = button(tr("Close"));
    row->addWidget(m_resetSelected);
    row->addWidget(m_resetAll);
    row->addWidget(m_close);
    inner->addLayout(row);
    setCentralWidget(central);


    // The sections have to exist before a resize mode can be set on one of them by index.
    m_table->setColumnCount(7);
    // Stretch is set for the whole header first and then overridden for columns 0 to 2, which
    // leaves columns 3 to 6 to share the remaining width equally.
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // A fixed section cannot be dragged by the user; its width changes only through
    // setColumnWidth(), as populateTable() and fitPlaylistColumn() do.
    m_table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
    m_table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Fixed);
    m_table->setColumnWidth(1, 115);
    // First width: the four shared columns hold a slot's default name (the longest number, as
    // shown) and a date with its time whole, with the mark of a side that has no sun time.
    {
        const QFontMetrics metrics(m_table->font());
        const int margin = 2 * (m_table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + 8;
        // Slots count from 0, so `kRows - 1` is the last one.
        int widest = metrics.horizontalAdvance(ilo::scheduling::shownSchedulingName(
            ilo::scheduling::defaultSchedulingName(kRows - 1)));
        for (const QString &form :
             ilo::scheduling::markedSunSideForms(QStringLiteral("0000-00-00 00:00")))
            widest = std::max(widest, metrics.horizontalAdvance(form));
        const int cell = widest + margin;
        // Columns 0 to 2 count as 40, 115 and 200, then come four equal cells, the scroll bar and
        // the frame on both sides. With cells of 150, a bar of 16 and a frame of 1 this gives 355
        // + 600 + 16 + 2 = 973.
        const int table = 40 + 115 + 200 + 4 * cell + m_table->verticalScrollBar()->sizeHint().width()
                          + 2 * m_table->frameWidth();
        // The 60 pixels are for what surrounds the table in the window. A table of 973 opens the
        // window at 1033, while a sum below 850 falls back to the minimum width.
        resize(std::max(minimumWidth(), table + 60), minimumHeight());
    }
    // The triggers hold for the whole table, but only the name items carry the editable flag, so
    // an editor opens in column 3 alone.
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    // Columns 0 to 2 hold widgets and no items. Selecting whole rows brings in the items of
    // columns 3 to 6, from which onResetSelectedClicked() reads the row.
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->verticalHeader()->hide();

    connect(m_resetSelected, &QPushButton::clicked, this, &SchedulingInfoWindow::onResetSelectedClicked);
    connect(m_resetAll, &QPushButton::clicked, this, &SchedulingInfoWindow::onResetAllClicked);
    connect(m_close, &QPushButton::clicked, this, &SchedulingInfoWindow::onCloseButtonClicked);
    // This signal also fires when the program sets a text, tip or colour, hence the `m_populating`
    // guard in the slot.
    connect(m_table, &QTableWidget::itemChanged, this, &SchedulingInfoWindow::onTableItemChanged);

    populateTable();
}

// Makes the editor and its connections once and returns the same window afterwards. Elsewhere
// `m_settings` is tested for null instead of calling this, so that a mere update does not create
// the editor.
SchedulingSettingsWindow *SchedulingInfoWindow::settingsWindow()
{
    if (m_settings)
        return m_settings;
    m_settings = new SchedulingSettingsWindow(m_core, this);
    // With a parent given, the window flag is what makes it a top-level window; the parent still
    // deletes it.
    m_settings->setWindowFlags(Qt::Window);
    connect(m_settings, &SchedulingSettingsWindow::schedulingNameChanged, this,
            [this](int index, const QString &name) {
                applySchedulingName(index, name);
                emit schedulingNameChanged(index, name);
            });
    // The row is taken from the window's current target when the signal arrives, because one
    // editor serves all slots in turn.
    connect(m_settings, &SchedulingSettingsWindow::colorChanged, this,
            [this](SchedulingSettingsWindow *window, const QColor &color) {
                const int index = window->getTargetSchedulingIndex();
                refreshScheduleRow(index);
                emit schedulingColorChanged(index, color);
            });
    // Listeners hear of the reset before the table is refilled, so the fill shows whatever they
    // have changed in the slots.
    connect(m_settings, &SchedulingSettingsWindow::schedulingReset, this, [this](int index) {
        emit schedulingReset(index);
        populateTable();
    });
    connect(m_settings, &SchedulingSettingsWindow::scheduleDataChanged, this,
            [this] { refreshScheduleRow(m_settings->getTargetSchedulingIndex()); });
    return m_settings;
}

QWidget *SchedulingInfoWindow::activeCell(int row)
{
    auto *box = new QCheckBox;
    box->setStyleSheet(kCheckLook);
    // Set before the connection is made: the first state is only shown and must not come back as a
    // change by the user.
    box->setChecked(m_core->schedulings[size_t(row)].active);
    connect(box, &QCheckBox::stateChanged, this, [this, row, box] {
        onSchedulingActiveStateChanged(row, box->isChecked());
    });
    return centred(box, new QWidget);
}

QWidget *SchedulingInfoWindow::settingsCell(int row)
{
    QPushButton *settings = iconButton(true, nullptr);
    // refreshRows() compares this tip with the current translation and makes the cell again when
    // they differ.
    settings->setToolTip(tr("Time Settings"));
    connect(settings, &QPushButton::clicked, this, [this, row] { settingsWindow()->openForScheduling(row); });
    return centred(settings, new QWidget);
}

// Works out what a playlist cell shows without touching a widget. playlistCell() draws the result
// and refreshRows() compares only its key, so whatever changes the look must also change the key.
SchedulingInfoWindow::PlaylistLook SchedulingInfoWindow::playlistLook(int row)
{
    PlaylistLook look;
    const QString path = m_core->schedulings[size_t(row)].playlistFilePath;
    if (path.isEmpty()) {
        look.text = tr("No Playlist");
        look.buttonTip = tr("Select Playlist");
        // The separator is a control character that keeps the parts apart: "ab" + "c" and "a" +
        // "bc" would otherwise give the same key. Both parts are translated, so a change of
        // language changes the key.
        look.key = look.text + QChar(0x1F) + look.buttonTip;
        return look;
    }
    // From here on the resolved path is used for the check, the tips and the key, so slots whose
    // stored paths resolve to the same file share one check.
    const QString file = ilo::projectpaths::resolve(path, m_core->projectFolder);
    look.chosen = true;
    look.buttonTip = file;
    // This tip stays for a playlist without problems; the two branches for problems below replace
    // it.
    look.toolTip = file;
    const QString name = QFileInfo(file).fileName();
    const QString shown = QDir::toNativeSeparators(file);
    // One check for each file in a fill: many slots may play one playlist.
    auto checked = m_checked.constFind(file);
    // The result is kept until the next fill clears it. A cell that refreshRows() finds changed
    // asks for its look twice, and the second time the verdict comes from the hash.
    if (checked == m_checked.cend())
        checked = m_checked.insert(file, ilo::playlistcheck::checkFile(
                                             file, m_core->projectFolder, m_core->presetLibrary,
                                             m_core->projectSavedInFolder));
    // A reference into the hash, good only while nothing more is inserted; the code below only
    // reads it.
    const ilo::playlistcheck::Verdict &verdict = checked.value();
    // Said where the slot is listed, as the show will find it when the slot's time comes.
    if (!verdict.playable()) {
        look.objectName = QStringLiteral("unreadablePlaylist");
        look.style = QStringLiteral("color: rgb(255, 90, 70); font-size: 11px; font-weight: bold;");
        look.text = tr("%1 (cannot be read)").arg(name);
        // The reason is set in the middle of a sentence that goes on after it, so it must end in a
        // full stop: "not found" becomes "not found." and "not found." stays as it is.
        QString reason = verdict.fileProblem.trimmed();
        if (!reason.endsWith(QLatin1Char('.')))
            reason += QLatin1Char('.');
        // Both values go in with one arg() call, so a "%2" inside the file path is not mistaken
        // for the place of the reason.
        look.toolTip = tr("The playlist %1 cannot be read: %2 When this scheduling plays, the "
                          "outputs show the live scenes.")
                           .arg(shown, reason);
    } else if (!verdict.blocks.isEmpty()) {
        look.objectName = QStringLiteral("playlistSilentBlocks");
        look.style = QStringLiteral("color: rgb(240, 170, 60); font-size: 11px; font-weight: bold;");
        look.text = verdict.blocks.size() == 1
                        ? tr("%1 (a block shows nothing)").arg(name)
                        : tr("%1 (%2 blocks show nothing)").arg(name).arg(verdict.blocks.size());
        look.toolTip = tr("When this scheduling plays, these blocks of the playlist %1 show "
                          "nothing until their files can be shown; the rest plays on:")
                           .arg(shown)
                       + QLatin1Char('\n') + verdict.blockLines().join(QLatin1Char('\n'));
    } else {
        look.text = name;
    }
    // The style is left out because it follows from the object name. The button's tip is the file
    // itself, which the key starts with.
    look.key = file + QChar(0x1F) + look.objectName + QChar(0x1F) + look.text + QChar(0x1F)
               + look.toolTip;
    return look;
}

// Makes a new cell of button and label. fitPlaylistColumn() later finds the label by its type and
// reads its object name, so the cell should hold no other label before it.
QWidget *SchedulingInfoWindow::playlistCell(int row)
{
    const PlaylistLook look = playlistLook(row);
    auto *cell = new QWidget;
    auto *layout = new QHBoxLayout(cell);
    // The margins of 5 + 5 and the spacing of 8 return as 10 and 8 in the width sums of
    // populateTable() and fitPlaylistColumn().
    layout->setContentsMargins(5, 0, 5, 0);
    layout->setSpacing(8);
    QPushButton *choose = iconButton(false, cell);
    auto *label = new QLabel(cell);
    label->setStyleSheet(look.style.isEmpty()
                             ? QStringLiteral("color: rgb(200, 200, 200); font-size: 11px;")
                             : look.style);
    choose->setToolTip(look.buttonTip);
    if (look.chosen)
        choose->setStyleSheet(kChosenPlaylistLook);
    // A name marks a cell that tells of a problem; the others stay unnamed and do not widen the
    // column.
    if (!look.objectName.isEmpty())
        label->setObjectName(look.objectName);
    label->setText(look.text);
    label->setToolTip(look.toolTip);
    connect(choose, &QPushButton::clicked, this, [this, row] { onPlaylistButtonClicked(row); });
    // Kept on the cell so that refreshRows() can tell whether it still shows the current look.
    cell->setProperty(kShownPlaylistKey, look.key);
    layout->addWidget(choose);
    layout->addWidget(label);
    layout->addStretch();
    return cell;
}

// Brings the whole table in line with the slots and can be called at any time. Several calls while
// hidden cost a single fill at the next show.
void SchedulingInfoWindow::populateTable()
{
    // 150 rows of cell widgets are costly; a hidden window refills when it is shown.
    if (!isVisible()) {
        m_tableStale = true;
        return;
    }
    m_tableStale = false;
    // Forgetting the old verdicts makes every fill check the files again, so a playlist that was
    // repaired or removed since then is shown as it is now.
    m_checked.clear();
    // Must be lowered again on both ways out below; left raised, it would make
    // onTableItemChanged() ignore the user's renames.
    m_populating = true;
    m_table->setColumnCount(7);
    // Set at every fill, so that the headers follow the program's language.
    m_table->setHorizontalHeaderLabels({tr("Active"), tr("Time Settings"),
                                        tr("Playlist"), tr("Name"),
                                        tr("Priority"), tr("Start Date"),
                                        tr("End Date")});
    m_table->setColumnWidth(0, 40);
    // The fixed columns keep room for their headers and for "No Playlist" beside its button, in
    // any language.
    const QHeaderView *header = m_table->horizontalHeader();
    // The same 11 pixels as the font size in the label's style sheet, so the text is measured as
    // it will be drawn.
    QFont small = font();
    small.setPixelSize(11);
    // Button 24, spacing 8, margins 10 and 4 spare: a text of 60 pixels needs 106, which the
    // minimum of 200 below covers.
    const int noPlaylist = QFontMetrics(small).horizontalAdvance(tr("No Playlist")) + 24 + 8 + 10 + 4;
    m_table->setColumnWidth(1, std::max(115, headerRoom(header, tr("Time Settings"))));
    // This also takes back an earlier widening. fitPlaylistColumn() starts from this width, so the
    // column shrinks once no long problem text is left.
    m_table->setColumnWidth(2, std::max({200, noPlaylist, headerRoom(header, tr("Playlist"))}));
    // The first fill finds no rows and goes on to build them; later ones normally end here.
    if (m_table->rowCount() == kRows && refreshRows()) {
        fitPlaylistColumn();
        m_populating = false;
        return;
    }
    // Dropping the rows also deletes their items and cell widgets, so the loop starts from an
    // empty table.
    m_table->setRowCount(0);
    for (int i = 0; i < kRows; ++i) {
        const ilo::Scheduling_S &slot = m_core->schedulings[size_t(i)];
        m_table->insertRow(i);
        m_table->setCellWidget(i, 0, activeCell(i));
        m_table->setCellWidget(i, 1, settingsCell(i));
        m_table->setCellWidget(i, 2, playlistCell(i));
        auto *name = new QTableWidgetItem(ilo::scheduling::shownSchedulingName(slot.name));
        name->setToolTip(tr("Double-click to rename"));
        name->setForeground(slot.color);
        name->setTextAlignment(Qt::AlignCenter);
        name->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable);
        m_table->setItem(i, 3, name);
        auto *priority = new QTableWidgetItem(QString::number(slot.priority));
        priority->setForeground(slot.color);
        priority->setTextAlignment(Qt::AlignCenter);
        priority->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        m_table->setItem(i, 4, priority);
        // Comes after insertRow(), because it ignores rows the table does not have yet.
        fillStartEndCells(i);
    }
    fitPlaylistColumn();
    m_populating = false;
}

void SchedulingInfoWindow::fitPlaylistColumn()
{
    // A playlist told as unreadable, or with blocks that show nothing, is said in full.
    const int base = m_table->columnWidth(2);
    // Starting from the present width means the column is only ever widened here. A label of 300
    // pixels asks for 300 + 46 = 346, and one of 600 is held at 520.
    int widest = base;
    for (int i = 0; i < m_table->rowCount(); ++i) {
        QWidget *cell = m_table->cellWidget(i, 2);
        auto *label = cell ? cell->findChild<QLabel *>() : nullptr;
        if (!label || label->objectName().isEmpty())
            continue;
        // Applies the label's style sheet first; otherwise the size hint could be taken with the
        // wrong font.
        label->ensurePolished();
        widest = std::max(widest, label->sizeHint().width() + 24 + 8 + 10 + 4);
    }
    // The outer maximum matters when the base is already above the bound: with a base of 560 the
    // inner minimum gives 520 and the column still keeps 560.
    m_table->setColumnWidth(2, std::max(base, std::min(widest, kWidestPlaylistColumn)));
}

bool SchedulingInfoWindow::refreshRows()
{
    // All rows are looked at before any is changed, so a false result leaves the table untouched
    // for the full rebuild.
    for (int i = 0; i < kRows; ++i) {
        if (!m_table->item(i, 3) || !m_table->item(i, 4))
            return false;
    }
    // As a fresh fill leaves it: nothing chosen, the first rows in view.
    m_table->clearSelection();
    m_table->setCurrentIndex(QModelIndex());
    m_table->scrollToTop();
    for (int i = 0; i < kRows; ++i) {
        const ilo::Scheduling_S &slot = m_core->schedulings[size_t(i)];
        QWidget *active = m_table->cellWidget(i, 0);
        auto *box = active ? active->findChild<QCheckBox *>() : nullptr;
        if (box) {
            // Without the blocker, setting the box would run onSchedulingActiveStateChanged() and
            // tell listeners of a switch that nobody made.
            const QSignalBlocker quiet(box);
            box->setChecked(slot.active);
        } else {
            m_table->setCellWidget(i, 0, activeCell(i));
        }
        const QWidget *settings = m_table->cellWidget(i, 1);
        const auto *gear = settings ? settings->findChild<QPushButton *>() : nullptr;
        if (!gear || gear->toolTip() != tr("Time Settings"))
            m_table->setCellWidget(i, 1, settingsCell(i));
        const QWidget *playlist = m_table->cellWidget(i, 2);
        // A differing key replaces the whole cell; setCellWidget() deletes the old one.
        if (!playlist || playlist->property(kShownPlaylistKey).toString() != playlistLook(i).key)
            m_table->setCellWidget(i, 2, playlistCell(i));
        QTableWidgetItem *name = m_table->item(i, 3);
        name->setText(ilo::scheduling::shownSchedulingName(slot.name));
        name->setToolTip(tr("Double-click to rename"));
        name->setForeground(slot.color);
        QTableWidgetItem *priority = m_table->item(i, 4);
        priority->setText(QString::number(slot.priority));
        priority->setForeground(slot.color);
        fillStartEndCells(i);
    }
    return true;
}

// Computes the start and end texts, marks and tips of one row and writes them to columns 5 and 6.
// A row that is out of range, or not in the table because it was never filled, is ignored, so
// callers need not check.
void SchedulingInfoWindow::fillStartEndCells(int row)
{
    if (row < 0 || row >= kRows || row >= m_table->rowCount())
        return;
    const ilo::Scheduling_S &slot = m_core->schedulings[size_t(row)];
    QDateTime start;
    QDateTime end;
    QString startText;
    QString endText;
    QString tip;
    QString startTip;
    QString endTip;
    // False means there is no start and end to show, and the row reads "Always" in both columns.
    if (ilo::scheduling::effectiveStartEnd(slot.schedule, start, end)) {
        tip = tr("Recalculated from the schedule's date, mode (manual / sunrise / sunset), offset "
                 "and location.");
        // A sun side with no sun time that day (no city, midnight sun, polar night) keeps its
        // stored time, and says so; a slot nobody set up (its default end side follows a
        // sunrise with no city) shows its times unmarked.
        const ilo::SchedulingSchedule &s = slot.schedule;
        startText = start.toString(kDateTimeFormat);
        endText = end.toString(kDateTimeFormat);
        QString startHint;
        QString endHint;
        if (!ilo::scheduling::isNumberedDefaultSlot(slot, row)) {
            startText = ilo::scheduling::markedSunSide(s, true, s.startDate, startText);
            endText = ilo::scheduling::markedSunSide(s, false, s.endDate, endText);
            startHint = ilo::scheduling::sunHint(s, true, s.startDate);
            endHint = ilo::scheduling::sunHint(s, false, s.endDate);
            // Days in between that the sun leaves out (or gives whole) are told too: the start
            // says how many are left out, both tips say which.
            const int skipped = ilo::scheduling::skippedDays(s);
            // The count is put on the start only when neither side has a hint of its own, so the
            // two kinds of mark do not pile up. The summary below goes into the tips in either
            // case.
            if (skipped > 0 && startHint.isEmpty() && endHint.isEmpty())
                startText = ilo::scheduling::markedSkippedDays(skipped, startText);
            const QString days = ilo::scheduling::sunDaysSummary(s);
            if (!days.isEmpty()) {
                // A side without a hint gets the general tip as its first line, so the list of
                // days never stands alone.
                startHint = (startHint.isEmpty() ? tip : startHint) + QLatin1Char('\n') + days;
                endHint = (endHint.isEmpty() ? tip : endHint) + QLatin1Char('\n') + days;
            }
        }
        startTip = startHint.isEmpty() ? tip : startHint;
        endTip = endHint.isEmpty() ? tip : endHint;
    } else {
        startText = endText = tr("Always");
        tip = tr("Play Forever is enabled.");
        startTip = endTip = tip;
    }
    // The former value is restored instead of false, because this also runs once per row inside
    // populateTable(). Clearing the flag there would let the rest of the fill through as user
    // edits.
    const bool was = m_populating;
    m_populating = true;
    for (const auto &[column, text, shownTip] :
         {std::tuple{5, startText, startTip}, std::tuple{6, endText, endTip}}) {
        QTableWidgetItem *item = m_table->item(row, column);
        // The items are made on the first fill and used again afterwards; the table owns them.
        if (!item) {
            item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            m_table->setItem(row, column, item);
        }
        item->setText(text);
        item->setToolTip(shownTip);
        item->setForeground(slot.color);
    }
    m_populating = was;
}

// The light update after a change in the editor: times, tips and colours of one row, with no
// playlist check and no loss of selection or scroll position.
void SchedulingInfoWindow::refreshScheduleRow(int row)
{
    fillStartEndCells(row);
    if (row < 0 || row >= kRows || row >= m_table->rowCount())
        return;
    const bool was = m_populating;
    m_populating = true;
    for (int column : {3, 4, 5, 6}) {
        if (QTableWidgetItem *item = m_table->item(row, column))
            item->setForeground(m_core->schedulings[size_t(row)].color);
    }
    m_populating = was;
    m_table->viewport()->update();
}

// Handles a finished edit of a name cell. The slot is changed and the signal sent only for a name
// that is neither empty nor the stored one; otherwise at most the cell's text is put right.
void SchedulingInfoWindow::onTableItemChanged(QTableWidgetItem *item)
{
    if (m_populating || !item || item->column() != 3)
        return;
    const int row = item->row();
    if (row < 0 || row >= kRows)
        return;
    ilo::Scheduling_S &slot = m_core->schedulings[size_t(row)];
    // A name typed as this language shows the program's own is stored as the program's own.
    const QString name = ilo::scheduling::storedSchedulingName(item->text().trimmed());
    // A name of nothing but spaces counts as empty too, and the cell gets the slot's present name
    // back.
    if (name.isEmpty()) {
        applySchedulingName(row, slot.name);
        return;
    }
    // With "Show" stored and "Show " typed, the trimmed name equals the stored one: the slot stays
    // as it is and only the cell is rewritten.
    if (ilo::scheduling::shownSchedulingName(name) != item->text() && name == slot.name) {
        applySchedulingName(row, name); // the cell shows it trimmed
        return;
    }
    if (name == slot.name)
        return;
    // Stored before the signal goes out, so listeners that read the slot find the new name.
    slot.name = name;
    applySchedulingName(row, name);
    emit schedulingNameChanged(row, name);
}

// Shows a stored name in the table and in the editor, without writing the slot or sending a signal
// from here. The table part is skipped when the row has no item, as before the first fill, but the
// editor is still told.
void SchedulingInfoWindow::applySchedulingName(int row, const QString &stored)
{
    const QString name = ilo::scheduling::shownSchedulingName(stored);
    QTableWidgetItem *item = row >= 0 && row < m_table->rowCount() ? m_table->item(row, 3) : nullptr;
    if (item && item->text() != name) {
        const bool was = m_populating;
        m_populating = true;
        item->setText(name);
        m_populating = was;
    }
    if (m_settings)
        m_settings->applySchedulingName(row, stored);
}

void SchedulingInfoWindow::onSchedulingActiveStateChanged(int row, bool active)
{
    if (row < 0 || row >= kRows)
        return;
    // The slot changes first, since both the refresh of the times and the listeners of the signal
    // may read it.
    m_core->schedulings[size_t(row)].active = active;
    // A slot set up now may show the mark of a side with no sun time.
    fillStartEndCells(row);
    emit schedulingActivateStateChanged(row, active);
}

void SchedulingInfoWindow::onPlaylistButtonClicked(int row)
{
    if (row < 0 || row >= kRows)
        return;
    // With a chooser set there are three outcomes: an accepted path is stored, a rejection that
    // asks for the editor sends the signal, and everything else, such as an accepted but empty
    // path, changes nothing.
    if (m_chooser) {
        const PlaylistChoice choice = m_chooser(this);
        if (choice.accepted && !choice.path.isEmpty()) {
            m_core->schedulings[size_t(row)].playlistFilePath = choice.path;
            populateTable();
        } else if (!choice.accepted && choice.goToPlaylist) {
            emit requestOpenPlaylistWindow();
        }
        return;
    }
    // Without the program's selection dialog: chosen among the playlist files.
    DialogSeam::FileRequest request;
    request.parent = this;
    request.caption = tr("Select Playlist");
    const QString current = m_core->schedulings[size_t(row)].playlistFilePath;
    // The dialog starts in the folder of the present playlist, else in the project folder. A
    // project folder of "NaN" counts as none and leaves the directory empty.
    request.directory = !current.isEmpty() ? QFileInfo(current).absolutePath()
        : m_core->projectFolder != QLatin1String("NaN") ? m_core->projectFolder : QString();
    request.filter = tr("Halvora Playlist (*.hpn)");
    const QString path = ilo::dialogs().openFileName(request);
    if (path.isEmpty())
        return;
    m_core->schedulings[size_t(row)].playlistFilePath = QFileInfo(path).absoluteFilePath();
    populateTable();
}

// Puts a slot back to its defaults but neither signals nor redraws, which is left to the callers.
// It does not check the row, so they must pass a valid one.
void SchedulingInfoWindow::resetSlot(int row)
{
    ilo::Scheduling_S &slot = m_core->schedulings[size_t(row)];
    slot = ilo::Scheduling_S();
    // Set after the whole slot is replaced, because these two depend on the row: row 0 gets
    // priority 1 and row 149 gets 150.
    slot.priority = row + 1;
    slot.name = ilo::scheduling::defaultSchedulingName(row);
}

void SchedulingInfoWindow::onResetSelectedClicked()
{
    const QList<QTableWidgetItem *> selected = m_table->selectedItems();
    if (selected.isEmpty()) {
        DialogSeam::Message warning;
        warning.parent = this;
        warning.icon = DialogSeam::Icon::Warning;
        warning.title = tr("No Selection");
        warning.text = tr("Please select a scheduling to reset.");
        warning.buttons = DialogSeam::Ok;
        ilo::dialogs().message(warning);
        return;
    }
    // Single selection of whole rows means that all selected items share one row, so the first is
    // enough.
    const int row = selected.first()->row();
    if (row < 0 || row >= kRows)
        return;
    DialogSeam::Message question;
    question.parent = this;
    question.icon = DialogSeam::Icon::Question;
    question.title = tr("Confirm Reset");
    question.text = tr("Are you sure you want to reset scheduling '%1'?\nAll its settings will be "
                       "lost.")
                        .arg(ilo::scheduling::shownSchedulingName(m_core->schedulings[size_t(row)].name));
    question.buttons = DialogSeam::Yes | DialogSeam::No;
    // No is the default, so pressing Enter by habit does not lose the slot.
    question.defaultButton = DialogSeam::No;
    if (ilo::dialogs().message(question) != DialogSeam::Yes)
        return;
    resetSlot(row);
    emit schedulingReset(row);
    populateTable();
}

void SchedulingInfoWindow::onResetAllClicked()
{
    DialogSeam::Message question;
    question.parent = this;
    question.icon = DialogSeam::Icon::Question;
    question.title = tr("Confirm Reset All");
    question.text = tr("Are you sure you want to reset ALL schedulings?\nThis action cannot be "
                       "undone.");
    question.buttons = DialogSeam::Yes | DialogSeam::No;
    question.defaultButton = DialogSeam::No;
    if (ilo::dialogs().message(question) != DialogSeam::Yes)
        return;
    for (int i = 0; i < kRows; ++i) {
        resetSlot(i);
        emit schedulingReset(i);
    }
    // Once after the loop and not for each slot, since every fill goes over all rows.
    populateTable();
}

void SchedulingInfoWindow::onSchedulingDeleted(int index)
{
    if (!m_settings) {
        populateTable();
        return;
    }
    // Only a target at or after the deleted index is affected. After deleting slot 5, an editor on
    // slot 7 is closed and loaded again, while one on slot 3 stays open and untouched.
    const int target = m_settings->getTargetSchedulingIndex();
    if (target >= index) {
        if (m_settings->isVisible())
            m_settings->close();
        // Pointed away and back: the window edits what moved into its slot.
        m_settings->setTargetSchedulingIndex(-1);
        m_settings->setTargetSchedulingIndex(target);
    }
    populateTable();
}

void SchedulingInfoWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The window already counts as visible while this event is handled, so the fill runs now and
    // does not mark itself stale again.
    if (m_tableStale)
        populateTable();
}

void SchedulingInfoWindow::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    // The time settings are a window of their own: they go when the user closes the overview.
    // A hide the program makes for a while (a render hides the editor's windows and brings them
    // back) and minimising leave them as they are.
    if (event->isAccepted() && m_settings)
        m_settings->hide();
}

// Hiding sends no close event, so closeEvent() does not run and the editor has to be hidden here
// as well.
void SchedulingInfoWindow::onCloseButtonClicked()
{
    hide();
    if (m_settings)
        m_settings->hide();
}

#include "moc_schedulinginfowindow.cpp"
