/*
 * Commands wait in a hash under a text key, and the batch handed out is sorted by arrival number.
 * offer() overwrites the entry whose key keyOf() finds waiting; take() empties the hash but leaves
 * m_arrivals running, so numbers keep rising from one batch to the next.
 */
#include "oscinbox.h"

#include <algorithm>

namespace ilo::osc {

QString OscInbox::keyOf(const OscCommand &command)
{
    const QChar bar(QLatin1Char('|'));
    switch (command.kind) {
    case OscCommand::AnimParam:
        return QLatin1Char('a') + bar + QString::number(command.gID) + bar
               + QString::number(command.sID) + bar + QString::number(command.side) + bar
               + QString::number(command.animID) + bar + command.key;
    case OscCommand::PresetSelect:
        return QLatin1Char('p') + bar + QString::number(command.gID) + bar
               + QString::number(command.sID) + bar + QString::number(command.side);
    case OscCommand::ArtNet:
        break;
    }
    // The leading letter keeps the kinds apart, so an Art-Net key text cannot collide with an 'a'
    // or 'p' key.
    return QLatin1Char('n') + bar + command.key;
}

bool OscInbox::offer(const OscCommand &command)
{
    ++m_counts.offered;
    const QString key = keyOf(command);
    const auto found = m_waiting.find(key);
    if (found != m_waiting.end()) {
        ++m_counts.superseded;
        found->arrival = ++m_arrivals;
        found->command = command;
        return true;
    }
    // Tested after the lookup, so a full inbox still accepts newer values for keys it holds.
    if (m_waiting.size() >= kMaxKeys) {
        ++m_counts.refused;
        return false;
    }
    m_waiting.insert(key, {++m_arrivals, command});
    return true;
}

QList<OscCommand> OscInbox::take()
{
    QList<Waiting> waiting;
    waiting.reserve(m_waiting.size());
    for (auto it = m_waiting.cbegin(); it != m_waiting.cend(); ++it)
        waiting.append(it.value());
    m_waiting.clear();
    // QHash iterates in no defined order; arrival numbers are unique, so ties cannot occur.
    std::sort(waiting.begin(), waiting.end(),
              [](const Waiting &a, const Waiting &b) { return a.arrival < b.arrival; });
    QList<OscCommand> commands;
    commands.reserve(waiting.size());
    for (const Waiting &entry : std::as_const(waiting))
        commands.append(entry.command);
    m_counts.taken += quint64(commands.size());
    return commands;
}

} // namespace ilo::osc
