/*
 * Shows one Corvane in the widgets and writes each accepted edit straight back into the Corvane
 * held by Core. SetParams fills the widgets and stores the group and Corvane indices; the edit
 * slots later use those indices to choose what they write, so it has to run before an edit can
 * land. Writes go through ilo::editCorvane, and a change signal follows only when that reports
 * success. The three address boxes and the port number box describe the same value, and
 * syncPortFromAddress brings them together after an edit to either. With several targets selected,
 * an accepted address is also copied to the others.
 */
#include "artnet/universeconfigwindow.h"
#include "ui_universeconfigwindow.h"

#include "artnet/corvaneedit.h"
#include "artnet/portaddress.h"
#include "artnet/spinboxrangehint.h"
#include "artnet/targetipcombo.h"
#include "core/core.h"
#include "core/util/storednames.h"

#include <QLabel>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <initializer_list>

UniverseConfigWindow::UniverseConfigWindow(Core *core, QWidget *parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::UniverseConfigWindow>()), m_core(core)
{
    // Creates the widgets behind ui, so it has to come first. It also connects the
    // on_<widget>_<signal> slots by name, which means that renaming a slot or its widget breaks
    // the connection without a compile error.
    ui->setupUi(this);

    m_overlay = new QLabel(this);
    m_overlay->setGeometry(rect());
    m_overlay->setStyleSheet(QStringLiteral("background-color: rgba(40, 40, 40, 150);"));
    m_overlay->hide();

    // The limits match the bit layout of the port number: 127 * 256 + 15 * 16 + 15 = 32767.
    ui->sBox_PortNo->setMaximum(32767);
    ui->sBox_Universe->setMaximum(15);
    ui->sBox_SubNet->setMaximum(15);
    ui->sBox_Net->setMaximum(127);
    // A number past a box's range is refused with the range named, never changed silently.
    ilo::SpinBoxRangeHint::attach(ui->sBox_PortNo, tr("Port No"));
    ilo::SpinBoxRangeHint::attach(ui->sBox_Universe, tr("Universe"));
    ilo::SpinBoxRangeHint::attach(ui->sBox_SubNet, tr("SubNet"));
    ilo::SpinBoxRangeHint::attach(ui->sBox_Net, tr("Net"));

    installDimmedDisabledStyles();
    applyAddressInputMode();
}

// Defaulted here and not in the header because unique_ptr needs the complete Ui type to delete it,
// and the header only forward declares that type.
UniverseConfigWindow::~UniverseConfigWindow() = default;

// The indices are stored before anything is shown, because the spin box slots that run during
// loading write to the Corvane they name. When no Corvane is found, the widgets keep their
// previous contents.
void UniverseConfigWindow::SetParams(int grpIndex, int fixIndex, int corIndex)
{
    m_groupIndex = grpIndex;
    m_fixtureIndex = fixIndex;
    m_corvaneIndex = corIndex;
    const ilo::Corvane *corvane = ilo::findCorvane(*m_core, grpIndex, corIndex);
    if (!corvane)
        return;
    // Copies: the spin box slots below write into the Corvane while it is shown.
    const QString name = corvane->name;
    const int universe = corvane->universe;
    const int subNet = corvane->subNet;
    const int net = corvane->Net;
    const QList<int> target = corvane->targetIP;

    // Without this blocker, selecting the entry in showTargetAddress would run the combo's slot,
    // which stores the address again and copies it to the other multi-IP targets.
    const QSignalBlocker comboBlocker(ui->cbox_TargetIP);
    const QSignalBlocker ipBlocker(ui->txt_IP);
    const QScopedValueRollback<bool> loading(m_loading, true);

    ui->txt_CorvaneName->setText(ilo::storednames::shown(name));
    // Unblocked on purpose: a box that changes writes its value back and brings the port number
    // in step; the loading flag holds back settingsChanged.
    ui->sBox_Universe->setValue(universe);
    ui->sBox_SubNet->setValue(subNet);
    ui->sBox_Net->setValue(net);
    // Looked up again after the slots have written. The port box is set explicitly because a box
    // whose value did not change emits nothing, so the syncing slots may not have run at all.
    if (const ilo::Corvane *shown = ilo::findCorvane(*m_core, grpIndex, corIndex)) {
        const QSignalBlocker portBlocker(ui->sBox_PortNo);
        ui->sBox_PortNo->setValue(shown->PortNo);
    }
    showTargetAddress(target);
}

