/*
 * Lets one address be entered either as Net, SubNet and Universe or as a single port number, each
 * side rewriting the other as it changes. The single address, the range start and the range end
 * all use AddressBoxes for this, which blocks the signals of the boxes it writes so that the two
 * sides do not answer each other. The button checks the group, then the target, then the
 * addresses, and leaves the window open when one is refused or a question is declined. Otherwise
 * the new Corvanes go out through corvanesAdded and the window closes.
 */
#include "artnet/corvanewindow.h"
#include "ui_corvanewindow.h"

#include "artnet/newcorvanes.h"
#include "artnet/portaddress.h"
#include "artnet/spinboxrangehint.h"
#include "core/model/artnet.h"
#include "core/util/storednames.h"
#include "forms/roomfortexts.h"
#include "forms/keyboardrules.h"
#include "artnet/targetipcombo.h"
#include "platform/dialogseam.h"

#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTreeWidget>

#include <algorithm>
#include <initializer_list>

namespace {

// Heights and button positions belong together: in both modes the button's top is 39 pixels above
// the lower edge (462 - 423 and 508 - 469), so a changed height needs its button position changed
// too.
constexpr int kSingleModeHeight = 462;
constexpr int kMultipleModeHeight = 508;
constexpr int kSingleModeButtonY = 423;
constexpr int kMultipleModeButtonY = 469;
constexpr int kShownBoxX = 10;
constexpr int kHiddenBoxX = 270; // outside the window
constexpr int kModeRowSpacing = 2;

// The Net, SubNet and Universe boxes of one address and the port box that mirrors them.
struct AddressBoxes {
    // The order of the fields matters: the slots fill this struct by position, and since all four
    // have the same type, two swapped boxes would still compile.
    QSpinBox *universe;
    QSpinBox *subNet;
    QSpinBox *net;
    QSpinBox *port;

    // Reads the three part boxes and not the port box. An address typed as a port number still
    // counts, because showPartsOfPort has already copied it into the parts, hidden or not.
    int portFromParts() const
    {
        return ilo::artnet::portAddress(net->value(), subNet->value(), universe->value());
    }

    // Without the blocker, setValue would emit valueChanged and the port slot would write the
    // parts back while they are being edited.
    void showPortOfParts() const
    {
        const QSignalBlocker blocker(port);
        port->setValue(portFromParts());
    }

    // All three boxes are blocked before the first one is written. Going from port 15 to 16
    // changes subNet to 1 and universe to 0; unblocked, the subNet step would recompute the port
    // while universe still holds 15, and the port box would jump to 31 in between.
    void showPartsOfPort(int portNumber) const
    {
        const ilo::PortAddressParts parts = ilo::splitPortNumber(portNumber);
        const QSignalBlocker netBlocker(net);
        const QSignalBlocker subNetBlocker(subNet);
        const QSignalBlocker universeBlocker(universe);
        net->setValue(parts.net);
        subNet->setValue(parts.subNet);
        universe->setValue(parts.universe);
    }
};

// The parent owns and deletes the box, so the window's members are plain pointers to it. lookAlike
// lends its style sheet as it is at this moment; later changes to it do not carry over.
QSpinBox *addPortBox(QWidget *parent, const QRect &geometry, const QSpinBox *lookAlike)
{
    auto *box = new QSpinBox(parent);
    box->setGeometry(geometry);
    // The highest Art-Net port address, made of the highest parts the other boxes accept: 127 *
    // 256 + 15 * 16 + 15 = 32767. A QSpinBox left alone stops at 99.
    box->setMaximum(32767);
    box->setStyleSheet(lookAlike->styleSheet());
    return box;
}

QLabel *addLabel(QWidget *parent, const QRect &geometry, const QString &text,
                 const QString &styleSheet)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setStyleSheet(styleSheet);
    return label;
}

} // namespace

