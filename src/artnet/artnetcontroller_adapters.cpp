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

// The adapter's name is each item's data; an adapter that is chosen but not present is listed
// last, its name marked as such.
void refill(QComboBox *box, const QList<QString> &names, const QString &missing)
{
    if (!box)
        return;
    const QSignalBlocker blocker(box);
    box->clear();
    for (const QString &name : names)
        box->addItem(name, name);
    if (!missing.isEmpty()) {
        box->addItem(ArtNetController::tr("%1 (not present)").arg(missing), missing);
        box->setItemData(box->count() - 1,
                         ArtNetController::tr("The adapter chosen for the show is not present. "
                                              "The output waits for it and takes it as soon as "
                                              "it is there."),
                         Qt::ToolTipRole);
    }
}

QList<QString> itemNames(const QComboBox *box)
{
    QList<QString> names;
    if (!box)
        return names;
    names.reserve(box->count());
    for (int i = 0; i < box->count(); ++i)
        names.append(ArtNetController::adapterNameAt(box, i));
    return names;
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

QString ArtNetController::adapterNameAt(const QComboBox *box, int index)
{
    if (!box || index < 0 || index >= box->count())
        return {};
    const QVariant name = box->itemData(index);
    return name.isValid() ? name.toString() : box->itemText(index);
}

int ArtNetController::indexOfAdapter(const QComboBox *box, const QString &name)
{
    if (!box || name.isEmpty())
        return -1;
    for (int i = 0; i < box->count(); ++i) {
        if (adapterNameAt(box, i) == name)
            return i;
    }
    return -1;
}

QString ArtNetController::chosenAdapterName() const
{
    if (!m_adapterChosenByUser && !m_pendingAdapterName.isEmpty())
        return m_pendingAdapterName;
    return m_currentAdapterName;
}

void ArtNetController::selectAdapterQuietly(const QString &name)
{
    for (QComboBox *box : {m_adapterWindowCombo.data(), m_deviceManagerCombo.data()}) {
        if (box)
            setIndexQuietly(box, indexOfAdapter(box, name));
    }
}

bool ArtNetController::restoreAdapterSelection(const QString &name)
{
    if (name.isEmpty())
        return false;
    QComboBox *const windowCombo = m_adapterWindowCombo;
    const int index = indexOfAdapter(windowCombo, name);
    setPendingAdapterName(name);
    // Not listed now: the next list shows it, present or waited for.
    if (index < 0 || name == m_missingAdapterName) {
        if (m_listedOnce)
            onAdaptersUpdated(m_listedNames);
        return false;
    }
    selectAdapterQuietly(name);
    m_adapterRestoreInProgress = true;
    onAdapterChanged(index);
    m_adapterRestoreInProgress = false;
    return true;
}

void ArtNetController::onAdaptersUpdated(const QList<QString> &names)
{
    m_listedNames = names;
    m_listedOnce = true;
    noteLocalAddresses(QNetworkInterface::allInterfaces());
    QComboBox *const windowCombo = m_adapterWindowCombo;
    const QString previous = adapterNameAt(windowCombo, windowCombo ? windowCombo->currentIndex() : -1);

    // An adapter chosen for the show (by the operator in this run, or by the project) stays
    // chosen while it is not present: it is listed as missing, the output waits for it, and the
    // list is looked at again until it is there. Only while none is chosen does the program
    // pick one.
    const QString chosen = chosenAdapterName();
    const bool chosenForTheShow = m_adapterChosenByUser || !m_pendingAdapterName.isEmpty();
    const QString missing = chosenForTheShow && !chosen.isEmpty() && !names.contains(chosen)
                                ? chosen
                                : QString();
    setMissingAdapter(missing);

    if (names.isEmpty() || itemNames(windowCombo) != names || m_missingListed != missing) {
        refill(m_adapterWindowCombo, names, missing);
        refill(m_deviceManagerCombo, names, missing);
        m_missingListed = missing;
        // The refill leaves the combos on their first entry; show the adapter the sockets are
        // bound for again, as long as it is still listed.
        if (!m_currentAdapterName.isEmpty()
            && (names.contains(m_currentAdapterName) || m_currentAdapterName == missing))
            selectAdapterQuietly(m_currentAdapterName);
    }
    if (!windowCombo || (names.isEmpty() && missing.isEmpty()))
        return;

    if (!missing.isEmpty() && m_currentAdapterName == missing) {
        if (m_boundWhileMissing)
            return; // still waited for: nothing to bind again
        // It went away: the sockets are bound again now (for no adapter), and once more when
        // it is back, whatever address it has then.
        m_boundWhileMissing = true;
    }
    const QString wanted = chosenForTheShow && !chosen.isEmpty() ? chosen : adapterToApply(names);
    const int index = indexOfAdapter(windowCombo, wanted);
    if (index < 0) {
        if (indexOfAdapter(windowCombo, previous) >= 0)
            selectAdapterQuietly(previous);
        return;
    }
    // Applied as a restore: nothing is rebound when the sockets are bound for it already (and
    // it was present then).
    selectAdapterQuietly(wanted);
    m_adapterRestoreInProgress = true;
    onAdapterChanged(index);
    m_adapterRestoreInProgress = false;
}

void ArtNetController::setMissingAdapter(const QString &name)
{
    if (name != m_missingAdapterName) {
        if (!name.isEmpty())
            qCWarning(lcArtNet).noquote()
                << "The Art-Net adapter" << name
                << "chosen for the show is not present; the output waits for it.";
        else if (!m_missingAdapterName.isEmpty())
            qCDebug(lcArtNet).noquote() << "The Art-Net adapter" << m_missingAdapterName
                                        << "is there again.";
        m_missingAdapterName = name;
        m_core.networkWatch.setMissingAdapter(name);
    }
    if (name.isEmpty())
        m_relistTimer->stop();
    else if (!m_relistTimer->isActive())
        m_relistTimer->start(kMissingAdapterRelistMs);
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

    const QString name = source ? adapterNameAt(source, source->currentIndex()) : QString();
    {
        const QMutexLocker lock(&m_core.udpSendMutex);
        if (!name.isEmpty() && name == m_currentAdapterName && m_core.artnetSocket
            && m_core.artnetSocket->state() == QAbstractSocket::BoundState
            && !m_boundWhileMissing)
            return;
    }

    const bool outputWasEnabled = m_core.artnetEnabled.exchange(false);
    if (m_artPollTimer)
        m_artPollTimer->stop();
    deleteArtNetSocket();

    applyAdapterAddresses(name);

    m_core.artPollReplies.clear();
    m_whereabouts.clear();
    m_core.networkWatch.setMovedNodes({});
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
    noteLocalAddresses(interfaces);
    for (const QNetworkInterface &iface : interfaces) {
        // An adapter the last list did not show is missing, whatever the system says now: the
        // next list takes it.
        if (iface.humanReadableName() == name && name != m_missingAdapterName) {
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
    // Bound for an adapter that is not there (or has no address yet): bound again once it is.
    m_boundWhileMissing = chosenEntry < 0;
}

void ArtNetController::noteLocalAddresses(const QList<QNetworkInterface> &interfaces)
{
    m_localAddresses.clear();
    for (const QNetworkInterface &iface : interfaces) {
        const QList<QNetworkAddressEntry> entries = iface.addressEntries();
        for (const QNetworkAddressEntry &entry : entries) {
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol)
                m_localAddresses.insert(entry.ip().toIPv4Address());
        }
    }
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
