#pragma once

// The table behind the Network Log's packet list: every record handed to it, numbered, in seven
// columns, with the rows that pass the display filter and a bounded cache of info texts. GUI
// thread only.
//
// Rows stand in time order. The program's own records and the frames adapter capture took off
// the wire reach the model by different paths and with different delays, so a batch may hold
// records older than the newest row: those are merged in where their time stamps belong (equal
// time stamps keep their order of arrival) in one pass over the newer rows, announced by one
// notice per run of new rows next to each other, and the numbers of the rows after them move on. The side of a record that is this computer reads "ILO" for the program's
// own record and "ILO (adapter)" for a captured frame, so the two records of one datagram can be
// told apart.

#include "packetfilter.h"
#include "packetrecord.h"

#include <QAbstractTableModel>
#include <QBrush>
#include <QFont>
#include <QHash>
#include <QList>

namespace PacketLog {

class PacketLogModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static const int kTrimStep;
    static constexpr int kRecordCap = 400000;
    static constexpr int kInfoCacheLimit = 8191;

    explicit PacketLogModel(QObject *parent = nullptr);
    ~PacketLogModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // How many records the table holds at most, and how many of the oldest it drops at once when
    // a batch would take it past that (kRecordCap and kTrimStep unless set).
    void setRecordCap(int cap, int trimStep);

    void appendRecords(const QList<PacketRecord> &batch);
    bool setFilterExpression(const QString &expression, QString *error = nullptr);
    void clear();

    const PacketRecord *recordAt(int row) const;
    QString cachedInfo(int index) const;
    const QList<PacketRecord> &allRecords() const { return m_records; }
    qint64 totalCount() const { return m_records.size(); }
    qint64 visibleCount() const { return m_visible.size(); }
    int problemCount() const { return m_problems; }
    // Records held that adapter capture took from the wire (the rest are the program's own).
    qint64 capturedCount() const { return m_captured; }
    int firstNumber() const { return m_firstNumber; }
    int infoCacheSize() const { return int(m_infoCache.size()); }
    void invalidateInfoCache() const { m_infoCache.clear(); }

    bool passes(const PacketRecord &record) const;
    void rebuildVisible();

    // What the "Source" or "Destination" column shows for this computer's side of a record.
    static QString thisComputer(const PacketRecord &record);

private:
    void insertOlderRecords(const QList<PacketRecord> &sorted);

    mutable QHash<int, QString> m_infoCache;
    QBrush m_normalBrush;
    QBrush m_problemBrush;
    QFont m_problemFont;
    QList<PacketRecord> m_records;
    QList<int> m_visible;
    PacketFilter m_filter;
    int m_problems = 0;
    qint64 m_captured = 0;
    int m_firstNumber = 1;
    int m_recordCap = kRecordCap;
    int m_trimStep = kTrimStep;
};

} // namespace PacketLog
