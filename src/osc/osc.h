#pragma once

// The OSC listener: one UDP socket on the GUI thread that decodes every received datagram
// (oscdecoder.h) and turns its commands into signals. It never touches the model itself; the main
// window connects the signals to its handlers. Nothing is ever sent back to a sender.

#include <QObject>
#include <QString>

class QUdpSocket;

class OSC : public QObject
{
    Q_OBJECT

public:
    explicit OSC(QObject *parent = nullptr);

    // Binds every local address (IPv4 and IPv6) on `port`, sharing it with other sockets. A
    // failed bind is logged; the program then runs without remote control.
    void startListening(quint16 port);
    bool listening() const { return isListening; }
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
};
