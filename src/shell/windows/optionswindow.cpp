/*
 * Builds the options dialog in code and keeps AppOptions in step with its controls. The
 * constructor makes the category tree and the page stack, then lets each build method fill a page
 * from the stored options, connect its controls and register it through addPage. A tree entry
 * carries the stack index of its page, which is how a selection reaches the page. Later edits run
 * through the apply methods, which store at once, while loadingSettings keeps values set by code
 * from being stored as edits.
 */
#include "optionswindow.h"

#include "osc/osc.h"
#include "shell/appoptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Set on the dialog, the sheet reaches its child widgets too, so the pages set no style of their
// own.
const char *const kStyleSheet = R"(
QDialog { background-color: rgb(45, 45, 45); }
QLabel { background: transparent; color: rgb(235, 235, 235); font-family: 'Arial Rounded MT'; font-size: 9pt; }
QGroupBox { color: rgb(240, 130, 32); font-family: 'Arial Rounded MT'; font-size: 9pt; font-weight: bold;
            border: 1px solid rgba(240, 130, 32, 120); border-radius: 5px; margin-top: 10px; padding-top: 8px; }
QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; }
QListWidget { background-color: rgb(35, 35, 35); color: rgb(235, 235, 235); border: 1px solid rgb(90, 90, 90);
              border-radius: 4px; font-family: 'Arial Rounded MT'; font-size: 9pt; outline: none; }
QListWidget::item { padding: 7px 8px; }
QListWidget::item:selected { background-color: rgba(240, 130, 32, 210); }
QCheckBox { background: transparent; color: white; spacing: 5px; font-weight: bold; }
QCheckBox::indicator { width: 15px; height: 15px; border: 1px solid rgba(240, 130, 32, 255); border-radius: 3px; }
QCheckBox::indicator:unchecked { background-color: rgb(0, 26, 30); }
QCheckBox::indicator:checked { background-color: rgb(245, 130, 32); }
QSpinBox { background-color: rgb(0, 26, 30); color: rgb(255, 255, 255); border: 1px solid rgb(100, 100, 100);
           border-radius: 3px; padding: 3px; min-width: 70px; }
QComboBox { background-color: rgb(0, 26, 30); color: rgb(255, 255, 255); border: 1px solid rgb(100, 100, 100);
            border-radius: 3px; padding: 3px; }
QComboBox QAbstractItemView { background-color: rgb(0, 26, 30); color: white; selection-background-color: rgb(240, 130, 32); }
QPushButton { background-color: rgb(60, 60, 60); color: rgb(255, 255, 255); border: 1px solid rgba(240, 130, 32, 120);
              border-radius: 4px; padding: 5px 14px; }
QPushButton:hover { background-color: rgb(225, 70, 16); }
QPushButton:disabled { color: rgb(140, 140, 140); border-color: rgb(90, 90, 90); }
)";

// The remote-control list's item data: the mode, and for one adapter its name and address.
constexpr int kOscModeRole = Qt::UserRole;
// Adapter name and address sit in roles of their own, so applyOscListenChoice reads them back
// without parsing the translated entry text.
constexpr int kOscAdapterRole = Qt::UserRole + 1;
constexpr int kOscAddressRole = Qt::UserRole + 2;

} // namespace

