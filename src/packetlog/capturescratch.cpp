#include "capturescratch.h"

#include "packetjournal.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <cerrno>

namespace PacketLog {

CaptureScratch::~CaptureScratch()
{
    stop();
}

void CaptureScratch::start()
{
    stop();
    m_keeping = true;
    // A file of this program's own, made exclusively in this user's own folder, so nothing that
    // was there is written into, and held while it is kept.
    m_scratch = std::make_unique<ilo::ScratchFile>(PacketJournal::privateTempFolder(),
                                                   QLatin1String(kCaptureScratchPrefix),
                                                   QLatin1String(kCaptureScratchSuffix));
    if (!m_scratch->isValid()) {
        m_problem = m_scratch->errorString();
        m_scratch.reset();
        return;
    }
    m_file.setFileName(m_scratch->path());
    // Unbuffered: each batch is one write, and a failing one names its reason.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        m_problem = m_file.errorString();
        m_file.setFileName(QString());
        m_scratch.reset();
        return;
    }
    m_held.reserve(size_t(kReorderRecords + kPieceRecords));
}

void CaptureScratch::stop()
{
    m_keeping = false;
    m_count = 0;
    m_held.clear();
    m_held.shrink_to_fit();
    m_writtenUpTo = std::numeric_limits<qint64>::min();
    m_late = 0;
    m_problem.clear();
    m_file.close();
    m_file.setFileName(QString());
    m_scratch.reset();
}

void CaptureScratch::append(const QList<PacketRecord> &records)
{
    if (!m_keeping || records.isEmpty())
        return;
    m_count += records.size();
    // A large batch (a busy window takes many at once) goes in by pieces, so the waiting
    // records never grow past the bound by more than a piece.
    for (qsizetype at = 0; at < records.size() && m_problem.isEmpty(); at += kPieceRecords)
        takeIn(records.constData() + at, std::min(kPieceRecords, records.size() - at));
}

void CaptureScratch::takeIn(const PacketRecord *records, qsizetype count)
{
    const auto earlier = [](const PacketRecord &a, const PacketRecord &b) {
        return a.timestamp < b.timestamp;
    };
    // Into the waiting records by time; equal times keep the order they came in.
    // Records mostly come in time order: those need no sorting (nor its buffers).
    const qsizetype before = qsizetype(m_held.size());
    m_held.insert(m_held.end(), records, records + count);
    const auto middle = m_held.begin() + before;
    if (!std::is_sorted(middle, m_held.end(), earlier))
        std::stable_sort(middle, m_held.end(), earlier);
    if (before > 0 && earlier(*middle, *(middle - 1)))
        std::inplace_merge(m_held.begin(), middle, m_held.end(), earlier);
    // What can no longer be overtaken goes to the stream: records older than the wait, and the
    // oldest beyond the records it may hold.
    const qint64 horizon = m_held.back().timestamp - kReorderMs;
    auto ready = std::upper_bound(m_held.begin(), m_held.end(), horizon,
                                  [](qint64 time, const PacketRecord &r) { return time < r.timestamp; });
    if (m_held.end() - ready > kReorderRecords)
        ready = m_held.end() - kReorderRecords;
    const qsizetype out = ready - m_held.begin();
    if (out == 0)
        return;
    for (qsizetype i = 0; i < out && m_held[size_t(i)].timestamp < m_writtenUpTo; ++i)
        ++m_late;
    write(m_held.data(), out);
    if (!m_problem.isEmpty())
        return; // given up: nothing waits any more
    m_writtenUpTo = std::max(m_writtenUpTo, m_held[size_t(out - 1)].timestamp);
    m_held.erase(m_held.begin(), ready);
}

void CaptureScratch::write(const PacketRecord *records, qsizetype count)
{
    if (!m_problem.isEmpty())
        return;
    const qint64 bytes = qint64(count) * qint64(sizeof(PacketRecord));
    const qint64 written = m_file.write(reinterpret_cast<const char *>(records), bytes);
    if (written == bytes)
        return;
    // A write cut short (the folder filled up) leaves no error on the file: the system's reason
    // is that of the write that failed after it.
    const int reason = errno;
    giveUp(m_file.error() != QFileDevice::NoError ? m_file.errorString()
                                                  : qt_error_string(reason));
}

QList<PacketRecord> CaptureScratch::tail() const
{
    return QList<PacketRecord>(m_held.cbegin(), m_held.cend());
}

void CaptureScratch::giveUp(const QString &reason)
{
    // A stream that lacks records is never read: its room goes back to the folder at once.
    m_problem = reason;
    m_held.clear();
    m_held.shrink_to_fit();
    m_file.close();
    m_file.setFileName(QString());
    m_scratch.reset();
}

QString CaptureScratch::pathForReading(QString *error)
{
    if (m_problem.isEmpty() && m_file.isOpen() && !m_file.flush())
        giveUp(m_file.errorString());
    if (!m_problem.isEmpty()) {
        if (error)
            *error = QCoreApplication::translate(
                         "CaptureScratch",
                         "The capture could not be kept in full for saving: %1")
                         .arg(m_problem);
        return QString();
    }
    return m_file.fileName();
}

} // namespace PacketLog
