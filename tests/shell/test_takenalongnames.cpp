// The places a project move gives the files it takes along from outside the project, on real
// files in temporary folders: two files whose names differ only in case or in the composition of
// an accent, or a file already lying in the new place under another spelling, never share one
// place where names ignore those (a memory stick, another system).

#include "shell/project/projectreferences.h"

#include "../common/filebytes.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using ilo::project::FileReference;
using ilo::project::ReferenceKind;

class TestTakenAlongNames : public QObject
{
    Q_OBJECT

private slots:
    void eachFileGetsAPlaceOfItsOwn_data()
    {
        // Files taken along as "<folder>/<name>" outside the project; files already in the new
        // place's "Media" folder. Expected: each file's place, relative to the new place.
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("lying");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("one name") << QStringList{"a/x.wav", "b/x.wav"} << QStringList{}
                                  << QStringList{"Media/x.wav", "Media/x_2.wav"};
        QTest::newRow("names in other cases") << QStringList{"a/X.wav", "b/x.wav"} << QStringList{}
                                              << QStringList{"Media/X.wav", "Media/x_2.wav"};
        QTest::newRow("composed and decomposed")
            << QStringList{QStringLiteral("a/Caf\u00e9.wav"), QStringLiteral("b/Cafe\u0301.wav")}
            << QStringList{}
            << QStringList{QStringLiteral("Media/Caf\u00e9.wav"),
                           QStringLiteral("Media/Cafe\u0301_2.wav")};
        QTest::newRow("a file in the place in another case")
            << QStringList{"a/x.wav"} << QStringList{"X.WAV"} << QStringList{"Media/x_2.wav"};
        QTest::newRow("a file in the place, decomposed")
            << QStringList{QStringLiteral("a/Caf\u00e9.wav")}
            << QStringList{QStringLiteral("Cafe\u0301.wav")}
            << QStringList{QStringLiteral("Media/Caf\u00e9_2.wav")};
    }
    void eachFileGetsAPlaceOfItsOwn()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, lying);
        QFETCH(QStringList, expected);
        QTemporaryDir base;
        const QDir root(base.path());
        const QString from = root.filePath(QStringLiteral("Old"));
        const QString to = root.filePath(QStringLiteral("New"));
        QVERIFY(QDir().mkpath(from));
        QVERIFY(QDir().mkpath(QDir(to).filePath(QStringLiteral("Media"))));
        for (const QString &name : lying)
            QVERIFY(testutil::writeAll(QDir(to).filePath(QStringLiteral("Media/") + name), "there"));
        QList<FileReference> references;
        for (const QString &file : files) {
            const QString path = root.filePath(QStringLiteral("outside/") + file);
            QVERIFY(testutil::writeAll(path, file.toUtf8()));
            references.append({ReferenceKind::Audio, path, file});
        }
        const QHash<QString, QString> places = ilo::project::takenAlong(references, from, to);
        QStringList got;
        for (const FileReference &reference : std::as_const(references))
            got << QDir(to).relativeFilePath(places.value(QDir::cleanPath(reference.path)));
        QCOMPARE(got, expected);
        for (const QString &name : lying)
            QCOMPARE(testutil::readAll(QDir(to).filePath(QStringLiteral("Media/") + name)),
                     QByteArray("there"));
    }
};

QTEST_MAIN(TestTakenAlongNames)
#include "test_takenalongnames.moc"
