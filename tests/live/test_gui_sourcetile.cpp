// The source tile's name and selection mark under Xvfb: compact names on the playlist editor's
// panel (one line, whole name in an HTML-escaped tooltip), the plain tooltip elsewhere, and the
// selection mark that only source tiles draw.

#include "live/animationblockitem.h"

#include <QApplication>
#include <QTest>

namespace {

QPixmap filled(const QColor &colour)
{
    QPixmap pixmap(56, 56);
    pixmap.fill(colour);
    return pixmap;
}

} // namespace

class TestSourceTile : public QObject
{
    Q_OBJECT

private slots:
    void compactNames()
    {
        const QString name = QStringLiteral("Two\r\nlines <b>&</b>");
        QWidget panel;
        panel.setProperty("playlistCompactNames", true);
        AnimationBlockItem compact(QUuid::createUuid(), 29, name, filled(Qt::red), &panel);
        QVERIFY(compact.compactNames());
        QCOMPARE(compact.displayText(), QStringLiteral("Two  lines <b>&</b>"));
        QCOMPARE(compact.toolTip(),
                 QStringLiteral("<qt><font color='white'>Two\r\nlines &lt;b&gt;&amp;&lt;/b&gt;</font></qt>"));

        AnimationBlockItem plain(QUuid::createUuid(), 29, name, filled(Qt::red));
        QVERIFY(!plain.compactNames());
        QCOMPARE(plain.displayText(), name);
        QCOMPARE(plain.toolTip(), QStringLiteral("<font color='white'>%1</font>").arg(name));
        // Moved onto the panel, it takes the compact form.
        plain.setParent(&panel);
        QCOMPARE(plain.toolTip(), compact.toolTip());
    }

    // Source tiles show their selection in a small mark; command and inert tiles have none.
    void selectionMark_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("marked");
        QTest::newRow("source") << 29 << true;
        QTest::newRow("command") << 1 << false;
        QTest::newRow("inert") << 0 << false;
    }
    void selectionMark()
    {
        QFETCH(int, type);
        QFETCH(bool, marked);
        AnimationBlockItem tile(QUuid::createUuid(), ilo::AnimationType(type), QStringLiteral("x"),
                                filled(Qt::blue));
        tile.setClickedState(true);
        const QImage selected = tile.grab().toImage();
        const QColor centre = selected.pixelColor(QPoint(8, 8) * selected.devicePixelRatio());
        QCOMPARE(centre == QColor(0, 255, 0), marked);
        tile.setClickedState(false);
        const QImage unselected = tile.grab().toImage();
        QVERIFY(unselected.pixelColor(QPoint(8, 8) * unselected.devicePixelRatio()) != QColor(0, 255, 0));
    }
};

QTEST_MAIN(TestSourceTile)
#include "test_gui_sourcetile.moc"
