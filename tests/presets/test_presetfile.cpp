/*
 * Drives PresetFileStore through saving, loading, icon caching, error messages and video probing,
 * using real files in a temporary folder. The usual path is to put a preset into m_library, save
 * it, empty the library, load the file and inspect what came back. The store works on m_library
 * itself, so a test may clear or change it after the store is built. The hooks write what the
 * store asks for into members of the test, and the scripted dialog seam records its messages.
 * Library, seam and counters start anew for each test or data row, while the folder and its files
 * stay.
 */
#include "presets/presetfile.h"
#include "presets/settingsjson.h"

#include "core/core.h"
#include "platform/scripteddialogseam.h"

#include "filesizelimit.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QStandardPaths>
#include <QProcess>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QJsonObject>
#include <QRegularExpression>

using namespace ilo;

namespace {

QJsonObject readDocument(const QString &path)
{
    // A failed open or parse gives an empty object; the fields then read as undefined, so the
    // caller's comparison fails instead of the helper.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(f.readAll()).object();
}

bool writeText(const QString &path, const QByteArray &text)
{
    // The file closes when f goes out of scope, so the text is on disk before the caller loads it.
    // A short write counts as failure.
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

QImage decodeIcon(const QJsonObject &doc)
{
    // A missing field or data that is no picture gives a null image of size 0 x 0, which fails the
    // callers' size checks.
    return QImage::fromData(
        QByteArray::fromBase64(doc.value("icon_256x256_base64").toString().toLatin1()), "PNG");
}

// Puts a new preset of class P with a fresh id into the library, which owns it. The returned
// pointer is borrowed: it dangles once the entry is cleared, erased or replaced, so tests that do
// this copy the id first.
template<class P> P *addPreset(PresetLibrary &library, const QString &name, bool root = false)
{
    auto preset = std::make_unique<P>();
    preset->id = QUuid::createUuid();
    preset->name = name;
    preset->isRoot = root;
    P *raw = preset.get();
    library[preset->id] = std::move(preset);
    return raw;
}

} // namespace

class TestPresetFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Borrowed from m_scope, which takes the seam over in init; not to be used after cleanup.
    ScriptedDialogSeam *m_seam = nullptr;
    std::unique_ptr<ScopedDialogSeam> m_scope;
    PresetLibrary m_library;
    QList<QUuid> m_thumbnailRequests;
    // Counts each request to pause, refused ones included.
    int m_pauses = 0;
    // When false, the runPaused hook refuses, as a renderer that does not stop would.
    bool m_pauseWorks = true;

    // The lambdas hold this, so a store built with these hooks must not outlive the test object.
    // The thumbnail hook stays unset; a test that needs a picture from it sets it on its own copy.
    PresetFileHooks hooks()
    {
        PresetFileHooks h;
        h.iconFolder = m_dir.filePath("icons");
        h.requestThumbnail = [this](const QUuid &id) { m_thumbnailRequests.append(id); };
        // The contract the store relies on: true means the change has already run, once, by the
        // time the hook returns; false means it has not run, and the library must stay as it was.
        h.runPaused = [this](const std::function<void()> &change) {
            ++m_pauses;
            if (!m_pauseWorks)
                return false;
            change();
            return true;
        };
        // Answers -1, as the real probe does for a video without a readable length, so no test
        // opens a video through this hook.
        h.videoDurationMs = [](const QString &) { return qint64(-1); };
        return h;
    }

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Where the icon of the preset with this id is cached.
    QString cachedIcon(const QUuid &id) const
    {
        // The id without braces is the whole file name, so loading a preset of the same id again
        // aims at the same file.
        return path("icons/" + id.toString(QUuid::WithoutBraces) + ".png");
    }

    // A ball preset in the library with an icon of its own, 20 x 20 and red.
    BallPreset *addBallWithOwnIcon()
    {
        auto *ball = addPreset<BallPreset>(m_library, "b");
        QImage own(20, 20, QImage::Format_ARGB32);
        own.fill(Qt::red);
        own.save(path("own.png"));
        ball->iconPath = path("own.png");
        return ball;
    }

    QStringList messageTexts() const
    {
        QStringList texts;
        for (const auto &m : m_seam->messages())
            texts << m.text;
        return texts;
    }

private slots:
    // Runs before each test and each data row. Since m_dir outlives them, files written earlier
    // are still there, and the icons folder is made again because anIconTheCacheCannotTakeIsKept
    // removes it.
    void init()
    {
        QVERIFY(m_dir.isValid());
        QDir(m_dir.path()).mkpath("icons");
        auto seam = std::make_unique<ScriptedDialogSeam>();
        // The pointer is taken before the move, after which seam is null.
        m_seam = seam.get();
        m_scope = std::make_unique<ScopedDialogSeam>(std::move(seam));
        m_library.clear();
        m_thumbnailRequests.clear();
        m_pauses = 0;
        m_pauseWorks = true;
    }
    // Removes this test's seam before the next init installs another; it also runs after a failed
    // test.
    void cleanup() { m_scope.reset(); }

