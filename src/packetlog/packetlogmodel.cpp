#include "packetlogmodel.h"

#include "packetnames.h"

#include <QDateTime>

#include <algorithm>

namespace PacketLog {

namespace {

// Room at the end of list for `more` entries. It grows by doubling as a list does, but never past
// `ceiling` (the table's cap) unless the entries themselves need it, so the memory the table
// holds stays within its cap, however long a capture runs.
template<typename T>
void makeRoom(QList<T> &list, qsizetype more, qsizetype ceiling)
{
    const qsizetype needed = list.size() + more;
    // The list's entries stay at the front of its memory (dropFront), so its room is at the end.
    if (needed <= list.capacity())
        return;
    // Room for the whole cap at once: its pages take memory only as records fill them. Grown
    // step by step instead, each earlier, smaller copy would stay with the allocator, which the
    // program tells to keep freed memory for the frames: a long capture would hold about twice
    // its table.
    list.reserve(qMax(needed, ceiling));
}

// Drops the first `count` entries and keeps the rest at the front of the same memory: the room
// they leave is at the end, where the next records go.
template<typename T>
void dropFront(QList<T> &list, qsizetype count)
{
    list.detach();
    std::copy(list.cbegin() + count, list.cend(), list.begin());
    list.resize(list.size() - count);
}

} // namespace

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

QString PacketLogModel::thisComputer(const PacketRecord &record)
{
    return record.byCapture ? tr("ILO (adapter)") : QStringLiteral("ILO");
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
                                                      : thisComputer(*record);
        case 3:
            return record->direction == Direction::In && !record->passesBy()
                       ? thisComputer(*record)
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
    makeRoom(m_visible, m_records.size(), m_recordCap);
    for (int i = 0; i < m_records.size(); ++i) {
        if (passes(m_records.at(i)))
            m_visible.append(i);
    }
}

void PacketLogModel::setRecordCap(int cap, int trimStep)
{
    m_recordCap = qMax(1, cap);
    m_trimStep = qBound(1, trimStep, m_recordCap);
}

void PacketLogModel::appendRecords(const QList<PacketRecord> &batch)
{
    if (batch.isEmpty())
        return;
    const qint64 over = qint64(m_records.size()) + batch.size() - m_recordCap;
    if (over > 0) {
        beginResetModel();
        // At least a trim step, and as many as the batch needs: the table stays within the room
        // reserved for its cap, so a large batch (a busy window takes in seldom) never makes the
        // list move into a larger block while the old one is still held.
        const int dropped = int(qMin<qint64>(qMax<qint64>(m_trimStep, over), m_records.size()));
        for (int i = 0; i < dropped; ++i)
            m_captured -= m_records.at(i).byCapture ? 1 : 0;
        dropFront(m_records, dropped);
        m_firstNumber += dropped;
        m_infoCache.clear();
        rebuildVisible();
        endResetModel();
    }
    QList<PacketRecord> sorted = batch;
    const auto earlier = [](const PacketRecord &a, const PacketRecord &b) {
        return a.timestamp < b.timestamp;
    };
    std::stable_sort(sorted.begin(), sorted.end(), earlier);
    for (const PacketRecord &record : std::as_const(sorted)) {
        if (isProblem(record))
            ++m_problems;
        m_captured += record.byCapture ? 1 : 0;
    }
    if (!m_records.isEmpty() && sorted.first().timestamp < m_records.last().timestamp) {
        insertOlderRecords(sorted);
        return;
    }
    const int base = int(m_records.size());
    QList<int> added;
    for (int i = 0; i < sorted.size(); ++i) {
        if (passes(sorted.at(i)))
            added.append(base + i);
    }
    makeRoom(m_records, sorted.size(), m_recordCap);
    m_records.append(sorted);
    if (added.isEmpty())
        return;
    makeRoom(m_visible, added.size(), m_recordCap);
    const int first = int(m_visible.size());
    beginInsertRows(QModelIndex(), first, first + int(added.size()) - 1);
    m_visible.append(added);
    endInsertRows();
}

void PacketLogModel::insertOlderRecords(const QList<PacketRecord> &sorted)
{
    const auto byTime = [](qint64 time, const PacketRecord &held) { return time < held.timestamp; };
    // Every record from the first one newer than the batch's oldest changes its index.
    const int from = int(std::upper_bound(m_records.cbegin(), m_records.cend(),
                                          sorted.first().timestamp, byTime)
                         - m_records.cbegin());
    const int firstMovedRow =
        int(std::lower_bound(m_visible.cbegin(), m_visible.cend(), from) - m_visible.cbegin());

    // One pass over the time stamps places the batch among the held records from `from` on: a
    // batch record goes after every held record of its time or earlier (equal times keep their
    // order of arrival), where inserting the records one at a time in time order puts it.
    const int held = int(m_records.size());
    QList<int> movedRows; // the held rows from firstMovedRow on, at their new indexes
    QList<int> newRows;   // every row from firstMovedRow on, at its new index, in order
    struct Run
    {
        int row;
        int count;
    };
    QList<Run> runs; // rows of batch records next to each other, in final row numbers
    int heldAt = from;
    int visibleAt = firstMovedRow;
    int batchAt = 0;
    for (int at = from; heldAt < held || batchAt < sorted.size(); ++at) {
        const bool takeHeld = heldAt < held
                              && (batchAt == sorted.size()
                                  || sorted.at(batchAt).timestamp >= m_records.at(heldAt).timestamp);
        if (takeHeld) {
            if (visibleAt < m_visible.size() && m_visible.at(visibleAt) == heldAt) {
                ++visibleAt;
                movedRows.append(at);
                newRows.append(at);
            }
            ++heldAt;
            continue;
        }
        if (passes(sorted.at(batchAt))) {
            const int row = firstMovedRow + int(newRows.size());
            if (!runs.isEmpty() && runs.last().row + runs.last().count == row)
                ++runs.last().count;
            else
                runs.append({row, 1});
            newRows.append(at);
        }
        ++batchAt;
    }

    // The records move from the back, each once: a held record only ever moves towards the end.
    makeRoom(m_records, sorted.size(), m_recordCap);
    m_records.resize(held + sorted.size());
    PacketRecord *records = m_records.data();
    int to = int(m_records.size()) - 1;
    heldAt = held - 1;
    for (batchAt = int(sorted.size()) - 1; batchAt >= 0; --to) {
        if (heldAt >= from && records[heldAt].timestamp > sorted.at(batchAt).timestamp)
            records[to] = records[heldAt--];
        else
            records[to] = sorted.at(batchAt--);
    }
    // The held rows stay where they are and show the same records, now at their new indexes.
    for (auto it = m_infoCache.begin(); it != m_infoCache.end();)
        it = it.key() >= from ? m_infoCache.erase(it) : std::next(it);
    m_visible.resize(firstMovedRow);
    makeRoom(m_visible, newRows.size(), m_recordCap);
    m_visible.append(movedRows);
    // One notice per run of new rows, first to last, so each names rows as the view has them.
    for (const Run &run : std::as_const(runs)) {
        beginInsertRows(QModelIndex(), run.row, run.row + run.count - 1);
        const int offset = run.row - firstMovedRow;
        m_visible.insert(run.row, run.count, 0);
        std::copy(newRows.cbegin() + offset, newRows.cbegin() + offset + run.count,
                  m_visible.begin() + run.row);
        endInsertRows();
    }
    // The rows after the first insertion have moved on by as many numbers as records came before
    // them.
    if (firstMovedRow < m_visible.size())
        emit dataChanged(index(firstMovedRow, 0), index(int(m_visible.size()) - 1, 0),
                         {Qt::DisplayRole});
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
    // Their memory goes with them (clear() would keep a full table's).
    m_records = QList<PacketRecord>();
    m_visible = QList<int>();
    m_infoCache.clear();
    m_problems = 0;
    m_captured = 0;
    m_firstNumber = 1;
    endResetModel();
}

} // namespace PacketLog

#include "moc_packetlogmodel.cpp"
