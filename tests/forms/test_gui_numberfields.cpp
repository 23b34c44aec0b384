// A number typed into a field means the same in every locale: "." and "," are the decimal point,
// no group separator is read, and a whole-number field refuses a fraction. The fields are typed
// into key by key as a user does, under the locales whose marks differ (German and Turkish write
// "," for the point and "." between thousands, English the other way round, French a narrow
// space between thousands), and of every kind the filter adopts.

#include "forms/numberfields.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QDoubleValidator>
#include <QHash>
#include <QImage>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

namespace {

enum class Kind {
    Spin,
    SpinUntracked,     // keyboard tracking off: the value is read when the edit ends
    SpinFromTen,       // a range that the first typed digit does not reach
    Double,
    DoubleNoDecimals,
    DoubleNoDecimalsUntracked,
    DoubleWithAffixes,
    IntEdit,
    DoubleEdit,
    WholeDoubleEdit,   // a QDoubleValidator without decimals
};

bool takesWholeNumbers(Kind kind)
{
    switch (kind) {
    case Kind::Spin:
    case Kind::SpinUntracked:
    case Kind::SpinFromTen:
    case Kind::DoubleNoDecimals:
    case Kind::DoubleNoDecimalsUntracked:
    case Kind::IntEdit:
    case Kind::WholeDoubleEdit:
        return true;
    case Kind::Double:
    case Kind::DoubleWithAffixes:
    case Kind::DoubleEdit:
        break;
    }
    return false;
}

struct Field {
    std::unique_ptr<QWidget> widget;
    std::function<double()> value;
};

Field makeField(Kind kind)
{
    Field field;
    switch (kind) {
    case Kind::Spin:
    case Kind::SpinUntracked:
    case Kind::SpinFromTen: {
        auto *box = new QSpinBox;
        box->setRange(kind == Kind::SpinFromTen ? 10 : -5000, 5000);
        box->setKeyboardTracking(kind != Kind::SpinUntracked);
        box->setValue(40);
        field.value = [box] { return double(box->value()); };
        field.widget.reset(box);
        break;
    }
    case Kind::Double:
    case Kind::DoubleNoDecimals:
    case Kind::DoubleNoDecimalsUntracked:
    case Kind::DoubleWithAffixes: {
        auto *box = new QDoubleSpinBox;
        box->setRange(-5000, 5000);
        const bool whole = kind == Kind::DoubleNoDecimals || kind == Kind::DoubleNoDecimalsUntracked;
        box->setDecimals(whole ? 0 : 2);
        box->setKeyboardTracking(kind != Kind::DoubleNoDecimalsUntracked);
        if (kind == Kind::DoubleWithAffixes) {
            box->setPrefix(QStringLiteral("x."));
            box->setSuffix(QStringLiteral(" m,s"));
        }
        box->setValue(40);
        field.value = [box] { return box->value(); };
        field.widget.reset(box);
        break;
    }
    case Kind::IntEdit:
    case Kind::DoubleEdit:
    case Kind::WholeDoubleEdit: {
        auto *edit = new QLineEdit(QStringLiteral("40"));
        if (kind == Kind::IntEdit)
            edit->setValidator(new QIntValidator(-5000, 5000, edit));
        else
            edit->setValidator(
                new QDoubleValidator(-5000, 5000, kind == Kind::WholeDoubleEdit ? 0 : 2, edit));
        // Read as the field's validator writes it.
        field.value = [edit] { return edit->validator()->locale().toDouble(edit->text()); };
        field.widget.reset(edit);
        break;
    }
    }
    return field;
}

// The note a field shows after refusing a fraction: the one visible small window that says so.
QLabel *shownNote()
{
    for (QWidget *widget : QApplication::allWidgets()) {
        auto *label = qobject_cast<QLabel *>(widget);
        if (label && label->isVisible() && label->isWindow()
            && label->windowFlags().testFlag(Qt::ToolTip))
            return label;
    }
    return nullptr;
}

QString noteText()
{
    const QLabel *note = shownNote();
    return note ? note->text() : QString();
}

double luminance(QColor colour)
{
    const auto channel = [](double c) {
        c /= 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green())
           + 0.0722 * channel(colour.blue());
}

// The contrast ratio of two colours (1 to 21), as readability guidelines measure it.
double contrast(QColor a, QColor b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a picture of text: its most frequent colour is the ground, and the text is
// the colour inside the border that stands out from it most.
double textContrast(const QImage &picture)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ++counts[picture.pixel(x, y)];
    QRgb ground = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    }
    double best = 1.0;
    for (int y = 4; y < picture.height() - 4; ++y)
        for (int x = 4; x < picture.width() - 4; ++x)
            best = std::max(best, contrast(QColor(picture.pixel(x, y)), QColor(ground)));
    return best;
}