OptionsWindow::OptionsWindow(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Options"));
    setModal(true);
    setMinimumSize(560, 320);
    setStyleSheet(QString::fromLatin1(kStyleSheet));

    categoryTree = new QTreeWidget(this);
    categoryTree->setObjectName(QStringLiteral("categoryTree"));
    categoryTree->setFixedWidth(200);
    categoryTree->setHeaderHidden(true);
    categoryTree->setRootIsDecorated(true);
    pageStack = new QStackedWidget(this);
    pageStack->setObjectName(QStringLiteral("pageStack"));

    auto *columns = new QHBoxLayout;
    columns->addWidget(categoryTree, 0);
    columns->addWidget(pageStack, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(buttons);

    // Connected before the pages exist, so that the selection at the end of the constructor
    // already switches the page. A category heading carries no index and leaves the shown page as
    // it is; a null current item is ignored.
    connect(categoryTree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *current, QTreeWidgetItem *) {
                if (!current)
                    return;
                const QVariant index = current->data(0, Qt::UserRole);
                if (index.isValid())
                    pageStack->setCurrentIndex(index.toInt());
            });

    // The order of these calls is the order in the tree and gives the pages the stack indexes 0, 1
    // and 2. The first two share the heading Patch, which therefore becomes the first category.
    buildPatchAutosavePage();
    buildCorvaneChannelLimitPage();
    buildRemoteControlPage();

    // Expanded before measuring, because the column's size hint does not cover entries under a
    // collapsed heading.
    categoryTree->expandAll();
    // As wide as its longest category needs, in any language.
    const int categories = static_cast<const QAbstractItemView *>(categoryTree)->sizeHintForColumn(0);
    // QTreeView makes sizeHintForColumn protected, hence the call through the base class above.
    // 200 stays the least width: a hint of 230 with a frame of 1 gives 236, a hint of 150 gives
    // 156 and so 200.
    categoryTree->setFixedWidth(std::max(200, categories + 2 * categoryTree->frameWidth() + 4));
    // Selecting the first entry fires the handler above, which brings its page to the front and so
    // keeps tree and stack in agreement from the start.
    QTreeWidgetItem *first = categoryTree->topLevelItem(0);
    if (first && first->childCount() > 0)
        categoryTree->setCurrentItem(first->child(0));
}

OptionsWindow::~OptionsWindow() = default;

// Finds the heading by its shown text, or adds it on first use. Callers must pass the same
// translated name to land under the same heading; a different wording makes a new category.
QTreeWidgetItem *OptionsWindow::rootCategory(const QString &name)
{
    for (int i = 0; i < categoryTree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = categoryTree->topLevelItem(i);
        if (item->text(0) == name)
            return item;
    }
    auto *item = new QTreeWidgetItem(categoryTree, QStringList(name));
    item->setFlags(item->flags() & ~Qt::ItemIsSelectable);
    return item;
}

// The stack becomes the page's parent and owner. The page's index is stored in the tree entry and
// stays right because pages are appended here and none is removed or moved. A null page adds
// nothing, not even its heading.
void OptionsWindow::addPage(const QString &category, const QString &title, QWidget *page)
{
    if (!page)
        return;
    const int index = pageStack->addWidget(page);
    auto *item = new QTreeWidgetItem(rootCategory(category), QStringList(title));
    item->setData(0, Qt::UserRole, index);
}

