#pragma once

// The OSC listener: one UDP socket on the GUI thread that decodes every received datagram
// (oscdecoder.h) and turns its commands into signals. It never touches the model itself; the main
// window connects the signals to its handlers. Nothing is ever sent back to a sender. Where it
// listens is the operator's choice (every address, one address, or nowhere); a new choice closes
// the socket before it binds again. With one adapter's address it takes datagrams only from
// senders on that adapter's networks (setAdmittedNetworks).
//
// Whatever arrives costs bounded work: the socket is read kMaxDatagramsPerRead datagrams at a
// time, and the commands wait in the inbox (oscinbox.h: the newest of each key, at most
// OscInbox::kMaxKeys) until they are applied, at most once per frame period (the output's, as
// setFramePeriod tells it), as one batch between commandsBegin() and commandsEnd(). What the
// inbox supersedes or refuses is counted, logged at most once a minute, and shown in the Options
// window.

#include "oscinbox.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <functional>

class QTimer;
class QUdpSocket;

class OSC : public QObject
{
    Q_OBJECT

public:
    // The UDP port remote control listens on.
    static constexpr quint16 kPort = 8000;
    // Datagrams read in one go before the event loop runs again.
    static constexpr int kMaxDatagramsPerRead = 64;
    // How often the dropped messages are logged at most.
    static constexpr qint64 kDropLogGapMs = 60000;

    explicit OSC(QObject *parent = nullptr);

    // Binds every local address (IPv4 and IPv6) on `port`, sharing it with other sockets. A
    // failed bind is logged; the program then runs without remote control.
    void startListening(quint16 port);
    // Binds `address` only (QHostAddress::Any: every address) on `port`, after closing what was
    // bound before; a null address leaves no socket open at all.
    void listenOn(quint16 port, const QHostAddress &address);
    // Closes the socket: no datagram is received until the next listenOn.
    void stopListening();
    bool listening() const { return isListening; }
    // The address the socket is bound to while it listens (null otherwise), and why the last bind
    // failed (empty after a success or a stop).
    QHostAddress boundAddress() const;
    QString bindError() const { return lastBindError; }
    // The networks (address and prefix length) a sender must lie on for its datagrams to be
    // taken; empty: every sender. Kept over later binds.
    void setAdmittedNetworks(const QList<QPair<QHostAddress, int>> &networks);
    QList<QPair<QHostAddress, int>> admittedNetworks() const { return m_admitted; }
    bool admits(const QHostAddress &sender) const;
    // Where the period between two applications of the inbox comes from (milliseconds, read at
    // each; at least 1). Without one: 30 ms.
    void setFramePeriod(std::function<int()> periodMs);

    // Decodes one datagram and applies its commands at once, as a batch of their own (what a
    // datagram does when the inbox has nothing else for its frame). Tests and tools call it; the
    // socket puts what it reads into the inbox.
    void processDatagram(const QByteArray &payload);
    // Decodes one datagram from `sender` into the inbox, as the socket does with each it reads.
    void receiveDatagram(const QByteArray &payload, const QHostAddress &sender);
    // Applies what waits in the inbox now (what the frame timer does).
    void applyWaiting();

    // Messages received and not applied (superseded or refused by the inbox) since the listener
    // was made, and datagrams refused because their sender lies off the admitted networks.
    quint64 droppedCount() const { return m_inbox.counts().dropped(); }
    quint64 refusedSenderCount() const { return m_refusedSenders; }
    // What the system dropped at the listening sockets (their receive buffer full) in this run:
    // datagrams that came while the GUI thread did not read. Reads the system's table.
    quint64 systemDroppedCount() const;
    const ilo::osc::OscInbox::Counts &inboxCounts() const { return m_inbox.counts(); }

signals:
    // Around every batch of commands: the handlers may share what a batch needs once (one pause
    // of the output for all its structural changes, one refresh of the panels).
    void commandsBegin();
    void commandsEnd();
    void animationSelected(int gID, int sID, int side, int animID, int type);
    void globalSettingChanged(QString paramName, float value);
    void groupParamChanged(int gID, QString paramName, float value);
    void animParamChanged(int gID, int sID, int side, int animID, QString paramName, float value);
    void presetSelectByName(int gID, int sID, int side, QString presetName);
    void artNetUIUpdate(QString param, float fVal, QString sVal);

private slots:
    void onReadyRead();

private:
    void emitCommands(const QList<ilo::osc::OscCommand> &commands);
    void scheduleApply();
    void logDrops();

    QUdpSocket *udpSocket = nullptr;
    quint16 port = 0;
    bool isListening = false;
    QString lastBindError;
    QList<QPair<QHostAddress, int>> m_admitted;
    quint64 m_refusedSenders = 0;
    ilo::osc::OscInbox m_inbox;
    QTimer *m_applyTimer = nullptr;
    QElapsedTimer m_sinceApply;
    std::function<int()> m_periodMs;
    QElapsedTimer m_sinceDropLog;
    quint64 m_droppedLogged = 0;
    quint64 m_refusedLogged = 0;
    quint64 m_systemDroppedClosed = 0; // by the sockets closed before this one
};
