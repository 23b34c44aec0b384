/*
 * Shows, filters, inspects, opens and saves logged packets. Batches from the journal wait in
 * m_pending until a timer tick hands them to m_delivered, which keeps the whole capture for
 * saving, and to the model behind the table. Selecting a row builds the field tree, and selecting
 * a field there prints the packet's bytes with that field marked. An opened file's records live in
 * m_loaded, apart from the capture, so each can be saved without the other. Loss counts are
 * differences from a baseline, which has to be moved whenever the log is replaced or a new run
 * starts.
 */
#include "packetlogwindow.h"

#include "packetlog/logfiles.h"
#include "forms/longwork.h"
#include "packetlog/packetfilter.h"
#include "packetlog/packetjournal.h"
#include "packetlog/packetlogmodel.h"
#include "packetlog/packetnames.h"
#include "packetlog/pcapcapture.h"
#include "platform/filemessages.h"
#include "platform/dialogseam.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkInterface>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStandardPaths>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace PacketLog {

namespace {

const char *const kButtonStyle =
    "QPushButton { background: rgb(45,45,45); color: rgb(255,255,255); border: 2px solid "
    "rgba(150,150,150,120); border-radius: 5px; padding: 0px; }"
    "QPushButton:hover { background: rgba(240,130,32,100); }"
    "QPushButton:pressed { background: rgba(240,130,32,200); }"
    "QPushButton:disabled { background: rgb(38,38,38); color: rgb(110,110,110); border: 2px "
    "solid rgba(90,90,90,120); }";

// What became of the datagram: a received one (or a frame the adapter took in) was received.
QString outcomeWord(const PacketRecord &record)
{
    // There is no default label, so a compiler can point out an outcome added later without a word
    // here. A value outside the enumeration falls through to the empty string.
    switch (record.outcome) {
    case Outcome::Ok:
        return record.direction == Direction::In ? PacketLogWindow::tr("Received")
                                                 : PacketLogWindow::tr("Sent");
    case Outcome::Failed: return PacketLogWindow::tr("SEND FAILED");
    case Outcome::NotSent: return PacketLogWindow::tr("NOT SENT");
    case Outcome::Partial: return PacketLogWindow::tr("PARTIAL WRITE");
    }
    return QString();
}

// The byte range travels with the tree item: offset in column 0 and length in column 1, both under
// Qt::UserRole, where onFieldSelected reads them back. An offset of -1 with length 0 stands for a
// field that has no bytes of its own in the packet. The parent item owns the new one.
QTreeWidgetItem *addField(QTreeWidgetItem *parent, const QString &label, const QString &value,
                          int offset, int length)
{
    auto *item = new QTreeWidgetItem(parent, {label, value});
    item->setData(0, Qt::UserRole, offset);
    item->setData(1, Qt::UserRole, length);
    return item;
}

} // namespace

// Prints 16 bytes a line: the offset in at least four hex digits, the bytes, then their text. The
// marked range is half open, so offset 8 with length 2 puts '>' before bytes 8 and 9; a negative
// markOffset marks nothing. With count 18 there are two lines, 0000 and 0010, the second holding
// two bytes and fourteen blanks. A count of 0 gives an empty string.
QString hexDump(const uchar *bytes, int count, int markOffset, int markLength)
{
    QString out;
    for (int line = 0; line < count; line += 16) {
        QString hex;
        QString text;
        for (int i = 0; i < 16; ++i) {
            const int at = line + i;
            if (at < count) {
                const bool marked =
                    markOffset >= 0 && at >= markOffset && at < markOffset + markLength;
                // The mark takes the place of the leading space, so a cell is four characters wide
                // whether it is marked or not.
                hex += QLatin1Char(marked ? '>' : ' ');
                hex += QStringLiteral("%1 ").arg(bytes[at], 2, 16, QLatin1Char('0'));
                // Only printable ASCII is shown as itself. Control bytes and those above 0x7E
                // become a dot, which keeps one visible character for each byte and stops a line
                // feed in the packet from breaking the dump.
                text += (bytes[at] >= 0x20 && bytes[at] <= 0x7E) ? QChar(bytes[at])
                                                                  : QChar(u'.');
            } else {
                // Past the last byte the cell is filled with the same four characters, so the text
                // column of a short last line stays under the ones above.
                hex += QStringLiteral("    ");
                text += QLatin1Char(' ');
            }
            if (i == 7)
                hex += QLatin1Char(' ');
        }
        out += QStringLiteral("%1  %2 |%3|\n").arg(line, 4, 16, QLatin1Char('0')).arg(hex, text);
    }
    return out;
}

PacketLogWindow::PacketLogWindow(PacketJournal *journal, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_journal(journal)
{
    setWindowTitle(tr("Network Log"));
    resize(1180, 760);
    // The model and the capture object have to exist before buildUi and populateAdapters: the
    // table is given the model there, and adding the first adapter raises onAdapterChanged, which
    // asks the capture whether it is running.
    m_model = new PacketLogModel(this);
    m_capture = new PcapCapture(journal, this);
    m_delivered.start();
    buildUi();
    applyStyle();
    populateAdapters();
    if (m_journal)
        connect(m_journal, &PacketJournal::recordsReady, this, &PacketLogWindow::onRecordsReady);
    // Batches are shown about 30 times a second at most, however often the journal delivers, so
    // the table is not updated and scrolled for every delivery.
    m_flushTimer = new QTimer(this);
    m_flushTimer->setInterval(33);
    connect(m_flushTimer, &QTimer::timeout, this, [this] {
        // The gate is asked only when something is waiting. Without a gate each tick flushes; when
        // it answers false, the records stay in m_pending and the next tick asks again.
        if (!m_pending.isEmpty() && (!m_refreshDue || m_refreshDue()))
            flushPending();
    });
    m_flushTimer->start();
    // Loss counts and the capture state change without any signal to this window, so the status
    // line is rebuilt twice a second.
    m_statusTimer = new QTimer(this);
    m_statusTimer->setInterval(500);
    connect(m_statusTimer, &QTimer::timeout, this, &PacketLogWindow::refreshStatus);
    m_statusTimer->start();
    refreshStatus();
}

PacketLogWindow::~PacketLogWindow()
{
    // Adapter capture feeds the journal; it ends before the window's children go.
    m_capture->stop();
}

// The object name gives the button a fixed identity that does not depend on the translated
// tooltip. The fallback text is used when the icon cannot be loaded, so the button never comes up
// blank.
QPushButton *PacketLogWindow::makeIconButton(const QString &icon, const QString &tooltip,
                                             const QString &fallback, const char *name)
{
    auto *button = new QPushButton(this);
    button->setObjectName(QLatin1String(name));
    const QIcon image(icon);
    // A QIcon made from a path that does not exist is still not null, so the test is whether it
    // has any size to offer.
    if (image.availableSizes().isEmpty())
        button->setText(fallback); // the icon set is not part of this build
    else
        button->setIcon(image);
    button->setToolTip(tooltip);
    button->setIconSize(QSize(24, 24));
    button->setFixedSize(34, 34);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QLatin1String(kButtonStyle));
    return button;
}

