// A combo box for a narrow form: an entry that fits is shown as it is; a longer one is shortened
// to the box's room, in a way that keeps it apart from the other entries of the list, and its
// tool tip names it whole. The box paints what shownText says. Widths come from the texts
// themselves, so the expectations hold for any font.

#include "forms/elidingcombobox.h"

#include <QImage>
#include <QStyleOptionComboBox>
#include <QTest>

namespace {

// The room the closed box gives its text: its edit field less the pixel on each side.
int roomOf(ilo::forms::ElidingComboBox &box)
{
    QStyleOptionComboBox option;
    option.initFrom(&box);
    return box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box).width() - 2;
}

} // namespace

class TestElidingComboBox : public QObject
{
    Q_OBJECT

private slots:
    void shortensWhatDoesNotFit_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("shortened");
        QTest::newRow("fits") << QStringList{"Red", "Background"} << 0 << false;
        QTest::newRow("too long") << QStringList{"Red", "Background Color of the Stage"} << 1 << true;
        // Alike at the start: the middle goes, the numbers stay.
        QTest::newRow("numbered") << QStringList{"Background Color of Layer 1", "Background Color of Layer 2"}
                                  << 1 << true;
        // Alike at the end: the end goes.
        QTest::newRow("alike at the end")
            << QStringList{"Color 1 of the Stage Background", "Color 2 of the Stage Background"} << 0 << true;
    }
    void shortensWhatDoesNotFit()
    {
        QFETCH(QStringList, entries);
        QFETCH(int, current);
        QFETCH(bool, shortened);
        ilo::forms::ElidingComboBox box;
        box.addItems(entries);
        box.setCurrentIndex(current);
        box.resize(box.fontMetrics().horizontalAdvance(QStringLiteral("Background")) + 40, 26);
        const int room = roomOf(box);
        const QString entry = entries.at(current);
        const QString shown = box.shownText(entry);
        QCOMPARE(shown != entry, shortened);
        QVERIFY(box.fontMetrics().horizontalAdvance(shown) <= room);
        QCOMPARE(box.toolTip(), entry);
        QCOMPARE(box.currentText(), entry);
        // Every other entry shows differently when chosen.
        for (const QString &other : entries) {
            if (other != entry)
                QVERIFY2(box.shownText(other) != shown, qPrintable(shown));
        }
        // What the box paints is what shownText says (a box showing the shortened text as its
        // entry paints the same picture).
        QComboBox plain;
        plain.addItem(shown);
        plain.resize(box.size());
        plain.setFont(box.font());
        QCOMPARE(box.grab().toImage(), plain.grab().toImage());
    }
};

QTEST_MAIN(TestElidingComboBox)
#include "test_gui_elidingcombobox.moc"