// The form supplies the part boxes, while the port boxes, their labels and the two entry-mode
// buttons are created here. They have to exist before the ranges, hints and connections are set
// up, because those steps use them.
CorvaneWindow::CorvaneWindow(Core *core, QWidget *parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::CorvaneWindow>()), m_core(core)
{
    ui->setupUi(this);
    // The proposed name in the interface's language; it is stored in English (newCorvaneName).
    ui->txt_Name->setText(ilo::storednames::shown(QString::fromLatin1(ilo::storednames::kNewCorvane)));
    // Return presses the window's one action.
    ilo::forms::markDefaultButton(ui->btn_AddnClose);
    // The same state that on_cbox_TargetIp_currentIndexChanged gives the field for a broadcast or
    // device entry; the typed entry alone opens it.
    ilo::setAddressFieldFixed(ui->txt_IP, true);

    // Makes room for the port box added below, which ends at y = 90 + 25 = 115.
    ui->gbox_SingleU->setFixedHeight(130);
    addLabel(ui->gbox_SingleU, QRect(10, 70, 80, 21), tr("Port No"),
             QStringLiteral("color: rgb(245, 130, 32); background-color: transparent; "
                            "font-weight: bold;"));
    sbox_SnglPort = addPortBox(ui->gbox_SingleU, QRect(10, 90, 80, 25), ui->sbox_SnglUniverse);

    // The lower of the two added port boxes ends at y = 170 + 25 = 195.
    ui->gbox_MultipleU->setFixedHeight(220);
    // Radio buttons with the same parent exclude each other, so this pair needs no button group:
    // checking one unchecks the other.
    rd_MltpByUniverse = new QRadioButton(tr("By Universe"), ui->gbox_MultipleU);
    rd_MltpByUniverse->setGeometry(10, 20, 110, 20);
    rd_MltpByUniverse->setStyleSheet(ui->rd_multipAdd->styleSheet());
    rd_MltpByPort = new QRadioButton(tr("By Port No"), ui->gbox_MultipleU);
    rd_MltpByPort->setGeometry(120, 20, 110, 20);
    rd_MltpByPort->setStyleSheet(ui->rd_multipAdd->styleSheet());
    const QString portLabelStyle =
        QStringLiteral("color: rgb(255, 255, 255); background-color: transparent;");
    lbl_MltpPortS = addLabel(ui->gbox_MultipleU, QRect(8, 70, 100, 21),
                             tr("Start Port No"), portLabelStyle);
    sbox_MltpPortS = addPortBox(ui->gbox_MultipleU, QRect(8, 90, 80, 25), ui->sbox_MltpUniverseS);
    lbl_MltpPortE = addLabel(ui->gbox_MultipleU, QRect(8, 150, 100, 21),
                             tr("End Port No"), portLabelStyle);
    sbox_MltpPortE = addPortBox(ui->gbox_MultipleU, QRect(8, 170, 80, 25), ui->sbox_MltpUniverseE);

    // These maxima match the masks in setCorvanePortAddress: 15 is 0xF for universe and subNet,
    // 127 is 0x7F for net.
    for (QSpinBox *box : {ui->sbox_SnglUniverse, ui->sbox_SnglSubnet, ui->sbox_MltpUniverseS,
                          ui->sbox_MltpSubnetS, ui->sbox_MltpUniverseE, ui->sbox_MltpSubnetE})
        box->setMaximum(15);
    for (QSpinBox *box : {ui->sbox_SnglNet, ui->sbox_MltpNetS, ui->sbox_MltpNetE})
        box->setMaximum(127);
    // A number past a box's range is refused with the range named, never changed silently.
    for (QSpinBox *box : {ui->sbox_SnglUniverse, ui->sbox_MltpUniverseS, ui->sbox_MltpUniverseE})
        ilo::SpinBoxRangeHint::attach(box, tr("Universe"));
    for (QSpinBox *box : {ui->sbox_SnglSubnet, ui->sbox_MltpSubnetS, ui->sbox_MltpSubnetE})
        ilo::SpinBoxRangeHint::attach(box, tr("SubNet"));
    for (QSpinBox *box : {ui->sbox_SnglNet, ui->sbox_MltpNetS, ui->sbox_MltpNetE})
        ilo::SpinBoxRangeHint::attach(box, tr("Net"));
    for (QSpinBox *box : {sbox_SnglPort, sbox_MltpPortS, sbox_MltpPortE})
        ilo::SpinBoxRangeHint::attach(box, tr("Port No"));

    // clicked is emitted for the user's choice but not for setChecked, so the first layout needs a
    // direct call below. The entry-mode pair uses toggled, which setChecked does emit.
    connect(ui->rd_singleAdd, &QRadioButton::clicked, this, &CorvaneWindow::onCorvaneRdCheckChanged);
    connect(ui->rd_multipAdd, &QRadioButton::clicked, this, &CorvaneWindow::onCorvaneRdCheckChanged);
    connect(rd_MltpByUniverse, &QRadioButton::toggled, this, &CorvaneWindow::onMltpModeChanged);
    connect(rd_MltpByPort, &QRadioButton::toggled, this, &CorvaneWindow::onMltpModeChanged);
    // valueChanged carries an int that this slot does not take; Qt drops the surplus argument. The
    // port slots do take it, as the number to split.
    for (QSpinBox *box : {ui->sbox_SnglUniverse, ui->sbox_SnglSubnet, ui->sbox_SnglNet})
        connect(box, &QSpinBox::valueChanged, this, &CorvaneWindow::onSnglNetSubUniChanged);
    connect(sbox_SnglPort, &QSpinBox::valueChanged, this, &CorvaneWindow::onSnglPortChanged);
    for (QSpinBox *box : {ui->sbox_MltpUniverseS, ui->sbox_MltpSubnetS, ui->sbox_MltpNetS})
        connect(box, &QSpinBox::valueChanged, this, &CorvaneWindow::onMltpStartNetSubUniChanged);
    connect(sbox_MltpPortS, &QSpinBox::valueChanged, this, &CorvaneWindow::onMltpStartPortChanged);
    for (QSpinBox *box : {ui->sbox_MltpUniverseE, ui->sbox_MltpSubnetE, ui->sbox_MltpNetE})
        connect(box, &QSpinBox::valueChanged, this, &CorvaneWindow::onMltpEndNetSubUniChanged);
    connect(sbox_MltpPortE, &QSpinBox::valueChanged, this, &CorvaneWindow::onMltpEndPortChanged);

    // The new port boxes start at 0 whatever values the form gave the parts, so each is filled
    // once from its parts.
    onSnglNetSubUniChanged();
    onMltpStartNetSubUniChanged();
    onMltpEndNetSubUniChanged();
    // Has to run before onCorvaneRdCheckChanged, which adds the m_modeRowExtra settled here to the
    // button position and the window height.
    placeAdditionModes();
    onCorvaneRdCheckChanged();
    // Comes after the connections on purpose: the button starts unchecked, so this emits toggled,
    // and onMltpModeChanged then hides the part boxes of the range.
    rd_MltpByPort->setChecked(true);
}

