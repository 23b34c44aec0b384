#pragma once

// The display filter of the packet log: a small expression language compiled into a tree once
// per edit and evaluated for every record. A text that does not parse filters nothing and leaves
// its error in errorString.

#include "packetrecord.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace PacketLog {

class FilterNode
{
public:
    virtual ~FilterNode() = default;
    virtual bool eval(const PacketRecord &record, const QString &info) const = 0;
};

class PacketFilter
{
public:
    // Deeper nesting of groups and negations than this is refused, so a crafted text cannot
    // exhaust the stack.
    static constexpr int kMaxDepth = 64;
    static constexpr int kMaxJoins = 1000;

    PacketFilter() = default;
    ~PacketFilter();
    PacketFilter(const PacketFilter &) = delete;
    PacketFilter &operator=(const PacketFilter &) = delete;

    bool setExpression(const QString &text);
    bool matches(const PacketRecord &record, const QString &info) const;

    QString expression() const { return m_text; }
    QString errorString() const { return m_error; }
    bool needsInfoText() const { return m_needsInfoText; }
    bool isEmpty() const { return m_empty; }

    static QStringList helpLines();
    static QStringList tokenize(const QString &text);

private:
    QString m_text;
    QString m_error;
    bool m_empty = true;
    bool m_needsInfoText = false;
    std::unique_ptr<FilterNode> m_root;
};

} // namespace PacketLog
