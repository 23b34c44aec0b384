#pragma once

// The program's Art-Net socket and node discovery: polls the network once a second, turns the
// ArtPollReply datagrams of the nodes into Core's node table and liveness map, applies the network
// adapter chosen in the adapter combos and keeps the target IP combos of the universe editors
// filled. Lives on the GUI thread.
//
// Whatever the network sends, a datagram costs bounded work: each notification handles at most
// kMaxDatagramsPerRead and leaves the rest to the next pass of the event loop; a reply goes into
// the node table (core/model/nodetable.h: bounded, one entry per sender and BindIndex, replaced
// whole, aged out) and marks its sender alive, never the address it claims; what the table's
// changes mean for the device manager and the target lists is told at most once every
// kNodeListPublishMs, and less often while telling costs more than a fifth of that time. Polls
// go to the addresses replies came from, never to claimed ones.

#include "adapterchoice.h"
#include "core/core.h"
#include "core/model/nodewhereabouts.h"

#include <QByteArrayView>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>

class QComboBox;
class QNetworkInterface;
class QTimer;
class QAbstractSocket;
class QUdpSocket;
class NetworkAdapterExplorer;

namespace ilo {
class DeviceScanTarget;
}

class ArtNetController : public QObject
{
    Q_OBJECT

public:
    // Receive buffer asked of the Art-Net socket.
    static constexpr int kReceiveBufferBytes = 1048576;
    static constexpr int kFirstPollDelayMs = 2000;
    static constexpr int kPollIntervalMs = 1000;
    // Datagrams read in one go before the event loop runs again.
    static constexpr int kMaxDatagramsPerRead = 64;
    // Changes of the node table reach the device manager and the target lists at most this often
    // (the shortest gap between two tellings).
    static constexpr int kNodeListPublishMs = 250;

    ArtNetController(Core &core, QObject *parent = nullptr);
    ~ArtNetController() override;

    // The device manager, told to rescan its discovered rows when the node list changes; may be
    // null.
    void setDeviceScanTarget(ilo::DeviceScanTarget *target);
    // The adapter combos of the Art-Net adapter window and of the device manager. Either may be
    // null. A change of adapter coming from (a widget holding) one combo is mirrored to the other.
    void setAdapterCombos(QComboBox *adapterWindowCombo, QComboBox *deviceManagerCombo);

    // Starts the adapter listing thread unless it is running; its list reaches
    // onAdaptersUpdated.
    void startAdapterListing();
    NetworkAdapterExplorer *adapterExplorer() const { return m_adapterExplorer; }

    // The adapter saved with the project, selected when the next adapter list arrives until the
    // operator chooses one; setting it forgets the operator's earlier choice.
    QString pendingAdapterName() const { return m_pendingAdapterName; }
    void setPendingAdapterName(const QString &name);
    bool adapterChosenByUser() const { return m_adapterChosenByUser; }
    // Applies a saved adapter at once when the adapter list shows it: both combos select it
    // without signalling and the sockets are bound for it as a restore (not as the operator's
    // choice; nothing is rebound when they are bound for it already). When it is not listed yet,
    // it becomes the pending adapter for the next list. True when it was applied now.
    bool restoreAdapterSelection(const QString &name);
    // The operator's adapter choice kept from an earlier run. While nobody chooses one in this
    // run and no saved adapter is pending, each adapter list applies, as a restore, the adapter
    // preferredAdapter gives for it, this choice and the configured targets (the Corvanes' and
    // the manual devices' addresses).
    void setRememberedAdapter(const ilo::RememberedAdapter &choice) { m_remembered = choice; }
    ilo::RememberedAdapter rememberedAdapter() const { return m_remembered; }
    // The addresses the patch and the device table send to.
    QList<QHostAddress> configuredTargets() const;
    // The adapter the sockets were last bound for, and its IPv4 text ("0.0.0.0" without one).
    QString currentAdapterName() const { return m_currentAdapterName; }
    // The adapter chosen for the show, what a save keeps: the operator's choice in this run,
    // else the project's, else the one the program picked. A chosen adapter that is not present
    // stays chosen: the combos list it as missing, the output waits for it (the sockets bound
    // for no adapter), the list is read again every kMissingAdapterRelistMs, and the adapter
    // is taken as soon as it is there. Empty while none is.
    QString chosenAdapterName() const;
    QString missingAdapterName() const { return m_missingAdapterName; }
    static constexpr int kMissingAdapterRelistMs = 2000;
    // The adapter an item of an adapter combo stands for (its data; its text without).
    static QString adapterNameAt(const QComboBox *box, int index);
    static int indexOfAdapter(const QComboBox *box, const QString &name);
    QString adapterIpText() const { return m_adapterIpText; }

    // The UDP port the Art-Net socket listens on (6454); takes effect at the next
    // initialArtNetProtocol. Tests that cannot have the port to themselves choose another.
    void setListenPort(quint16 port) { m_listenPort = port; }
    quint16 listenPort() const { return m_listenPort; }