// Defined in this file because the header only forward-declares Ui::CorvaneWindow, and unique_ptr
// needs the complete type to delete it.
CorvaneWindow::~CorvaneWindow() = default;

void CorvaneWindow::updateGroupsComboBox(QTreeWidget *tree)
{
    if (!tree)
        return;
    QComboBox *combo = ui->cbox_TargetGroup;
    // The item data is the group index, so the choice is remembered by position and not by text: a
    // renamed group stays chosen.
    const QVariant remembered = combo->currentData();
    combo->clear();
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        combo->addItem(tree->topLevelItem(i)->text(0), i);
    // currentData() is invalid when nothing was chosen, as on the first filling. Then, and when
    // the remembered index is gone, the combo stays on its first entry, which it takes by itself
    // when filled from empty.
    if (remembered.isValid()) {
        const int entry = combo->findData(remembered);
        if (entry >= 0)
            combo->setCurrentIndex(entry);
    }
}

void CorvaneWindow::setSelectedGroup(int groupIndex)
{
    const int entry = ui->cbox_TargetGroup->findData(groupIndex);
    if (entry >= 0)
        ui->cbox_TargetGroup->setCurrentIndex(entry);
}

QComboBox *CorvaneWindow::getTargetIPCbox() const
{
    return ui->cbox_TargetIp;
}

