/*
 * Checks the packet filter language against a fixed list of four records. Data rows pair an
 * expression with the records it should show; selection() runs the parsed filter over sample() and
 * turns the result into a string such as "01.3" for the comparison. Expressions that must be
 * refused are checked for their message and for leaving a filter that hides nothing. The remaining
 * tests pin down when a filter needs a record's info text, how text is split into tokens, and the
 * help lines.
 */
#include "packetlog/packetfilter.h"
#include "packetlog/packetnames.h"
#include "recordfactory.h"

#include <QTest>

using namespace PacketLog;
using recordfactory::ip;
using recordfactory::record;

namespace {

// Four records: an ArtDmx sent, a failed ArtDmx, an ArtPoll received, a withheld ArtDmx.
QList<PacketRecord> sample()
{
    // The universe and length rows count on these values: universe 3 and 530 bytes, which the two
    // copies below inherit.
    PacketRecord sent = record(recordfactory::artDmx(530, 3));
    sent.dstIp = ip("192.168.1.50");
    PacketRecord failed = sent;
    failed.outcome = Outcome::Failed;
    failed.errorCode = 10055;
    failed.dstIp = ip("10.0.0.7");
    // Starts from a default record, so its destination stays 0; the "ip of zero" row finds it as
    // 0.0.0.0.
    PacketRecord poll;
    poll.direction = Direction::In;
    poll.srcIp = ip("192.168.1.9");
    poll.srcPort = 6454;
    poll.artnetOpcode = 0x2000;
    poll.wireLength = 14;
    poll.byCapture = 1;
    PacketRecord withheld = sent;
    withheld.outcome = Outcome::NotSent;
    withheld.skipReason = SkipReason::TestMode;
    return {sent, failed, poll, withheld};
}

// Gives one character per record, in list order: its index as a digit when the filter matches, a
// dot when not. The digit is u'0' + i, which holds for up to ten records.
QString selection(const PacketFilter &filter)
{
    QString picked;
    const auto records = sample();
    for (int i = 0; i < records.size(); ++i)
        picked += filter.matches(records.at(i), infoText(records.at(i))) ? QChar(u'0' + i)
                                                                         : QChar(u'.');
    return picked;
}

} // namespace