    QUdpSocket *pollSenderSocket() const { return m_pollSenderSocket; }
    QTimer *artPollTimer() const { return m_artPollTimer; }

    // The clock the node table is kept by (milliseconds since the epoch); the system clock
    // unless a test sets another.
    void setClock(std::function<qint64()> nowMs);

public slots:
    // Creates and binds the Art-Net socket and the poll sender socket and (re)starts the poll
    // timer with the first-poll delay. Replaces sockets made by an earlier call.
    void initialArtNetProtocol();
    // The poll tick: prunes silent nodes, then polls by broadcast and every address replies
    // came from.
    void sendArtNetPoll();
    // Drops the node table's entries that were not heard for NodeTable::kEntryLifetimeMs.
    void pruneStaleArtPollReplies();
    void ReadyRead();
    void ReadyReadPollSender();
    // Reads and filters the pending datagrams of socket, at most kMaxDatagramsPerRead of them;
    // a null socket does nothing.
    void drainArtNetSocket(QUdpSocket *socket);
    // Puts an accepted reply from sender (IPv4, host byte order) into the node table.
    void processArtNetReply(const Core::artnet_reply_s &reply, quint32 sender);

    // Rebuilds the list of target addresses (discovered nodes on the adapter's subnet, then the
    // manual devices) and refills both target IP combos.
    void refreshTargetIpLists();
    void refreshManualDeviceTargetIps();

    void onAdaptersUpdated(const QList<QString> &names);
    void onAdapterChanged(int index);
    void onRefreshClicked();

signals:
    // The operator chose an adapter in one of the combos and the sockets are bound for it;
    // address is its IPv4 text ("0.0.0.0" without one). Kept by the shell for the next run.
    void adapterChosenByOperator(const QString &name, const QString &address);

private:
    // The node table changed (removed: entries went): the device manager and the target lists
    // hear of it now, or once kNodeListPublishMs have passed since they last did.
    void nodeListChanged(bool removed);
    void publishNodeList();
    void deleteArtNetSocket();
    void deletePollSenderSocket();
    // The device manager wants a rescan: always, or only while it is shown.
    void rescanDevices(bool onlyWhenVisible);
    // At every poll: what the show sends to now, for the liveness map's bound and the nodes
    // that answer elsewhere.
    void followPatchedNodes();
    // An ArtDmx read from the Art-Net socket: another controller's is noted in the network
    // watch and logged; false for a datagram that is no ArtDmx.
    bool noteArtDmx(QByteArrayView datagram, const QHostAddress &sender, quint16 senderPort,
                    const QHostAddress &destination, quint16 destinationPort);
    // One ArtPoll sent from the socket, with what its write returned.
    void logSend(const QAbstractSocket &socket, const QHostAddress &target, qint64 written);
    // One poll on the Art-Net socket through its destination gate (udpSendMutex held), logged.
    void pollThroughGate(QUdpSocket &socket, const QHostAddress &target);
    bool isDeviceManagerSender(const QObject *sender) const;
    // Makes the adapter current in both adapter combos without letting them signal.
    void selectAdapterQuietly(const QString &name);
    // The chosen adapter that is not present ("" for none): told, and waited for.
    void setMissingAdapter(const QString &name);
    // This computer's IPv4 addresses now, as the interfaces give them.
    void noteLocalAddresses(const QList<QNetworkInterface> &interfaces);
    // Reads the interface called name into Core's adapter state and adapterIpText.
    void applyAdapterAddresses(const QString &name);
    // The adapter a new list should apply: the pending saved one when listed, else
    // preferredAdapter; "" for none.
    QString adapterToApply(const QList<QString> &names) const;

    Core &m_core;
    ilo::DeviceScanTarget *m_deviceScanTarget = nullptr;
    QPointer<QComboBox> m_adapterWindowCombo;
    QPointer<QComboBox> m_deviceManagerCombo;
    NetworkAdapterExplorer *m_adapterExplorer = nullptr;
    QUdpSocket *m_pollSenderSocket = nullptr;
    QTimer *m_artPollTimer = nullptr;
    QTimer *m_publishTimer = nullptr;
    QElapsedTimer m_sincePublish;
    qint64 m_publishGapMs = kNodeListPublishMs; // grows with what telling costs
    bool m_removedSincePublish = false;
    bool m_tableFullTold = false;
    std::function<qint64()> m_nowMs;

    QString m_pendingAdapterName;
    ilo::RememberedAdapter m_remembered;
    bool m_adapterChosenByUser = false;
    bool m_adapterRestoreInProgress = false;
    QString m_currentAdapterName;
    QString m_adapterIpText;
    quint16 m_listenPort = 6454;
    bool m_boundWhileMissing = false;
    QString m_missingAdapterName;
    QString m_missingListed;
    QList<QString> m_listedNames;
    bool m_listedOnce = false;
    QTimer *m_relistTimer = nullptr;
    // This computer's IPv4 addresses, as of the last adapter change: ArtDmx from them is ours.
    QSet<quint32> m_localAddresses;
    ilo::NodeWhereabouts m_whereabouts;
};
