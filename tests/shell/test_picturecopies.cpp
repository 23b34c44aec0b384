// The copies of image presets' pictures a project save keeps in "Animations", on real files in
// temporary folders: each picture a copy of its own under a free name, a copy made earlier found
// again by its content, presets of one picture sharing its copy, a file in the folder never
// replaced.

#include "shell/project/picturecopies.h"

#include "../common/filebytes.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using ilo::project::Picture;
using ilo::project::PictureCopy;

class TestPictureCopies : public QObject
{
    Q_OBJECT

private slots:
    void eachPictureGetsACopyOfItsOwn_data()
    {
        // Pictures as "<folder>/<name>=<bytes>", the same <folder>/<name> meaning the same file;
        // files already in Animations as "<name>=<bytes>". Expected per picture:
        // "<copy name>" and "+" when it is written now, "*" when the preset file names it.
        QTest::addColumn<QStringList>("pictures");
        QTest::addColumn<QStringList>("inFolder");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("two pictures of one name")
            << QStringList{"a/x.png=red", "b/x.png=blue"} << QStringList{}
            << QStringList{"x.png+", "x_2.png+*"};
        QTest::newRow("copies made before are found by their content")
            << QStringList{"a/x.png=red", "b/x.png=blue"} << QStringList{"x.png=red", "x_2.png=blue"}
            << QStringList{"x.png", "x_2.png*"};
        QTest::newRow("the first one gone: the second keeps its copy")
            << QStringList{"b/x.png=blue"} << QStringList{"x.png=red", "x_2.png=blue"}
            << QStringList{"x_2.png*"};
        QTest::newRow("the second first in the library")
            << QStringList{"b/x.png=blue", "a/x.png=red"} << QStringList{"x.png=red"}
            << QStringList{"x_2.png+*", "x.png"};
        QTest::newRow("a file of the name with other content is kept")
            << QStringList{"a/x.png=red"} << QStringList{"x.png=green"}
            << QStringList{"x_2.png+*"};
        QTest::newRow("one picture shown by two presets")
            << QStringList{"a/x.png=red", "a/x.png=red"} << QStringList{}
            << QStringList{"x.png+", "x.png"};
        QTest::newRow("two pictures of one name in other cases")
            << QStringList{"a/X.png=red", "b/x.png=blue"} << QStringList{}
            << QStringList{"X.png+", "x_2.png+*"};
        QTest::newRow("two pictures of one name, composed and decomposed")
            << QStringList{QStringLiteral("a/Caf\u00e9.png=red"), QStringLiteral("b/Cafe\u0301.png=blue")}
            << QStringList{}
            << QStringList{QStringLiteral("Caf\u00e9.png+"), QStringLiteral("Cafe\u0301_2.png+*")};
        QTest::newRow("another file of the name in another case is kept")
            << QStringList{"a/x.png=red"} << QStringList{"X.PNG=green"}
            << QStringList{"x_2.png+*"};
        QTest::newRow("a copy made before in another spelling is found")
            << QStringList{QStringLiteral("a/Caf\u00e9.png=red")}
            << QStringList{QStringLiteral("Cafe\u0301.png=red")}
            << QStringList{QStringLiteral("Cafe\u0301.png*")};
        QTest::newRow("a name without a suffix")
            << QStringList{"a/plan=red", "b/plan=blue"} << QStringList{}
            << QStringList{"plan+", "plan_2+*"};
    }

    void eachPictureGetsACopyOfItsOwn()
    {
        QFETCH(QStringList, pictures);
        QFETCH(QStringList, inFolder);
        QFETCH(QStringList, expected);
        QTemporaryDir base;
        const QDir animations(base.filePath(QStringLiteral("Show/Animations")));
        QVERIFY(animations.mkpath(QStringLiteral(".")));
        for (const QString &entry : inFolder)
            QVERIFY(testutil::writeAll(animations.filePath(entry.section('=', 0, 0)),
                                       entry.section('=', 1).toUtf8()));
        QList<Picture> list;
        for (const QString &entry : pictures) {
            const QString path = base.filePath(entry.section('=', 0, 0));
            QVERIFY(testutil::writeAll(path, entry.section('=', 1).toUtf8()));
            list.append({QUuid::createUuid(), path});
        }
        const QHash<QUuid, PictureCopy> plan =
            ilo::project::planPictureCopies(list, animations.path());
        QStringList got;
        for (int i = 0; i < list.size(); ++i) {
            const PictureCopy copy = plan.value(list.at(i).preset);
            got << copy.fileName + (copy.source.isEmpty() ? "" : "+")
                       + (copy.namedInPresetFile ? "*" : "");
            if (!copy.source.isEmpty())
                QCOMPARE(testutil::readAll(copy.source), pictures.at(i).section('=', 1).toUtf8());
        }
        QCOMPARE(got, expected);
        // Nothing in the folder changed.
        for (const QString &entry : inFolder)
            QCOMPARE(testutil::readAll(animations.filePath(entry.section('=', 0, 0))),
                     entry.section('=', 1).toUtf8());
    }

    // A picture that lies in the folder (a project opened from there) is its own copy.
    void aPictureInTheFolderIsItsOwnCopy()
    {
        QTemporaryDir base;
        const QDir animations(base.filePath(QStringLiteral("Animations")));
        const QString path = animations.filePath(QStringLiteral("x_2.png"));
        QVERIFY(testutil::writeAll(path, "blue"));
        const QUuid id = QUuid::createUuid();
        const PictureCopy copy =
            ilo::project::planPictureCopies({{id, path}}, animations.path()).value(id);
        QCOMPARE(copy.fileName, QStringLiteral("x_2.png"));
        QVERIFY(copy.source.isEmpty());
        QVERIFY(!copy.namedInPresetFile);
    }
};

QTEST_GUILESS_MAIN(TestPictureCopies)
#include "test_picturecopies.moc"