// Only displays the address and stores nothing. Broadcast and listed addresses lock the text
// field; an address missing from the combo selects the typed entry and leaves the field editable.
void UniverseConfigWindow::showTargetAddress(const QList<int> &ip)
{
    const QString text = Core::IntIPtoQString(ip);
    if (text == ilo::broadcastIpText()) {
        ui->cbox_TargetIP->setCurrentIndex(ilo::kBroadcastTargetEntry);
        ui->txt_IP->setText(text);
        ilo::setAddressFieldFixed(ui->txt_IP, true);
        return;
    }
    const int entry = ui->cbox_TargetIP->findText(text, Qt::MatchExactly);
    const bool listed = entry >= 0;
    ui->cbox_TargetIP->setCurrentIndex(listed ? entry : ilo::kTypedTargetEntry);
    ui->txt_IP->setText(text);
    ilo::setAddressFieldFixed(ui->txt_IP, listed);
}

void UniverseConfigWindow::SetMultiIpParams(const QList<QPair<int, int>> &targets)
{
    m_multiIpTargets = targets;
    if (targets.size() <= 1) {
        clearMultiIpMode();
        return;
    }
    // The first target becomes the edited Corvane, so its address is the one displayed; the others
    // take an address only once one is accepted. The -1 says that no fixture was chosen.
    SetParams(targets.first().first, -1, targets.first().second);
    setCorvaneSpecificFieldsVisible(false);
    setOverlayVisible(false);
}

void UniverseConfigWindow::clearMultiIpMode()
{
    m_multiIpTargets.clear();
    setCorvaneSpecificFieldsVisible(true);
}

bool UniverseConfigWindow::isMultiIpMode() const
{
    return m_multiIpTargets.size() > 1;
}

void UniverseConfigWindow::setOverlayVisible(bool visible)
{
    m_overlay->setVisible(visible);
    if (visible)
        m_overlay->raise();
}

void UniverseConfigWindow::setCorvaneSpecificFieldsVisible(bool visible)
{
    for (QWidget *widget : std::initializer_list<QWidget *>{
             ui->lbl_Universe_4, ui->txt_CorvaneName, ui->lbl_Universe_3, ui->sBox_Universe,
             ui->lbl_Subnet, ui->sBox_SubNet, ui->lbl_Net, ui->sBox_Net, ui->lbl_Universe_5,
             ui->sBox_PortNo, ui->rd_byPortNumber, ui->rd_byUniverseNumber})
        widget->setVisible(visible);
    // Showing the fields again also restores which of the two input groups is enabled.
    if (visible)
        applyAddressInputMode();
}

QComboBox *UniverseConfigWindow::getTargetIPCbox() const
{
    return ui->cbox_TargetIP;
}

void UniverseConfigWindow::clearTargetIPCboxes()
{
    ilo::clearDeviceTargetEntries(ui->cbox_TargetIP);
}

void UniverseConfigWindow::applyIpToOtherTargets(const QList<int> &ip)
{
    if (m_multiIpTargets.size() < 2)
        return;
    for (const QPair<int, int> &target : std::as_const(m_multiIpTargets)) {
        // The edited Corvane was already stored by acceptTargetAddress, which also emits its
        // signal.
        if (target.first == m_groupIndex && target.second == m_corvaneIndex)
            continue;
        const bool stored = ilo::editCorvane(*m_core, target.first, target.second,
                                             [&ip](ilo::Corvane &corvane) {
                                                 ilo::setCorvaneTarget(corvane, ip);
                                             });
        if (stored)
            emit TargetIPChanged(target.first, -1, target.second, ip);
    }
}

// Stores into the edited Corvane first; if that fails, the other targets stay untouched and
// nothing is emitted. The signals for the other targets go out before the one for the edited
// Corvane.
void UniverseConfigWindow::acceptTargetAddress(const QList<int> &ip)
{
    const bool stored = ilo::editCorvane(*m_core, m_groupIndex, m_corvaneIndex,
                                         [&ip](ilo::Corvane &corvane) {
                                             ilo::setCorvaneTarget(corvane, ip);
                                         });
    if (!stored)
        return;
    applyIpToOtherTargets(ip);
    emit TargetIPChanged(m_groupIndex, m_fixtureIndex, m_corvaneIndex, ip);
}

