#pragma once

// The OSC listener: one UDP socket on the GUI thread that decodes every received datagram
// (oscdecoder.h) and turns its commands into signals. It never touches the model itself; the main
// window connects the signals to its handlers. Nothing is ever sent back to a sender. Where it
// listens is the operator's choice (every address, one address, or nowhere); a new choice closes
// the socket before it binds again.

#include <QHostAddress>
#include <QObject>
#include <QString>

class QUdpSocket;

class OSC : public QObject
{
    Q_OBJECT

public:
    // The UDP port remote control listens on.
    static constexpr quint16 kPort = 8000;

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
    // Decodes one datagram and emits its commands (what the socket does for each datagram).
    void processDatagram(const QByteArray &payload);

signals:
    void animationSelected(int gID, int sID, int side, int animID, int type);
    void globalSettingChanged(QString paramName, float value);
    void groupParamChanged(int gID, QString paramName, float value);
    void animParamChanged(int gID, int sID, int side, int animID, QString paramName, float value);
    void presetSelectByName(int gID, int sID, int side, QString presetName);
    void artNetUIUpdate(QString param, float fVal, QString sVal);

private slots:
    void onReadyRead();

private:
    QUdpSocket *udpSocket = nullptr;
    quint16 port = 0;
    bool isListening = false;
    QString lastBindError;
};
