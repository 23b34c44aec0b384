// The library tile as a user handles it under Xvfb: clicks by button, double clicks by kind,
// the text a dragged tile carries, icons that never become empty.

#include "live/animationblockitem.h"

#include <QApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

QPixmap filled(const QColor &colour)
{
    QPixmap pixmap(56, 56);
    pixmap.fill(colour);
    return pixmap;
}

} // namespace

class TestAnimationBlockItem : public QObject
{
    Q_OBJECT

private slots:
    void clicksByKind_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("doubleClicks");
        QTest::newRow("source left") << 29 << int(Qt::LeftButton) << 1 << 1;
        QTest::newRow("source right") << 29 << int(Qt::RightButton) << 1 << 0;
        QTest::newRow("image left") << 16 << int(Qt::LeftButton) << 1 << 1;
        QTest::newRow("command left") << 1 << int(Qt::LeftButton) << 1 << 0;
        QTest::newRow("command right") << 1 << int(Qt::RightButton) << 1 << 0;
        QTest::newRow("inert") << 0 << int(Qt::LeftButton) << 0 << 0;
    }

    void clicksByKind()
    {
        QFETCH(int, type);
        QFETCH(int, button);
        QFETCH(int, clicks);
        QFETCH(int, doubleClicks);
        QWidget host;
        const QUuid id = QUuid::createUuid();
        auto *tile = new AnimationBlockItem(id, type, QStringLiteral("Rainbow"), filled(Qt::red),
                                            &host);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QSignalSpy clicked(tile, &AnimationBlockItem::mouseClicked);
        QSignalSpy doubled(tile, &AnimationBlockItem::mouseDoubleClicked);
        QTest::mouseClick(tile, Qt::MouseButton(button), {}, tile->rect().center());
        QCOMPARE(clicked.size(), clicks);
        if (clicks)
            QCOMPARE(clicked.first().first().toUuid(), id);
        QTest::mouseDClick(tile, Qt::MouseButton(button), {}, tile->rect().center());
        QCOMPARE(doubled.size(), doubleClicks);
        if (doubleClicks)
            QCOMPARE(doubled.first().first().toUuid(), id);
        // Clicking never selects by itself: the owner decides.
        QVERIFY(!tile->getClickedState());
        tile->setClickedState(true);
        QVERIFY(tile->getClickedState());
    }

    void dragText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("parts");
        QTest::newRow("plain") << "Rainbow" << 2;
        QTest::newRow("empty") << "" << 2;
        QTest::newRow("bar in name") << "Left|Right" << 3;
    }

    void dragText()
    {
        QFETCH(QString, name);
        QFETCH(int, parts);
        const QUuid id = QUuid::createUuid();
        const AnimationBlockItem tile(id, 29, name, filled(Qt::blue));
        const std::unique_ptr<QMimeData> data(tile.createDragData());
        const QString text = data->text();
        QCOMPARE(text, id.toString(QUuid::WithBraces) + "|" + name);
        QCOMPARE(text.split('|').size(), parts);
        QCOMPARE(QUuid(text.split('|').first()), id);
        QCOMPARE(AnimationBlockItem::dragText(id, name), text);
    }

    void iconNeverEmpties()
    {
        AnimationBlockItem tile(QUuid::createUuid(), 29, QStringLiteral("Fire"), filled(Qt::red));
        tile.setIcon(QPixmap());
        QCOMPARE(tile.getIcon().toImage().pixel(10, 10), QColor(Qt::red).rgb());
        tile.setIcon(filled(Qt::green));
        QCOMPARE(tile.getIcon().toImage().pixel(10, 10), QColor(Qt::green).rgb());
    }
};

QTEST_MAIN(TestAnimationBlockItem)
#include "test_gui_animationblockitem.moc"
