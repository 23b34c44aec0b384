// The lenient JSON field readers: a field changes only when its key holds a value of its type
// (for whole numbers: a whole number inside int).

#include "core/util/jsonfields.h"

#include <QJsonValue>
#include <QTest>

using namespace ilo::jsonfields;

class TestJsonFields : public QObject
{
    Q_OBJECT

private slots:
    void integers_data()
    {
        QTest::addColumn<QJsonValue>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("whole") << QJsonValue(42) << 42;
        QTest::newRow("negative") << QJsonValue(-7) << -7;
        QTest::newRow("fraction kept out") << QJsonValue(2.5) << 9;
        QTest::newRow("past int kept out") << QJsonValue(3e9) << 9;
        QTest::newRow("text kept out") << QJsonValue("12") << 9;
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << 9;
    }

    void integers()
    {
        QFETCH(QJsonValue, stored);
        QFETCH(int, expected);
        QJsonObject object;
        if (!stored.isUndefined())
            object.insert(QStringLiteral("n"), stored);
        int field = 9;
        readInt(object, "n", field);
        QCOMPARE(field, expected);
    }

    void otherTypes()
    {
        const QJsonObject object{{"d", 0.25}, {"b", true}, {"s", "text"}, {"x", QJsonValue()}};
        double d = 1.0;
        bool b = false;
        QString s = QStringLiteral("old");
        readDouble(object, "d", d);
        readBool(object, "b", b);
        readString(object, "s", s);
        QCOMPARE(d, 0.25);
        QVERIFY(b);
        QCOMPARE(s, QStringLiteral("text"));
        // A key of another type, or null, leaves each field alone.
        readDouble(object, "s", d);
        readBool(object, "d", b);
        readString(object, "x", s);
        readDouble(object, "missing", d);
        QCOMPARE(d, 0.25);
        QVERIFY(b);
        QCOMPARE(s, QStringLiteral("text"));
    }
};

QTEST_MAIN(TestJsonFields)
#include "test_jsonfields.moc"
