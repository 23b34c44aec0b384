#include "capturescratch.h"

#include "packetjournal.h"

#include <QCoreApplication>
#include <QDir>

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
    }
}

void CaptureScratch::stop()
{
    m_keeping = false;
    m_count = 0;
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
    if (!m_problem.isEmpty())
        return;
    const qint64 bytes = qint64(records.size()) * qint64(sizeof(PacketRecord));
    const qint64 written =
        m_file.write(reinterpret_cast<const char *>(records.constData()), bytes);
    if (written == bytes)
        return;
    // A write cut short (the folder filled up) leaves no error on the file: the system's reason
    // is that of the write that failed after it.
    const int reason = errno;
    giveUp(m_file.error() != QFileDevice::NoError ? m_file.errorString()
                                                  : qt_error_string(reason));
}

void CaptureScratch::giveUp(const QString &reason)
{
    // A stream that lacks records is never read: its room goes back to the folder at once.
    m_problem = reason;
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