// Fills the controls from the stored options first and connects them afterwards, so opening the
// dialog neither writes the options back nor tells listeners of a change.
void OptionsWindow::buildPatchAutosavePage()
{
    auto *page = new QWidget(pageStack);
    page->setObjectName(QStringLiteral("patchAutosavePage"));
    auto *group = new QGroupBox(tr("Patch AutoSave"), page);
    autosaveEnabledCheck = new QCheckBox(tr("Automatically save a recovery checkpoint"), group);
    autosaveEnabledCheck->setObjectName(QStringLiteral("autosaveEnabledCheck"));
    autosaveIntervalSpin = new QSpinBox(group);
    autosaveIntervalSpin->setObjectName(QStringLiteral("autosaveIntervalSpin"));
    // The range must be set before the value, since a spin box starts with 0 to 99 and would cut a
    // larger stored interval to 99.
    autosaveIntervalSpin->setRange(AppOptions::kMinPatchAutosaveMinutes,
                                   AppOptions::kMaxPatchAutosaveMinutes);
    autosaveIntervalSpin->setSuffix(tr(" min"));
    // Without tracking, the value changes on Enter, on leaving the field or on an arrow step, so
    // the digits typed on the way to a number are not stored one by one.
    autosaveIntervalSpin->setKeyboardTracking(false);
    checkpointInfoLabel = new QLabel(group);
    checkpointInfoLabel->setObjectName(QStringLiteral("checkpointInfoLabel"));
    checkpointInfoLabel->setWordWrap(true);
    loadAutosaveButton = new QPushButton(tr("Load Last AutoSaved Patch"), group);
    loadAutosaveButton->setObjectName(QStringLiteral("loadAutosaveButton"));
    // Stays off until setPatchAutosaveCheckpointInfo names a checkpoint to load.
    loadAutosaveButton->setEnabled(false);

    auto *intervalRow = new QHBoxLayout;
    intervalRow->addWidget(new QLabel(tr("Interval:"), group));
    intervalRow->addWidget(autosaveIntervalSpin);
    intervalRow->addStretch();
    auto *groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(autosaveEnabledCheck);
    groupLayout->addLayout(intervalRow);
    groupLayout->addSpacing(6);
    groupLayout->addWidget(checkpointInfoLabel);
    groupLayout->addWidget(loadAutosaveButton, 0, Qt::AlignLeft);

    auto *note = new QLabel(tr("The checkpoint is only offered automatically after an unexpected "
                               "shutdown. When you close the patch editor yourself, nothing is "
                               "restored unless you load it from here."),
                            page);
    note->setWordWrap(true);
    auto *autoStartNote = new QLabel(tr("While auto start is on, the show that the next start "
                                        "opens is saved at this interval too."),
                                     page);
    autoStartNote->setObjectName(QStringLiteral("autoStartCopyNote"));
    autoStartNote->setWordWrap(true);
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(group);
    pageLayout->addWidget(note);
    pageLayout->addWidget(autoStartNote);
    pageLayout->addStretch();

    loadingSettings = true;
    autosaveEnabledCheck->setChecked(AppOptions::patchAutosaveEnabled());
    autosaveIntervalSpin->setValue(AppOptions::patchAutosaveMinutes());
    // toggled is not connected yet, so the state that goes with the check box is set by hand here.
    autosaveIntervalSpin->setEnabled(autosaveEnabledCheck->isChecked());
    loadingSettings = false;

    connect(autosaveEnabledCheck, &QCheckBox::toggled, this, [this](bool on) {
        autosaveIntervalSpin->setEnabled(on);
        applyPatchAutosaveSettings();
    });
    connect(autosaveIntervalSpin, qOverload<int>(&QSpinBox::valueChanged), this,
            &OptionsWindow::applyPatchAutosaveSettings);
    // A signal tied to a signal: the dialog passes the request on and loads nothing itself.
    connect(loadAutosaveButton, &QPushButton::clicked, this,
            &OptionsWindow::loadAutosavedPatchRequested);

    addPage(tr("Patch"), tr("Patch AutoSave"), page);
}

// Keeps the order of the autosave page: range, stored value, then the connection. Nothing in this
// dialog enforces the limit; it is merely stored.
void OptionsWindow::buildCorvaneChannelLimitPage()
{
    auto *page = new QWidget(pageStack);
    page->setObjectName(QStringLiteral("corvaneChannelLimitPage"));
    auto *group = new QGroupBox(tr("Corvane Channel Limit"), page);
    channelLimitSpin = new QSpinBox(group);
    channelLimitSpin->setObjectName(QStringLiteral("channelLimitSpin"));
    channelLimitSpin->setRange(AppOptions::kMinCorvaneChannelLimit,
                               AppOptions::kMaxCorvaneChannelLimit);
    channelLimitSpin->setSuffix(tr(" channels"));
    channelLimitSpin->setSingleStep(64);
    // With tracking on, an in-range number is stored while it is still being typed, unlike the
    // autosave interval.
    channelLimitSpin->setKeyboardTracking(true);
    auto *row = new QHBoxLayout(group);
    row->addWidget(new QLabel(tr("Warn above"), group));
    row->addWidget(channelLimitSpin);
    row->addStretch();

    auto *note = new QLabel(
        tr("When a fixture would push a corvane past this many channels, Halvora ILO asks what "
           "to do before creating it. You can add it anyway, move the overflow into a new "
           "corvane automatically, or cancel and choose a target yourself.\n\nThis is a warning "
           "threshold, not a hard limit."),
        page);
    note->setWordWrap(true);
    // What holds whatever the value: the question on adding a fixture and the live window's
    // notice say the same.
    auto *plainArtNet = new QLabel(
        tr("Plain Art-Net (output device \"Art-Net\") carries at most 512 channels per corvane, "
           "because a standard node takes one universe: its patches ask above 512 channels even "
           "when this value is higher, and a corvane kept above 512 sends only its first 512 "
           "channels. This value sets a lower limit for plain Art-Net, and the limit for the "
           "other output devices."),
        page);
    plainArtNet->setObjectName(QStringLiteral("plainArtNetLimitNote"));
    plainArtNet->setWordWrap(true);
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(group);
    pageLayout->addWidget(note);
    pageLayout->addWidget(plainArtNet);
    pageLayout->addStretch();

    loadingSettings = true;
    channelLimitSpin->setValue(AppOptions::corvaneChannelLimit());
    loadingSettings = false;
    connect(channelLimitSpin, qOverload<int>(&QSpinBox::valueChanged), this,
            &OptionsWindow::applyCorvaneChannelLimit);

    addPage(tr("Patch"), tr("Corvane Channel Limit"), page);
}

