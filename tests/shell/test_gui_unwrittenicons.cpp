// Preset files opened while their icons cannot be cached (the icon cache folder read-only, the
// documents folder read-only so the folder is missing, or the disk full): the library still
// shows each preset's own icon, a file saved meanwhile still carries it, and once there is room
// again the next showing of the library writes the cache file and the preset's icon is that
// file. Driven through the library's Open button; dialogs answer through the seam.

#include "shell/mainwindow.h"

#include "core/params/presets.h"
#include "live/animationblockitem.h"
#include "platform/scripteddialogseam.h"
#include "presets/presetfile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "failingdisk.h"
#include "filesizelimit.h"
#include "librarytiles.h"
#include "ownhome.h"
#include "patchedwindow.h"

#include <memory>
#include <optional>

namespace {

const QColor kFirstColour(200, 30, 160);
const QColor kSecondColour(20, 170, 60);

// A ball preset file whose own icon (version 2) is a 20 x 20 square of one colour.
QUuid writePresetFile(const QString &path, const QString &name, const QColor &colour)
{
    std::unique_ptr<ilo::AnimationPreset> ball = ilo::createPreset(2);
    if (!ball)
        return QUuid();
    ball->id = QUuid::createUuid();
    ball->name = name;
    ball->type = 2;
    QImage icon(20, 20, QImage::Format_ARGB32);
    icon.fill(colour);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QUuid();
    file.write(QJsonDocument(ilo::PresetFileStore::presetDocument(*ball, icon, true)).toJson());
    return ball->id;
}

bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) <= 8 && qAbs(a.green() - b.green()) <= 8
           && qAbs(a.blue() - b.blue()) <= 8;
}

// The colour in the middle of the preset's left library tile; invalid without a tile.
QColor tileColour(MainWindow &window, const QUuid &id)
{
    AnimationBlockItem *tile = testutil::libraryTile(window, id);
    if (!tile || tile->icon().isNull())
        return QColor();
    const QImage picture = tile->icon().toImage();
    return picture.pixelColor(picture.width() / 2, picture.height() / 2);
}

// The icon a preset file embeds.
QColor fileIconColour(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QColor();
    const QJsonObject doc = QJsonDocument::fromJson(file.readAll()).object();
    const QImage icon = QImage::fromData(
        QByteArray::fromBase64(doc.value(QStringLiteral("icon_256x256_base64")).toString().toLatin1()),
        "PNG");
    return icon.isNull() ? QColor() : icon.pixelColor(icon.width() / 2, icon.height() / 2);
}

bool setMode(const QString &path, QFile::Permissions mode)
{
    return QFile::setPermissions(path, mode);
}

constexpr QFile::Permissions kReadOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
                                         | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
constexpr QFile::Permissions kWritable = kReadOnly | QFile::WriteOwner;

} // namespace