// Ends every edit slot, including when the input was rejected or nothing was stored. During
// SetParams the loading flag keeps it quiet, so showing a Corvane does not count as a user edit.
void UniverseConfigWindow::finishUserEdit()
{
    if (!m_loading)
        emit settingsChanged();
}

void UniverseConfigWindow::on_cbox_TargetIP_currentIndexChanged(int index)
{
    if (index < 0 || index == ilo::kTargetSeparatorEntry) {
        finishUserEdit(); // no address behind these entries
        return;
    }
    if (index == ilo::kBroadcastTargetEntry) {
        ui->txt_IP->setText(ilo::broadcastIpText());
        ilo::setAddressFieldFixed(ui->txt_IP, true);
    } else if (index == ilo::kTypedTargetEntry) {
        // The text stays as it was, so the previously selected address becomes the starting point
        // for typing and is stored again below.
        ilo::setAddressFieldFixed(ui->txt_IP, false);
    } else {
        ui->txt_IP->setText(ui->cbox_TargetIP->itemText(index));
        ilo::setAddressFieldFixed(ui->txt_IP, true);
    }
    // setText does not emit textEdited, so the address has to be accepted here and not through
    // on_txt_IP_textEdited.
    if (const auto ip = ilo::parseTargetIp(ui->txt_IP->text()))
        acceptTargetAddress(*ip);
    else if (!m_core->projectLoading)
        Core::ShowMessage(tr("Invalid IP format!"));
    finishUserEdit();
}

void UniverseConfigWindow::on_txt_IP_textEdited(const QString &text)
{
    // An address still being typed (or with an octet above 255) leaves the previous target on
    // the wire until the text is a complete address again.
    if (const auto ip = ilo::parseTargetIp(text))
        acceptTargetAddress(*ip);
    finishUserEdit();
}

void UniverseConfigWindow::on_txt_CorvaneName_textEdited(const QString &text)
{
    // The name is converted on the way in, as SetParams converts it on the way out with shown().
    if (ilo::editCorvane(*m_core, m_groupIndex, m_corvaneIndex,
                         [&text](ilo::Corvane &corvane) {
                             corvane.name = ilo::storednames::stored(text);
                         }))
        emit UniverseNameChanged(m_groupIndex, m_fixtureIndex, m_corvaneIndex);
    finishUserEdit();
}

void UniverseConfigWindow::on_sBox_Universe_valueChanged(int value)
{
    // Only the universe bits are replaced; net and subnet keep their stored values, and the port
    // number is then rebuilt from all three. A negative value is not stored.
    if (value >= 0
        && ilo::editCorvane(*m_core, m_groupIndex, m_corvaneIndex,
                            [value](ilo::Corvane &c) { c.universe = quint16(value & 0xF); }))
        syncPortFromAddress();
    finishUserEdit();
}

void UniverseConfigWindow::on_sBox_SubNet_valueChanged(int value)
{
    if (value >= 0
        && ilo::editCorvane(*m_core, m_groupIndex, m_corvaneIndex,
                            [value](ilo::Corvane &c) { c.subNet = quint8(value & 0xF); }))
        syncPortFromAddress();
    finishUserEdit();
}

void UniverseConfigWindow::on_sBox_Net_valueChanged(int value)
{
    if (value >= 0
        && ilo::editCorvane(*m_core, m_groupIndex, m_corvaneIndex,
                            [value](ilo::Corvane &c) { c.Net = quint8(value & 0x7F); }))
        syncPortFromAddress();
    finishUserEdit();
}