// Lists the two fixed modes first and then one entry for each adapter address found. The addresses
// are read once, when the dialog is built, so an adapter that comes or goes later does not change
// the list.
void OptionsWindow::buildRemoteControlPage()
{
    auto *page = new QWidget(pageStack);
    page->setObjectName(QStringLiteral("remoteControlPage"));
    auto *group = new QGroupBox(tr("Remote Control (OSC)"), page);
    oscListenCombo = new QComboBox(group);
    oscListenCombo->setObjectName(QStringLiteral("oscListenCombo"));
    // Appends an entry with its mode, adapter and address as item data. Off and Every address
    // leave the last two empty.
    const auto addChoice = [this](const QString &text, ilo::OscListenMode mode,
                                  const QString &adapter = QString(),
                                  const QString &address = QString()) {
        oscListenCombo->addItem(text);
        const int index = oscListenCombo->count() - 1;
        oscListenCombo->setItemData(index, int(mode), kOscModeRole);
        oscListenCombo->setItemData(index, adapter, kOscAdapterRole);
        oscListenCombo->setItemData(index, address, kOscAddressRole);
    };
    addChoice(tr("Off"), ilo::OscListenMode::Off);
    addChoice(tr("Every address"), ilo::OscListenMode::EveryAddress);
    for (const ilo::AdapterAddress &entry : ilo::currentAdapterAddresses()) {
        const QString address = entry.address.toString();
        addChoice(tr("Only %1 (%2)").arg(entry.adapterName, address),
                  ilo::OscListenMode::OneAdapter, entry.adapterName, address);
    }

    // The stored choice, also when its adapter is not there now.
    const ilo::OscListenChoice stored = AppOptions::oscListenChoice();
    // For OneAdapter, name and address must both match, since one adapter can have several
    // addresses; the other modes match by mode alone. Off is entry 0, Every address entry 1 and
    // the first adapter address entry 2, and the loop ends at the first match.
    int current = -1;
    for (int i = 0; i < oscListenCombo->count() && current < 0; ++i) {
        if (oscListenCombo->itemData(i, kOscModeRole).toInt() == int(stored.mode)
            && (stored.mode != ilo::OscListenMode::OneAdapter
                || (oscListenCombo->itemData(i, kOscAdapterRole).toString() == stored.adapterName
                    && oscListenCombo->itemData(i, kOscAddressRole).toString()
                           == stored.adapterAddress)))
            current = i;
    }
    // Off and Every address are in the list in any case, so what is missing here is an adapter.
    // Without this added entry the box could not show the stored choice.
    if (current < 0) {
        addChoice(tr("Only %1 (%2), not present now").arg(stored.adapterName, stored.adapterAddress),
                  ilo::OscListenMode::OneAdapter, stored.adapterName, stored.adapterAddress);
        current = oscListenCombo->count() - 1;
    }
    loadingSettings = true;
    oscListenCombo->setCurrentIndex(current);
    loadingSettings = false;

    oscStatusLabel = new QLabel(group);
    oscStatusLabel->setObjectName(QStringLiteral("oscStatusLabel"));
    oscStatusLabel->setWordWrap(true);
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Listen on UDP port %1:").arg(OSC::kPort), group));
    row->addWidget(oscListenCombo, 1);
    auto *groupLayout = new QVBoxLayout(group);
    groupLayout->addLayout(row);
    groupLayout->addWidget(oscStatusLabel);

    auto *note = new QLabel(tr("Every computer that reaches a listening address can change the "
                               "show by OSC. Choose one adapter to take messages only from its "
                               "network (the loopback adapter: only from this computer), or turn "
                               "remote control off. Every value it sends is kept within what the "
                               "settings windows offer."),
                            page);
    note->setWordWrap(true);
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(group);
    pageLayout->addWidget(note);
    pageLayout->addStretch();

    // Connected last, because filling the box also changes the current index: the first item added
    // to an empty combo box becomes the current one.
    connect(oscListenCombo, &QComboBox::currentIndexChanged, this,
            &OptionsWindow::applyOscListenChoice);

    addPage(tr("Network"), tr("Remote Control (OSC)"), page);
}