    void saveWritesTheDocument()
    {
        auto *ball = addPreset<BallPreset>(m_library, "Red balls");
        ball->settings.numb_Balls = 12;
        PresetFileStore store(m_library, hooks());
        QVERIFY(store.savePresetToFile(ball->id, path("a.hnm")));
        // A successful save records the path in the preset; saveFailures checks that a failed one
        // does not.
        QCOMPARE(ball->filePath, path("a.hnm"));

        const QJsonObject doc = readDocument(path("a.hnm"));
        QCOMPARE(doc.value("fileFormatVersion").toString(), QString("1.0"));
        QCOMPARE(doc.value("presetName").toString(), QString("Red balls"));
        // The id is written in lower case with braces; the reader takes it without braces too, see
        // idWithoutBracesIsAccepted.
        QCOMPARE(doc.value("presetId").toString(), ball->id.toString(QUuid::WithBraces).toLower());
        QCOMPARE(doc.value("animationType").toInt(), 2);
        QCOMPARE(doc.value("animationTypeName").toString(), Core::animationNameFromType(2));
        // With neither icon nor thumbnail the file still carries a 256 x 256 picture, but no
        // iconVersion. The missing field tells the loader that this picture is not the preset's
        // own.
        QVERIFY(!doc.contains("iconVersion"));
        QCOMPARE(decodeIcon(doc).size(), QSize(256, 256));
        QCOMPARE(doc.value("settings").toObject(), animationSettingsJson(ball));
    }

    // The field name speaks of 256 x 256, yet a custom icon is neither scaled nor made square: 40
    // x 30 goes in and comes out. Here iconVersion is 2, the mark of a custom icon.
    void saveEmbedsTheOwnIconAtItsSize()
    {
        auto *ball = addPreset<BallPreset>(m_library, "b");
        QImage own(40, 30, QImage::Format_ARGB32);
        own.fill(Qt::blue);
        QVERIFY(own.save(path("own.png")));
        ball->iconPath = path("own.png");
        PresetFileStore store(m_library, hooks());
        QVERIFY(store.savePresetToFile(ball->id, path("b.hanim")));
        const QJsonObject doc = readDocument(path("b.hanim"));
        QCOMPARE(doc.value("iconVersion").toInt(), 2);
        QCOMPARE(decodeIcon(doc).size(), QSize(40, 30));
    }

    void saveUsesTheThumbnailWhenTheIconFileIsGone()
    {
        auto *ball = addPreset<BallPreset>(m_library, "b");
        ball->iconPath = path("gone.png");
        PresetFileHooks h = hooks();
        // Returns 300 x 200 on purpose: the 112 x 112 found in the file then shows that the store
        // fits the picture itself. A thumbnail is saved with iconVersion 2, just like an icon of
        // the preset's own.
        h.thumbnail = [](const AnimationPreset &) {
            QImage picture(300, 200, QImage::Format_ARGB32);
            picture.fill(Qt::green);
            return picture;
        };
        PresetFileStore store(m_library, h);
        QVERIFY(store.savePresetToFile(ball->id, path("b.hanim")));
        const QJsonObject doc = readDocument(path("b.hanim"));
        QCOMPARE(doc.value("iconVersion").toInt(), 2);
        QCOMPARE(decodeIcon(doc).size(), QSize(112, 112));
    }

    void saveFailures()
    {
        // Three ways to fail: an id the library does not hold, a folder that does not exist and is
        // not created, and a folder bearing the file's name. The first must not leave a file
        // behind, the other two must leave filePath empty.
        PresetFileStore store(m_library, hooks());
        QVERIFY(!store.savePresetToFile(QUuid::createUuid(), path("x.hnm")));
        QVERIFY(!QFile::exists(path("x.hnm")));

        auto *ball = addPreset<BallPreset>(m_library, "b");
        QVERIFY(!store.savePresetToFile(ball->id, path("missing-folder/x.hnm")));
        QVERIFY(ball->filePath.isEmpty());

        // A folder in the way of the file: the write fails and nothing is reported as saved.
        QDir(m_dir.path()).mkpath("taken.hnm");
        QVERIFY(!store.savePresetToFile(ball->id, path("taken.hnm")));
        QVERIFY(ball->filePath.isEmpty());
    }

