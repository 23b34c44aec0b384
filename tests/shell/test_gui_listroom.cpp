// A combo box's list opens wide enough for its widest entry: a box narrower than its entries
// (and one whose list scrolls) opens a list whose entries show whole, a box at the screen's
// right edge opens it moved left onto the screen, and a box wider than its entries keeps a list
// as wide as itself. The lists are opened as a click opens them, with the program's style.

#include "shell/startup/listroom.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QScreen>
#include <QTest>

namespace {

int widestEntry(const QComboBox &box)
{
    int widest = 0;
    for (int i = 0; i < box.count(); ++i)
        widest = std::max(widest, box.view()->sizeHintForIndex(box.model()->index(i, 0)).width());
    return widest;
}

} // namespace

class TestListRoom : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setStyle(QStringLiteral("windows"));
        Startup::ListRoomFilter::install();
    }

    void listShowsEveryEntryWhole_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<bool>("atTheRightEdge");
        QTest::addColumn<int>("boxWidth");
        QTest::newRow("narrow box") << 3 << false << 60;
        QTest::newRow("a list that scrolls") << 40 << false << 60;
        QTest::newRow("at the screen's right edge") << 3 << true << 60;
        QTest::newRow("box wider than its entries") << 3 << false << 600;
    }
    void listShowsEveryEntryWhole()
    {
        QFETCH(int, entries);
        QFETCH(bool, atTheRightEdge);
        QFETCH(int, boxWidth);
        QWidget window;
        auto *box = new QComboBox(&window);
        for (int i = 0; i < entries; ++i)
            box->addItem(i == 1 ? QStringLiteral("Municipality of Sveta Trojica v Slovenskih Goricah")
                                : QStringLiteral("Entry %1").arg(i));
        box->setGeometry(10, 10, boxWidth, 24);
        window.resize(boxWidth + 20, 44);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        window.move(atTheRightEdge ? screen.right() - window.width() - 4 : screen.left() + 20, screen.top() + 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QTest::mouseClick(box, Qt::LeftButton);
        QAbstractItemView *view = box->view();
        QTRY_VERIFY(view->isVisible());
        QWidget *list = view->window();
        QTRY_VERIFY(widestEntry(*box) <= view->viewport()->width());
        QVERIFY(list->width() >= box->width());
        if (boxWidth > widestEntry(*box) + 40)
            QCOMPARE(list->width(), box->width());
        QVERIFY2(screen.contains(list->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(list->x()).arg(list->y()).arg(list->width()).arg(list->height())));
        box->hidePopup();
        QTRY_VERIFY(!view->isVisible());
    }
};

QTEST_MAIN(TestListRoom)
#include "test_gui_listroom.moc"