// Takes the choice from the item data of the current entry, so the entry for an absent adapter
// works like the others. The choice is stored before the signal goes out, so a receiver can read
// it from AppOptions.
void OptionsWindow::applyOscListenChoice()
{
    if (loadingSettings || !oscListenCombo || oscListenCombo->currentIndex() < 0)
        return;
    const int index = oscListenCombo->currentIndex();
    ilo::OscListenChoice choice;
    choice.mode = ilo::OscListenMode(oscListenCombo->itemData(index, kOscModeRole).toInt());
    choice.adapterName = oscListenCombo->itemData(index, kOscAdapterRole).toString();
    choice.adapterAddress = oscListenCombo->itemData(index, kOscAddressRole).toString();
    AppOptions::setOscListenChoice(choice);
    emit oscListenChoiceChanged();
}

void OptionsWindow::setOscStatus(const QString &text)
{
    if (oscStatusLabel)
        oscStatusLabel->setText(text);
}

// Serves both the check box and the interval: a change to either stores the pair and sends one
// signal, and a receiver finds both settings already written.
void OptionsWindow::applyPatchAutosaveSettings()
{
    if (loadingSettings)
        return;
    AppOptions::setPatchAutosaveEnabled(autosaveEnabledCheck->isChecked());
    AppOptions::setPatchAutosaveMinutes(autosaveIntervalSpin->value());
    emit patchAutosaveSettingsChanged();
}

// Stores the limit and sends no signal, unlike the other two apply methods, so code that needs the
// value has to read it from AppOptions.
void OptionsWindow::applyCorvaneChannelLimit()
{
    if (!loadingSettings && channelLimitSpin)
        AppOptions::setCorvaneChannelLimit(channelLimitSpin->value());
}

// Keeps label and button together: an empty path says that there is nothing to load and turns the
// button off, while a path shows time and place and turns it on. A later call replaces what an
// earlier one showed.
void OptionsWindow::setPatchAutosaveCheckpointInfo(const QString &path, const QDateTime &time)
{
    if (!checkpointInfoLabel || !loadAutosaveButton)
        return;
    if (path.isEmpty()) {
        checkpointInfoLabel->setText(tr("No autosaved patch is available."));
        loadAutosaveButton->setEnabled(false);
        return;
    }
    // Both texts go in through one arg call, so a percent sign followed by a digit in the path is
    // not taken for a place to fill.
    checkpointInfoLabel->setText(tr("Last autosave: %1\n%2")
                                     .arg(time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                                          path));
    loadAutosaveButton->setEnabled(true);
}

#include "moc_optionswindow.cpp"
