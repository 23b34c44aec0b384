/*
 * Compiles the text of a display filter into a tree of nodes and evaluates that tree against
 * packet records. setExpression splits the text with tokenize and gives the tokens to Parser, a
 * recursive descent parser in which "or" binds loosest, then "and", then "not". The leaves of the
 * tree are field comparisons and bare words, and the inner nodes join or negate them. A parse
 * error is thrown from whatever depth it occurs at and caught in setExpression, which keeps its
 * message and leaves the filter letting everything through. matches then walks the finished tree
 * for a record and the Info text given with it.
 */
#include "packetfilter.h"

#include "packetnames.h"

#include <QCoreApplication>

namespace PacketLog {

namespace {

enum class Op { Eq = 0, Ne = 1, Gt = 2, Lt = 3, Ge = 4, Le = 5, Contains = 6 };

// Thrown at any depth of the parser and caught in setExpression. The message is already
// translated, since it is shown as it stands through errorString.
struct ParseError
{
    QString message;
};

class NotNode : public FilterNode
{
public:
    explicit NotNode(std::unique_ptr<FilterNode> child) : m_child(std::move(child)) {}
    bool eval(const PacketRecord &r, const QString &info) const override
    {
        return !m_child->eval(r, info);
    }

private:
    std::unique_ptr<FilterNode> m_child;
};

class AndNode : public FilterNode
{
public:
    AndNode(std::unique_ptr<FilterNode> l, std::unique_ptr<FilterNode> r)
        : m_left(std::move(l)), m_right(std::move(r))
    {
    }
    bool eval(const PacketRecord &r, const QString &info) const override
    {
        return m_left->eval(r, info) && m_right->eval(r, info);
    }

private:
    std::unique_ptr<FilterNode> m_left, m_right;
};

class OrNode : public FilterNode
{
public:
    OrNode(std::unique_ptr<FilterNode> l, std::unique_ptr<FilterNode> r)
        : m_left(std::move(l)), m_right(std::move(r))
    {
    }
    bool eval(const PacketRecord &r, const QString &info) const override
    {
        return m_left->eval(r, info) || m_right->eval(r, info);
    }

private:
    std::unique_ptr<FilterNode> m_left, m_right;
};

// The one node that reads the Info text. The parser sets its needsInfo flag whenever it makes one,
// so a caller can tell whether the text matters to the filter.
class ContainsNode : public FilterNode
{
public:
    explicit ContainsNode(QString term) : m_term(std::move(term)) {}
    bool eval(const PacketRecord &, const QString &info) const override
    {
        return info.contains(m_term, Qt::CaseInsensitive);
    }

private:
    QString m_term;
};

// Writes the address with its most significant byte first: 0xC0A80132 becomes 192.168.1.50.
// Addresses are compared in this written form, so "ip.src contains 168.1" works, while a value
// with padded zeros equals no address.
QString filterIp(quint32 a)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg((a >> 24) & 0xFF)
        .arg((a >> 16) & 0xFF)
        .arg((a >> 8) & 0xFF)
        .arg(a & 0xFF);
}

// The words a user types after ilo.outcome. They are part of the filter language and so are not
// translated; helpLines lists the same words and has to follow a change here.
QString outcomeWord(Outcome o)
{
    switch (o) {
    case Outcome::Ok: return QStringLiteral("ok");
    case Outcome::Failed: return QStringLiteral("failed");
    case Outcome::NotSent: return QStringLiteral("notsent");
    case Outcome::Partial: return QStringLiteral("partial");
    }
    return QString();
}

// The words for ilo.reason. They are not always the enumerator's name: LongerThanUniverse is typed
// as "overlength".
QString reasonWord(SkipReason r)
{
    switch (r) {
    case SkipReason::None: return QStringLiteral("none");
    case SkipReason::DeviceOffline: return QStringLiteral("offline");
    case SkipReason::TransferClosed: return QStringLiteral("transferclosed");
    case SkipReason::TestMode: return QStringLiteral("testmode");
    case SkipReason::NoSocket: return QStringLiteral("nosocket");
    case SkipReason::InvalidTarget: return QStringLiteral("invalidtarget");
    case SkipReason::LongerThanUniverse: return QStringLiteral("overlength");
    case SkipReason::Unreachable: return QStringLiteral("unreachable");
    }
    return QString();
}

// Compares one field of a record with a fixed value. The value is converted to a number once, in
// the constructor, because eval runs for every record. The field name must arrive in lower case,
// as eval compares it exactly; the parser sees to that.
class CompareNode : public FilterNode
{
public:
    CompareNode(QString field, Op op, QString value)
        : m_field(std::move(field)), m_op(op), m_value(std::move(value))
    {
        // Accepts decimal, hexadecimal after 0x, and three opcode names: "0x5000" and "artdmx"
        // both give 20480. The prefix is cut off before the base 16 conversion.
        bool ok = false;
        if (m_value.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
            m_number = m_value.mid(2).toLongLong(&ok, 16);
        else
            m_number = m_value.toLongLong(&ok, 10);
        if (!ok) {
            const QString word = m_value.toLower();
            if (word == QLatin1String("artdmx"))
                m_number = 0x5000, ok = true;
            else if (word == QLatin1String("artpoll"))
                m_number = 0x2000, ok = true;
            else if (word == QLatin1String("artpollreply"))
                m_number = 0x2100, ok = true;
        }
        // A value that is no number is not an error here, since the field may be a text one, such
        // as ip.src, that needs no number.
        m_numberOk = ok;
    }

    bool eval(const PacketRecord &r, const QString &) const override
    {
        const QString &f = m_field;
        if (f == QLatin1String("ip.src"))
            return text(filterIp(r.srcIp));
        if (f == QLatin1String("ip.dst"))
            return text(filterIp(r.dstIp));
        if (f == QLatin1String("ip.addr"))
            return text(filterIp(r.srcIp)) || text(filterIp(r.dstIp));
        if (f == QLatin1String("udp.srcport"))
            return number(r.srcPort);
        if (f == QLatin1String("udp.dstport"))
            return number(r.dstPort);
        if (f == QLatin1String("udp.port"))
            return number(r.srcPort) || number(r.dstPort);
        if (f == QLatin1String("frame.len"))
            return number(r.wireLength);
        if (f == QLatin1String("artnet.opcode"))
            return number(r.artnetOpcode);
        if (f == QLatin1String("artnet.universe"))
            return number(r.universe);
        if (f == QLatin1String("ilo.error"))
            return number(r.errorCode);
        if (f == QLatin1String("ilo.outcome"))
            return text(outcomeWord(r.outcome));
        if (f == QLatin1String("ilo.reason"))
            return text(reasonWord(r.skipReason));
        if (f == QLatin1String("ilo.source"))
            return text(r.byCapture != 0 ? QStringLiteral("capture") : QStringLiteral("ilo"));
        if (f == QLatin1String("ilo.dir"))
            return text(r.direction != Direction::Out ? QStringLiteral("in")
                                                      : QStringLiteral("out"));
        // An unknown field name is no parse error: the comparison is false for every record, and
        // its negation therefore true.
        return false;
    }

private:
    bool number(qint64 a) const
    {
        // Searches the decimal digits for the value as typed, so 6454 contains "45". This comes
        // before the number test because the value need not be a number as a whole.
        if (m_op == Op::Contains)
            return QString::number(a).contains(m_value);
        // Without a usable number each remaining operator answers false, != included.
        if (!m_numberOk)
            return false;
        const qint64 n = m_number;
        switch (m_op) {
        case Op::Eq: return a == n;
        case Op::Ne: return a != n;
        case Op::Gt: return a > n;
        case Op::Lt: return a < n;
        case Op::Ge: return a >= n;
        case Op::Le: return a <= n;
        case Op::Contains: break;
        }
        return false;
    }

    bool text(const QString &t) const
    {
        switch (m_op) {
        case Op::Eq: return t.compare(m_value, Qt::CaseInsensitive) == 0;
        case Op::Ne: return t.compare(m_value, Qt::CaseInsensitive) != 0;
        case Op::Contains: return t.contains(m_value, Qt::CaseInsensitive);
        // The ordering operators have no meaning for words and addresses and match nothing.
        default: return false;
        }
    }

    QString m_field;
    Op m_op;
    QString m_value;
    qint64 m_number = 0;
    bool m_numberOk = false;
};

// Holds a reference to the token list, which must outlive the parser, and a position that only
// moves forward. Each parse method starts at the current token and leaves the position behind what
// it consumed. An object serves for one parse, as its position and counters are not reset.
class Parser
{
public:
    Parser(const QStringList &tokens, bool *needsInfo) : m_tokens(tokens), m_needsInfo(needsInfo)
    {
    }

