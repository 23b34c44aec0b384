// Network adapter choice and the target IP lists.

#include "artnetcontroller.h"

#include "devicescantarget.h"
#include "networkadapterexplorer.h"
#include "targetipcombo.h"

#include <QComboBox>
#include <QMutexLocker>
#include <QNetworkInterface>
#include <QSet>
#include <QSignalBlocker>
#include <QTimer>
#include <QUdpSocket>

namespace {

constexpr auto kExactMatch = Qt::MatchExactly | Qt::MatchCaseSensitive;

QList<QString> itemTexts(const QComboBox *box)
{
    QList<QString> texts;
    if (!box)
        return texts;
    texts.reserve(box->count());
    for (int i = 0; i < box->count(); ++i)
        texts.append(box->itemText(i));
    return texts;
}

void refill(QComboBox *box, const QList<QString> &names)
{
    if (!box)
        return;
    const QSignalBlocker blocker(box);
    box->clear();
    box->addItems(names);
}

void setIndexQuietly(QComboBox *box, int index)
{
    if (!box || box->currentIndex() == index)
        return;
    const QSignalBlocker blocker(box);
    box->setCurrentIndex(index);
}

bool isWidgetOrAncestorOf(const QObject *object, const QWidget *widget)
{
    if (!object || !widget)
        return false;
    if (object == widget)
        return true;
    const auto *ancestor = qobject_cast<const QWidget *>(object);
    return ancestor && ancestor->isAncestorOf(widget);
}

// Dotted-decimal IPv4 exactly as liveness and the output engine write it ("10.0.0.5", not
// "10.5" or "010.0.0.5"), so the text matches the address the nodes are known by.
bool isIPv4Text(const QString &text)
{
    QHostAddress parsed;
    return parsed.setAddress(text) && parsed.protocol() == QAbstractSocket::IPv4Protocol
           && parsed.toString() == text;
}

} // namespace

void ArtNetController::setAdapterCombos(QComboBox *adapterWindowCombo,
                                        QComboBox *deviceManagerCombo)
{
    m_adapterWindowCombo = adapterWindowCombo;
    m_deviceManagerCombo = deviceManagerCombo;
}

void ArtNetController::startAdapterListing()
{
    if (!m_adapterExplorer->isRunning())
        m_adapterExplorer->start(QThread::InheritPriority);
}

void ArtNetController::onRefreshClicked()
{
    startAdapterListing();
}

void ArtNetController::setPendingAdapterName(const QString &name)
{
    m_pendingAdapterName = name;
    m_adapterChosenByUser = false;
}

void ArtNetController::selectAdapterQuietly(const QString &text)
{
    for (QComboBox *box : {m_adapterWindowCombo.data(), m_deviceManagerCombo.data()}) {
        if (box)
            setIndexQuietly(box, box->findText(text, kExactMatch));
    }
}

bool ArtNetController::restoreAdapterSelection(const QString &name)
{
    if (name.isEmpty())
        return false;
    QComboBox *const windowCombo = m_adapterWindowCombo;
    const int index = windowCombo ? windowCombo->findText(name, kExactMatch) : -1;
    setPendingAdapterName(name);
    if (index < 0)
        return false;
    selectAdapterQuietly(name);
    m_adapterRestoreInProgress = true;
    onAdapterChanged(index);
    m_adapterRestoreInProgress = false;
    return true;
}

void ArtNetController::onAdaptersUpdated(const QList<QString> &names)
{
    QComboBox *const windowCombo = m_adapterWindowCombo;
    const QString previousText = windowCombo ? windowCombo->currentText() : QString();

    if (names.isEmpty() || itemTexts(windowCombo) != names) {
        refill(m_adapterWindowCombo, names);
        refill(m_deviceManagerCombo, names);
        // The refill leaves the combos on their first entry; show the adapter the sockets are
        // bound for again, as long as it is still listed.
        if (!m_currentAdapterName.isEmpty() && names.contains(m_currentAdapterName))
            selectAdapterQuietly(m_currentAdapterName);
    }
    if (!windowCombo || names.isEmpty())
        return;
    // The operator's choice in this run stands as long as its adapter is listed.
    if (m_adapterChosenByUser && names.contains(m_currentAdapterName))
        return;

    const QString wanted = adapterToApply(names);
    const int index = wanted.isEmpty() ? -1 : windowCombo->findText(wanted, kExactMatch);
    if (index < 0) {
        if (!previousText.isEmpty() && windowCombo->findText(previousText, kExactMatch) >= 0)
            selectAdapterQuietly(previousText);
        return;
    }
    // Applied as a restore: nothing is rebound when the sockets are bound for it already.
    selectAdapterQuietly(wanted);
    m_adapterRestoreInProgress = true;
    onAdapterChanged(index);
    m_adapterRestoreInProgress = false;
}

QString ArtNetController::adapterToApply(const QList<QString> &names) const
{
    if (!m_adapterChosenByUser && !m_pendingAdapterName.isEmpty()
        && names.contains(m_pendingAdapterName))
        return m_pendingAdapterName;
    return ilo::preferredAdapter(ilo::currentAdapterFacts(names), m_remembered,
                                 configuredTargets());
}