void CorvaneWindow::clearTargetIPCboxes()
{
    ilo::clearDeviceTargetEntries(ui->cbox_TargetIp);
}

void CorvaneWindow::warn(const QString &text)
{
    ilo::DialogSeam::Message request;
    request.parent = this;
    request.icon = ilo::DialogSeam::Icon::Warning;
    request.title = tr("Error");
    request.text = text;
    request.buttons = ilo::DialogSeam::Ok;
    ilo::dialogs().message(request);
}

// Connected by its name when setupUi runs, so there is no connect call for it; renaming the slot
// would cut the link without a compile error. Every early return leaves the window open with its
// values and emits nothing.
void CorvaneWindow::on_btn_AddnClose_clicked()
{
    bool isNumber = false;
    // With an empty combo currentData() is an invalid QVariant, for which toInt gives 0 and sets
    // isNumber to false. Testing the number alone would take that 0 for the first group.
    const int groupIndex = ui->cbox_TargetGroup->currentData().toInt(&isNumber);
    if (ui->cbox_TargetGroup->currentIndex() < 0 || !isNumber || groupIndex < 0) {
        warn(tr("Please select a valid group."));
        return;
    }

    const QString name = ilo::newCorvaneName(ui->txt_Name->text());

    // The fixed entries are recognised by their position in the combo. Only the typed entry reads
    // txt_IP; a device entry is taken by its own text, so that text has to parse as an address.
    const int targetEntry = ui->cbox_TargetIp->currentIndex();
    const QString targetText = targetEntry == ilo::kBroadcastTargetEntry ? ilo::broadcastIpText()
        : targetEntry == ilo::kTypedTargetEntry ? ui->txt_IP->text()
                                                : ui->cbox_TargetIp->itemText(targetEntry);
    const std::optional<QList<int>> target = ilo::parseTargetIp(targetText);
    if (!target) {
        warn(tr("Invalid IP Address format."));
        return;
    }

    QList<Core::Corvane> corvanes;
    if (ui->rd_singleAdd->isChecked()) {
        const AddressBoxes single{ui->sbox_SnglUniverse, ui->sbox_SnglSubnet, ui->sbox_SnglNet,
                                  sbox_SnglPort};
        corvanes.append(ilo::makeNewCorvane(single.portFromParts(), name, *target));
    } else {
        const int start = AddressBoxes{ui->sbox_MltpUniverseS, ui->sbox_MltpSubnetS,
                                       ui->sbox_MltpNetS, sbox_MltpPortS}
                              .portFromParts();
        const int end = AddressBoxes{ui->sbox_MltpUniverseE, ui->sbox_MltpSubnetE,
                                     ui->sbox_MltpNetE, sbox_MltpPortE}
                            .portFromParts();
        // Equal ends are accepted and make a range of one.
        if (end < start) {
            warn(tr("Start address cannot be greater than end address."));
            return;
        }
        // Both ends belong to the range: 5 to 8 gives 8 - 5 + 1 = 4 Corvanes. The question for a
        // large count comes before makeCorvaneRange, so a No costs no work.
        const int count = end - start + 1;
        if (count > ilo::kCorvaneRangeAskAbove
            && !ilo::askYesNo(tr("Warning"),
                              tr("You are about to add %1 Corvanes.\nThis might take a "
                                 "moment. Continue?")
                                  .arg(count),
                              this))
            return;
        corvanes = ilo::makeCorvaneRange(start, end, name, *target);
    }

    // The window keeps its values for the next opening, so a second Add with nothing changed
    // would silently give the group a second Corvane at the same address: it asks first.
    if (m_core && groupIndex < m_core->groups.size()) {
        // The group holds pointers that may be null, while the comparison takes a list of values,
        // so the filled entries are copied out. For a group index past the end this whole check is
        // skipped and the signal still goes out.
        QList<Core::Corvane> existing;
        for (const auto &corvane : m_core->groups.at(groupIndex).corvanes) {
            if (corvane)
                existing.append(*corvane);
        }
        int firstPort = 0;
        const int repeated = ilo::countRepeatedAddresses(corvanes, existing, &firstPort);
        // All Corvanes of one addition are made with the same target, so the first one's address
        // can stand for all of them in the question.
        const QString address = Core::IntIPtoQString(corvanes.first().targetIP);
        const QString group = ui->cbox_TargetGroup->currentText();
        const QString question =
            corvanes.size() == 1
                ? tr("Group \"%1\" already has a Corvane sending to %2 at port %3.\nAdd another "
                     "one at the same address?")
                      .arg(group, address)
                      .arg(firstPort)
                : tr("Group \"%1\" already sends to %2 at %3 of these port addresses (the first: "
                     "port %4).\nAdd them all the same?")
                      .arg(group, address)
                      .arg(repeated)
                      .arg(firstPort);
        if (repeated > 0 && !ilo::askYesNo(tr("Corvane Already Added"), question, this))
            return;
    }

    emit corvanesAdded(groupIndex, corvanes);
    close();
}