    std::unique_ptr<FilterNode> parseExpression()
    {
        auto node = parseOr();
        // Tokens left over mean that two terms stand side by side without a connective: "a b"
        // parses a and then reports b.
        if (m_pos < m_tokens.size())
            throw ParseError{QCoreApplication::translate(
                "PacketFilter", "Unexpected token: %1").arg(m_tokens.at(m_pos))};
        return node;
    }

private:
    // Answers false at the end of the tokens, so the loops that use it end there without a test of
    // their own.
    bool atWord(const char *a, const char *b = nullptr) const
    {
        if (m_pos >= m_tokens.size())
            return false;
        const QString &t = m_tokens.at(m_pos);
        return t.compare(QLatin1String(a), Qt::CaseInsensitive) == 0
               || (b && t.compare(QLatin1String(b), Qt::CaseInsensitive) == 0);
    }

    // Counts open groups and negations together: 64 levels pass, the 65th throws. Callers call it
    // before they recurse, which bounds the stack, and lower the count on the way back. After a
    // throw the count no longer matters, as the parser is abandoned.
    void enter()
    {
        if (++m_depth > PacketFilter::kMaxDepth)
            throw ParseError{QCoreApplication::translate(
                "PacketFilter", "Filter is nested too deeply (more than %1 levels).")
                                 .arg(PacketFilter::kMaxDepth)};
    }

