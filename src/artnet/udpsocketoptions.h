#pragma once

// Socket settings that keep a UDP socket receiving whatever the network answers to what it sent.

class QUdpSocket;

namespace ilo {

// Stops the socket from reporting ICMP port-unreachable (and other ICMP errors) for datagrams it
// sent, so a node that closed its port cannot make reads fail. Returns 0 on success, otherwise
// the system error code.
int ignoreIcmpErrors(QUdpSocket &socket);

} // namespace ilo
