// Room for texts in fixed-position forms: each pattern leaves a form alone while its texts fit
// and makes room when a longer wording needs it. Widths come from the texts themselves, so the
// expectations hold for any font.

#include "forms/roomfortexts.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

namespace {

int textWidth(const QWidget &widget, const QString &text)
{
    return widget.fontMetrics().horizontalAdvance(text);
}

// The right edge of a radio button's indicator and text.
int drawnRight(const QRadioButton *button)
{
    return button->x() + button->sizeHint().width();
}

} // namespace

class TestRoomForTexts : public QObject
{
    Q_OBJECT

private slots:
    // Two radio buttons of one choice: the second moves right of the first one's text; when
    // the row cannot hold both, nothing moves and the caller is told.
    void sideBySide_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("right");
        QTest::addColumn<bool>("fits");
        QTest::newRow("as the form has it") << QStringLiteral("One") << QStringLiteral("Two") << 300 << true;
        QTest::newRow("moved apart") << QStringLiteral("Einzeln hinzufügen") << QStringLiteral("Mehrere") << 300 << true;
        QTest::newRow("no room") << QStringLiteral("Einzeln hinzufügen") << QStringLiteral("Mehrere hinzufügen") << 200 << false;
    }
    void sideBySide()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, right);
        QFETCH(bool, fits);
        QWidget panel;
        auto *a = new QRadioButton(first, &panel);
        auto *b = new QRadioButton(second, &panel);
        a->setGeometry(10, 10, 60, 22);
        b->setGeometry(80, 10, 60, 22);
        const QRect before = b->geometry();
        QCOMPARE(ilo::forms::placeSideBySide(a, b, right), fits);
        if (!fits) {
            QCOMPARE(b->geometry(), before);
            return;
        }
        QVERIFY(b->x() >= 80);
        QVERIFY(b->x() >= drawnRight(a) + ilo::forms::kTextGap);
        QVERIFY(a->width() >= a->sizeHint().width());
        QVERIFY(b->width() >= b->sizeHint().width());
        QVERIFY(b->geometry().right() < right);
        if (drawnRight(a) + ilo::forms::kTextGap <= 80)
            QCOMPARE(b->x(), 80);
    }

    // A box beside its caption starts after the caption's text; its right edge stays.
    void fieldAfterItsCaption()
    {
        QWidget panel;
        auto *caption = new QLabel(QStringLiteral("Versatz X:"), &panel);
        auto *field = new QSpinBox(&panel);
        caption->setGeometry(10, 10, 30, 21);
        field->setGeometry(40, 10, 160, 25);
        QVERIFY(ilo::forms::keepFieldApart(caption, field));
        QCOMPARE(field->x(), 10 + textWidth(*caption, caption->text()) + 4);
        QCOMPARE(field->geometry().right(), 199);
        // Too narrow to give way: it stays.
        auto *small = new QSpinBox(&panel);
        small->setGeometry(40, 40, small->minimumSizeHint().width(), 25);
        auto *second = new QLabel(QStringLiteral("Versatz Y:"), &panel);
        second->setGeometry(10, 40, 30, 21);
        QVERIFY(!ilo::forms::keepFieldApart(second, small));
        QCOMPARE(small->x(), 40);
        QCOMPARE(second->width(), 30);
    }

    // Values after their captions, and a column of check boxes beside the longest weekday.
    void columnsApart()
    {
        QWidget panel;
        panel.resize(400, 100);
        auto *name = new QLabel(QStringLiteral("Nombre de la programación"), &panel);
        auto *priority = new QLabel(QStringLiteral("Prioridad"), &panel);
        auto *nameValue = new QLabel(QStringLiteral("New"), &panel);
        auto *priorityValue = new QLabel(QStringLiteral("1"), &panel);
        name->setGeometry(10, 10, 100, 20);
        priority->setGeometry(10, 30, 100, 20);
        nameValue->setGeometry(120, 10, 250, 20);
        priorityValue->setGeometry(120, 30, 250, 20);
        QVERIFY(ilo::forms::keepColumnsApart({name, priority}, {nameValue, priorityValue}, 390));
        const int end = 10 + textWidth(*name, name->text());
        QCOMPARE(nameValue->x(), end + ilo::forms::kTextGap);
        // The second row's value follows its own caption, which is short.
        QCOMPARE(priorityValue->x(), 120);
        QCOMPARE(nameValue->geometry().right(), 369);
        QVERIFY(name->width() >= textWidth(*name, name->text()));
    }

    // Captions under picture buttons: left alone while they fit; moved apart, then put on two
    // lines, when a wording needs more room.
    void captionsUnderButtons_data()
    {
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("grown"); // -1: no room; 0: one line; 1: two lines
        QTest::newRow("fits") << QStringLiteral("Save as") << 220 << 0;
        QTest::newRow("moved apart") << QStringLiteral("Speichern unter") << 400 << 0;
        QTest::newRow("two lines") << QStringLiteral("Speichern unter dem Namen") << 285 << 1;
        QTest::newRow("no room") << QStringLiteral("Speichern unter") << 150 << -1;
    }
    void captionsUnderButtons()
    {
        QFETCH(QString, last);
        QFETCH(int, right);
        QFETCH(int, grown);
        QWidget panel;
        panel.resize(500, 100);
        QFont font = panel.font();
        font.setPixelSize(12);
        panel.setFont(font);
        const QStringList texts{QStringLiteral("New"), QStringLiteral("Open"), QStringLiteral("Speichern"), last};
        QList<ilo::forms::CaptionedButton> items;
        for (int i = 0; i < texts.size(); ++i) {
            auto *button = new QPushButton(&panel);
            button->setGeometry(8 + 50 * i, 20, 41, 41);
            auto *caption = new QLabel(texts[i], &panel);
            caption->setGeometry(8 + 50 * i, 60, 41, 21);
            caption->setAlignment(Qt::AlignCenter);
            items.append({button, caption});
        }
        const QList<QRect> buttonsBefore = [&] {
            QList<QRect> rects;
            for (const auto &item : items)
                rects << item.first->geometry();
            return rects;
        }();
        const int result = ilo::forms::layOutCaptionedButtons(items, 8, right);
        if (grown < 0) {
            QCOMPARE(result, -1);
            for (int i = 0; i < items.size(); ++i)
                QCOMPARE(items[i].first->geometry(), buttonsBefore[i]);
            return;
        }
        QCOMPARE(result > 0, grown > 0);
        int previousEnd = 8 - ilo::forms::kTextGap;
        for (int i = 0; i < items.size(); ++i) {
            const QLabel *caption = items[i].second;
            const QAbstractButton *button = items[i].first;
            int widest = 0;
            for (const QString &line : caption->text().split(QLatin1Char('\n')))
                widest = std::max(widest, textWidth(*caption, line));
            QVERIFY2(caption->width() >= widest, qPrintable(caption->text()));
            const int start = caption->x() + (caption->width() - widest) / 2;
            QVERIFY2(start >= previousEnd + ilo::forms::kTextGap - 1, qPrintable(caption->text()));
            previousEnd = start + widest;
            QVERIFY(previousEnd <= right);
            // Each button stays over its caption, never nearer its neighbour than the form had it.
            QVERIFY(std::abs(button->geometry().center().x() - caption->geometry().center().x()) <= 1);
            if (i > 0)
                QVERIFY(button->x() - items[i - 1].first->x() >= 50);
        }
        QCOMPARE(items.last().second->text().contains(QLatin1Char('\n')), grown > 0);
    }

    // Two columns of buttons: the boundary moves to where both columns' texts fit; with no room
    // for both, the long texts take two lines and the panel grows.
    void buttonColumns_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<bool>("wrapped");
        QTest::newRow("english") << QStringLiteral("Add Group") << QStringLiteral("Remove Group") << false;
        QTest::newRow("german") << QStringLiteral("Corvane hinzufügen hinzufügen") << QStringLiteral("Corvane entfernen")
                                << true;
    }
    void buttonColumns()
    {
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(bool, wrapped);
        QWidget panel;
        panel.resize(231, 80);
        auto *a = new QPushButton(left, &panel);
        auto *b = new QPushButton(right, &panel);
        auto *c = new QPushButton(QStringLiteral("Rename"), &panel);
        auto *d = new QPushButton(QStringLiteral("Colour"), &panel);
        a->setGeometry(10, 20, 101, 25);
        b->setGeometry(110, 20, 111, 25);
        c->setGeometry(10, 45, 101, 25);
        d->setGeometry(110, 45, 111, 25);
        QCOMPARE(ilo::forms::layOutButtonColumns(&panel, {{a, b}, {c, d}}), wrapped);
        for (QPushButton *button : {a, b, c, d}) {
            QVERIFY2(button->width() >= ilo::forms::neededWidth(button), qPrintable(button->text()));
            QCOMPARE(button->x() == 10 || button->x() == a->geometry().right() + 1, true);
        }
        QCOMPARE(b->geometry().right(), 220);
        QCOMPARE(c->y(), a->geometry().bottom() + 1);
        QCOMPARE(panel.height(), d->geometry().bottom() + 1 + 10);
        if (wrapped)
            QVERIFY(a->text().contains(QLatin1Char('\n')));
    }

    // A row whose texts change while its window lives (adding, then editing, then adding
    // again): each lay-out starts from the form's places, so every text gets the room it needs
    // and a shorter one gives it back.
    void buttonRowWhoseTextsChange_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("changed");
        QTest::newRow("longer texts") << QStringList{QStringLiteral("Add"), QStringLiteral("Update"),
                                                     QStringLiteral("Add and Close")}
                                      << QStringList{QStringLiteral("Apply Changes"), QStringLiteral("Update"),
                                                     QStringLiteral("Save & Close")};
        QTest::newRow("one line again") << QStringList{QStringLiteral("Hinzufügen"), QStringLiteral("Aktualisieren"),
                                                       QStringLiteral("Hinzufügen und schließen")}
                                        << QStringList{QStringLiteral("Hinzufügen"), QStringLiteral("Aktualisieren"),
                                                       QStringLiteral("Hinzufügen und schließen")};
        QTest::newRow("shorter texts") << QStringList{QStringLiteral("Änderungen übernehmen"), QStringLiteral("Aktualisieren"),
                                                      QStringLiteral("Speichern und schließen")}
                                       << QStringList{QStringLiteral("Add"), QStringLiteral("Update"),
                                                      QStringLiteral("Add and Close")};
    }
    void buttonRowWhoseTextsChange()
    {
        QFETCH(QStringList, texts);
        QFETCH(QStringList, changed);
        QWidget window;
        window.resize(681, 601);
        QList<QPushButton *> buttons;
        const QList<QRect> form{{350, 560, 81, 30}, {440, 560, 91, 30}, {540, 560, 131, 30}};
        for (int i = 0; i < 3; ++i) {
            auto *button = new QPushButton(texts.at(i), &window);
            button->setGeometry(form.at(i));
            buttons << button;
        }
        ilo::forms::ButtonRowRoom row(buttons, 350, 671);
        const auto fits = [&](const QString &when) {
            for (int i = 0; i < buttons.size(); ++i) {
                QPushButton *button = buttons.at(i);
                const QString what = when + QLatin1Char(' ') + button->text();
                QVERIFY2(button->width() >= ilo::forms::neededWidth(button), qPrintable(what));
                QVERIFY2(button->x() >= 350 && button->geometry().right() < 671, qPrintable(what));
                if (i > 0)
                    QVERIFY2(buttons.at(i - 1)->geometry().right() + 1 + ilo::forms::kTextGap <= button->x(),
                             qPrintable(what));
            }
        };
        QVERIFY(row.layOut() >= 0);
        fits(QStringLiteral("first"));
        for (int i = 0; i < 3; ++i)
            buttons.at(i)->setText(changed.at(i));
        const int grown = row.layOut();
        QVERIFY(grown >= 0);
        fits(QStringLiteral("changed"));
        for (QPushButton *button : buttons)
            QCOMPARE(button->height(), 30 + grown);
        // Texts that fit the form's places leave the row as the form has it.
        if (changed.first() == QLatin1String("Add")) {
            for (int i = 0; i < 3; ++i)
                QCOMPARE(buttons.at(i)->geometry(), form.at(i));
        }
    }
};

QTEST_MAIN(TestRoomForTexts)
#include "test_gui_roomfortexts.moc"