    void saveAndLoadEveryType_data()
    {
        QTest::addColumn<int>("type");
        for (int t = 2; t <= 119; ++t) {
            // Types 17 and 41 are left out because the loader refuses them, as loadErrors shows.
            if (t != 17 && t != 41)
                QTest::addRow("%d", t) << t;
        }
    }
    void saveAndLoadEveryType()
    {
        QFETCH(int, type);
        auto preset = createPreset(type);
        QVERIFY(preset);
        preset->id = QUuid::createUuid();
        preset->name = QStringLiteral("preset %1").arg(type);
        const QUuid id = preset->id;
        // Taken before the save and the erase, to compare with what the loader rebuilds.
        const QJsonObject settings = animationSettingsJson(preset.get());
        m_library[id] = std::move(preset);
        PresetFileStore store(m_library, hooks());
        QVERIFY(store.savePresetToFile(id, path("p.hanim")));
        // Without this the loader would find a preset of the same id and take the type from it, so
        // the file's own type would go untested.
        m_library.erase(id);
        // A preset class with an icon of its own saves it as a custom icon.
        const bool customIcon = readDocument(path("p.hanim")).contains("iconVersion");

        QCOMPARE(store.loadPresetFromFile(path("p.hanim")), id);
        const AnimationPreset *loaded = m_library.at(id).get();
        QCOMPARE(int(loaded->type), type);
        QCOMPARE(loaded->name, QStringLiteral("preset %1").arg(type));
        QCOMPARE(loaded->filePath, path("p.hanim"));
        QVERIFY(!loaded->isRoot);
        // Custom icon and thumbnail request exclude each other: either iconPath is set and nothing
        // is requested, or it is empty and this one id is requested.
        QCOMPARE(loaded->iconPath.isEmpty(), !customIcon);
        QCOMPARE(animationSettingsJson(loaded), settings);
        QCOMPARE(m_thumbnailRequests, customIcon ? QList<QUuid>() : QList<QUuid> { id });
        // The single pause belongs to the load; saving does not stop the renderer.
        QCOMPARE(m_pauses, 1);
        QVERIFY(m_seam->messages().isEmpty());
        // The icon is cached under the id even though only a custom icon would be used.
        QVERIFY(QFile::exists(cachedIcon(id)));
    }

    void customIconIsKept()
    {
        auto *ball = addBallWithOwnIcon();
        PresetFileStore store(m_library, hooks());
        QVERIFY(store.savePresetToFile(ball->id, path("b.hanim")));
        // Copied now, because clearing the library destroys ball.
        const QUuid id = ball->id;
        m_library.clear();
        QCOMPARE(store.loadPresetFromFile(path("b.hanim")), id);
        const QString cached = cachedIcon(id);
        // The loaded preset points at the cached copy, not at own.png, so it no longer depends on
        // the picture it was made from.
        QCOMPARE(m_library.at(id)->iconPath, cached);
        QCOMPARE(QImage(cached).size(), QSize(20, 20));
        QVERIFY(m_thumbnailRequests.isEmpty());
    }

    // Loading again when the icon cache cannot be written whole (files may not grow past one
    // byte, as on a full disk, for root too): the preset still loads, the log says why, and the
    // icon cached before keeps every byte with nothing left beside it.
    void aFailedIconCacheWriteKeepsTheOldIcon()
    {
        auto *ball = addBallWithOwnIcon();
        PresetFileStore store(m_library, hooks());
        QVERIFY(store.savePresetToFile(ball->id, path("b.hanim")));
        const QUuid id = ball->id;
        m_library.clear();
        // This first load, without a limit, puts the icon into the cache that the second load must
        // not damage.
        QCOMPARE(store.loadPresetFromFile(path("b.hanim")), id);
        const QString cached = cachedIcon(id);
        QFile file(cached);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        QVERIFY(!before.isEmpty());
        // Hidden files are listed too, so that a leftover temporary file with a leading dot would
        // show up in the comparison.
        const QStringList entries = QDir(path("icons")).entryList(QDir::Files | QDir::Hidden);

        m_library.clear();
        // Has to come before the load that logs the warning. It is also a check: the test fails if
        // the warning never appears.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot cache the icon"));
        {
            // The limit lasts for this block only. The active check keeps the test from passing on
            // a system where the limit did not take hold and the write simply worked.
            const testutil::FileSizeLimit limit(1);
            QVERIFY(limit.active());
            QCOMPARE(store.loadPresetFromFile(path("b.hanim")), id);
        }
        // The preset does not fall back to the older cached file, even though that file is still
        // whole.
        QVERIFY(m_library.at(id)->iconPath.isEmpty());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        QCOMPARE(QDir(path("icons")).entryList(QDir::Files | QDir::Hidden), entries);
    }

