/*
 * Holds CompactJsonWriter to the exact bytes QJsonDocument produces in compact form. Each test
 * sends the same content down two paths, call by call into the writer and as a QJson tree, and
 * compares the results once all containers are closed. The writer emits members in call order
 * while QJsonObject sorts its keys, so keys have to be written in sorted order for the bytes to
 * match.
 */
#include "patch/compactjsonwriter.h"
#include "testutil.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <limits>

using namespace ilo;

class CompactJsonWriterTest : public QObject
{
    Q_OBJECT

private slots:
    void nestingAndSeparators()
    {
        CompactJsonWriter w;
        w.beginObject();
        w.key(QLatin1String("a"));
        w.beginArray();
        w.endArray();
        w.key(QLatin1String("b"));
        w.beginArray();
        w.beginObject();
        w.endObject();
        w.beginArray();
        w.value(1);
        w.value(true);
        w.endArray();
        w.value(QLatin1String("x"));
        w.endArray();
        // Follows a closed array, so the writer must remember that the outer object already has
        // members and put a comma first.
        w.member(QLatin1String("c"), false);
        w.key(QLatin1String("d"));
        w.beginObject();
        // A null QString has to come out as an empty JSON string and not as null.
        w.member(QLatin1String("e"), QString());
        w.endObject();
        w.endObject();
        const QJsonObject tree{{"a", QJsonArray()},
                               {"b", QJsonArray{QJsonObject(), QJsonArray{1, true}, "x"}},
                               {"c", false},
                               {"d", QJsonObject{{"e", QString()}}}};
        ILO_COMPARE_BYTES(w.take(), QJsonDocument(tree).toJson(QJsonDocument::Compact));
        // take() hands over the text and leaves the writer empty, so a second take() has nothing
        // to return.
        QCOMPARE(w.size(), qsizetype(0));
        QVERIFY(w.take().isEmpty());
    }

    // Doubles of every magnitude, whole and not, from the edges of each form and at random.
    void numbersAsQtWritesThem()
    {
        // From 2^53 = 9007199254740992 on, doubles no longer hold every whole number.
        // 9223372036854775807.0 rounds up to 2^63, just beyond qint64, while its negative
        // counterpart still fits. NaN and the infinities have no JSON number, and Qt writes them
        // as null.
        QList<double> numbers{0.0, -0.0, 1.0, -1.0, 0.5, 1e6, -1e6, 1e15, 1e16, 1e17, 1e18, 1e21,
                              9007199254740991.0, 9007199254740992.0, 9007199254740994.0,
                              -9007199254740992.0, -9007199254740994.0, 9223372036854775807.0,
                              -9223372036854775808.0, 1e-5, 1e-7, 5e-324,
                              std::numeric_limits<double>::max(),
                              std::numeric_limits<double>::lowest(),
                              std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity()};
        // The fixed seed gives the same numbers on each run, so a failure can be repeated.
        QRandomGenerator random(20261215);
        for (int i = 0; i < 4000; ++i) {
            const double mantissa = random.generateDouble() * 2.0 - 1.0;
            // The exponent runs from -80 to 79, as the upper bound is exclusive.
            const double value = std::ldexp(mantissa, int(random.bounded(-80, 80)));
            // Three forms of each number: as drawn, rounded to a whole number, and rounded to
            // three decimals.
            numbers << value << std::round(value) << std::round(value * 1e3) / 1e3;
        }
        QJsonArray tree;
        CompactJsonWriter w;
        w.beginArray();
        for (double number : numbers) {
            tree.append(number);
            w.value(number);
        }
        // The extremes would lose digits on a detour through double: the maximum would end in 808
        // instead of 807.
        for (qint64 number : {qint64(0), qint64(-1), std::numeric_limits<qint64>::min(),
                              std::numeric_limits<qint64>::max(), qint64(1) << 53}) {
            tree.append(number);
            w.value(number);
        }
        for (int number : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
            tree.append(number);
            w.value(number);
        }
        w.endArray();
        ILO_COMPARE_BYTES(w.take(), QJsonDocument(tree).toJson(QJsonDocument::Compact));
    }

    void stringsAsQtWritesThem_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("plain") << QStringLiteral("Front bar 1");
        QTest::newRow("quotes and backslashes") << QStringLiteral("a\"b\\c/d");
        QTest::newRow("control characters") << QStringLiteral("\x01\x08\x09\x0a\x0b\x0c\x0d\x1f\x7f");
        // The edges of the UTF-8 lengths: 07ff is the last character of two bytes, 0800 the first
        // of three and ffff the last.
        QTest::newRow("two and three bytes") << QStringLiteral("\u00e9\u07ff\u0800\u20ac\uffff");
        QTest::newRow("surrogate pair") << QString::fromUcs4(U"x\U0001F600\U0010FFFF");
        // Half a surrogate pair has no UTF-8 form, so the writer must replace it just as Qt does,
        // also at the end where no next character can be looked at.
        QTest::newRow("lone high at the end") << QString(QChar(0xd83d));
        QTest::newRow("lone high before a letter") << (QString(QChar(0xdbff)) + QLatin1Char('a'));
        QTest::newRow("lone low") << (QLatin1String("a") + QChar(0xdc00) + QLatin1String("b"));
        // The first high stands alone, while the second joins the low to form U+1F600; the writer
        // must not swallow the second along with the first.
        QTest::newRow("two highs then a low")
            << (QString(QChar(0xd83d)) + QChar(0xd83d) + QChar(0xde00));
    }
    void stringsAsQtWritesThem()
    {
        QFETCH(QString, text);
        CompactJsonWriter w;
        // The string is wrapped in an object because a QJsonDocument holds an array or an object
        // at its root, not a bare string.
        w.beginObject();
        w.member(QLatin1String("k"), text);
        w.endObject();
        ILO_COMPARE_BYTES(w.take(), QJsonDocument(QJsonObject{{"k", text}})
                                        .toJson(QJsonDocument::Compact));
    }
};

QTEST_GUILESS_MAIN(CompactJsonWriterTest)
#include "test_compactjsonwriter.moc"