// Widgets are made first and connected at the end, so that setting up their initial state does not
// run handlers that reach for widgets not yet created.
void PacketLogWindow::buildUi()
{
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(8, 8, 8, 8);
    box->setSpacing(6);

    auto *commands = new QHBoxLayout;
    commands->setSpacing(6);
    m_newButton = makeIconButton(QStringLiteral(":/icons/new.png"), tr("New log"),
                                 QStringLiteral("N"), "btnNew");
    m_openButton = makeIconButton(QStringLiteral(":/icons/open.png"), tr("Open log"),
                                  QStringLiteral("O"), "btnOpen");
    m_saveButton = makeIconButton(QStringLiteral(":/icons/save.png"), tr("Save log"),
                                  QStringLiteral("S"), "btnSave");
    m_saveAsButton = makeIconButton(QStringLiteral(":/icons/save-as.png"),
                                    tr("Save log as"), QStringLiteral("S+"),
                                    "btnSaveAs");
    m_startButton = makeIconButton(QStringLiteral(":/icons/play.png"),
                                   tr("Start capturing"),
                                   QString::fromUtf8("\u25B6"), "btnStart");
    m_stopButton = makeIconButton(QStringLiteral(":/icons/pause.png"),
                                  tr("Stop capturing"),
                                  QString::fromUtf8("\u25A0"), "btnStop");
    // Start and Stop are enabled in turn: onStartClicked and onStopClicked swap them, and a failed
    // start leaves them as they were.
    m_stopButton->setEnabled(false);
    m_logEvery = new QCheckBox(tr("Log every data packet"), this);
    m_logEvery->setObjectName(QStringLiteral("chkLogEvery"));
    m_logEvery->setToolTip(tr(
        "Off: control packets and every failure are always logged; repeated successful ArtDmx "
        "packets are collapsed to one row per second.\nOn: every packet gets its own row (very "
        "high volume during a show)."));
    commands->addWidget(m_newButton);
    commands->addWidget(m_openButton);
    commands->addWidget(m_saveButton);
    commands->addWidget(m_saveAsButton);
    commands->addSpacing(18);
    commands->addWidget(m_startButton);
    commands->addWidget(m_stopButton);
    commands->addSpacing(18);
    commands->addWidget(m_logEvery);
    commands->addStretch();
    box->addLayout(commands);

    auto *filterRow = new QHBoxLayout;
    filterRow->setSpacing(6);
    m_filterHelp = new QToolButton(this);
    m_filterHelp->setObjectName(QStringLiteral("btnFilterHelp"));
    m_filterHelp->setIcon(QIcon(QStringLiteral(":/icons/information.png")));
    if (m_filterHelp->icon().availableSizes().isEmpty())
        m_filterHelp->setText(QStringLiteral("?"));
    m_filterHelp->setIconSize(QSize(20, 20));
    m_filterHelp->setFixedSize(30, 30);
    m_filterHelp->setToolTip(tr("Filter syntax help"));
    m_filterHelp->setCursor(Qt::PointingHandCursor);
    m_filter = new QLineEdit(this);
    m_filter->setObjectName(QStringLiteral("edtFilter"));
    m_filter->setPlaceholderText(tr(
        "Display filter   e.g.  ilo.outcome == failed || ilo.outcome == notsent"));
    m_filter->setClearButtonEnabled(true);
    m_adapters = new QComboBox(this);
    m_adapters->setObjectName(QStringLiteral("cmbAdapter"));
    m_adapters->setMinimumWidth(240);
    m_follow = new QCheckBox(tr("Follow last row"), this);
    m_follow->setObjectName(QStringLiteral("chkFollow"));
    // This comes before toggled is connected further down. The handler scrolls the table, which
    // has not been created at this point.
    m_follow->setChecked(true);
    m_follow->setToolTip(tr(
        "Keeps the view pinned to the newest packet.\nTurns itself off as soon as you scroll up "
        "or click a row, so inspecting a packet is never interrupted by incoming traffic."));
    filterRow->addWidget(m_filterHelp);
    filterRow->addWidget(m_filter, 1);
    filterRow->addWidget(new QLabel(tr("Adapter:"), this));
    filterRow->addWidget(m_adapters);
    filterRow->addWidget(m_follow);
    box->addLayout(filterRow);

    auto *outer = new QSplitter(Qt::Vertical, this);
    // The splitter is the table's parent from the start; the addWidget calls below settle the
    // order of the panes, the table above and the details under it.
    m_table = new QTableView(outer);
    m_table->setObjectName(QStringLiteral("tblPackets"));
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setAlternatingRowColors(false);
    m_table->verticalHeader()->hide();
    // Rows have one fixed height that cannot be dragged, so no row has to be measured as batches
    // arrive.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(20);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setShowGrid(false);
    // These are the starting widths of columns 0 to 5, which the user can drag. The loop bound has
    // to match the length of the array.
    const int widths[] = {70, 100, 130, 130, 110, 70};
    for (int c = 0; c < 6; ++c)
        m_table->setColumnWidth(c, widths[c]);
    m_table->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto *lower = new QSplitter(Qt::Horizontal, outer);
    m_tree = new QTreeWidget(lower);
    m_tree->setObjectName(QStringLiteral("treeDetail"));
    m_tree->setHeaderLabels({tr("Field"), tr("Value")});
    m_tree->setColumnWidth(0, 210);
    m_tree->setRootIsDecorated(true);
    m_bytes = new QPlainTextEdit(lower);
    m_bytes->setObjectName(QStringLiteral("txtBytes"));
    m_bytes->setReadOnly(true);
    m_bytes->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_bytes->setPlaceholderText(tr("Select a packet above, then a field on the left."));
    lower->addWidget(m_tree);
    lower->addWidget(m_bytes);
    lower->setStretchFactor(0, 1);
    lower->setStretchFactor(1, 1);
    outer->addWidget(m_table);
    outer->addWidget(lower);
    // Stretch factors go by pane index, so they depend on the addWidget order above: index 0 is
    // the table, which gets the larger share, and index 1 the detail panes.
    outer->setStretchFactor(0, 3);
    outer->setStretchFactor(1, 2);
    box->addWidget(outer, 1);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblStatus"));
    box->addWidget(m_status);

    // Waits for a pause in typing before the filter is parsed, so a half-typed expression is not
    // flagged at every key. With keys at 0, 100 and 200 ms the filter is applied at 450 ms.
    m_filterTimer = new QTimer(this);
    m_filterTimer->setSingleShot(true);
    m_filterTimer->setInterval(250);

    connect(m_newButton, &QPushButton::clicked, this, &PacketLogWindow::onNewClicked);
    connect(m_openButton, &QPushButton::clicked, this, &PacketLogWindow::onOpenClicked);
    connect(m_saveButton, &QPushButton::clicked, this, &PacketLogWindow::onSaveClicked);
    connect(m_saveAsButton, &QPushButton::clicked, this, &PacketLogWindow::onSaveAsClicked);
    connect(m_startButton, &QPushButton::clicked, this, &PacketLogWindow::onStartClicked);
    connect(m_stopButton, &QPushButton::clicked, this, &PacketLogWindow::onStopClicked);
    // A change takes effect in the journal at once, also in the middle of a run. onStartClicked
    // passes the state on again for a new run.
    connect(m_logEvery, &QCheckBox::toggled, this, [this](bool on) {
        if (m_journal)
            m_journal->setLogEveryPacket(on);
    });
    connect(m_filterHelp, &QToolButton::clicked, this, &PacketLogWindow::onInfoClicked);
    // The overload without arguments is named because start also has versions that take an
    // interval. Starting a timer that is already running sets it back to its full 250 ms.
    connect(m_filter, &QLineEdit::textChanged, m_filterTimer, qOverload<>(&QTimer::start));
    connect(m_filterTimer, &QTimer::timeout, this, &PacketLogWindow::onFilterEdited);
    // The table has this selection model only since setModel above. Setting another model would
    // give the table a new selection model and leave this connection on the old one.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PacketLogWindow::onPacketSelected);
    connect(m_tree, &QTreeWidget::itemSelectionChanged, this, &PacketLogWindow::onFieldSelected);
    connect(m_adapters, &QComboBox::currentIndexChanged, this, &PacketLogWindow::onAdapterChanged);
    // Moving the view away from the end switches Follow off; scrollToLatest raises m_scrolling so
    // that its own movement does not count. With a maximum of 500, a move to 480 switches it off
    // and a move to 500 does not. New rows raise the maximum without moving the value, so they do
    // not switch it off either.
    connect(m_table->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (!m_scrolling && m_follow->isChecked()
            && value < m_table->verticalScrollBar()->maximum())
            m_follow->setChecked(false);
    });
    // Switching Follow on jumps to the end at once instead of waiting for the next batch. The
    // handlers that switch it off also pass through here, with nothing to do.
    connect(m_follow, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            scrollToLatest();
    });
}

