/*
 * Translates the bytes of an OSC message into commands, and builds such messages in the other
 * direction. decodeDatagram finds the address, the type tags and the start of the arguments,
 * splits the address at its slashes, and passes all this to the Art-Net or the control decoder,
 * which append commands or set a problem text in the shared result. The read helpers for numbers
 * check no bounds themselves, so a hasBytes test has to come before them. An address that matches
 * neither decoder gives no command and no problem.
 */
#include "oscdecoder.h"

#include <QtEndian>

#include <cmath>
#include <cstring>

namespace ilo::osc {

namespace {

// Bytes of the text at `start` up to its NUL, or up to the end of the payload without one.
int textLength(const QByteArray &payload, int start)
{
    // A start past the end counts as an empty text, which also keeps the size given to memchr from
    // going negative.
    if (start >= payload.size())
        return 0;
    const void *nul = std::memchr(payload.constData() + start, 0, size_t(payload.size() - start));
    return nul ? int(static_cast<const char *>(nul) - (payload.constData() + start))
               : payload.size() - start;
}

// The padded length of a text of `length` bytes: its NUL included, rounded up to 4.
int paddedLength(int length)
{
    // Always leaves room for at least one NUL: 3 bytes become 4, 4 become 8, 5 become 8, and an
    // empty text still takes 4.
    return (length + 4) & ~3;
}

bool hasBytes(const QByteArray &payload, qint64 offset, qint64 count)
{
    // The sum is formed in 64 bits, so an offset near the int limit cannot wrap round and pass the
    // test.
    return offset >= 0 && count >= 0 && offset + count <= payload.size();
}

float readFloat(const QByteArray &payload, int offset)
{
    // The bytes are swapped as an integer and then copied into the float, because the payload may
    // be unaligned and a pointer cast would break the aliasing rules. The caller must have checked
    // that 4 bytes are there.
    const quint32 bits = qFromBigEndian<quint32>(payload.constData() + offset);
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

qint32 readInt(const QByteArray &payload, int offset)
{
    return qFromBigEndian<qint32>(payload.constData() + offset);
}

QString readText(const QByteArray &payload, int offset)
{
    return QString::fromUtf8(payload.constData() + offset, textLength(payload, offset));
}

int segmentNumber(const QList<QString> &segments, int index)
{
    // A missing segment, one that is no decimal number and one too large for an int all give 0, so
    // callers cannot tell these from a real 0.
    if (index >= segments.size())
        return 0;
    bool ok = false;
    const int number = segments.at(index).toInt(&ok, 10);
    return ok ? number : 0;
}

// The first argument of a numeric command: 'f' before 'i', else 0. False when the number is
// not finite.
bool numericArgument(const QByteArray &payload, const QString &tags, int offset, float *value)
{
    if (tags.contains(QLatin1Char('f')))
        *value = readFloat(payload, offset);
    else if (tags.contains(QLatin1Char('i')))
        *value = float(readInt(payload, offset));
    else
        *value = 0.0f;
    return std::isfinite(*value);
}

const char *const kNotFinite = "OSC: value is not a finite number; message dropped";

// A row ties the text searched for in the address to the prefix of the command key and the problem
// text for a missing value.
struct SubCommand {
    const char *marker;
    const char *prefix;
    const char *shortError;
};

// Numeric sub-commands, tested after "/parameters/" and "/color/", in this order.
const SubCommand kSubCommands[] = {
    {"/enhancement/", "enhancement/", "OSC: not enough bytes for the enhancement value; dropped"},
    {"/frame/", "frame/", "OSC: packet too short for the frame value; dropped"},
    {"/audio/", "audio/", "OSC: packet too short for the audio value; dropped"},
    {"/fade/", "fade/", "OSC: packet too short for the fade value; dropped"},
};

void decodeControl(const QByteArray &payload, const QList<QString> &segments, int dataOffset,
                   DecodedDatagram &result)
{
    OscCommand base;
    // The numbers sit at every second segment. In /ilo/a/1/b/2/c/0/d/5/frame/zoom they are 1, 2, 0
    // and 5, and the key becomes "frame/zoom". Eight segments are enough to get here, so the ninth
    // may be missing, and animID is then 0.
    base.gID = segmentNumber(segments, 2);
    base.sID = segmentNumber(segments, 4);
    base.side = segmentNumber(segments, 6);
    base.animID = segmentNumber(segments, 8);
    const QString &address = result.address;
    const QString &tags = result.typeTags;
    const QString last = segments.last();

    // The branches are tried in order and the first match returns. This one uses the last segment
    // alone as key, without a prefix. With no 'f' tag or too few bytes the command still goes out,
    // with the value 0.
    if (address.contains(QLatin1String("/parameters/"))) {
        OscCommand command = base;
        command.key = last;
        if (tags.contains(QLatin1Char('f')) && hasBytes(payload, dataOffset, 4))
            command.value = readFloat(payload, dataOffset);
        if (!std::isfinite(command.value)) {
            result.problem = QString::fromLatin1(kNotFinite);
            return;
        }
        result.commands.append(command);
        return;
    }
    if (address.contains(QLatin1String("/color/"))) {
        // The comma is removed so that letter i describes the argument at dataOffset + 4 * i.
        const QString letters = tags.startsWith(QLatin1Char(',')) ? tags.mid(1) : tags;
        static const char *const channels[] = {"R", "G", "B"};
        // Channels are collected here first, so a non-finite blue value also discards the red and
        // green already read and no partly changed colour goes out.
        QList<OscCommand> colour;
        for (int i = 0; i < 3 && i < letters.size(); ++i) {
            OscCommand command = base;
            command.key = QStringLiteral("color/%1/%2").arg(last, QLatin1String(channels[i]));
            const int offset = dataOffset + 4 * i;
            if (hasBytes(payload, offset, 4)) {
                if (letters.at(i) == QLatin1Char('f'))
                    command.value = readFloat(payload, offset);
                else if (letters.at(i) == QLatin1Char('i'))
                    command.value = float(readInt(payload, offset) / 255.0);
            }
            if (!std::isfinite(command.value)) {
                result.problem = QString::fromLatin1(kNotFinite);
                return;
            }
            colour.append(command);
        }
        result.commands.append(colour);
        return;
    }
    for (const SubCommand &sub : kSubCommands) {
        if (!address.contains(QLatin1String(sub.marker)))
            continue;
        if (!hasBytes(payload, dataOffset, 4)) {
            result.problem = QString::fromUtf8(sub.shortError);
            return;
        }
        OscCommand command = base;
        command.key = QLatin1String(sub.prefix) + last;
        if (!numericArgument(payload, tags, dataOffset, &command.value)) {
            result.problem = QString::fromLatin1(kNotFinite);
            return;
        }
        result.commands.append(command);
        return;
    }
    if (address.endsWith(QLatin1String("/preset/select"))) {
        // Without a string argument the message is passed over with no problem text.
        if (!tags.contains(QLatin1Char('s')))
            return;
        if (dataOffset >= payload.size()) {
            result.problem = QStringLiteral(
                "OSC: the preset name starts past the end of the packet; dropped");
            return;
        }
        OscCommand command = base;
        command.kind = OscCommand::PresetSelect;
        command.text = readText(payload, dataOffset);
        result.commands.append(command);
    }
}

void decodeArtNet(const QByteArray &payload, const QList<QString> &segments, int dataOffset,
                  DecodedDatagram &result)
{
    const QString &tags = result.typeTags;
    OscCommand command;
    command.kind = OscCommand::ArtNet;
    command.key = segments.last();
    // Text is tried before numbers, and a text command keeps the value 0. If neither kind can be
    // read, nothing is appended and no problem is set.
    if (tags.contains(QLatin1Char('s')) && dataOffset < payload.size()) {
        command.text = readText(payload, dataOffset);
        result.commands.append(command);
        return;
    }
    if ((tags.contains(QLatin1Char('f')) || tags.contains(QLatin1Char('i')))
        && hasBytes(payload, dataOffset, 4)) {
        if (!numericArgument(payload, tags, dataOffset, &command.value)) {
            result.problem = QString::fromLatin1(kNotFinite);
            return;
        }
        result.commands.append(command);
    }
}

} // namespace

DecodedDatagram decodeDatagram(const QByteArray &payload)
{
    DecodedDatagram result;
    const int addressLength = textLength(payload, 0);
    const int tagsStart = paddedLength(addressLength);
    result.address = QString::fromUtf8(payload.constData(), addressLength);
    // paddedLength is always larger than its input, so an address without a NUL, which runs to the
    // end of the payload, also lands here.
    if (tagsStart >= payload.size()) {
        result.problem = QStringLiteral("OSC: datagram of %1 bytes without type tags; dropped")
                             .arg(payload.size());
        return result;
    }
    const int tagsLength = textLength(payload, tagsStart);
    result.typeTags = QString::fromUtf8(payload.constData() + tagsStart, tagsLength);
    // A 13-byte address puts the tags at 16; ",f" pads to 4, so the arguments start at 20. The
    // offset may lie past the end of the payload, which is why the decoders test it before
    // reading.
    const int dataOffset = tagsStart + paddedLength(tagsLength);

    // Skipping empty parts drops the one before the leading slash and keeps doubled slashes from
    // shifting the segment numbers.
    const QList<QString> segments = result.address.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // Tested first and whatever the first segment is, so a long address with "artnet" in second
    // place never reaches the control decoder.
    if (segments.size() >= 2 && segments.at(1) == QLatin1String("artnet"))
        decodeArtNet(payload, segments, dataOffset, result);
    else if (segments.size() >= 8 && segments.at(0) == QLatin1String("ilo"))
        decodeControl(payload, segments, dataOffset, result);
    return result;
}

QByteArray encodeMessage(const QByteArray &address, const QList<OscArgument> &arguments)
{
    const auto padded = [](QByteArray text) {
        // One NUL is added before the size is tested, so a 4-byte text grows to 8, in step with
        // paddedLength.
        text.append('\0');
        while (text.size() % 4)
            text.append('\0');
        return text;
    };
    QByteArray tags(",");
    QByteArray data;
    for (const OscArgument &argument : arguments) {
        // The tag is written for any letter, but only 'f', 'i' and 's' add argument bytes.
        tags.append(argument.tag);
        char word[4];
        if (argument.tag == 'f') {
            quint32 bits = 0;
            std::memcpy(&bits, &argument.f, sizeof bits);
            qToBigEndian(bits, word);
            data.append(word, 4);
        } else if (argument.tag == 'i') {
            qToBigEndian(argument.i, word);
            data.append(word, 4);
        } else if (argument.tag == 's') {
            data.append(padded(argument.s));
        }
    }
    return padded(address) + padded(tags) + data;
}

} // namespace ilo::osc