// Splits the number into its three parts, stores them together and then updates the address boxes.
// Port 291, for instance, corresponds to net 1, subnet 2 and universe 3, since 256 + 32 + 3 = 291.
void UniverseConfigWindow::on_sBox_PortNo_valueChanged(int value)
{
    if (value >= 0) {
        const ilo::PortAddressParts parts = ilo::splitPortNumber(value);
        const bool stored =
            ilo::editCorvane(*m_core, m_groupIndex, m_corvaneIndex, [&parts](ilo::Corvane &c) {
                ilo::setCorvanePortAddress(c, parts.net, parts.subNet, parts.universe);
            });
        if (stored) {
            {
                // Unblocked, each changed box would run its own slot, store its part again and
                // emit further change signals for what is a single edit.
                const QSignalBlocker netBlocker(ui->sBox_Net);
                const QSignalBlocker subNetBlocker(ui->sBox_SubNet);
                const QSignalBlocker universeBlocker(ui->sBox_Universe);
                ui->sBox_Net->setValue(parts.net);
                ui->sBox_SubNet->setValue(parts.subNet);
                ui->sBox_Universe->setValue(parts.universe);
            }
            syncPortFromAddress();
        }
    }
    finishUserEdit();
}

void UniverseConfigWindow::on_rd_byPortNumber_toggled(bool)
{
    // applyAddressInputMode makes the address fields visible, which would bring back the ones
    // hidden in multi-IP mode.
    if (!isMultiIpMode())
        applyAddressInputMode();
}

// Recomputes PortNo from the stored parts, not from the boxes, and emits UniverseNameChanged even
// when the number stays the same. The loading flag does not hold that signal back, so it can also
// go out during SetParams.
void UniverseConfigWindow::syncPortFromAddress()
{
    int port = -1;
    const bool stored =
        ilo::editCorvane(*m_core, m_groupIndex, m_corvaneIndex, [&port](ilo::Corvane &c) {
            c.PortNo = (c.Net << 8) | (c.subNet << 4) | c.universe;
            port = c.PortNo;
        });
    if (!stored)
        return;
    // The blocker keeps on_sBox_PortNo_valueChanged from splitting and storing the number that was
    // just derived, which would lead back into this method.
    if (port != ui->sBox_PortNo->value()) {
        const QSignalBlocker blocker(ui->sBox_PortNo);
        ui->sBox_PortNo->setValue(port);
    }
    emit UniverseNameChanged(m_groupIndex, m_fixtureIndex, m_corvaneIndex);
}

// Both groups stay visible so the user can read the address in either form, but only the one
// picked by the radio button accepts input.
void UniverseConfigWindow::applyAddressInputMode()
{
    const bool byPort = ui->rd_byPortNumber->isChecked();
    for (QWidget *widget : {static_cast<QWidget *>(ui->lbl_Universe_5),
                            static_cast<QWidget *>(ui->sBox_PortNo)}) {
        widget->setVisible(true);
        widget->setEnabled(byPort);
    }
    for (QWidget *widget : std::initializer_list<QWidget *>{
             ui->lbl_Universe_3, ui->sBox_Universe, ui->lbl_Subnet, ui->sBox_SubNet, ui->lbl_Net,
             ui->sBox_Net}) {
        widget->setVisible(true);
        widget->setEnabled(!byPort);
    }
}

// Appends to the style sheets already set, so it should run once; another call would add the same
// rules again.
void UniverseConfigWindow::installDimmedDisabledStyles()
{
    const QString disabledBox = QStringLiteral(
        "\nQSpinBox:disabled { background-color: rgb(0, 15, 17); color: rgb(170, 95, 29); "
        "border: 1px solid rgb(70, 70, 70); }"
        "\nQSpinBox::up-button:disabled, QSpinBox::down-button:disabled { "
        "background-color: rgb(0, 0, 0); }");
    for (QWidget *box : std::initializer_list<QWidget *>{ui->sBox_PortNo, ui->sBox_Universe,
                                                         ui->sBox_SubNet, ui->sBox_Net})
        box->setStyleSheet(box->styleSheet() + disabledBox);
    // The label's own sheet is placed inside a QLabel block because bare declarations cannot stand
    // beside a rule with a selector. This relies on those sheets holding declarations only.
    for (QWidget *label : std::initializer_list<QWidget *>{ui->lbl_Universe_5, ui->lbl_Universe_3,
                                                           ui->lbl_Subnet, ui->lbl_Net})
        label->setStyleSheet(QStringLiteral("QLabel { %1 }\nQLabel:disabled { color: rgb(135, "
                                            "135, 135); }")
                                 .arg(label->styleSheet()));
}

#include "moc_universeconfigwindow.cpp"
