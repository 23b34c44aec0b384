#pragma once

// A controller on a fresh Core with a packet journal and a fake device-list target, for the
// discovery and adapter tests. Derive the test class from it and call setUpController() in
// init() and tearDownController() in cleanup().

#include "artnet/artnetcontroller.h"
#include "core/core.h"
#include "discoverykit.h"
#include "journalrecorder.h"
#include "packetlog/packetjournal.h"

#include <QObject>
#include <QStringList>

#include <memory>

namespace discoverykit {

class ControllerFixture : public QObject
{
protected:
    std::unique_ptr<Core> core;
    std::unique_ptr<PacketLog::PacketJournal> journal;
    std::unique_ptr<JournalRecorder> recorder;
    std::unique_ptr<ArtNetController> controller;
    FakeScanTarget scanTarget;

    void setUpController()
    {
        core = std::make_unique<Core>();
        journal = std::make_unique<PacketLog::PacketJournal>();
        core->packetJournal = journal.get();
        recorder = std::make_unique<JournalRecorder>(journal.get());
        controller = std::make_unique<ArtNetController>(*core);
        scanTarget = FakeScanTarget();
        controller->setDeviceScanTarget(&scanTarget);
    }
    // The controller goes first, the journal it writes to last.
    void tearDownController()
    {
        controller.reset();
        core.reset();
        recorder.reset();
        journal.reset();
    }

    QList<PacketLog::PacketRecord> journalEntries(PacketLog::Direction direction) const
    {
        QList<PacketLog::PacketRecord> picked;
        for (const auto &entry : recorder->records())
            if (entry.direction == direction)
                picked.append(entry);
        return picked;
    }
    // The destinations of the polls sent, in order.
    QStringList pollTargets() const
    {
        QStringList targets;
        for (const auto &entry : journalEntries(PacketLog::Direction::Out))
            if (entry.artnetOpcode == ilo::artnet::OpPoll)
                targets.append(JournalRecorder::peer(entry).toString());
        return targets;
    }
};

} // namespace discoverykit