void CorvaneWindow::on_cbox_TargetIp_currentIndexChanged(int index)
{
    // The separator is no target, and -1 is what a combo reports when it has no current entry;
    // both leave the field as it was.
    if (index == ilo::kTargetSeparatorEntry || index < 0)
        return;
    if (index == ilo::kTypedTargetEntry) {
        ilo::setAddressFieldFixed(ui->txt_IP, false);
        // Only the broadcast text is replaced. The address of a device chosen before stays in the
        // field as a starting point for typing.
        if (ui->txt_IP->text() == ilo::broadcastIpText())
            ui->txt_IP->setText(QStringLiteral("0.0.0.0"));
        return;
    }
    // For these entries the field only mirrors the choice; the button reads the combo instead.
    ilo::setAddressFieldFixed(ui->txt_IP, true);
    ui->txt_IP->setText(index == ilo::kBroadcastTargetEntry ? ilo::broadcastIpText()
                                                            : ui->cbox_TargetIp->itemText(index));
}

// "Single Addition" and "Multiple Addition" stand side by side when both texts fit the width
// of the boxes below with a gap between them; otherwise (a longer wording) one under the other,
// and the boxes and the button below move down by that row.
void CorvaneWindow::placeAdditionModes()
{
    QRadioButton *single = ui->rd_singleAdd;
    QRadioButton *multiple = ui->rd_multipAdd;
    // Keeps the same margin on the right as the shown box has on the left.
    const int right = width() - kShownBoxX;
    if (ilo::forms::placeSideBySide(single, multiple, right)) {
        m_modeRowExtra = 0;
        return;
    }
    // A button 20 pixels high gives an extra row of 20 + 2 = 22, which later moves the button and
    // the lower window edge as well.
    m_modeRowExtra = single->height() + kModeRowSpacing;
    single->resize(right - single->x(), single->height());
    multiple->setGeometry(single->x(), single->y() + m_modeRowExtra, right - single->x(),
                          multiple->height());
    // The shift is added to the current y, so this method may run only once: a second run would
    // push the boxes down again. onCorvaneRdCheckChanged keeps the y set here and changes only x.
    for (QWidget *box : {ui->gbox_SingleU, ui->gbox_MultipleU})
        box->move(box->x(), box->y() + m_modeRowExtra);
}