class TestUnwrittenIcons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
        m_seam = seam.get();
        m_scope = std::make_unique<ilo::ScopedDialogSeam>(std::move(seam));
    }

    void iconsShowWhileTheCacheCannotTakeThem_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::newRow("icon cache folder read-only") << QStringLiteral("read-only folder");
        QTest::newRow("documents read-only, no icon cache folder")
            << QStringLiteral("missing folder");
        QTest::newRow("disk full") << QStringLiteral("full");
    }
    void iconsShowWhileTheCacheCannotTakeThem()
    {
        QFETCH(QString, cause);
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QString ilo = QDir(documents).filePath(QStringLiteral("IloV2"));
        const QString cache = QDir(ilo).filePath(QStringLiteral("LocalAnimIcons"));
        QVERIFY(QDir(cache).removeRecursively());
        QVERIFY(QDir().mkpath(cache));
        // Preset files any user can read: the opening below may read as an unprivileged user.
        QTemporaryDir files;
        QVERIFY(files.isValid());
        QVERIFY(setMode(files.path(), kWritable));
        const QString first = files.filePath(QStringLiteral("first.hnm"));
        const QString second = files.filePath(QStringLiteral("second.hnm"));
        const QUuid firstId = writePresetFile(first, QStringLiteral("First"), kFirstColour);
        const QUuid secondId = writePresetFile(second, QStringLiteral("Second"), kSecondColour);
        QVERIFY(!firstId.isNull() && !secondId.isNull());

        auto window = std::make_unique<MainWindow>();
        window->resize(1280, 736);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        testutil::patchRgbRow(*window, {127, 0, 44, 3}, 2);
        auto *open = window->findChild<QPushButton *>(QStringLiteral("btn_OpenAnimation_Left"));
        QVERIFY(open);

        // The first preset is opened while its icon cannot be cached.
        QString unblock; // what gives the room back: the folder made writable again
        {
            std::optional<testutil::FileSizeLimit> limit;
            std::optional<failingdisk::WithoutRootRights> unprivileged;
            if (cause == QLatin1String("full")) {
                limit.emplace(1);
                QVERIFY(limit->active());
            } else {
                if (cause == QLatin1String("missing folder")) {
                    QVERIFY(QDir(cache).removeRecursively());
                    unblock = ilo;
                } else {
                    unblock = cache;
                }
                QVERIFY(setMode(unblock, kReadOnly));
                // Root writes into any folder; as another user it cannot either.
                unprivileged.emplace();
            }
            m_seam->fileAnswers.enqueue({first});
            QTest::mouseClick(open, Qt::LeftButton);
        }
        if (!unblock.isEmpty())
            QVERIFY(setMode(unblock, kWritable));
        QVERIFY(!QFileInfo::exists(QDir(cache).filePath(firstId.toString(QUuid::WithoutBraces)
                                                        + QStringLiteral(".png"))));
        Core &core = window->core();
        QVERIFY(core.presetLibrary.count(firstId));
        QVERIFY(core.presetLibrary.at(firstId)->iconPath.isEmpty());
        QTRY_VERIFY(testutil::libraryTile(*window, firstId));
        // Its own icon shows, not a placeholder nor a picture drawn from its settings.
        QTest::qWait(500);
        QVERIFY2(near(tileColour(*window, firstId), kFirstColour),
                 qPrintable(tileColour(*window, firstId).name()));

        // Saved elsewhere while the cache still cannot take it (a full disk takes no file at
        // all): the file carries the preset's own icon, and its cache file is still missing.
        if (cause != QLatin1String("full")) {
            QTemporaryDir saved;
            QVERIFY(saved.isValid());
            QVERIFY(setMode(saved.path(), kWritable | QFile::WriteGroup | QFile::WriteOther));
            const QString copy = saved.filePath(QStringLiteral("copy.hnm"));
            QVERIFY(setMode(unblock, kReadOnly));
            {
                const failingdisk::WithoutRootRights unprivileged;
                QVERIFY(window->savePresetToFile(firstId, copy));
            }
            QVERIFY(setMode(unblock, kWritable));
            QVERIFY2(near(fileIconColour(copy), kFirstColour),
                     qPrintable(fileIconColour(copy).name()));
            QVERIFY(core.presetLibrary.at(firstId)->iconPath.isEmpty());
        }

        // Room again: the next showing of the library (another preset opened) writes the first
        // preset's cache file, which is then its icon.
        m_seam->fileAnswers.enqueue({second});
        QTest::mouseClick(open, Qt::LeftButton);
        const QString firstFile =
            QDir(cache).filePath(firstId.toString(QUuid::WithoutBraces) + QStringLiteral(".png"));
        QTRY_COMPARE(core.presetLibrary.at(firstId)->iconPath, firstFile);
        const QImage written(firstFile);
        QVERIFY(!written.isNull());
        QVERIFY(near(written.pixelColor(10, 10), kFirstColour));
        QVERIFY2(near(tileColour(*window, firstId), kFirstColour),
                 qPrintable(tileColour(*window, firstId).name()));
        QTRY_VERIFY(testutil::libraryTile(*window, secondId));
        QVERIFY2(near(tileColour(*window, secondId), kSecondColour),
                 qPrintable(tileColour(*window, secondId).name()));
        window.reset();
    }

private:
    ilo::ScriptedDialogSeam *m_seam = nullptr;
    std::unique_ptr<ilo::ScopedDialogSeam> m_scope;
};

int main(int argc, char *argv[])
{
    // A home another user may walk through, so that a read-only folder in it is what stops the
    // icon cache even for a test run as root (failingdisk::WithoutRootRights).
    testutil::OwnHome home({QStringLiteral("Documents")});
    if (!home.isValid() || !setMode(home.path(), kWritable))
        return 1;
    QApplication app(argc, argv);
    TestUnwrittenIcons test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_gui_unwrittenicons.moc"
