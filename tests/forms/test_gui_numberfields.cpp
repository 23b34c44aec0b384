// A number typed into a field means the same in every locale: "." and "," are the decimal point,
// no group separator is read, and a whole-number field refuses a fraction. The fields are typed
// into key by key as a user does, under the locales whose marks differ (German and Turkish write
// "," for the point and "." between thousands, English the other way round, French a narrow
// space between thousands), and of every kind the filter adopts.

#include "forms/numberfields.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QDoubleValidator>
#include <QIntValidator>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>

#include <memory>

namespace {

enum class Kind { Spin, Double, DoubleNoDecimals, DoubleWithAffixes, IntEdit, DoubleEdit };

struct Field {
    std::unique_ptr<QWidget> widget;
    std::function<double()> value;
};

Field makeField(Kind kind)
{
    Field field;
    switch (kind) {
    case Kind::Spin: {
        auto *box = new QSpinBox;
        box->setRange(-5000, 5000);
        box->setValue(40);
        field.value = [box] { return double(box->value()); };
        field.widget.reset(box);
        break;
    }
    case Kind::Double:
    case Kind::DoubleNoDecimals:
    case Kind::DoubleWithAffixes: {
        auto *box = new QDoubleSpinBox;
        box->setRange(-5000, 5000);
        box->setDecimals(kind == Kind::DoubleNoDecimals ? 0 : 2);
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
    case Kind::DoubleEdit: {
        auto *edit = new QLineEdit(QStringLiteral("40"));
        if (kind == Kind::IntEdit)
            edit->setValidator(new QIntValidator(-5000, 5000, edit));
        else
            edit->setValidator(new QDoubleValidator(-5000, 5000, 2, edit));
        // Read as the field's validator writes it.
        field.value = [edit] { return edit->validator()->locale().toDouble(edit->text()); };
        field.widget.reset(edit);
        break;
    }
    }
    return field;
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
            {"double spin box", Kind::Double},
            {"double spin box without decimals", Kind::DoubleNoDecimals},
            {"double spin box with prefix and suffix", Kind::DoubleWithAffixes},
            {"whole-number line edit", Kind::IntEdit},
            {"decimal line edit", Kind::DoubleEdit},
        };
        for (const char *locale : {"de_DE", "tr_TR", "en_US", "fr_FR", "de_CH", "ja_JP", "es_ES"}) {
            for (const auto &[name, kind] : kinds) {
                const bool whole =
                    kind == Kind::Spin || kind == Kind::DoubleNoDecimals || kind == Kind::IntEdit;
                const auto row = [&](const char *typed, double fraction, double wholeValue) {
                    QTest::addRow("%s, %s, %s", locale, name, typed)
                        << QString::fromLatin1(locale) << kind << QString::fromLatin1(typed)
                        << (whole ? wholeValue : fraction);
                };
                // A fraction in a whole-number field: the whole number read before the mark.
                row("150.5", 150.5, 150);
                row("150,5", 150.5, 150);
                // Never a thousands separator.
                row("1.25", 1.25, 1);
                row("1,25", 1.25, 1);
                row("-37,5", -37.5, -37);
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
        QTRY_COMPARE(QToolTip::text(), ilo::forms::NumberFields::wholeNumbersText(QStringLiteral("37")));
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