    // A chain of joins becomes a chain of nodes that eval walks recursively.
    void join()
    {
        // Unlike the depth, this count is never lowered: it limits the joins of the whole filter,
        // 1000 at most. Destroying the tree recurses along the same chain of nodes as eval does.
        if (++m_joins > PacketFilter::kMaxJoins)
            throw ParseError{QCoreApplication::translate(
                "PacketFilter", "Filter has too many terms (more than %1 joins).")
                                 .arg(PacketFilter::kMaxJoins)};
    }

    // Joins from the left, so "a || b || c" becomes Or(Or(a, b), c). Each operand is a whole "and"
    // chain, which makes "a || b && c" mean Or(a, And(b, c)).
    std::unique_ptr<FilterNode> parseOr()
    {
        auto left = parseAnd();
        while (atWord("||", "or")) {
            ++m_pos;
            join();
            left = std::make_unique<OrNode>(std::move(left), parseAnd());
        }
        return left;
    }

    std::unique_ptr<FilterNode> parseAnd()
    {
        auto left = parseUnary();
        while (atWord("&&", "and")) {
            ++m_pos;
            join();
            left = std::make_unique<AndNode>(std::move(left), parseUnary());
        }
        return left;
    }

    // A negation takes only the next operand: "!a && b" is And(Not(a), b). Calling itself allows
    // repeated negations, each of which counts as a level.
    std::unique_ptr<FilterNode> parseUnary()
    {
        if (atWord("!", "not")) {
            ++m_pos;
            enter();
            auto node = std::make_unique<NotNode>(parseUnary());
            --m_depth;
            return node;
        }
        return parsePrimary();
    }