    // An own icon that cannot be cached (files may not grow, as on a full disk; or no cache
    // folder) stays with the preset: no thumbnail replaces it, a save carries it, and once the
    // cache can take it the file is written and becomes the preset's icon.
    void anIconTheCacheCannotTakeIsKept_data()
    {
        QTest::addColumn<bool>("full"); // else the cache folder is missing
        QTest::newRow("disk full") << true;
        QTest::newRow("no cache folder") << false;
    }
    void anIconTheCacheCannotTakeIsKept()
    {
        QFETCH(bool, full);
        auto *ball = addBallWithOwnIcon();
        PresetFileStore store(m_library, hooks());
        QVERIFY(store.savePresetToFile(ball->id, path("b.hanim")));
        const QUuid id = ball->id;
        m_library.clear();
        // Removes the icon cached by earlier tests along with the folder; the full row then gets
        // an empty folder, the other row none.
        QVERIFY(QDir(path("icons")).removeRecursively());
        if (full) {
            QVERIFY(QDir().mkpath(path("icons")));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot cache the icon"));
            // Ends with this branch, so the write further down meets no limit. Within it, trying
            // again by hand has to fail as well.
            const testutil::FileSizeLimit limit(1);
            QVERIFY(limit.active());
            QCOMPARE(store.loadPresetFromFile(path("b.hanim")), id);
            QVERIFY(!store.writeUnwrittenIcon(*m_library.at(id)));
        } else {
            QCOMPARE(store.loadPresetFromFile(path("b.hanim")), id);
        }
        AnimationPreset &loaded = *m_library.at(id);
        QVERIFY(loaded.iconPath.isEmpty());
        // The picture now lives only in memory. An empty iconPath together with a filled
        // unwrittenIcon means a custom icon still waiting for its file, so no thumbnail is
        // requested.
        QCOMPARE(loaded.unwrittenIcon.size(), QSize(20, 20));
        QCOMPARE(loaded.unwrittenIcon.pixelColor(3, 3), QColor(Qt::red));
        QVERIFY(m_thumbnailRequests.isEmpty());
        QVERIFY(!QFile::exists(cachedIcon(id)));

        bool custom = false;
        // Saving in this state must still embed the picture and report it as custom; otherwise a
        // save made before the cache recovers would lose the icon.
        const QImage saved = store.iconForSaving(loaded, &custom);
        QVERIFY(custom);
        QCOMPARE(saved.pixelColor(3, 3), QColor(Qt::red));
        // A detached copy has to carry the waiting picture too, since no file exists from which to
        // get it back.
        QCOMPARE(PresetFileStore::detachedCopy(loaded)->unwrittenIcon, loaded.unwrittenIcon);

        // In the row without a cache folder the test does not make it again, so the store has to.
        // Success moves the icon from memory to disk: iconPath is set and unwrittenIcon becomes
        // null, which is why a second call returns false.
        QVERIFY(store.writeUnwrittenIcon(loaded));
        QCOMPARE(loaded.iconPath, cachedIcon(id));
        QVERIFY(loaded.unwrittenIcon.isNull());
        QCOMPARE(QImage(cachedIcon(id)).pixelColor(3, 3), QColor(Qt::red));
        QVERIFY(!store.writeUnwrittenIcon(loaded)); // nothing left to write
    }