// Switches modes by position, not visibility: the box not in use is parked to the right of the
// window, whose fixed size keeps it out of reach.
void CorvaneWindow::onCorvaneRdCheckChanged()
{
    const bool single = ui->rd_singleAdd->isChecked();
    ui->gbox_SingleU->move(single ? kShownBoxX : kHiddenBoxX, ui->gbox_SingleU->y());
    ui->gbox_MultipleU->move(single ? kHiddenBoxX : kShownBoxX, ui->gbox_MultipleU->y());
    // With an extra row of 22, single mode puts the button at 423 + 22 = 445 and the window height
    // at 462 + 22 = 484, so the distance to the lower edge stays 39.
    ui->btn_AddnClose->move(ui->btn_AddnClose->x(),
                            (single ? kSingleModeButtonY : kMultipleModeButtonY) + m_modeRowExtra);
    setFixedSize(width(), (single ? kSingleModeHeight : kMultipleModeHeight) + m_modeRowExtra);
}

// Changes only what is visible. The hidden boxes keep following the shown ones, so switching the
// entry mode keeps the start and end addresses.
void CorvaneWindow::onMltpModeChanged()
{
    const bool byUniverse = rd_MltpByUniverse->isChecked();
    // The list type is spelled out because labels and spin boxes are different pointer types, from
    // which a plain braced list could not deduce one.
    for (QWidget *widget : std::initializer_list<QWidget *>{
             ui->lbl_MtlpUniverseS, ui->sbox_MltpUniverseS, ui->lbl_MltpSubnetS,
             ui->sbox_MltpSubnetS, ui->lbl_MltplNetS, ui->sbox_MltpNetS, ui->lbl_MltpUniverseE,
             ui->sbox_MltpUniverseE, ui->lbl_MltpSubnetE, ui->sbox_MltpSubnetE, ui->lbl_MltpNetE,
             ui->sbox_MltpNetE})
        widget->setVisible(byUniverse);
    for (QWidget *widget : std::initializer_list<QWidget *>{lbl_MltpPortS, sbox_MltpPortS,
                                                           lbl_MltpPortE, sbox_MltpPortE})
        widget->setVisible(!byUniverse);
}

void CorvaneWindow::onSnglNetSubUniChanged()
{
    AddressBoxes{ui->sbox_SnglUniverse, ui->sbox_SnglSubnet, ui->sbox_SnglNet, sbox_SnglPort}
        .showPortOfParts();
}

// Port 291 (0x123), for instance, shows as net 1, subNet 2 and universe 3.
void CorvaneWindow::onSnglPortChanged(int port)
{
    AddressBoxes{ui->sbox_SnglUniverse, ui->sbox_SnglSubnet, ui->sbox_SnglNet, sbox_SnglPort}
        .showPartsOfPort(port);
}

// Start and end are not held against each other while editing: an end below the start may stand in
// the boxes and is refused only when the button is pressed.
void CorvaneWindow::onMltpStartNetSubUniChanged()
{
    AddressBoxes{ui->sbox_MltpUniverseS, ui->sbox_MltpSubnetS, ui->sbox_MltpNetS, sbox_MltpPortS}
        .showPortOfParts();
}

void CorvaneWindow::onMltpStartPortChanged(int port)
{
    AddressBoxes{ui->sbox_MltpUniverseS, ui->sbox_MltpSubnetS, ui->sbox_MltpNetS, sbox_MltpPortS}
        .showPartsOfPort(port);
}

void CorvaneWindow::onMltpEndNetSubUniChanged()
{
    AddressBoxes{ui->sbox_MltpUniverseE, ui->sbox_MltpSubnetE, ui->sbox_MltpNetE, sbox_MltpPortE}
        .showPortOfParts();
}

void CorvaneWindow::onMltpEndPortChanged(int port)
{
    AddressBoxes{ui->sbox_MltpUniverseE, ui->sbox_MltpSubnetE, ui->sbox_MltpNetE, sbox_MltpPortE}
        .showPartsOfPort(port);
}

#include "moc_corvanewindow.cpp"