void PacketLogWindow::applyStyle()
{
    // Set on the window, so the child widgets inherit it. A sheet set on a widget itself wins over
    // it: the icon buttons carry kButtonStyle, the filter gets a red border on an error, and the
    // status line takes its own colour.
    setStyleSheet(QStringLiteral(
        "QWidget { background-color: rgb(34,34,34); color: rgb(220,220,220); font-family: "
        "'Segoe UI', Arial, sans-serif; font-size: 10pt; }"
        "QLineEdit { background: rgb(24,24,24); border: 1px solid rgb(90,90,90); border-radius: "
        "4px; padding: 5px; color: rgb(235,235,235); }"
        "QLineEdit:focus { border: 1px solid rgb(240,130,32); }"
        "QComboBox { background: rgb(24,24,24); border: 1px solid rgb(90,90,90); border-radius: "
        "4px; padding: 4px 8px; }"
        "QComboBox QAbstractItemView { background: rgb(28,28,28); selection-background-color: "
        "rgb(240,130,32); }"
        "QToolButton { background: rgb(45,45,45); border: 2px solid rgba(150,150,150,120); "
        "border-radius: 5px; }"
        "QToolButton:hover { background: rgba(240,130,32,100); }"
        "QTableView, QTreeWidget, QPlainTextEdit { background: rgb(22,22,22); border: 1px solid "
        "rgb(70,70,70); selection-background-color: rgb(240,130,32); selection-color: "
        "rgb(0,0,0); gridline-color: rgb(60,60,60); }"
        "QHeaderView::section { background: rgb(45,45,45); color: rgb(230,230,230); border: 0px; "
        "border-right: 1px solid rgb(70,70,70); border-bottom: 1px solid rgb(70,70,70); padding: "
        "4px; font-weight: bold; }"
        "QCheckBox { spacing: 6px; }"
        "QSplitter::handle { background: rgb(55,55,55); }"));
}

// Lists the adapters other than loopback, each with its first IPv4 address as the item's data.
// That address is what tryStartAdapterCapture later uses to find the matching capture device, so
// the visible text can change freely.
void PacketLogWindow::populateAdapters()
{
    m_adapters->clear();
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : interfaces) {
        if (iface.flags().testFlag(QNetworkInterface::IsLoopBack))
            continue;
        // Stays 0 when the adapter has no usable IPv4 address. It is still listed, by name alone,
        // and tryStartAdapterCapture takes the 0 as nothing to capture on.
        quint32 address = 0;
        for (const QNetworkAddressEntry &entry : iface.addressEntries()) {
            const QHostAddress ip = entry.ip();
            if (ip.protocol() == QAbstractSocket::IPv4Protocol && !ip.isLoopback()) {
                address = ip.toIPv4Address();
                break;
            }
        }
        const QString text = address ? QStringLiteral("%1  (%2)").arg(iface.humanReadableName(),
                                                                      ipToString(address))
                                     : iface.humanReadableName();
        m_adapters->addItem(text, QVariant::fromValue<quint32>(address));
    }
    // The list is still filled but cannot be used, and its tooltip gives the reason.
    if (!PcapCapture::isAvailable()) {
        m_adapters->setEnabled(false);
        m_adapters->setToolTip(PcapCapture::availabilityMessage());
    }
}

void PacketLogWindow::closeEvent(QCloseEvent *event)
{
    event->accept(); // hides; the journal and adapter capture go on
}

// Starts the journal first and the adapter capture second. The journal is the part that must work:
// if it fails, the user sees the error and nothing here has changed. Trouble with the adapter is
// reported by tryStartAdapterCapture and leaves the journal running.
void PacketLogWindow::onStartClicked()
{
    if (!m_journal)
        return;
    QString error;
    // The journal counts each run's losses from 0: those of the run that ended stay the log's.
    const Losses ended = m_journal->losses() - m_lostAtStart;
    if (!m_journal->start(&error)) {
        ilo::DialogSeam::Message box;
        box.parent = this;
        box.icon = ilo::DialogSeam::Icon::Warning;
        box.title = tr("Network Log");
        box.text = error;
        ilo::dialogs().message(box);
        return;
    }
    // Done only after a successful start, because a failed one has to leave the totals alone. With
    // a baseline of 2 and a journal count of 7, the ended run lost 5; added to 3 from earlier
    // runs, that makes 8. The baseline then goes to zero along with the journal's own count.
    m_lostEarlier = m_lostEarlier + ended;
    m_lostAtStart = {};
    m_journal->setLogEveryPacket(m_logEvery->isChecked());
    m_startButton->setEnabled(false);
    m_stopButton->setEnabled(true);
    // An old notice is cleared before the attempt, since the attempt may set a new one. The
    // refresh comes last so that it shows the result.
    m_adapterNotice.clear();
    tryStartAdapterCapture();
    refreshStatus();
}

