// The library tile as a user handles it under Xvfb: clicks by button, double clicks by kind,
// the text a dragged tile carries, icons that never become empty, the icon and name labels with
// the selection look, and the name's three layouts (collapsed, expanded when selected, compact
// in the playlist editor's panel) with the heights they give the tile.

#include "live/animationblockitem.h"

#include <QApplication>
#include <QLabel>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// One flat colour at the icon label's own size of 56 x 56, so reading any single pixel tells which
// icon is shown.
QPixmap filled(const QColor &colour)
{
    QPixmap pixmap(56, 56);
    pixmap.fill(colour);
    return pixmap;
}

} // namespace

// Most tests put the tile into a host widget, which owns and deletes it, and wait until the window
// is exposed before they send mouse events or read geometry. Tests of the carried data and of the
// stored icon need no window and keep a parentless tile on the stack.
class TestAnimationBlockItem : public QObject
{
    Q_OBJECT

private slots:
    // The last two columns are the expected numbers of signals. Type 0 reacts to nothing, type 1
    // reports single clicks only, and types 16 and 29 also report a double click, which for 29 is
    // shown to need the left button.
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
        // Both spies are attached before the first event. The single-click count is compared
        // before the double click is sent, so nothing the double click may trigger can change it.
        QSignalSpy clicked(tile, &AnimationBlockItem::mouseClicked);
        QSignalSpy doubled(tile, &AnimationBlockItem::mouseDoubleClicked);
        QTest::mouseClick(tile, Qt::MouseButton(button), {}, tile->rect().center());
        QCOMPARE(clicked.size(), clicks);
        // The inert row expects no signal at all, and calling first() on an empty spy would be
        // invalid, hence the guard here and for the double click.
        if (clicks)
            QCOMPARE(clicked.first().first().toUuid(), id);
        QTest::mouseDClick(tile, Qt::MouseButton(button), {}, tile->rect().center());
        QCOMPARE(doubled.size(), doubleClicks);
        if (doubleClicks)
            QCOMPARE(doubled.first().first().toUuid(), id);
        // Clicking never selects by itself: the owner decides.
        QVERIFY(!tile->getClickedState());
        // Setting the state directly works for each type in the table, the inert one included,
        // since it does not pass through the mouse handling.
        tile->setClickedState(true);
        QVERIFY(tile->getClickedState());
    }

    // The parts column counts the pieces left after splitting the text at every bar. An empty name
    // still gives two, because split keeps empty pieces, and "Left|Right" gives three.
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
        // The caller owns the returned mime data, so the test holds it in a unique_ptr.
        const std::unique_ptr<QMimeData> data(tile.createDragData());
        const QString text = data->text();
        QCOMPARE(text, id.toString(QUuid::WithBraces) + "|" + name);
        QCOMPARE(text.split('|').size(), parts);
        // A UUID in braces contains no bar, so the first piece is the id whatever the name holds.
        // A reader that wants the name must take everything after the first bar, not just the
        // second piece.
        QCOMPARE(QUuid(text.split('|').first()), id);
        QCOMPARE(AnimationBlockItem::dragText(id, name), text);
    }

    void selectionLookAndHeights_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("marked");
        QTest::newRow("source") << 29 << true;
        QTest::newRow("command") << 1 << false;
        QTest::newRow("inert") << 0 << false;
    }

    void selectionLookAndHeights()
    {
        QFETCH(int, type);
        QFETCH(bool, marked);
        QWidget host;
        // Long enough not to fit the 64 pixel wide label on one line. A short name would neither
        // be elided when collapsed nor wrap when selected, and the checks below would fail.
        const QString name = QStringLiteral("Warm sunrise over the quiet sea");
        auto *tile = new AnimationBlockItem(QUuid::createUuid(), type, name, filled(Qt::red), &host);
        host.resize(300, 300);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QLabel *icon = tile->iconLabel();
        QLabel *label = tile->nameLabel();
        QCOMPARE(icon->size(), QSize(56, 56));
        QCOMPARE(icon->pixmap().toImage().pixelColor(5, 5), QColor(Qt::red));
        QCOMPARE(label->width(), 64);
        QVERIFY(label->geometry().top() >= icon->geometry().bottom());
        // Only a type that can be marked has this widget; for the others the pointer is null, so
        // every later use of it is guarded by the same flag.
        QCOMPARE(bool(tile->selectionMark()), marked);
        QCOMPARE(tile->toolTip(), QStringLiteral("<font color='white'>%1</font>").arg(name));

        // Collapsed: one elided line.
        const int line = QFontMetrics(label->font()).height();
        QVERIFY(!label->wordWrap());
        QVERIFY(label->text().endsWith(QChar(0x2026)));
        QCOMPARE(label->height(), line);
        // The tile is 58 pixels taller than its name label in both states, so its height follows
        // the wrapped text. The same sum is checked again after selection with the label's new
        // height.
        QCOMPARE(tile->height(), line + 58);
        QVERIFY(icon->styleSheet().contains(QStringLiteral("2px solid rgba(150, 150, 150, 150)")));

        // Selected: the whole name wraps and the tile grows; the icon takes the orange frame.
        tile->setClickedState(true);
        QVERIFY(label->wordWrap());
        QCOMPARE(label->text(), name);
        QVERIFY(label->height() > line);
        QCOMPARE(tile->height(), label->height() + 58);
        QVERIFY(icon->styleSheet().contains(QStringLiteral("3px solid rgba(240, 130, 32, 200)")));
        if (marked) {
            QCOMPARE(tile->selectionMark()->geometry(), QRect(3, 3, 10, 10));
            QVERIFY(tile->selectionMark()->styleSheet().contains(
                QStringLiteral("background-color:rgba(0,255,0,255)")));
        }

        // Deselecting must undo each part of the selected look: height, elision and frame. The
        // mark is not removed but turns fully transparent.
        tile->setClickedState(false);
        QCOMPARE(tile->height(), line + 58);
        QVERIFY(label->text().endsWith(QChar(0x2026)));
        QVERIFY(icon->styleSheet().contains(QStringLiteral("2px solid rgba(150, 150, 150, 150)")));
        if (marked)
            QVERIFY(tile->selectionMark()->styleSheet().contains(
                QStringLiteral("background-color:rgba(0,0,0,0)")));
    }

    void compactNamesStayOnOneLine()
    {
        QWidget panel;
        // The property sits on the parent and is set before the tile is built; the tile itself
        // gets no setting of its own.
        panel.setProperty("playlistCompactNames", true);
        // Holds markup and both kinds of line break. The label must show it as plain text on one
        // line, so neither the tag nor a break may take effect there.
        const QString name = QStringLiteral("Red <b>\nand\r\nblue");
        auto *tile = new AnimationBlockItem(QUuid::createUuid(), 29, name, filled(Qt::blue), &panel);
        panel.resize(300, 300);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QLabel *label = tile->nameLabel();
        const int line = QFontMetrics(label->font()).height();
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QVERIFY(!label->wordWrap());
        QVERIFY(!label->text().contains(QLatin1Char('\n')));
        QVERIFY(!label->text().contains(QLatin1Char('\r')));
        QVERIFY(label->text().startsWith(QStringLiteral("Red")));
        // The tooltip is rich text, so the name's angle brackets are escaped; otherwise "<b>"
        // would be taken as a tag and vanish from the tip. Unlike the label, the tip keeps the
        // line breaks.
        const QString tip = QStringLiteral("<qt><font color='white'>Red &lt;b&gt;\nand\r\nblue</font></qt>");
        QCOMPARE(tile->toolTip(), tip);
        QCOMPARE(tile->iconLabel()->toolTip(), tip);
        QCOMPARE(label->toolTip(), tip);
        QCOMPARE(tile->height(), line + 58);
        // Selecting does not wrap the name here.
        tile->setClickedState(true);
        QVERIFY(!label->wordWrap());
        QCOMPARE(tile->height(), line + 58);
    }

    // The main window's library fixes its tiles' size: the name stays visible under the icon,
    // inside the tile, and a click changes neither.
    void ownerSizedTileKeepsItsNameInside()
    {
        QWidget host;
        auto *tile = new AnimationBlockItem(QUuid::createUuid(), 29, QStringLiteral("Circle"),
                                            filled(Qt::red), &host);
        // 56 x 56 is the size of the icon alone in a tile that sizes itself, so the icon has to
        // shrink to leave room for the name below it.
        tile->setFixedSize(56, 56);
        host.resize(200, 200);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        const QLabel *name = tile->nameLabel();
        QVERIFY(name->isVisible());
        QCOMPARE(name->text(), QStringLiteral("Circle"));
        QVERIFY(QRect(QPoint(), tile->size()).contains(name->geometry()));
        const QRect icon = tile->iconLabel()->geometry();
        QCOMPARE(icon.width(), icon.height());
        // Strictly less, because QRect::bottom() is the last row inside the rectangle: icon and
        // name may touch but share no row of pixels.
        QVERIFY(icon.bottom() < name->geometry().top());
        QVERIFY(QRect(QPoint(), tile->size()).contains(icon));
        tile->setClickedState(true);
        // Selection normally makes a tile grow. With a size fixed by the owner, neither the tile
        // nor the icon inside it may move or change size.
        QCOMPARE(tile->size(), QSize(56, 56));
        QCOMPARE(tile->iconLabel()->geometry(), icon);
        QVERIFY(name->isVisible());
    }

    // The list holds the states given to setClickedState in order, not mouse clicks. An empty list
    // compares the tiles as built, and the rows that go back and forth catch a look that is left
    // over from an earlier state.
    void sharedLooksDrawTheSame_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<bool>>("clicks");
        QTest::newRow("source") << 29 << QList<bool>{};
        QTest::newRow("source selected") << 29 << QList<bool>{true};
        QTest::newRow("source selected, then not") << 29 << QList<bool>{true, false};
        QTest::newRow("source selected twice") << 29 << QList<bool>{true, false, true};
        QTest::newRow("command") << 1 << QList<bool>{};
        QTest::newRow("command selected") << 1 << QList<bool>{true};
        QTest::newRow("inert selected") << 0 << QList<bool>{true};
    }

    void sharedLooksDrawTheSame()
    {
        // Tiles styled by their page's sheet look as tiles that style themselves, pixel for
        // pixel, in both sizes a tile takes (its own, and the size the library fixes).
        QFETCH(int, type);
        QFETCH(QList<bool>, clicks);
        QWidget host;
        // This sheet gives every widget below the host a background, so both ways of styling also
        // have to come out alike under an inherited rule.
        host.setStyleSheet(QStringLiteral("QWidget { background-color: rgb(30, 30, 30); }"));
        auto *own = new QWidget(&host);
        auto *shared = new QWidget(&host);
        // Called before any tile is created on the page. The empty style sheets of the second
        // tile's labels, checked below, show that its look then comes from the page alone.
        AnimationBlockItem::shareTileLooks(shared);
        QVERIFY(AnimationBlockItem::sharesTileLooks(shared));
        QVERIFY(!AnimationBlockItem::sharesTileLooks(own));
        own->setGeometry(0, 0, 120, 140);
        shared->setGeometry(130, 0, 120, 140);
        const QString name = QStringLiteral("Rainbow Wave");
        // Both tiles get the same id, type, name and icon, and their parents have the same size,
        // so a differing pixel can only come from the way they are styled.
        auto *mine = new AnimationBlockItem(QUuid(), type, name, filled(Qt::red), own);
        auto *theirs = new AnimationBlockItem(QUuid(), type, name, filled(Qt::red), shared);
        QVERIFY(theirs->iconLabel()->styleSheet().isEmpty());
        QVERIFY(theirs->nameLabel()->styleSheet().isEmpty());
        host.resize(260, 150);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        for (const bool click : clicks) {
            mine->setClickedState(click);
            theirs->setClickedState(click);
        }
        QCOMPARE(theirs->size(), mine->size());
        QCOMPARE(theirs->grab().toImage(), mine->grab().toImage());
        mine->setFixedSize(70, 70);
        theirs->setFixedSize(70, 70);
        // The fixed size may lay the name out anew, so the texts are compared first: a difference
        // in elision then shows up as text and not just as unequal images.
        QCOMPARE(theirs->nameLabel()->text(), mine->nameLabel()->text());
        QCOMPARE(theirs->grab().toImage(), mine->grab().toImage());
        // Flipping the state covers the fixed size both selected and not selected, whichever state
        // the row ended in.
        mine->setClickedState(!mine->isClicked());
        theirs->setClickedState(!theirs->isClicked());
        QCOMPARE(theirs->grab().toImage(), mine->grab().toImage());
    }

    void iconNeverEmpties()
    {
        AnimationBlockItem tile(QUuid::createUuid(), 29, QStringLiteral("Fire"), filled(Qt::red));
        // A null pixmap is ignored and the previous icon stays.
        tile.setIcon(QPixmap());
        QCOMPARE(tile.getIcon().toImage().pixel(10, 10), QColor(Qt::red).rgb());
        tile.setIcon(filled(Qt::green));
        QCOMPARE(tile.getIcon().toImage().pixel(10, 10), QColor(Qt::green).rgb());
        // The label has to follow the stored icon; checking getIcon() alone would miss a tile that
        // still shows the old picture.
        QCOMPARE(tile.iconLabel()->pixmap().toImage().pixel(10, 10), QColor(Qt::green).rgb());
    }
};

// Widgets and pixmaps need a QApplication, which this macro creates before the tests run.
QTEST_MAIN(TestAnimationBlockItem)
#include "test_gui_animationblockitem.moc"
