// A command tile's name on the lines it needs: where it breaks, in English, German, Spanish,
// Japanese and Turkish wordings, with widths taken from the words themselves so that the
// expectations hold for any font. Also the tiles that use it: the playlist editor's "Import
// Sources" whole on two lines, and the main window's library telling "Bouncing Balls" from
// "Bouncing Shapes".

#include "live/animationblockitem.h"
#include "live/namelines.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

class TestNameLines : public QObject
{
    Q_OBJECT

private slots:
    void lines_data()
    {
        QTest::addColumn<QString>("text");
        // The line width: as wide as this text (plus `extra` pixels).
        QTest::addColumn<QString>("widthOf");
        QTest::addColumn<int>("extra");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("fits") << QStringLiteral("Add Source") << QStringLiteral("Add Source") << 0
                              << QStringList{QStringLiteral("Add Source")};
        QTest::newRow("two words") << QStringLiteral("Quelle hinzufügen") << QStringLiteral("hinzufügen") << 0
                                   << QStringList{QStringLiteral("Quelle"), QStringLiteral("hinzufügen")};
        // A soft hyphen breaks a compound and shows as a hyphen there.
        QTest::newRow("soft hyphen") << QStringLiteral("Bildschirm\u00ADrekorder") << QStringLiteral("Bildschirm-") << 0
                                     << QStringList{QStringLiteral("Bildschirm-"), QStringLiteral("rekorder")};
        QTest::newRow("soft hyphen unused") << QStringLiteral("Bildschirm\u00ADrekorder")
                                            << QStringLiteral("Bildschirmrekorder") << 0
                                            << QStringList{QStringLiteral("Bildschirmrekorder")};
        // Between the particle and the katakana word, not inside the word, though both halves
        // would fit either way.
        QTest::newRow("japanese") << QStringLiteral("ソースをインポート") << QStringLiteral("ソースをイ") << 0
                                  << QStringList{QStringLiteral("ソースを"), QStringLiteral("インポート")};
        // Three words on two lines: the evener split.
        QTest::newRow("even") << QStringLiteral("Kaynakları içe aktar") << QStringLiteral("Kaynakları içe") << 0
                              << QStringList{QStringLiteral("Kaynakları"), QStringLiteral("içe aktar")};
        QTest::newRow("three lines") << QStringLiteral("Importar fuentes nuevas") << QStringLiteral("Importar") << 2
                                     << QStringList{QStringLiteral("Importar"), QStringLiteral("fuentes"),
                                                    QStringLiteral("nuevas")};
    }
    void lines()
    {
        QFETCH(QString, text);
        QFETCH(QString, widthOf);
        QFETCH(int, extra);
        QFETCH(QStringList, expected);
        const QFontMetrics metrics(QApplication::font());
        const int width = metrics.horizontalAdvance(widthOf) + extra;
        QCOMPARE(ilo::nameLines(text, metrics, width, 3), expected);
    }

    // A word wider than a line breaks between its letters, every line inside the width and no
    // letter lost; where nothing fits, the lines come as close as they can.
    void longWordsBreakBetweenLetters()
    {
        const QFontMetrics metrics(QApplication::font());
        const QString word = QStringLiteral("Bildschirmrekorder");
        const int width = metrics.horizontalAdvance(QStringLiteral("Bildschirm"));
        const QStringList lines = ilo::nameLines(word, metrics, width, 3);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.join(QString()), word);
        for (const QString &line : lines)
            QVERIFY2(metrics.horizontalAdvance(line) <= width, qPrintable(line));
        const QStringList tight = ilo::nameLines(word, metrics, 5, 3);
        QCOMPARE(tight.size(), 3);
        QCOMPARE(tight.join(QString()), word);
    }

    // The playlist editor's command tiles show their names whole; their tiles grow by the
    // extra lines.
    void commandTileShowsItsWholeName()
    {
        QWidget panel;
        panel.setProperty("playlistCompactNames", true);
        auto *command = new AnimationBlockItem(QUuid::createUuid(), 1, QStringLiteral("Import Sources"), QPixmap(), &panel);
        auto *source = new AnimationBlockItem(QUuid::createUuid(), 29, QStringLiteral("Import Sources"), QPixmap(), &panel);
        source->move(80, 0);
        panel.resize(200, 120);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        const QFontMetrics metrics(command->nameLabel()->font());
        QCOMPARE(command->nameLabel()->text(), QStringLiteral("Import\nSources"));
        QCOMPARE(command->height(), metrics.height() + metrics.lineSpacing() + 58);
        // A source keeps the one shortened line of the compact form.
        QVERIFY(source->nameLabel()->text().endsWith(QChar(0x2026)));
        QCOMPARE(source->height(), metrics.height() + 58);
    }

    // In the main window's library, names that begin alike stay apart; a command tile shows its
    // name whole under a smaller icon.
    void libraryTilesKeepNamesApart()
    {
        QWidget host;
        auto *balls = new AnimationBlockItem(QUuid::createUuid(), 29, QStringLiteral("Bouncing Balls"), QPixmap(), &host);
        auto *shapes = new AnimationBlockItem(QUuid::createUuid(), 29, QStringLiteral("Bouncing Shapes"), QPixmap(), &host);
        auto *add = new AnimationBlockItem(QUuid(), 1, QStringLiteral("Import Sources"), QPixmap(), &host);
        int x = 0;
        for (AnimationBlockItem *tile : {balls, shapes, add}) {
            tile->setFixedSize(56, 56);
            tile->move(x, 0);
            x += 60;
        }
        host.resize(200, 80);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        const QString ballsName = balls->nameLabel()->text();
        const QString shapesName = shapes->nameLabel()->text();
        QVERIFY2(ballsName != shapesName, qPrintable(ballsName));
        QVERIFY(ballsName.startsWith(QStringLiteral("B")));
        QVERIFY(ballsName.endsWith(QStringLiteral("lls")));
        QCOMPARE(add->nameLabel()->text(), QStringLiteral("Import\nSources"));
        QVERIFY(QRect(QPoint(), add->size()).contains(add->nameLabel()->geometry()));
        QVERIFY(add->iconLabel()->geometry().bottom() < add->nameLabel()->geometry().top());
    }
};

QTEST_MAIN(TestNameLines)
#include "test_gui_namelines.moc"