    // Reads a group in parentheses, a comparison of three tokens, or a single word. Which of the
    // last two it is depends on whether an operator follows the word.
    std::unique_ptr<FilterNode> parsePrimary()
    {
        if (m_pos >= m_tokens.size())
            throw ParseError{QCoreApplication::translate(
                "PacketFilter", "Unexpected end of filter.")};
        if (m_tokens.at(m_pos) == QLatin1String("(")) {
            ++m_pos;
            enter();
            auto node = parseOr();
            // Gives the level back, so groups side by side do not add up: "(a) && (b)" never goes
            // deeper than one.
            --m_depth;
            if (m_pos >= m_tokens.size() || m_tokens.at(m_pos) != QLatin1String(")"))
                throw ParseError{QCoreApplication::translate("PacketFilter", "Missing ')'.")};
            ++m_pos;
            return node;
        }
        const QString word = m_tokens.at(m_pos++);
        static const struct
        {
            const char *spelling;
            Op op;
        } kOps[] = {{"==", Op::Eq}, {"!=", Op::Ne}, {">=", Op::Ge},       {"<=", Op::Le},
                    {">", Op::Gt},  {"<", Op::Lt},  {"contains", Op::Contains}, {"eq", Op::Eq},
                    {"ne", Op::Ne}};
        if (m_pos < m_tokens.size()) {
            const QString &next = m_tokens.at(m_pos);
            // Whole tokens are compared, so the order of the table does not matter and ">" cannot
            // be taken for the start of ">=".
            for (const auto &entry : kOps) {
                if (next.compare(QLatin1String(entry.spelling), Qt::CaseInsensitive) != 0)
                    continue;
                // The position still points at the operator, so the value has to be one further
                // on. "frame.len >" ends up here.
                if (m_pos + 1 >= m_tokens.size())
                    throw ParseError{QCoreApplication::translate(
                        "PacketFilter", "Missing value after '%1'.")
                                         .arg(QLatin1String(entry.spelling))};
                const QString value = m_tokens.at(m_pos + 1);
                m_pos += 2;
                return std::make_unique<CompareNode>(word.toLower(), entry.op, value);
            }
        }
        *m_needsInfo = true;
        // No operator follows, so the word is not a field name but text to look for in the Info
        // column.
        return std::make_unique<ContainsNode>(word);
    }

