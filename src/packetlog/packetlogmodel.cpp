#include "packetlogmodel.h"

#include "packetnames.h"

#include <QDateTime>

namespace PacketLog {

const int PacketLogModel::kTrimStep = 50000;

PacketLogModel::PacketLogModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_normalBrush(QColor(235, 235, 235))
    , m_problemBrush(QColor(255, 96, 96))
{
    m_problemFont.setBold(true);
}

PacketLogModel::~PacketLogModel() = default;

int PacketLogModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_visible.size());
}

int PacketLogModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 7;
}

const PacketRecord *PacketLogModel::recordAt(int row) const
{
    if (row < 0 || row >= m_visible.size())
        return nullptr;
    const int index = m_visible.at(row);
    if (index < 0 || index >= m_records.size())
        return nullptr;
    return &m_records.at(index);
}

QString PacketLogModel::cachedInfo(int index) const
{
    const auto found = m_infoCache.constFind(index);
    if (found != m_infoCache.constEnd())
        return found.value();
    if (index < 0 || index >= m_records.size())
        return QString();
    if (m_infoCache.size() > kInfoCacheLimit)
        m_infoCache.clear();
    const QString text = infoText(m_records.at(index));
    m_infoCache.insert(index, text);
    return text;
}

QVariant PacketLogModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const PacketRecord *record = recordAt(index.row());
    if (!record)
        return QVariant();
    const int recordIndex = m_visible.at(index.row());
    const bool problem = isProblem(*record);
    switch (role) {
    case Qt::ForegroundRole: return problem ? m_problemBrush : m_normalBrush;
    case Qt::FontRole: return problem ? QVariant(m_problemFont) : QVariant();
    case Qt::ToolTipRole: {
        QString tip = cachedInfo(recordIndex);
        if (record->outcome == Outcome::Failed) {
            const QString explanation = errorCodeExplanation(record->errorCode);
            if (!explanation.isEmpty())
                tip += QStringLiteral("\n\n") + explanation;
        }
        return tip;
    }
    case Qt::DisplayRole:
        switch (index.column()) {
        case 0: return m_firstNumber + recordIndex;
        case 1:
            return QDateTime::fromMSecsSinceEpoch(record->timestamp).toString(QStringLiteral("HH:mm:ss.zzz"));
        case 2:
            return record->direction == Direction::In ? ipToString(record->srcIp)
                                                      : QStringLiteral("ILO");
        case 3:
            return record->direction == Direction::In ? QStringLiteral("ILO")
                                                      : ipToString(record->dstIp);
        case 4: return protocolName(*record);
        case 5: return int(record->wireLength);
        case 6: return cachedInfo(recordIndex);
        default: return QVariant();
        }
    default: return QVariant();
    }
}

QVariant PacketLogModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    static const char *const kHeaders[] = {QT_TR_NOOP("No."),      QT_TR_NOOP("Time"),
                                           QT_TR_NOOP("Source"),   QT_TR_NOOP("Destination"),
                                           QT_TR_NOOP("Protocol"), QT_TR_NOOP("Length"),
                                           QT_TR_NOOP("Info")};
    if (section < 0 || section > 6)
        return QVariant();
    return tr(kHeaders[section]);
}

bool PacketLogModel::passes(const PacketRecord &record) const
{
    if (m_filter.isEmpty())
        return true;
    return m_filter.matches(record, m_filter.needsInfoText() ? infoText(record) : QString());
}

void PacketLogModel::rebuildVisible()
{
    m_visible.clear();
    m_visible.reserve(m_records.size());
    for (int i = 0; i < m_records.size(); ++i) {
        if (passes(m_records.at(i)))
            m_visible.append(i);
    }
}

void PacketLogModel::appendRecords(const QList<PacketRecord> &batch)
{
    if (batch.isEmpty())
        return;
    if (qint64(m_records.size()) + batch.size() > kRecordCap) {
        beginResetModel();
        const int dropped = int(qMin<qint64>(kTrimStep, m_records.size()));
        m_records.remove(0, dropped);
        m_firstNumber += dropped;
        m_infoCache.clear();
        rebuildVisible();
        endResetModel();
    }
    const int base = int(m_records.size());
    QList<int> added;
    for (int i = 0; i < batch.size(); ++i) {
        const PacketRecord &record = batch.at(i);
        if (isProblem(record))
            ++m_problems;
        if (passes(record))
            added.append(base + i);
    }
    m_records.append(batch);
    if (added.isEmpty())
        return;
    const int first = int(m_visible.size());
    beginInsertRows(QModelIndex(), first, first + int(added.size()) - 1);
    m_visible.append(added);
    endInsertRows();
}

bool PacketLogModel::setFilterExpression(const QString &expression, QString *error)
{
    const bool ok = m_filter.setExpression(expression);
    if (!ok && error)
        *error = m_filter.errorString();
    beginResetModel();
    rebuildVisible();
    endResetModel();
    return ok;
}

void PacketLogModel::clear()
{
    beginResetModel();
    m_records.clear();
    m_visible.clear();
    m_infoCache.clear();
    m_problems = 0;
    m_firstNumber = 1;
    endResetModel();
}

} // namespace PacketLog