// Ends both sources but keeps the log. Records still in m_pending are not lost: the flush timer
// runs on whether or not a capture does, and delivers them on a later tick.
void PacketLogWindow::onStopClicked()
{
    if (!m_journal)
        return;
    m_journal->stop();
    m_capture->stop();
    m_startButton->setEnabled(true);
    m_stopButton->setEnabled(false);
    m_adapterNotice.clear();
    refreshStatus();
}

// Tries to add the adapter's traffic to a log that is already running. Without libpcap or an
// address it returns quietly; an address libpcap does not know leaves a notice for the status
// line; refused rights lead to offerElevation; any other failure gets a message box. None of these
// stops the journal. The callers refresh the status line afterwards, which is when the notice
// appears.
void PacketLogWindow::tryStartAdapterCapture()
{
    if (!m_capture || !PcapCapture::isAvailable())
        return;
    const quint32 address = m_adapters->currentData().value<quint32>();
    if (address == 0)
        return;
    PcapCapture::Device device;
    if (!PcapCapture::findDeviceForIPv4(address, &device)) {
        m_adapterNotice = tr("Adapter capture unavailable: libpcap does not expose an interface "
                             "with this address. Halvora ILO's own packet log is running.");
        return;
    }
    QString error;
    bool denied = false;
    // The denied flag separates missing rights, which the user can grant, from failures where the
    // error text is all there is to tell.
    if (m_capture->start(device, &error, &denied))
        return;
    if (denied) {
        offerElevation(error);
        return;
    }
    ilo::DialogSeam::Message box;
    box.parent = this;
    box.icon = ilo::DialogSeam::Icon::Information;
    box.title = tr("Adapter capture");
    box.text = tr("Adapter capture could not be started:\n%1\n\nHalvora ILO's own packet log "
                  "is still running, including packets that were never sent.")
                   .arg(error);
    ilo::dialogs().message(box);
}

void PacketLogWindow::offerElevation(const QString &error)
{
    // The program is never restarted with raised rights: it says how to grant the two capture
    // capabilities to its own executable instead.
    ilo::DialogSeam::Message box;
    box.parent = this;
    box.icon = ilo::DialogSeam::Icon::Information;
    box.title = tr("Capture rights required");
    box.text = tr("Adapter capture needs the packet capture capabilities.");
    // Both texts go in with one arg call, which replaces %1 and %2 in a single pass. With two
    // calls, a "%2" inside libpcap's error text would be taken for the place of the command.
    box.informativeText =
        tr("libpcap refused to open the adapter:\n\n%1\n\nGrant Halvora ILO the capture "
           "capabilities once (as an administrator), then start it again:\n\n    %2\n\n"
           "Halvora ILO's own packet log works without this and is already running.")
            .arg(error, QStringLiteral("sudo setcap cap_net_raw,cap_net_admin=eip ")
                            + QDir::toNativeSeparators(QCoreApplication::applicationFilePath()));
    ilo::dialogs().message(box);
}

// Moves a running adapter capture to the newly chosen adapter. With none running it does nothing,
// and the choice is read at the next Start. That also covers the signal raised while the list is
// first filled.
void PacketLogWindow::onAdapterChanged()
{
    if (!m_capture || !m_capture->isRunning())
        return;
    m_capture->stop();
    m_adapterNotice.clear();
    tryStartAdapterCapture();
    refreshStatus();
}

// Only queues the batch, so the journal's signal is handled quickly. The flush timer does the
// costly part, or exportSource does when a save needs the records at once.
void PacketLogWindow::onRecordsReady(const QList<PacketRecord> &batch)
{
    m_pending.append(batch);
}

// Lets the owner of the window decide when the table may be updated. The function is called on
// each timer tick that finds records waiting, so it should be quick; an empty function takes the
// gate away.
void PacketLogWindow::setRefreshDue(std::function<bool()> due)
{
    m_refreshDue = std::move(due);
}

// Hands the waiting records on in the order they came. Each batch goes both to m_delivered and to
// the model, because the model drops its oldest rows at its cap while a save needs them all.
void PacketLogWindow::flushPending()
{
    if (m_pending.isEmpty())
        return;
    // The queue is emptied before the batch is worked on, so records that arrive during the calls
    // below start a new queue and are neither lost nor delivered twice.
    const QList<PacketRecord> batch = std::exchange(m_pending, {});
    m_delivered.append(batch);
    m_model->appendRecords(batch);
    // Has to follow appendRecords, or the view would stop at what was the last row before this
    // batch.
    if (m_follow->isChecked())
        scrollToLatest();
}

void PacketLogWindow::scrollToLatest()
{
    // The scroll bar reports its new value from inside scrollToBottom, so the flag has to cover
    // the whole call. Otherwise the handler in buildUi could take the movement for the user's and
    // switch Follow off.
    m_scrolling = true;
    m_table->scrollToBottom();
    m_scrolling = false;
}

void PacketLogWindow::onFilterEdited()
{
    QString error;
    if (m_model->setFilterExpression(m_filter->text(), &error)) {
        // Emptying the field's own style sheet removes the red border and lets the window's
        // QLineEdit rule apply again.
        m_filter->setStyleSheet(QString());
        m_filter->setToolTip(QString());
    } else {
        m_filter->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid rgb(220,70,70); }"));
        m_filter->setToolTip(error);
    }
    // A new filter changes how many rows are shown, and the status line should not lag behind by
    // up to half a second.
    refreshStatus();
}

void PacketLogWindow::onInfoClicked()
{
    ilo::DialogSeam::Message box;
    box.parent = this;
    box.title = tr("Display filter syntax");
    box.text = QStringLiteral("<p style='font-size:12pt; font-weight:bold; color:#F08220; "
                              "margin:0 0 8px 0;'>%1</p>")
                   .arg(tr("Display filter syntax").toHtmlEscaped());
    // The help lines are escaped so that characters such as < and & appear as typed instead of
    // being read as markup, and the pre element keeps their line breaks and alignment.
    box.informativeText =
        QStringLiteral("<pre style='font-family:Consolas,monospace; font-size:9pt;'>%1</pre>")
            .arg(PacketFilter::helpLines().join(u'\n').toHtmlEscaped());
    ilo::dialogs().message(box);
}

