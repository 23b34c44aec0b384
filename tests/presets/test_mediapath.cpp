/*
 * Tests how a bare file name is cut from a path in either separator style, and how a missing media
 * path is resolved against folders around an anchor file. Real files are created in a temporary
 * folder, since the outcome depends on what exists on disk. The test functions share that folder,
 * so they work in separate subfolders.
 */
#include "presets/mediapath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QFileInfo>
#include <QIODevice>

using ilo::bareFileName;
using ilo::resolveMissingMediaPath;

class TestMediaPath : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString make(const QString &relative)
    {
        const QString path = m_dir.filePath(relative);
        // Opening a file for writing does not create its folders, so they have to exist first.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        return QFileInfo(path).absoluteFilePath();
    }

private slots:
    void bareNames_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "clip.mp4"
                               << "clip.mp4";
        QTest::newRow("unix") << "/a/b/clip.mp4"
                              << "clip.mp4";
        QTest::newRow("windows") << "C:\\media\\clip.mp4"
                                 << "clip.mp4";
        QTest::newRow("mixed") << "C:/x\\..\\clip.mp4"
                               << "clip.mp4";
        // Dot names refer to folders, so an empty name is expected, as for a trailing separator.
        QTest::newRow("dot dot") << "/a/.."
                                 << "";
        QTest::newRow("dot") << "a\\."
                             << "";
        QTest::newRow("trailing separator") << "/a/b/"
                                            << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("control") << QString("a\nb.png") << "";
    }
    void bareNames()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QCOMPARE(bareFileName(path), name);
    }

    // Files from earlier steps stay in place, so each new one must outrank those before it: Media
    // is weakest, then Videos, the parent folder, and the anchor's own folder. Creating them in
    // the opposite order would leave the weaker places untested.
    void resolveOrder()
    {
        const QString anchor = make("project/Presets/p.hanim");
        const QString inMedia = make("project/Media/clip.mp4");
        QCOMPARE(resolveMissingMediaPath("D:\\gone\\clip.mp4", anchor), inMedia);
        const QString inVideos = make("project/Videos/clip.mp4");
        QCOMPARE(resolveMissingMediaPath("D:\\gone\\clip.mp4", anchor), inVideos);
        const QString inParent = make("project/clip.mp4");
        QCOMPARE(resolveMissingMediaPath("/gone/clip.mp4", anchor), inParent);
        const QString beside = make("project/Presets/clip.mp4");
        QCOMPARE(resolveMissingMediaPath("/gone/clip.mp4", anchor), beside);
    }

    void unchangedCases()
    {
        const QString anchor = make("p2/Presets/p.hanim");
        const QString existing = make("elsewhere/clip.mp4");
        QCOMPARE(resolveMissingMediaPath(existing, anchor), existing);
        QCOMPARE(resolveMissingMediaPath(QString(), anchor), QString());
        // With no anchor there is no folder to search from, so the path comes back as given.
        QCOMPARE(resolveMissingMediaPath("/gone/x.mp4", QString()), QString("/gone/x.mp4"));
        QCOMPARE(resolveMissingMediaPath("/gone/none.mp4", anchor), QString("/gone/none.mp4"));
        // A folder of the same name is not a media file.
        QDir().mkpath(m_dir.filePath("p2/Media/folder.mp4"));
        QCOMPARE(resolveMissingMediaPath("/gone/folder.mp4", anchor), QString("/gone/folder.mp4"));
        // The bare name is empty here, which must not match the folder itself.
        QCOMPARE(resolveMissingMediaPath("/gone/..", anchor), QString("/gone/.."));
    }
};

QTEST_GUILESS_MAIN(TestMediaPath)
#include "test_mediapath.moc"
