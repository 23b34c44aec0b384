#pragma once

// Decoding of one received OSC 1.0 datagram (the subset the program uses: one message, no
// bundles, arguments 'f', 'i' and 's') into the commands the listener signals. Every field is
// bounds-checked before it is read; a datagram that cannot be read, or a message that carries a
// non-finite number, yields no command and a reason for the debug log.

#include <QByteArray>
#include <QList>
#include <QString>

namespace ilo::osc {

struct OscCommand {
    enum Kind {
        AnimParam,    // animParamChanged(gID, sID, side, animID, key, value)
        PresetSelect, // presetSelectByName(gID, sID, side, text)
        ArtNet,       // artNetUIUpdate(key, value, text)
    };
    Kind kind = AnimParam;
    int gID = 0;
    int sID = 0;
    int side = 0;
    int animID = 0;
    QString key;
    float value = 0.0f;
    QString text;
};

struct DecodedDatagram {
    QString address;
    QString typeTags;
    QList<OscCommand> commands;
    // Why nothing (or not everything) came of the datagram; empty when it was read in full or
    // its address is simply not one of ours.
    QString problem;
};

// Decodes one datagram. Never reads outside `payload`.
DecodedDatagram decodeDatagram(const QByteArray &payload);

// Builds a datagram (address, type tags, arguments), padded as OSC prescribes; for tests and tools.
struct OscArgument {
    char tag = 'f';
    float f = 0.0f;
    qint32 i = 0;
    QByteArray s;
};
QByteArray encodeMessage(const QByteArray &address, const QList<OscArgument> &arguments);

} // namespace ilo::osc