class TestPacketFilter : public QObject
{
    Q_OBJECT
private slots:
    void selects_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("picked"); // digit = record shown, '.' = hidden
        QTest::newRow("empty") << "" << "0123";
        QTest::newRow("blank") << "   " << "0123";
        // 20480 is 0x5000, so the word, the hex and the decimal form must pick the same records.
        // Field names, operators and the 0X prefix ignore case.
        QTest::newRow("opcode word") << "artnet.opcode == artdmx" << "01.3";
        QTest::newRow("opcode hex, eq, case") << "ArtNet.Opcode EQ 0X5000" << "01.3";
        QTest::newRow("opcode decimal") << "artnet.opcode == 20480" << "01.3";
        QTest::newRow("outcome upper case") << "ilo.outcome == FAILED" << ".1..";
        // Ordering against a word matches nothing, yet the expression is still valid; the same
        // goes for an unknown field.
        QTest::newRow("outcome greater") << "ilo.outcome > a" << "....";
        QTest::newRow("number vs word") << "frame.len > abc" << "....";
        QTest::newRow("unknown field") << "foo == 1" << "....";
        QTest::newRow("bare word") << "failed" << ".1..";
        QTest::newRow("or of outcomes") << "ilo.outcome == failed || ilo.outcome == notsent"
                                        << ".1.3";
        QTest::newRow("not") << "!(artnet.opcode == artpoll)" << "01.3";
        QTest::newRow("not not") << "not not ilo.dir == in" << "..2.";
        QTest::newRow("precedence") << "ilo.dir == in or ilo.outcome == ok and ilo.error == 0"
                                    << "0.2.";
        QTest::newRow("ip.addr either side") << "ip.addr == 192.168.1.9" << "..2.";
        QTest::newRow("ip.addr ne joins by or") << "ip.addr != 192.168.1.50" << "0123";
        QTest::newRow("udp.port") << "udp.port == 6454" << "0123";
        // contains works on the decimal text of a number: 530 contains 53, 14 does not.
        QTest::newRow("frame.len contains") << "frame.len contains 53" << "01.3";
        QTest::newRow("source capture") << "ilo.source == capture" << "..2.";
        QTest::newRow("reason") << "ilo.reason == testmode" << "...3";
        // The quotes keep the space in the value, so it differs from the testmode that the row
        // above finds.
        QTest::newRow("quoted value is one token") << "ilo.reason == \"test mode\"" << "....";
        QTest::newRow("error number") << "ilo.error >= 10055" << ".1..";
        QTest::newRow("universe") << "artnet.universe == 3 && ip.dst contains 192." << "0..3";
        QTest::newRow("ip of zero") << "ip.dst == 0.0.0.0" << "..2.";
    }
    void selects()
    {
        QFETCH(QString, text);
        QFETCH(QString, picked);
        PacketFilter filter;
        QVERIFY2(filter.setExpression(text), qPrintable(filter.errorString()));
        QCOMPARE(selection(filter), picked);
    }

    void errors_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing value") << "ip.src ==" << "Missing value after '=='.";
        QTest::newRow("missing value contains") << "ip.src CONTAINS"
                                                << "Missing value after 'contains'.";
        QTest::newRow("unclosed") << "(ip.src == 1.2.3.4" << "Missing ')'.";
        QTest::newRow("stray close") << "ip.src == 1.2.3.4 )" << "Unexpected token: )";
        QTest::newRow("lone not") << "!" << "Unexpected end of filter.";
        QTest::newRow("lone open") << "(" << "Unexpected end of filter.";
        QTest::newRow("empty group") << "()" << "Missing ')'.";
        // The tokenizer drops a lone =, so the parser sees the bare word ip.src followed by a
        // token that nothing joins to it.
        QTest::newRow("single equals") << "ip.src = 1.2.3.4" << "Unexpected token: 1.2.3.4";
        QTest::newRow("words unquoted") << "ilo.reason == test mode" << "Unexpected token: mode";
        QTest::newRow("deep groups") << QString(200, u'(') + "a" + QString(200, u')')
                                     << "Filter is nested too deeply (more than 64 levels).";
        QTest::newRow("deep negations") << QString(5000, u'!') + "a"
                                        << "Filter is nested too deeply (more than 64 levels).";
        // A chain of joins does not nest, so the depth limit does not catch it; 3000 joins run
        // into the separate limit of 1000.
        QString chain = QStringLiteral("a");
        for (int i = 0; i < 3000; ++i)
            chain += QStringLiteral(" or a");
        QTest::newRow("long chain") << chain
                                    << "Filter has too many terms (more than 1000 joins).";
    }
    void errors()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        PacketFilter filter;
        // A refused expression must leave the filter empty, and an empty filter matches every
        // record, so a typing error does not blank the list.
        QVERIFY(!filter.setExpression(text));
        QCOMPARE(filter.errorString(), message);
        QVERIFY(filter.isEmpty());
        QCOMPARE(selection(filter), QStringLiteral("0123")); // everything stays visible
        // The error stays until the next expression.
        QCOMPARE(filter.errorString(), message);
        // A valid expression clears the message of the one before.
        QVERIFY(filter.setExpression(QStringLiteral("ilo.dir == in")));
        QVERIFY(filter.errorString().isEmpty());
    }

    void needsInfoTextOnlyForBareWords()
    {
        PacketFilter filter;
        QVERIFY(filter.setExpression(QStringLiteral("ilo.dir == in")));
        QVERIFY(!filter.needsInfoText());
        // A bare word is looked up in the info text, so one such term is enough to require it.
        // Without one, a caller can pass an empty string and save building the text.
        QVERIFY(filter.setExpression(QStringLiteral("ilo.dir == in || offline")));
        QVERIFY(filter.needsInfoText());
    }

    void tokens()
    {
        // Operators split words without spaces around them, and a quoted part becomes one token
        // without its quotes.
        QCOMPARE(PacketFilter::tokenize(QStringLiteral("a==b&&!(c<=\"d e\")|| x = y")),
                 (QStringList{"a", "==", "b", "&&", "!", "(", "c", "<=", "d e", ")", "||", "x",
                              "y"}));
        // An empty pair of quotes still counts as a token, and an unclosed quote runs to the end
        // of the text.
        QCOMPARE(PacketFilter::tokenize(QStringLiteral("\"\" \"open")),
                 (QStringList{"", "open"}));
    }

    void helpHasItsLines()
    {
        const QStringList lines = PacketFilter::helpLines();
        QCOMPARE(lines.size(), 26);
        QCOMPARE(lines.at(15), QString());
        QCOMPARE(lines.at(25), QStringLiteral("  ilo.error == 10055"));
    }
};

QTEST_GUILESS_MAIN(TestPacketFilter)
#include "test_packetfilter.moc"