    const QStringList &m_tokens;
    int m_pos = 0;
    int m_depth = 0;
    int m_joins = 0;
    bool *m_needsInfo;
};

} // namespace

PacketFilter::~PacketFilter() = default;

QStringList PacketFilter::tokenize(const QString &input)
{
    const QString text = input.trimmed();
    QStringList tokens;
    const auto isSpecial = [](QChar c) {
        return c == u'(' || c == u')' || c == u'=' || c == u'!' || c == u'>' || c == u'<'
               || c == u'&' || c == u'|';
    };
    int i = 0;
    const int n = text.size();
    while (i < n) {
        const QChar c = text.at(i);
        if (c.isSpace()) {
            ++i;
            continue;
        }
        // Quotes keep spaces and operator characters within one token and are themselves dropped.
        // Without a closing quote the token runs to the end of the text. Only a quote that starts
        // a token counts; one inside a word is an ordinary character.
        if (c == u'"') {
            const int close = text.indexOf(u'"', i + 1);
            const int end = close < 0 ? n : close;
            tokens.append(text.mid(i + 1, end - i - 1));
            i = close < 0 ? n : close + 1;
            continue;
        }
        if (c == u'(' || c == u')') {
            tokens.append(QString(c));
            ++i;
            continue;
        }
        // Pairs are tried before single characters; otherwise ">=" would become ">" and lose its
        // "=".
        if (i + 1 < n) {
            const QString pair = text.mid(i, 2);
            if (pair == QLatin1String("==") || pair == QLatin1String("!=")
                || pair == QLatin1String(">=") || pair == QLatin1String("<=")
                || pair == QLatin1String("&&") || pair == QLatin1String("||")) {
                tokens.append(pair);
                i += 2;
                continue;
            }
        }
        if (c == u'>' || c == u'<' || c == u'!') {
            tokens.append(QString(c));
            ++i;
            continue;
        }
        if (isSpecial(c)) {
            ++i; // a lone '=', '&' or '|' starts no token
            continue;
        }
        // The character here is no space, quote or special one, so the word has at least one
        // character and the outer loop moves on.
        int j = i;
        while (j < n && !text.at(j).isSpace() && !isSpecial(text.at(j)))
            ++j;
        tokens.append(text.mid(i, j - i));
        i = j;
    }
    return tokens;
}

// Drops the previous filter first, so nothing of it survives a text that fails to parse. Returns
// false only for a parse error; an empty text is a valid filter that matches everything.
bool PacketFilter::setExpression(const QString &text)
{
    m_text = text;
    m_error.clear();
    m_root.reset();
    m_needsInfoText = false;
    const QStringList tokens = text.trimmed().isEmpty() ? QStringList() : tokenize(text);
    // Also reached by a text made up only of characters that tokenize drops, such as a single "=".
    if (tokens.isEmpty()) {
        m_empty = true;
        return true;
    }
    m_empty = false;
    try {
        Parser parser(tokens, &m_needsInfoText);
        m_root = parser.parseExpression();
    } catch (const ParseError &error) {
        m_error = error.message;
        m_empty = true;
        // The parser may have met a bare word before it failed, as in "abc (", so the flag is
        // taken back. m_root is still null, because the throw came before the assignment.
        m_needsInfoText = false;
        return false;
    }
    return true;
}

bool PacketFilter::matches(const PacketRecord &record, const QString &info) const
{
    if (m_empty || !m_root)
        return true;
    return m_root->eval(record, info);
}

// Written by hand, not derived from the parser: a new field, operator or word in CompareNode needs
// its line here too. Only the explanations are translated, as the expressions have to be typed
// exactly so.
QStringList PacketFilter::helpLines()
{
    const QString sourceOrDestination =
        QCoreApplication::translate("PacketFilter", "source or destination");
    return {
        QStringLiteral("ip.src == 192.168.1.50"),
        QStringLiteral("ip.dst == 192.168.1.50"),
        QStringLiteral("ip.addr == 192.168.1.50      (%1)").arg(sourceOrDestination),
        QStringLiteral("udp.port == 6454             (%1)").arg(sourceOrDestination),
        QStringLiteral("udp.srcport == 6454"),
        QStringLiteral("udp.dstport == 6454"),
        QStringLiteral("frame.len > 100"),
        QStringLiteral("artnet.opcode == artdmx      (artpoll, artpollreply, 0x5000)"),
        QStringLiteral("artnet.universe == 0"),
        QStringLiteral("ilo.outcome == failed        (ok, failed, notsent, partial)"),
        QStringLiteral("ilo.reason == offline        (transferclosed, testmode,"),
        QStringLiteral("                              nosocket, invalidtarget, overlength,"
                       " unreachable)"),
        QStringLiteral("ilo.error == 10055"),
        QStringLiteral("ilo.dir == out               (in)"),
        QStringLiteral("ilo.source == ilo            (capture)"),
        QString(),
        QCoreApplication::translate("PacketFilter", "Connectives:") + QStringLiteral("  &&  and   ||  or   !  not   ( )"),
        QCoreApplication::translate("PacketFilter", "Operators:") + QStringLiteral(" ==  !=  >  <  >=  <=  contains"),
        QString(),
        QCoreApplication::translate("PacketFilter",
                                    "A word typed without a field name is searched for in the Info column."),
        QString(),
        QCoreApplication::translate("PacketFilter", "Examples:"),
        QStringLiteral("  ilo.outcome == failed || ilo.outcome == notsent"),
        QStringLiteral("  ip.dst == 192.168.1.50 && artnet.opcode == artdmx"),
        QStringLiteral("  !(artnet.opcode == artpoll)"),
        QStringLiteral("  ilo.error == 10055"),
    };
}

} // namespace PacketLog