void typeInto(QWidget *field, const QString &typed)
{
    field->setFocus();
    if (auto *box = qobject_cast<QAbstractSpinBox *>(field))
        box->selectAll();
    else if (auto *edit = qobject_cast<QLineEdit *>(field))
        edit->selectAll();
    QTest::keyClicks(field, typed);
    QTest::keyClick(field, Qt::Key_Return);
}

} // namespace


class TestNumberFields : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ilo::forms::NumberFields::install(); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void typedNumbersMeanTheSameEverywhere_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("expected");
        const QList<std::pair<const char *, Kind>> kinds{
            {"spin box", Kind::Spin},
            {"spin box read at the edit's end", Kind::SpinUntracked},
            {"spin box from 10", Kind::SpinFromTen},
            {"double spin box", Kind::Double},
            {"double spin box without decimals", Kind::DoubleNoDecimals},
            {"double spin box without decimals read at the edit's end",
             Kind::DoubleNoDecimalsUntracked},
            {"double spin box with prefix and suffix", Kind::DoubleWithAffixes},
            {"whole-number line edit", Kind::IntEdit},
            {"decimal line edit", Kind::DoubleEdit},
            {"decimal line edit without decimals", Kind::WholeDoubleEdit},
        };
        for (const char *locale : {"de_DE", "tr_TR", "en_US", "fr_FR", "de_CH", "ja_JP", "es_ES"}) {
            for (const auto &entry : kinds) {
                // Copied: a lambda may not capture a structured binding in C++17.
                const char *const name = entry.first;
                const Kind kind = entry.second;
                const bool whole = takesWholeNumbers(kind);
                const bool fromTen = kind == Kind::SpinFromTen;
                const auto row = [&](const char *typed, double fraction, double wholeValue) {
                    QTest::addRow("%s, %s, %s", locale, name, typed)
                        << QString::fromLatin1(locale) << kind << QString::fromLatin1(typed)
                        << (whole ? wholeValue : fraction);
                };
                // A fraction in a whole-number field: one rule, whatever the field reads while
                // it is typed into: the fraction is cut off, the whole number typed before the
                // mark is what the field keeps.
                row("150.5", 150.5, 150);
                row("150,5", 150.5, 150);
                row("30.5", 30.5, 30);
                row("37,5", 37.5, 37);
                // Never a thousands separator.
                row("1.25", 1.25, fromTen ? 40 : 1);
                row("1,25", 1.25, fromTen ? 40 : 1);
                // (From 10 the minus is refused as it is typed.)
                row("-37,5", -37.5, fromTen ? 37 : -37);
                // No whole part: nought.
                row(",5", 0.5, fromTen ? 40 : 0);
                row("2500", 2500, 2500);
            }
        }
    }

    void typedNumbersMeanTheSameEverywhere()
    {
        QFETCH(QString, locale);
        QFETCH(Kind, kind);
        QFETCH(QString, typed);
        QFETCH(double, expected);
        QLocale::setDefault(QLocale(locale));
        Field field = makeField(kind);
        // Polished as a window shows it; the keys go to it as a user's do.
        field.widget->ensurePolished();
        QVERIFY(ilo::forms::NumberFields::follows(field.widget.get()));
        typeInto(field.widget.get(), typed);
        QCOMPARE(field.value(), expected);
    }

    // "37,5" in a whole-number box is refused, with a word: never 375.
    void aWholeNumberFieldSaysItRefusedAFraction()
    {
        QLocale::setDefault(QLocale(QStringLiteral("tr_TR")));
        QSpinBox box;
        box.setRange(0, 1000);
        box.setValue(40);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QSignalSpy changed(&box, &QSpinBox::valueChanged);
        typeInto(&box, QStringLiteral("37,5"));
        QCOMPARE(box.value(), 37);
        for (const QVariantList &signal : std::as_const(changed))
            QVERIFY2(signal.at(0).toInt() != 375, "the fraction was read as a whole number");
        QTRY_COMPARE(noteText(), ilo::forms::NumberFields::wholeNumbersText(QStringLiteral("37")));
    }

    // The note is readable whatever style sheets lie around the field: the program's windows
    // style tool tips blue on white and their panels dark grey, which together gave blue on
    // grey.
    void theNoteIsReadableInEveryWindow_data()
    {
        QTest::addColumn<QString>("windowSheet");
        QTest::addColumn<QString>("panelSheet");
        const QString tipRule = QStringLiteral(
            "QToolTip { color: #0000FF; background-color: #FFFFFF; border: 1px solid #808080; "
            "padding: 4px; border-radius: 2px; }");
        QTest::newRow("no style sheet") << QString() << QString();
        QTest::newRow("the main window's tip rule") << tipRule << QString();
        QTest::newRow("a dark panel inside it")
            << tipRule << QStringLiteral("QWidget { background-color: rgb(45, 45, 45); color: white; }");
        QTest::newRow("a light panel inside it")
            << tipRule << QStringLiteral("QWidget { background-color: rgb(230, 230, 230); color: black; }");
        // A window whose sheet gives only its ground (no selector: it reaches every widget
        // inside, a tip included), inside the main window's tip rule.
        QTest::newRow("a window's bare ground under the tip rule")
            << tipRule << QStringLiteral("background-color: rgba(40, 40, 40, 255);");
        QTest::newRow("a dark window")
            << QStringLiteral("QWidget { background-color: rgb(30, 30, 30); color: rgb(0, 0, 120); }")
            << QString();
    }
    void theNoteIsReadableInEveryWindow()
    {
        QFETCH(QString, windowSheet);
        QFETCH(QString, panelSheet);
        QWidget window;
        window.setStyleSheet(windowSheet);
        auto *layout = new QVBoxLayout(&window);
        auto *panel = new QWidget(&window);
        panel->setStyleSheet(panelSheet);
        layout->addWidget(panel);
        auto *inner = new QVBoxLayout(panel);
        auto *box = new QSpinBox(panel);
        box->setRange(0, 1000);
        inner->addWidget(box);
        window.resize(300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        typeInto(box, QStringLiteral("30.5"));
        QCOMPARE(box->value(), 30);
        QTRY_VERIFY(shownNote());
        QLabel *note = shownNote();
        QTRY_VERIFY(note->isVisible() && note->width() > 20);
        const QImage picture = note->grab().toImage();
        const double ratio = textContrast(picture);
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("contrast %1:1").arg(ratio, 0, 'f', 2)));
        // The next key takes it away.
        QTest::keyClick(box, Qt::Key_Right);
        QTRY_VERIFY(!shownNote());
    }

    // An item view's editor is a spin box the delegate makes on demand: adopted all the same.
    void aDelegatesEditorFollowsTheRule()
    {
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
        QTableWidget table(1, 1);
        auto *item = new QTableWidgetItem;
        item->setData(Qt::EditRole, 2.25);
        table.setItem(0, 0, item);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        table.editItem(item);
        auto *editor = table.findChild<QDoubleSpinBox *>();
        QVERIFY(editor);
        QVERIFY(ilo::forms::NumberFields::follows(editor));
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("150.5"));
        QCOMPARE(editor->value(), 150.5);
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(item->data(Qt::EditRole).toDouble(), 150.5);
    }
};

QTEST_MAIN(TestNumberFields)
#include "test_gui_numberfields.moc"