QList<QHostAddress> ArtNetController::configuredTargets() const
{
    QList<QHostAddress> targets;
    for (const Core::Group &group : std::as_const(m_core.groups)) {
        for (const auto &corvane : group.corvanes) {
            if (corvane)
                targets.append(QHostAddress(Core::IntIPtoQString(corvane->targetIP)));
        }
    }
    const QMutexLocker lock(&m_core.deviceTableMutex);
    for (const Core::DeviceManagerEntry &entry : std::as_const(m_core.devices)) {
        if (entry.isAddedDev)
            targets.append(QHostAddress(entry.ip.trimmed()));
    }
    return targets;
}

bool ArtNetController::isDeviceManagerSender(const QObject *sender) const
{
    return isWidgetOrAncestorOf(sender, m_deviceManagerCombo);
}

void ArtNetController::onAdapterChanged(int index)
{
    if (index < 0)
        return;
    const QObject *origin = sender();
    if (origin && !m_adapterRestoreInProgress)
        m_adapterChosenByUser = true;

    QComboBox *source = m_adapterWindowCombo;
    QComboBox *other = m_deviceManagerCombo;
    if (isDeviceManagerSender(origin))
        std::swap(source, other);
    if (origin && other && other->currentIndex() != index)
        setIndexQuietly(other, index);

    const QString name = source ? source->currentText() : QString();
    {
        const QMutexLocker lock(&m_core.udpSendMutex);
        if (!name.isEmpty() && name == m_currentAdapterName && m_core.artnetSocket
            && m_core.artnetSocket->state() == QAbstractSocket::BoundState)
            return;
    }

    const bool outputWasEnabled = m_core.artnetEnabled.exchange(false);
    if (m_artPollTimer)
        m_artPollTimer->stop();
    deleteArtNetSocket();

    applyAdapterAddresses(name);

    m_core.artPollReplies.clear();
    // Said at once; what was waiting to be said was about the table just emptied.
    m_publishTimer->stop();
    m_removedSincePublish = false;
    rescanDevices(false);
    refreshTargetIpLists();

    initialArtNetProtocol();
    m_core.artnetEnabled.store(outputWasEnabled);
    m_currentAdapterName = name;
    sendArtNetPoll();
    if (origin && !m_adapterRestoreInProgress && !name.isEmpty()) {
        m_remembered = {name, m_adapterIpText};
        emit adapterChosenByOperator(name, m_adapterIpText);
    }
}

void ArtNetController::applyAdapterAddresses(const QString &name)
{
    QNetworkInterface chosen;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : interfaces) {
        if (iface.humanReadableName() == name) {
            chosen = iface;
            break;
        }
    }

    QHostAddress address(QHostAddress::AnyIPv4);
    QHostAddress broadcast(QHostAddress::Broadcast);
    int prefixLength = -1;
    m_adapterIpText = QStringLiteral("0.0.0.0");
    const QList<QNetworkAddressEntry> entries = chosen.addressEntries();
    int chosenEntry = -1;
    for (int i = 0; i < entries.size(); ++i) {
        const QNetworkAddressEntry &entry = entries.at(i);
        const QHostAddress ip = entry.ip();
        if (ip.protocol() != QAbstractSocket::IPv4Protocol || ip.isLoopback())
            continue;
        m_adapterIpText = ip.toString();
        address = ip;
        if (!entry.broadcast().isNull())
            broadcast = entry.broadcast();
        prefixLength = entry.prefixLength();
        chosenEntry = i;
        break;
    }
    // The adapter's further IPv4 entries (its loopback one too): nodes there answer on the same
    // adapter and are no strangers.
    QList<Core::AdapterSubnet> otherSubnets;
    if (chosenEntry >= 0) {
        for (int i = 0; i < entries.size(); ++i) {
            if (i != chosenEntry && entries.at(i).ip().protocol() == QAbstractSocket::IPv4Protocol)
                otherSubnets.append({entries.at(i).ip(), entries.at(i).prefixLength()});
        }
    }
    m_core.setSelectedAdapter(address, broadcast, prefixLength, otherSubnets);
}

void ArtNetController::refreshManualDeviceTargetIps()
{
    refreshTargetIpLists();
}

void ArtNetController::refreshTargetIpLists()
{
    QList<QString> manual;
    {
        const QMutexLocker lock(&m_core.deviceTableMutex);
        for (const Core::DeviceManagerEntry &entry : std::as_const(m_core.devices)) {
            if (!entry.isAddedDev)
                continue;
            const QString ip = entry.ip.trimmed();
            if (isIPv4Text(ip) && !manual.contains(ip))
                manual.append(ip);
        }
    }
    m_core.setManualDeviceIps(QSet<QString>(manual.cbegin(), manual.cend()));

    QList<QString> targets;
    QSet<QString> listed;
    for (const Core::ArtPollReplyPackage &node : m_core.artPollReplies) {
        const QString ip = node.addressText();
        if (ip == QLatin1String("0.0.0.0") || listed.contains(ip))
            continue;
        if (m_core.isAddressOnSelectedSubnet(QHostAddress(ip))) {
            listed.insert(ip);
            targets.append(ip);
        }
    }
    for (const QString &ip : std::as_const(manual)) {
        if (!listed.contains(ip))
            targets.append(ip);
    }

    for (QComboBox *box : m_core.targetIpCombos)
        ilo::reconcileTargetIpCbox(box, targets);
}