// Builds the line afresh from the present state. The capture state and the packet count are always
// there; the other parts appear only when they have something to say, so a plain log has a short
// line.
QString PacketLogWindow::statusText() const
{
    const bool capturing = m_journal && m_journal->isCapturing();
    QString text = capturing ? QString::fromUtf8("\u25CF ") + tr("Capturing")
                             : QString::fromUtf8("\u25CB ") + tr("Stopped");
    if (capturing)
        text += QLatin1Char(' ')
                + (m_capture->isRunning() ? tr("(ILO + adapter)") : tr("(ILO only)"));
    const QString separator = QStringLiteral("    |    ");
    // With adapter capture a datagram of the program can be held twice, once as its own record
    // and once as the frame seen on the wire: the count then says which is which.
    const qint64 captured = m_model->capturedCount();
    // With 10 rows of which 4 came from the adapter, this reads 10 rows: 6 logged by ILO + 4
    // captured at the adapter. Without adapter frames a plain count is enough.
    if (captured == 0)
        text += separator
                + (m_model->totalCount() == 1 ? tr("1 packet")
                                              : tr("%1 packets").arg(m_model->totalCount()));
    else
        text += separator
                + tr("%1 rows: %2 logged by ILO + %3 captured at the adapter")
                      .arg(m_model->totalCount())
                      .arg(m_model->totalCount() - captured)
                      .arg(captured);
    if (m_model->visibleCount() != m_model->totalCount())
        text += QStringLiteral("  ") + tr("(%1 shown)").arg(m_model->visibleCount());
    // The table keeps the newest rows up to its cap; a save of the capture holds them all.
    if (!m_loadedFromFile && m_delivered.count() > m_model->totalCount())
        text += separator
                + tr("%1 captured in all: the table keeps the newest, a save holds every one")
                      .arg(m_delivered.count());
    if (m_model->problemCount() > 0)
        text += separator + tr("%1 failed / not sent").arg(m_model->problemCount());
    const Losses lost = losses();
    if (lost.bufferFull != 0)
        text += separator + tr("%1 dropped (buffer full)").arg(lost.bufferFull);
    if (lost.unread != 0)
        text += separator
                + tr("%1 received packets lost before they were read (receive buffer full)")
                      .arg(lost.unread);
    if (!m_currentFile.isEmpty())
        text += separator + QFileInfo(m_currentFile).fileName();
    if (!m_adapterNotice.isEmpty())
        text += separator + m_adapterNotice;
    return text;
}

// Losses that belong to the log in the window: those of its earlier runs plus what the journal has
// counted since the baseline. With 3 from earlier, a journal count of 12 and a baseline of 5, the
// result is 10. Without a journal only the earlier part counts.
Losses PacketLogWindow::losses() const
{
    const Losses running = m_journal ? m_journal->losses() - m_lostAtStart : Losses{};
    return m_lostEarlier + running;
}

// Called when New or Open replaces the log. The journal may be in the middle of a run and its
// counter is not reset, so its present value becomes the baseline: with 40 lost so far, the next
// loss is shown as 1.
void PacketLogWindow::beginLossCount()
{
    m_lostEarlier = {};
    m_lostAtStart = m_journal ? m_journal->losses() : Losses{};
}

void PacketLogWindow::refreshStatus()
{
    m_status->setText(statusText());
    // The colour follows failed and unsent packets only. Lost packets are named in the text but do
    // not change it.
    m_status->setStyleSheet(m_model->problemCount() > 0
                                ? QStringLiteral("color: rgb(255,140,120);")
                                : QStringLiteral("color: rgb(160,160,160);"));
}

// ---- detail view -----------------------------------------------------------------------------

void PacketLogWindow::onPacketSelected()
{
    const QModelIndexList rows = m_table->selectionModel()->selectedRows(0);
    // Nothing is selected any more, for example after the log was cleared, so the details of a
    // packet that may be gone are removed too.
    if (rows.isEmpty()) {
        m_tree->clear();
        m_bytes->clear();
        return;
    }
    // Follow is switched off before the details are built, so the next batch does not scroll the
    // chosen row out of sight.
    if (m_follow->isChecked())
        m_follow->setChecked(false);
    if (const PacketRecord *record = m_model->recordAt(rows.first().row()))
        buildDetailTree(*record);
}