    void loadErrors_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("message"); // the reason the message gives
        const QString invalid = "The file is not valid JSON: ";
        const QString unknown = "The file names no animation type this program knows.";
        QTest::newRow("empty") << QByteArray() << "The file is empty.";
        QTest::newRow("array") << QByteArray("[1, 2]") << "The file holds no JSON object.";
        QTest::newRow("truncated")
            << QByteArray("{\"animationType\": 2, \"settings\": {\"numb_") << invalid;
        // The length is given because the text ends in two zero bytes, at which a plain C string
        // would stop: 8 bytes of PNG signature plus 2 make 10.
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10) << invalid;
        QTest::newRow("live screen") << QByteArray("{\"animationType\": 17}") << unknown;
        QTest::newRow("ring") << QByteArray("{\"animationType\": 41}") << unknown;
        // The name wins over the valid number 2, and being a known but unloadable type it is
        // refused, not passed over in favour of the number.
        QTest::newRow("ring by name")
            << QByteArray("{\"animationType\": 2, \"animationTypeName\": \"Ring\"}") << unknown;
        QTest::newRow("none") << QByteArray("{\"animationType\": 0}") << unknown;
        QTest::newRow("add source") << QByteArray("{\"animationType\": 1}") << unknown;
        QTest::newRow("missing type") << QByteArray("{}") << unknown;
        QTest::newRow("too large") << QByteArray("{\"animationType\": 120}") << unknown;
        QTest::newRow("negative") << QByteArray("{\"animationType\": -3}") << unknown;
        // 2.5 must not be cut down to 2, nor may the text in the next row be converted to a
        // number.
        QTest::newRow("fraction") << QByteArray("{\"animationType\": 2.5}") << unknown;
        QTest::newRow("string") << QByteArray("{\"animationType\": \"2\"}") << unknown;
    }
    void loadErrors()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, message);
        QVERIFY(writeText(path("bad.hanim"), text));
        PresetFileStore store(m_library, hooks());
        // A null id is the sign of failure, and a failed load leaves the library empty.
        QVERIFY(store.loadPresetFromFile(path("bad.hanim")).isNull());
        QVERIFY(m_library.empty());
        // One message naming the file and what is wrong with it.
        QCOMPARE(messageTexts(), QStringList { "The animation could not be opened." });
        QCOMPARE(m_seam->messages().first().title, QString("Open Animation"));
        // Only the start is compared, since for invalid JSON further text may follow the colon.
        const QString details = m_seam->messages().first().informativeText;
        QVERIFY2(details.startsWith("File: " + QDir::toNativeSeparators(path("bad.hanim"))
                                    + "\nReason: " + message),
                 qPrintable(details));
    }

    void loadMissingFile()
    {
        PresetFileStore store(m_library, hooks());
        QVERIFY(store.loadPresetFromFile(path("nothing.hanim")).isNull());
        QCOMPARE(messageTexts(), QStringList { "The animation could not be opened." });
        QVERIFY(m_seam->messages().first().informativeText.contains(
            QDir::toNativeSeparators(path("nothing.hanim"))));
    }

    void liveScreenSavesButDoesNotLoad()
    {
        auto *screen = addPreset<LiveScreenPreset>(m_library, "screen");
        PresetFileStore store(m_library, hooks());
        // Saving does not ask whether the type can be loaded again: the file is written, with
        // empty settings, and only the loader refuses it.
        QVERIFY(store.savePresetToFile(screen->id, path("s.hanim")));
        QVERIFY(readDocument(path("s.hanim")).value("settings").toObject().isEmpty());
        m_library.clear();
        QVERIFY(store.loadPresetFromFile(path("s.hanim")).isNull());
        QCOMPARE(messageTexts(), QStringList { "The animation could not be opened." });
        QVERIFY(m_seam->messages().first().informativeText.endsWith(
            "The file names no animation type this program knows."));
    }

    void fileWithoutIdGetsAFreshOne_data()
    {
        QTest::addColumn<QByteArray>("idField");
        QTest::newRow("absent") << QByteArray();
        QTest::newRow("garbage") << QByteArray("\"presetId\": \"not-an-id\",");
        QTest::newRow("number") << QByteArray("\"presetId\": 7,");
        // This one parses as a proper id, but must count as absent: loadPresetFromFile returns the
        // null id for failure.
        QTest::newRow("null id") << QByteArray(
            "\"presetId\": \"{00000000-0000-0000-0000-000000000000}\",");
    }
    void fileWithoutIdGetsAFreshOne()
    {
        QFETCH(QByteArray, idField);
        // Each idField brings its own comma, so the text is valid JSON with the field and without
        // it.
        QVERIFY(writeText(path("n.hanim"), "{" + idField + "\"animationType\": 2}"));
        PresetFileStore store(m_library, hooks());
        // Loading the same file twice gives two presets, since no id ties the second load to the
        // first.
        const QUuid first = store.loadPresetFromFile(path("n.hanim"));
        const QUuid second = store.loadPresetFromFile(path("n.hanim"));
        QVERIFY(!first.isNull());
        QVERIFY(!second.isNull());
        QVERIFY(first != second);
        QCOMPARE(m_library.size(), size_t(2));
    }

    void idWithoutBracesIsAccepted()
    {
        const QUuid id = QUuid::createUuid();
        QVERIFY(writeText(path("i.hanim"),
                          "{\"presetId\": \"" + id.toString(QUuid::WithoutBraces).toLatin1()
                              + "\", \"animationType\": 6}"));
        PresetFileStore store(m_library, hooks());
        QCOMPARE(store.loadPresetFromFile(path("i.hanim")), id);
    }

    // Loading a root preset's own file adds ordinary presets under fresh ids, one per load. The
    // pointer comparison shows that the root object itself stayed in place, and the value 77 shows
    // that the copies were really read from the file.
    void rootPresetIsNeverReplaced()
    {
        auto *root = addPreset<BallPreset>(m_library, "root", true);
        root->settings.numb_Balls = 77;
        const QUuid rootId = root->id;
        PresetFileStore store(m_library, hooks());
        QVERIFY(store.savePresetToFile(rootId, path("r.hanim")));
        const QUuid a = store.loadPresetFromFile(path("r.hanim"));
        const QUuid b = store.loadPresetFromFile(path("r.hanim"));
        QVERIFY(!a.isNull() && !b.isNull() && a != b && a != rootId && b != rootId);
        QCOMPARE(m_library.at(rootId).get(), root);
        QVERIFY(root->isRoot);
        QCOMPARE(static_cast<BallPreset *>(m_library.at(a).get())->settings.numb_Balls, 77);
    }

    void ordinaryPresetIsReplacedAndKeepsItsType()
    {
        auto *stars = addPreset<ColorfulStarsPreset>(m_library, "old");
        // Copied because stars may be gone after the load.
        const QUuid id = stars->id;
        // The file claims Bouncing Balls, but the library's preset of that id decides.
        QVERIFY(writeText(path("o.hanim"),
                          "{\"presetId\": \"" + id.toString().toLatin1()
                              + "\", \"animationType\": 2, \"presetName\": \"new\","
                                " \"settings\": {\"numStars\": 5, \"numb_Balls\": 9}}"));
        PresetFileStore store(m_library, hooks());
        QCOMPARE(store.loadPresetFromFile(path("o.hanim")), id);
        QCOMPARE(m_library.size(), size_t(1));
        // The settings are read as those of the existing type: numStars becomes 5, while
        // numb_Balls belongs to the type the file claims and has no effect.
        auto *loaded = dynamic_cast<ColorfulStarsPreset *>(m_library.at(id).get());
        QVERIFY(loaded);
        QCOMPARE(loaded->name, QString("new"));
        QCOMPARE(loaded->settings.numStars, 5);
    }

    void typeNameWinsOverNumber_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("expected");
        // The file's number is 3 in each row. A known name for 6 gives 6; text that names no
        // usable type, or a value that is not text, falls back to 3. Unlike Ring in loadErrors,
        // the add source name does not make the load fail.
        QTest::newRow("known") << QByteArray("\"") + Core::animationNameFromType(6).toUtf8() + "\""
                               << 6;
        QTest::newRow("unknown") << QByteArray("\"No Such\"") << 3;
        QTest::newRow("empty") << QByteArray("\"\"") << 3;
        QTest::newRow("add source") << QByteArray("\"Add Source Button\"") << 3;
        QTest::newRow("not text") << QByteArray("6") << 3;
    }
    void typeNameWinsOverNumber()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, expected);
        QVERIFY(writeText(path("t.hanim"),
                          "{\"animationType\": 3, \"animationTypeName\": " + name + "}"));
        PresetFileStore store(m_library, hooks());
        const QUuid id = store.loadPresetFromFile(path("t.hanim"));
        QVERIFY(!id.isNull());
        QCOMPARE(int(m_library.at(id)->type), expected);
    }

    void settingsThatAreNotAnObject()
    {
        QVERIFY(writeText(path("s.hanim"), "{\"animationType\": 2, \"settings\": [1, 2]}"));
        PresetFileStore store(m_library, hooks());
        const QUuid id = store.loadPresetFromFile(path("s.hanim"));
        // The expected values come from reading an empty object, so the test does not assume that
        // this equals a newly constructed preset.
        BallPreset expected;
        readAnimationSettings(QJsonObject(), &expected);
        QCOMPARE(static_cast<BallPreset *>(m_library.at(id).get())->settings, expected.settings);
    }

    void malformedValuesNeverCrash_data()
    {
        QTest::addColumn<QByteArray>("text");
        // The version given as text must not count as 2, or the preset would be taken to have a
        // custom icon.
        QTest::newRow("wrong top types")
            << QByteArray("{\"animationType\": 51, \"presetName\": 5, \"icon_256x256_base64\": 3,"
                          " \"iconVersion\": \"2\", \"settings\": {\"layers\": {\"a\": 1}}}");
        // 2147483648 is one more than a 32-bit int can hold, and 1e300 is far outside its range.
        QTest::newRow("huge numbers")
            << QByteArray("{\"animationType\": 2, \"settings\": {\"numb_Balls\": 1e300,"
                          " \"ballSize\": -1e300, \"upRadius\": 2147483648}}");
        // The version promises a custom icon but the data holds no picture, so the preset has to
        // end up like one without an icon.
        QTest::newRow("icon not png")
            << QByteArray("{\"animationType\": 2, \"iconVersion\": 2,"
                          " \"icon_256x256_base64\": \"!!!bm90IGEgcG5n\"}");
        QTest::newRow("nested junk") << QByteArray(
            "{\"animationType\": 53, \"settings\": {\"colors\": [[1], {\"a\": []}, null]}}");
    }
    void malformedValuesNeverCrash()
    {
        QFETCH(QByteArray, text);
        QVERIFY(writeText(path("m.hanim"), text));
        PresetFileStore store(m_library, hooks());
        const QUuid id = store.loadPresetFromFile(path("m.hanim"));
        // Bad values cost only themselves: the preset still loads, has no icon and asks for one
        // thumbnail.
        QVERIFY(!id.isNull());
        QVERIFY(m_library.at(id)->iconPath.isEmpty());
        QCOMPARE(m_thumbnailRequests, QList<QUuid> { id });
    }

    void hugeLayerListLoads()
    {
        QJsonArray layers;
        for (int i = 0; i < 20000; ++i)
            layers.append(QJsonObject { { "direction", i % 8 } });
        const QJsonObject doc { { "animationType", 51 },
                                { "settings",
                                  QJsonObject { { "layers", layers }, { "layerCount", 3 } } } };
        QVERIFY(writeText(path("w.hanim"), QJsonDocument(doc).toJson()));
        PresetFileStore store(m_library, hooks());
        const QUuid id = store.loadPresetFromFile(path("w.hanim"));
        auto *wipe = dynamic_cast<ColorWipePreset *>(m_library.at(id).get());
        QVERIFY(wipe);
        // List and count are kept independently: the 20000 layers are not cut to layerCount, and
        // layerCount is not raised to match them.
        QCOMPARE(wipe->settings.layers.size(), 20000);
        QCOMPARE(wipe->settings.layerCount, 3);
    }

    void refusedWhenTheRendererDoesNotPause()
    {
        auto *ball = addPreset<BallPreset>(m_library, "b");
        ball->settings.numb_Balls = 3;
        const QUuid id = ball->id;
        PresetFileStore store(m_library, hooks());
        QVERIFY(store.savePresetToFile(id, path("b.hanim")));
        // Now memory holds 4 and the file 3, so a load that touched the preset despite the refusal
        // would show.
        ball->settings.numb_Balls = 4;
        m_pauseWorks = false;
        QVERIFY(store.loadPresetFromFile(path("b.hanim")).isNull());
        QCOMPARE(m_library.at(id).get(), ball);
        QCOMPARE(ball->settings.numb_Balls, 4);
        QCOMPARE(m_seam->messages().size(), 1);
        QVERIFY(m_thumbnailRequests.isEmpty());
    }

    void imagePathFollowsTheProject()
    {
        QDir(m_dir.path()).mkpath("project/Presets");
        QDir(m_dir.path()).mkpath("project/Media");
        QImage picture(4, 4, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(path("project/Media/pic.png")));
        // Four backslashes here are two in the JSON and one in the path. No such folder is needed:
        // the loader takes the last part, pic.png, and finds it in the Media folder beside
        // Presets.
        QVERIFY(writeText(path("project/Presets/i.hanim"),
                          "{\"animationType\": 16, \"settings\": {\"imgPath\": "
                          "\"C:\\\\old\\\\place\\\\pic.png\"}}"));
        PresetFileStore store(m_library, hooks());
        const QUuid id = store.loadPresetFromFile(path("project/Presets/i.hanim"));
        auto *image = dynamic_cast<ImagePreset *>(m_library.at(id).get());
        QVERIFY(image);
        QVERIFY(store.savePresetToFile(id, path("project/Presets/i2.hanim")));
        // Type 16 is saved with an empty type name; an empty name makes the loader go by the
        // number.
        QCOMPARE(
            readDocument(path("project/Presets/i2.hanim")).value("animationTypeName").toString(),
            QString());
        QCOMPARE(image->params.imagePath,
                 QFileInfo(path("project/Media/pic.png")).absoluteFilePath());

        // The last part is .., which looked up in Media would name an existing folder, the project
        // itself. It must not pass for a found picture, so the path stays as stored.
        QVERIFY(writeText(path("project/Presets/j.hanim"),
                          "{\"animationType\": 16, \"settings\": {\"imgPath\": \"/old/..\"}}"));
        const QUuid other = store.loadPresetFromFile(path("project/Presets/j.hanim"));
        QCOMPARE(dynamic_cast<ImagePreset *>(m_library.at(other).get())->params.imagePath,
                 QString("/old/.."));
    }

    void videoDurationFromTheProbe()
    {
        PresetFileHooks h = hooks();
        // Lives outside the hook, which fills it in during the load; it shows which path was
        // probed.
        QString probed;
        h.videoDurationMs = [&probed](const QString &p) {
            probed = p;
            return qint64(61500);
        };
        QVERIFY(writeText(path("v.hanim"),
                          "{\"animationType\": 118, \"settings\": {\"videoPath\": \"/no/clip.mp4\","
                          " \"trimStartMs\": \"500\", \"trimEndMs\": 900}}"));
        PresetFileStore store(m_library, h);
        const QUuid id = store.loadPresetFromFile(path("v.hanim"));
        auto *video = dynamic_cast<VideoPreset *>(m_library.at(id).get());
        QVERIFY(video);
        QCOMPARE(probed, QString("/no/clip.mp4"));
        // 61500 ms are 1 minute, 1 second and 500 ms. The start given as text is read as 500,
        // while the end given as the number 900 comes out as 0.
        QCOMPARE(video->params.knownLength, QTime(0, 1, 1, 500));
        QCOMPARE(video->params.trimStartMs, 500);
        QCOMPARE(video->params.trimEndMs, 0);
    }

    // A video's length comes from the bounded probe: right to the frame, and while the caller
    // waits nothing else of the program runs (a project load or a side's Open must not handle
    // clicks, timers or render signals half-way through).
    void probeOfAVideoRunsNothingElse()
    {
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        QVERIFY2(!ffmpeg.isEmpty(), "ffmpeg is not installed");
        const QString clip = path("two seconds.mp4");
        QProcess make;
        // Makes a test picture of 64 x 48 at 10 frames a second for 2 seconds, thus 20 frames; -y
        // overwrites an older clip without asking.
        make.start(ffmpeg, {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=64x48:rate=10",
                            "-t", "2", "-c:v", "mpeg4", clip});
        QVERIFY(make.waitForFinished(60000) && make.exitCode() == 0);

        // A file that only looks like a video (a damaged copy): no length, found out at once.
        const QString broken = path("broken.mp4");
        QVERIFY(writeText(broken, QByteArray(4096, 'x')));

        for (const QString &file : {clip, broken}) {
            bool handled = false;
            // A zero timer fires as soon as an event loop runs. If the probe ran one while
            // waiting, handled would be true before it returned.
            QTimer::singleShot(0, [&handled] { handled = true; });
            const qint64 ms = PresetFileStore::probeVideoDurationMs(file);
            // Kept before QTRY_VERIFY, which runs the event loop itself. That wait is needed as
            // well: the timer refers to handled, a local of this loop pass, and so must fire
            // before the pass ends.
            const bool handledWhileProbing = handled;
            QTRY_VERIFY(handled);
            QVERIFY2(!handledWhileProbing,
                     qPrintable(file + QLatin1String(": the probe handled the program's events")));
            // Allows 100 ms either way, which is one frame at 10 frames a second.
            if (file == clip)
                QVERIFY2(ms >= 1900 && ms <= 2100, qPrintable(QString::number(ms)));
            else
                QCOMPARE(ms, qint64(-1));
        }
    }

    void probeOfAMissingVideoEnds()
    {
        // An empty path and a missing file both end with -1 instead of waiting.
        QCOMPARE(PresetFileStore::probeVideoDurationMs(QString()), -1);
        QCOMPARE(PresetFileStore::probeVideoDurationMs(path("none.mp4")), -1);
    }

    void fitToThumbnailCropsTheCentre()
    {
        QImage wide(300, 100, QImage::Format_ARGB32);
        wide.fill(Qt::black);
        // Only the middle third, columns 100 to 199, is white. Scaled to a height of 112 the
        // picture is 336 wide, and its middle 112 columns are just that band. A crop from the left
        // edge would put source column 50, which is black, at x = 56.
        for (int y = 0; y < 100; ++y)
            for (int x = 100; x < 200; ++x)
                wide.setPixelColor(x, y, Qt::white);
        const QImage fitted = PresetFileStore::fitToThumbnail(wide, QSize(112, 112));
        QCOMPARE(fitted.size(), QSize(112, 112));
        QCOMPARE(fitted.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(fitted.pixelColor(56, 56), QColor(Qt::white));
        // A null picture stays null and is not blown up to the wanted size.
        QVERIFY(PresetFileStore::fitToThumbnail(QImage(), QSize(5, 5)).isNull());
    }
};

// Supplies main, so this file builds into a test program of its own. The moc output is included
// after it because the Q_OBJECT class is declared in a .cpp file, not in a header.
QTEST_MAIN(TestPresetFile)
#include "test_presetfile.moc"