// Fills the tree from the record's own values and gives each field that has a fixed place in the
// packet its offset and length for the hex dump. Fields the program adds itself, such as time or
// outcome, pass -1 and 0.
void PacketLogWindow::buildDetailTree(const PacketRecord &r)
{
    m_tree->clear();
    const bool in = r.direction == Direction::In;
    auto *frame = new QTreeWidgetItem(m_tree, {tr("Frame"), QString()});
    addField(frame, tr("Time"),
             QDateTime::fromMSecsSinceEpoch(r.timestamp).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")), -1, 0);
    addField(frame, tr("Direction"),
             in ? tr("Incoming") : tr("Outgoing"), -1, 0);
    addField(frame, tr("Recorded by"),
             r.byCapture ? tr("libpcap capture")
                         : tr("Halvora ILO (own socket)"),
             -1, 0);
    addField(frame, tr("Wire length"), QString::number(r.wireLength), -1, 0);
    addField(frame, tr("Captured bytes"), QString::number(r.capturedLength), -1, 0);
    frame->setExpanded(true);

    auto *addresses = new QTreeWidgetItem(m_tree, {tr("Addresses"), QString()});
    addField(addresses, tr("Source"),
             in ? ipToString(r.srcIp) : QStringLiteral("Halvora ILO"), -1, 0);
    // For an incoming packet the program itself stands as the destination, except when passesBy()
    // says otherwise: then the recorded destination address is shown.
    addField(addresses, tr("Destination"),
             in && !r.passesBy() ? QStringLiteral("Halvora ILO") : ipToString(r.dstIp), -1, 0);
    // The destination port is preferred; the source port stands in when the record has no
    // destination port.
    addField(addresses, tr("UDP port"),
             QString::number(r.dstPort != 0 ? r.dstPort : r.srcPort), -1, 0);
    addresses->setExpanded(true);

    // The number of bytes in r.data that may be read. Any access by index below has to be checked
    // against it, since a record can hold fewer bytes than a full header.
    const int captured = r.validLength();
    if (r.artnetOpcode != 0) {
        auto *artnet =
            new QTreeWidgetItem(m_tree, {QStringLiteral("Art-Net"), opCodeName(r.artnetOpcode)});
        // Art-Net sends the opcode low byte first, right after the eight-byte identifier. An
        // opcode of 0x5000 therefore appears in the dump as the marked bytes 00 50 at offset 8.
        addField(artnet, tr("Opcode"),
                 QStringLiteral("0x%1  (%2)")
                     .arg(r.artnetOpcode, 4, 16, QLatin1Char('0'))
                     .arg(opCodeName(r.artnetOpcode)),
                 8, 2);
        if (r.artnetOpcode == kOpArtDmx) {
            // The value comes from the record and not from the bytes, so it needs no length check,
            // unlike the sequence and physical fields below.
            addField(artnet, tr("Port address (universe)"),
                     QString::number(r.universe), 14, 2);
            // Index 13 is the highest one read here, so at least 14 bytes must be present. With 13
            // or fewer, both fields are left out.
            if (captured > 13) {
                addField(artnet, tr("Sequence"), QString::number(r.data[12]), 12, 1);
                addField(artnet, tr("Physical"), QString::number(r.data[13]), 13, 1);
            }
        }
        artnet->setExpanded(true);
    }

    auto *result = new QTreeWidgetItem(m_tree, {tr("Result"), outcomeWord(r)});
    addField(result, tr("Outcome"), outcomeWord(r), -1, 0);
    // Only failed and unsent packets get extra lines: a failure has a system error code, an unsent
    // packet a reason the program recorded. The others show the outcome alone.
    if (r.outcome == Outcome::Failed) {
        addField(result, tr("Error code"), errorCodeName(r.errorCode), -1, 0);
        const QString meaning = errorCodeExplanation(r.errorCode);
        if (!meaning.isEmpty())
            addField(result, tr("Meaning"), meaning, -1, 0);
    } else if (r.outcome == Outcome::NotSent) {
        addField(result, tr("Reason"), skipReasonText(r.skipReason), -1, 0);
        addField(result, tr("Note"),
                 tr("This packet never reached the IP stack, so it cannot appear in "
                                "Wireshark or any other capture tool."),
                 -1, 0);
    }
    result->setExpanded(true);

    if (captured != 0) {
        auto *data = new QTreeWidgetItem(
            m_tree, {tr("Data"), tr("%1 bytes captured").arg(captured)});
        // The range is set by hand because addField makes only child items. Starting at 0 and
        // running over all captured bytes, it marks the whole dump when this item is chosen.
        data->setData(0, Qt::UserRole, 0);
        data->setData(1, Qt::UserRole, captured);
    }
    // Choosing the Frame item raises onFieldSelected, which fills the byte pane, so a new packet
    // never stands beside the bytes of the previous one.
    m_tree->setCurrentItem(m_tree->topLevelItem(0));
}

void PacketLogWindow::onFieldSelected()
{
    const QModelIndexList rows = m_table->selectionModel()->selectedRows(0);
    if (rows.isEmpty())
        return;
    // The record is looked up anew for each selection and used only during this call. A kept
    // pointer could outlive its row, as the table drops old rows while the capture goes on.
    const PacketRecord *record = m_model->recordAt(rows.first().row());
    QTreeWidgetItem *item = m_tree->currentItem();
    if (!record || !item)
        return;
    // Top-level items such as Frame carry no range. Their missing data reads as 0 and 0, and the
    // zero length makes setFieldDetail print the dump without marks.
    setFieldDetail(item->text(0), item->text(1), record, item->data(0, Qt::UserRole).toInt(),
                   item->data(1, Qt::UserRole).toInt());
}

// Writes the label underlined to its own length, then the value, then the bytes. A field with a
// range gets its offset and a marked dump, one without gets the plain dump, and an unsent packet
// with no bytes gets a sentence that explains the gap. A packet with no bytes and another outcome
// shows label and value only.
void PacketLogWindow::setFieldDetail(const QString &label, const QString &value,
                                     const PacketRecord *record, int offset, int length)
{
    QString text = label + u'\n' + QString(label.size(), u'=') + QStringLiteral("\n\n");
    if (!value.isEmpty())
        text += value + QStringLiteral("\n\n");
    const int captured = record ? record->validLength() : 0;
    if (record && offset >= 0 && length > 0 && captured != 0) {
        text += (length == 1 ? tr("Offset %1, 1 byte\n\n").arg(offset)
                             : tr("Offset %1, %2 bytes\n\n").arg(offset).arg(length));
        // The range may reach past the captured bytes. A field at offset 14 of a packet cut to 12
        // bytes still has its offset named, but nothing in the dump is marked.
        text += hexDump(record->data, captured, offset, length);
    } else if (record && captured != 0) {
        text += hexDump(record->data, captured, -1, 0);
    } else if (record && record->outcome == Outcome::NotSent) {
        text += tr("No bytes were captured: the packet was abandoned before it was "
                               "built.\n");
    }
    m_bytes->setPlainText(text);
}

// ---- file commands ---------------------------------------------------------------------------

void PacketLogWindow::onNewClicked()
{
    // The question comes before anything is cleared, so Cancel or a failed save leaves the old log
    // complete.
    if (!confirmDiscardIfNeeded())
        return;
    m_model->clear();
    // Records still waiting belong to the log being closed. Left in the queue, they would turn up
    // in the new one at the next tick.
    m_pending.clear();
    m_loaded.clear();
    m_loadedFromFile = false;
    // The kept capture starts over together with the model, so that their counts agree again and a
    // save does not bring back packets of the old log. The journal itself is not stopped, and what
    // it delivers from here on belongs to the new log.
    m_delivered.start();
    beginLossCount();
    m_currentFile.clear();
    m_tree->clear();
    m_bytes->clear();
    refreshStatus();
}

void PacketLogWindow::onOpenClicked()
{
    // A capture given up stays unsaved until another log has taken its place: a cancelled file
    // dialog or a file that cannot be read leaves it as it was, still asked about at the close.
    const UnsavedAnswer unsaved = askAboutUnsavedCapture();
    if (unsaved == UnsavedAnswer::Stop)
        return;
    ilo::DialogSeam::FileRequest request;
    request.parent = this;
    request.caption = tr("Open Network Log");
    request.filter = tr("Halvora Network Log (*.hlog)");
    const QString path = ilo::dialogs().openFileName(request);
    if (path.isEmpty())
        return;
    QList<PacketRecord> records;
    QString error;
    qint64 leftOut = 0;
    // The file is read into a local list first. Until that has succeeded, the window, the capture
    // and the journal's unsaved mark are untouched.
    if (!importHlog(path, &records, &error, &leftOut)) {
        ilo::showFileProblem(this, tr("Open Network Log"),
                             tr("The network log could not be opened."), path, error);
        return;
    }
    // Discard is answered only when there is a journal with unsaved data, so the pointer needs no
    // check here.
    if (unsaved == UnsavedAnswer::Discard)
        m_journal->markSaved();
    m_model->clear();
    m_pending.clear();
    m_model->appendRecords(records);
    // The file's records are kept here as read and do not go into m_delivered. New packets may
    // join them in the table, but saving the opened file writes this list and saving the capture
    // writes only what was captured.
    m_loaded = records;
    m_loadedFromFile = true;
    m_delivered.start();
    beginLossCount();
    // A plain Save from now on writes back to the opened file.
    m_currentFile = path;
    refreshStatus();
    if (leftOut > 0) {
        // A log cut short (a partial copy, a disk that filled while it was written): the whole
        // records are shown, and the user learns what was missing at the end.
        ilo::DialogSeam::Message box;
        box.parent = this;
        box.icon = ilo::DialogSeam::Icon::Warning;
        box.title = tr("Open Network Log");
        box.text = cutLogText(int(records.size()), leftOut);
        box.informativeText = ilo::fileProblemLines(path, QString());
        box.buttons = ilo::DialogSeam::Ok;
        ilo::dialogs().message(box);
    }
}

// For 12 whole records and 1 byte left over it says that the log ends inside a record, that its 12
// whole records were opened and that the last byte of the file was left out. The two numbers are
// worded independently of each other.
QString PacketLogWindow::cutLogText(int wholeRecords, qint64 leftOutBytes)
{
    // One sentence for one and one for more, each translated whole, so every language words
    // its own singular and plural.
    const QString opened = wholeRecords == 1
                               ? tr("Its one whole record was opened.")
                               : tr("Its %1 whole records were opened.").arg(wholeRecords);
    const QString leftOut = leftOutBytes == 1
                                ? tr("The last byte of the file was left out.")
                                : tr("The last %1 bytes of the file were left out.").arg(leftOutBytes);
    return tr("The network log ends inside a record: it was cut short while it was written or "
              "copied.")
           + u' ' + opened + u' ' + leftOut;
}

// Fills the source in one of two forms, which the caller tells apart by whether path is empty: a
// stream on disk with its record count and a tail of newer records, or a plain list in records.
// False means there is nothing to write, with the reason in error. A non-empty shortfall means the
// list is usable but incomplete.
bool PacketLogWindow::exportSource(SaveWhat what, ExportSource *source, QString *error)
{
    // The capture is saved from the records kept apart as the journal delivered them: the table
    // drops its oldest rows at its cap, and with a file opened it mixes the file's records with
    // what was captured since (merged in by time). A live log is that capture, records of
    // earlier runs (before the latest Start) included; the journal's own file holds the latest
    // run only.
    flushPending();
    if (m_loadedFromFile && what == SaveWhat::Shown) {
        source->records = m_loaded; // an opened file is saved as it was read
    } else if (m_delivered.count() != 0) {
        QString problem;
        source->path = m_delivered.pathForReading(&problem);
        if (!source->path.isEmpty()) {
            // The capture goes on meanwhile: the save takes what the stream holds now and the
            // newest records still waiting to join it.
            source->pathRecords = m_delivered.streamCount();
            source->tail = m_delivered.tail();
            return true;
        }
        // The capture could not be kept apart in full (its folder is full or cannot be
        // written). A live log falls back to the rows the table holds and says what they lack.
        if (m_loadedFromFile) {
            *error = problem;
            return false;
        }
        // Falling back to the table works only for a live log, since its rows are all from the
        // capture. The shortfall is set only if the table has dropped some: with 500 delivered and
        // 500 held the save is complete, and the trouble with the folder goes unmentioned.
        source->records = m_model->allRecords();
        if (m_delivered.count() > m_model->totalCount())
            source->shortfall = problem;
    }
    // Reached with an empty list when nothing has been delivered yet, or when the opened file held
    // no records.
    if (source->records.isEmpty()) {
        *error = tr("There is nothing to save.");
        return false;
    }
    return true;
}

// Returns true only when the file was written in full. askAboutUnsavedCapture relies on that to
// let a New or Open go on, so a cancelled, failed or incomplete save has to return false.
bool PacketLogWindow::saveTo(const QString &path, SaveWhat what)
{
    QString error;
    ExportSource source;
    if (!exportSource(what, &source, &error)) {
        ilo::DialogSeam::Message box;
        box.parent = this;
        box.icon = ilo::DialogSeam::Icon::Warning;
        box.title = tr("Save Network Log");
        box.text = error;
        ilo::dialogs().message(box);
        return false;
    }
    const LogFormat format = formatFromPath(path);
    // An opened file is saved as it was read; the capture says what it lost.
    const Losses lost = m_loadedFromFile && what == SaveWhat::Shown ? Losses{} : losses();
    // A log of millions of packets is written on a thread of its own behind the one progress
    // window, with Cancel: the window answers meanwhile. What the capture delivers meanwhile is
    // not part of this file: the export takes the packets there are now.
    const qint64 total = source.path.isEmpty() ? qint64(source.records.size())
                                               : source.pathRecords + source.tail.size();
    ilo::forms::LongWorkTexts texts;
    texts.title = tr("Saving the Network Log");
    texts.where = tr("Writing the network log into %1").arg(QDir::toNativeSeparators(path));
    texts.count = [](qint64 done, qint64 all) {
        return tr("%1 of %2 packets").arg(done).arg(all);
    };
    bool cancelled = false;
    const ExportSource &from = source;
    // The work borrows source, path and error by reference, so these locals must outlive it, and
    // error is read only after the call has returned. The window is handed over as parent only
    // while it is visible.
    const bool ok = ilo::forms::runLongWork(
        [&from, &path, format, &error, lost, total](std::atomic<qint64> &done,
                                                  const std::atomic<bool> &cancel) {
            ExportWatch watch;
            watch.written = &done;
            watch.cancel = &cancel;
            // The limit applies to the stream alone. The tail is passed separately, so for 10000
            // records in the stream and 40 in the tail it is 10000, while the progress total is
            // 10040.
            watch.limit = from.path.isEmpty() ? total : from.pathRecords;
            return from.path.isEmpty()
                       ? exportRecords(from.records, path, format, &error, lost, watch)
                       : exportLog(from.path, path, format, &error, lost, watch, from.tail);
        },
        total, texts, isVisible() ? this : nullptr, &cancelled);
    if (!ok && cancelled)
        return false; // the file is as it was, and the user knows why
    if (!ok) {
        ilo::showFileProblem(this, tr("Save Network Log"),
                             tr("The network log could not be saved."), path, error);
        return false;
    }
    // The opened file's own save leaves the capture below it unsaved; the capture saved on its
    // own leaves the window on the opened file.
    const bool captureSaved = !m_loadedFromFile || what == SaveWhat::Capture;
    // The window takes on the new file name only when the log it shows was saved, so a later Save
    // does not write an opened file's records over the capture's file.
    if (!m_loadedFromFile || what == SaveWhat::Shown)
        m_currentFile = path;
    if (!source.shortfall.isEmpty()) {
        // The file lacks the earliest packets: the capture stays unsaved, and the user is told.
        const qint64 held = source.records.size();
        ilo::DialogSeam::Message box;
        box.parent = this;
        box.icon = ilo::DialogSeam::Icon::Warning;
        box.title = tr("Save Network Log");
        box.text = savedWithoutText(m_delivered.count() - held);
        box.informativeText =
            ilo::fileProblemLines(path, source.shortfall) + u'\n'
            + tr("The file holds the latest %1 packets, those the table still shows. The "
                 "capture is not marked as saved, so closing still asks about it.")
                  .arg(held);
        ilo::dialogs().message(box);
        refreshStatus();
        // Although a file was written, the answer is no: a New or Open that was waiting for this
        // save stops, and the capture stays in the window.
        return false;
    }
    // Comes after the shortfall check, so only a complete copy of the capture clears the journal's
    // unsaved mark.
    if (m_journal && captureSaved)
        m_journal->markSaved();
    // Name and folder are escaped and filled in by one arg call below, so a file called a&b
    // %3.hlog is shown exactly so, with neither the & read as markup nor the %3 replaced by the
    // next text.
    const QFileInfo info(path);
    ilo::DialogSeam::Message box;
    box.parent = this;
    box.icon = ilo::DialogSeam::Icon::Information;
    box.title = tr("Log Saved");
    box.text = QStringLiteral("<p style='font-size:12pt; font-weight:bold; color:#5FD36B; "
                              "margin:0 0 8px 0;'>%1</p>")
                   .arg(tr("The network log was saved.").toHtmlEscaped());
    // The captions stay on one line: the name and the folder beside them wrap instead (a
    // language that breaks lines between any two characters would cut a caption in two).
    box.informativeText =
        QStringLiteral("<table cellspacing='0' cellpadding='3' style='font-family:Consolas,"
                       "monospace; font-size:9pt;'><tr><td style='color:#8C8C8C; white-space:"
                       "nowrap;'>%1&nbsp;&nbsp;</td><td style='color:#FFF; font-weight:bold;'>%2"
                       "</td></tr><tr><td style='color:#8C8C8C; white-space:nowrap;'>%3&nbsp;"
                       "&nbsp;</td><td style='color:#FFF;'>%4</td></tr></table>")
            .arg(tr("File").toHtmlEscaped(), info.fileName().toHtmlEscaped(),
                 tr("Folder").toHtmlEscaped(),
                 QDir::toNativeSeparators(info.absolutePath()).toHtmlEscaped());
    ilo::dialogs().message(box);
    refreshStatus();
    return true;
}

QString PacketLogWindow::savedWithoutText(qint64 missing)
{
    // One sentence for one and one for more, each translated whole.
    return missing == 1
               ? tr("The network log was saved without the earliest packet of the capture.")
               : tr("The network log was saved without the earliest %1 packets of the capture.")
                     .arg(missing);
}

// m_currentFile is set by Open and by a save of the log on show, and emptied by New. The first
// save of a live log therefore asks for a name, and later ones write to the same file without
// asking.
void PacketLogWindow::onSaveClicked()
{
    if (m_currentFile.isEmpty())
        onSaveAsClicked();
    else
        saveTo(m_currentFile);
}

void PacketLogWindow::onSaveAsClicked()
{
    saveAsChosenFile();
}

// Offers a name made from the present time, so saves made at different seconds do not propose the
// same file. False covers both a cancelled dialog and a save that saveTo did not finish.
bool PacketLogWindow::saveAsChosenFile(SaveWhat what)
{
    const QString name = QStringLiteral("halvora_netlog_%1.hlog")
                             .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")));
    QString picked;
    ilo::DialogSeam::FileRequest request;
    request.parent = this;
    request.caption = tr("Save Network Log As");
    request.directory =
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(name);
    request.filter = fileDialogFilters();
    request.selectedFilter = &picked;
    QString path = ilo::dialogs().saveFileName(request);
    if (path.isEmpty())
        return false;
    // The chosen filter decides only when the name was typed without an extension: show with the
    // csv filter becomes show.csv, while show.txt stays as typed. saveTo then reads the format
    // from the path alone.
    if (QFileInfo(path).suffix().isEmpty()) {
        // The filter is recognised by the extension in its text, so pcapng, csv and txt have to
        // stay in the filter texts in every translation. Anything else, an empty choice included,
        // falls to hlog.
        if (picked.contains(QLatin1String("pcapng")))
            path += QStringLiteral(".pcapng");
        else if (picked.contains(QLatin1String("csv")))
            path += QStringLiteral(".csv");
        else if (picked.contains(QLatin1String("txt")))
            path += QStringLiteral(".txt");
        else
            path += QStringLiteral(".hlog");
    }
    return saveTo(path, what);
}

// True lets the caller replace the log. A discarded capture is marked as saved right here, since
// the caller goes straight on to clear it; onOpenClicked asks the question directly instead,
// because it can still fail after the answer.
bool PacketLogWindow::confirmDiscardIfNeeded()
{
    switch (askAboutUnsavedCapture()) {
    case UnsavedAnswer::Discard:
        m_journal->markSaved();
        return true;
    case UnsavedAnswer::Proceed:
        return true;
    case UnsavedAnswer::Stop:
        break;
    }
    return false;
}

// Asks only when the journal holds unsaved data, and otherwise lets the caller proceed. Discard is
// merely reported: nothing is marked or cleared here, so the caller chooses the moment. Save is
// carried out before returning.
PacketLogWindow::UnsavedAnswer PacketLogWindow::askAboutUnsavedCapture()
{
    if (!m_journal || !m_journal->hasUnsavedData())
        return UnsavedAnswer::Proceed;
    ilo::DialogSeam::Message box;
    box.parent = this;
    box.icon = ilo::DialogSeam::Icon::Question;
    box.title = tr("Unsaved Network Log");
    box.text = tr("The captured network log has not been saved.");
    box.informativeText = tr("The temporary copy is deleted when Halvora ILO closes, so the log "
                             "will be lost unless you save it now.");
    box.buttons = ilo::DialogSeam::Save | ilo::DialogSeam::Discard | ilo::DialogSeam::Cancel;
    // Pressing Enter without reading leads to the file dialog and not to the loss of the capture.
    box.defaultButton = ilo::DialogSeam::Save;
    const ilo::DialogSeam::Button answer = ilo::dialogs().message(box);
    // A box closed without any button counts as Cancel, so the capture is given up only on an
    // explicit Discard.
    if (answer == ilo::DialogSeam::Cancel || answer == ilo::DialogSeam::NoButton)
        return UnsavedAnswer::Stop;
    if (answer == ilo::DialogSeam::Discard)
        return UnsavedAnswer::Discard;
    // The save decides: the program goes on sending while the question and the "Log Saved"
    // box are up, so the journal has taken in new packets by now, which the question was not
    // about. A save that was abandoned or failed keeps the caller from going on.
    return saveAsChosenFile(SaveWhat::Capture) ? UnsavedAnswer::Proceed : UnsavedAnswer::Stop;
}

} // namespace PacketLog

#include "moc_packetlogwindow.cpp"
