// Patch files and autosave of the editor on real files in temporary folders: save, open and save
// again give the same bytes (pictures included), an adjusted picture whose copies went is never
// filed as its own source, failed writes keep file, checkpoint and path, broken files change
// nothing, older layouts are converted with a backup (and say why when it cannot be written),
// Save As proposes and completes names, checkpoints are replaced safely and hold only edits of
// the open editor that the file lacks, and the recovery offer comes once after an unclean end.

#include "editordocs.h"

#include "patcheditor/imageoverlayitem.h"
#include "patcheditor/patchwindow.h"

#include "patch/patchfile.h"
#include "platform/safewrite.h"
#include "platform/scripteddialogseam.h"

#include "../common/filesizelimit.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <algorithm>
#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace editortest;

namespace {

// The path is joined at compile time from ILO_SOURCE_DIR, so that macro must expand to a string
// literal. Names carry their subfolder, as in "malformed/empty.hpatch". Tests that convert a
// fixture copy it into a temporary folder first, because backups are written beside the opened
// file.
QString corpus(const QString &name)
{
    return QStringLiteral(ILO_SOURCE_DIR "/tests/patch/corpus/") + name;
}

// A file that cannot be opened gives the same empty result as an empty file. Where that difference
// matters, the caller has to check existence or non-emptiness itself.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The result can be compared byte by byte with a checkpoint, which is written in this same compact
// form. QJsonObject keeps its keys sorted, so equal objects give equal bytes.
QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// WriteOnly truncates, so older content is replaced as a whole, and the data is flushed when the
// file object goes out of scope. The folder must exist already. A failing QVERIFY marks the test
// as failed but returns only from this helper, so the calling test runs on.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void setModified(const QString &path, const QDateTime &time)
{
    // The file has to be open for setFileTime. ReadWrite is used because WriteOnly alone would
    // truncate the content whose time is being set.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}

// Paths come back relative to the root, for example "Originals/site.png", so lists can be compared
// with literals. Hidden files are included so that a leftover temporary file shows up, and the
// list is sorted because QDirIterator promises no order. A missing folder gives an empty list.
QStringList filesBelow(const QString &root)
{
    QStringList out;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out.append(QDir(root).relativeFilePath(it.next()));
    out.sort();
    return out;
}

// Sets or clears the inode flag that stops even root from creating entries in a folder. Returns
// false when the folder cannot be opened, the file system has no such flags or the process may not
// change them.
bool setImmutable(const QString &path, bool on)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    // The present flags are read first and only the immutable bit is changed, because
    // FS_IOC_SETFLAGS replaces the whole set and would drop the folder's other flags.
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

// Why the backup of an older patch cannot be made.
enum class BackupFault { ReadOnlyFolder, NoRoom, EveryNameTaken };

// A folder nothing can be written into while this lives: read-only for a user, immutable for
// root (whom permissions do not stop).
class ReadOnlyFolder
{
public:
    // Results of the mode change and the flag are not reported here, so a test must ask holds()
    // before it relies on the lock.
    explicit ReadOnlyFolder(const QString &path) : m_path(path)
    {
        ::chmod(QFile::encodeName(path).constData(), 0555);
        // The flag comes after the chmod, since an immutable folder refuses a change of its mode.
        // Success is remembered so that the destructor clears only a flag that was set here.
        if (::geteuid() == 0)
            m_immutable = setImmutable(path, true);
    }
    ~ReadOnlyFolder()
    {
        // Reverse order of the constructor: while the flag is set the chmod would fail, and the
        // temporary folder around this one could not be deleted at the end. The mode becomes 0755
        // whatever it was before.
        if (m_immutable)
            setImmutable(m_path, false);
        ::chmod(QFile::encodeName(m_path).constData(), 0755);
    }
    // Finds out by trying to create a file rather than by reading mode bits, which say nothing
    // about root or an unsupported flag. True means that the attempt failed and the folder is
    // locked.
    bool holds() const
    {
        QFile probe(QDir(m_path).filePath(QStringLiteral(".probe")));
        if (!probe.open(QIODevice::WriteOnly))
            return true;
        // The probe must go again, because tests compare the full list of files in such folders,
        // hidden ones included.
        probe.remove();
        return false;
    }

private:
    QString m_path;
    bool m_immutable = false;
};

} // namespace

// The slots run in the order of their declaration, with init() and cleanup() around every slot and
// every data row. Each run therefore starts with new folders and an empty dialog script, and a
// slot needs nothing from the one before it. Functions ending in _data fill the rows for the test
// of the same name.
class TestGuiPatchFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void saveOpenSaveGivesTheSameBytes();
    void adjustedPictureIsNeverFiledAsItsSource();
    void failedWritesKeepFileCheckpointAndPath();
    void brokenFilesChangeNothing_data();
    void brokenFilesChangeNothing();
    void olderLayoutIsConvertedWithABackup();
    void olderLayoutWhoseBackupFailsSaysWhy_data();
    void olderLayoutWhoseBackupFailsSaysWhy();
    void saveAsProposesAndCompletesNames_data();
    void saveAsProposesAndCompletesNames();
    void checkpointIsReplacedSafely();
    void ticksWaitForOpenEdits();
    void theSessionMarkerComesBackWhenTheEditorIsShownAgain();
    void timerFollowsTheSettings();
    void checkpointsHoldEditsOfTheOpenEditorOnly();
    void checkpointLoadsWhileParked();
    void recoveryIsOfferedOnceAfterAnUncleanEnd();
    void recoveryNeedsACheckpointWithEditsTheFileLacks();
    void markerOfAnotherInstanceSurvives();

private:
    QString appData() const;
    // Where an untitled patch keeps its checkpoint; a patch with a path keeps it beside its file,
    // with ".autosave" appended to the full name.
    QString untitledCheckpoint() const { return appData() + QStringLiteral("/untitled.hpatch.autosave"); }

    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<QTemporaryDir> m_dir;
    // Not owned: it points into the seam that m_seamScope took over, and is valid only between
    // init() and cleanup(). Tests queue answers through it before a dialog is due and read the
    // recorded dialogs afterwards.
    ilo::ScriptedDialogSeam *m_seam = nullptr;
    std::unique_ptr<ilo::ScopedDialogSeam> m_seamScope;
};

void TestGuiPatchFiles::initTestCase()
{
    // Both names become part of AppDataLocation, so they must be set before appData() is first
    // used. With the data folder from init() the result ends in data/HalvoraTest/PatchFiles.
    QCoreApplication::setOrganizationName(QStringLiteral("HalvoraTest"));
    QCoreApplication::setApplicationName(QStringLiteral("PatchFiles"));
}

QString TestGuiPatchFiles::appData() const
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void TestGuiPatchFiles::init()
{
    // Markers, checkpoints and settings of this test only.
    m_home = std::make_unique<QTemporaryDir>();
    // QStandardPaths reads this variable on each call, so changing it for every test moves
    // appData() to the new folder. It has to be set before a PatchWindow exists, because the
    // window writes its marker there on construction.
    qputenv("XDG_DATA_HOME", m_home->filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", m_home->filePath(QStringLiteral("config")).toUtf8());
    // Stops the test before it could touch the real data folder of the user: when init() fails, Qt
    // Test does not run the test function.
    QVERIFY(appData().startsWith(m_home->path()));
    m_dir = std::make_unique<QTemporaryDir>();
    auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
    // The raw pointer has to be taken before the move below, which leaves the local unique_ptr
    // empty.
    m_seam = seam.get();
    m_seamScope = std::make_unique<ilo::ScopedDialogSeam>(std::move(seam));
}

void TestGuiPatchFiles::cleanup()
{
    // Windows are locals of the test functions and are gone by now, even after a failed check, so
    // no one asks for a dialog or writes into the folders while these are taken down. Resetting
    // the two folders deletes them with their content.
    m_seamScope.reset();
    m_seam = nullptr;
    m_dir.reset();
    m_home.reset();
}

// Round trip through two independent windows: the first saves, the second loads that file and
// saves over it. The first overlay has a source outside the project and the second has none, so
// both ways of naming a picture in the project's Patch folder are covered.
void TestGuiPatchFiles::saveOpenSaveGivesTheSameBytes()
{
    const QString project = m_dir->filePath(QStringLiteral("project"));
    QVERIFY(QDir().mkpath(project));
    // The picture the background was made from lies outside the project.
    const QString source = m_dir->filePath(QStringLiteral("plans/site.jpg"));
    QVERIFY(QDir().mkpath(QFileInfo(source).absolutePath()));
    // JPEG loses detail on every encoding. If the save encoded the source anew instead of copying
    // the file, the byte comparison further down would most likely notice it.
    QImage plan(30, 20, QImage::Format_RGB32);
    plan.fill(QColor(60, 90, 120));
    QVERIFY(plan.save(source, "JPG"));

    Core core;
    core.projectFolder = project;
    PatchWindow window(&core);
    ilo::PatchDocument document = stageDocument(2);
    document.ledItems << itemAt(0, QPointF(0, 0)) << itemAt(1, QPointF(0, 100));
    ilo::PatchOverlayItem background = overlay(1, QRectF(0, 0, 300, 200), QPointF(-50, -40),
                                               pngBytes(30, 20, QColor(10, 200, 10)));
    // This path decides the names in the Patch folder: the adjusted picture becomes site.png and
    // the copy of its source site.jpg. The second overlay has no path and gets the numbered name
    // patch_image_2.png.
    background.originalImagePath = source;
    document.overlayItems << background
                          << overlay(2, QRectF(0, 0, 10, 10), QPointF(5, 5), pngBytes(8, 8));
    QVERIFY(window.loadPatchDocument(json(document)));

    const QString path = QDir(project).filePath(QStringLiteral("show.hpatch"));
    QVERIFY(window.savePatchToJson(path));
    // "NaND" is what the window reports as its path while the patch is untitled.
    QCOMPARE(window.patchFilePathValue(), QStringLiteral("NaND")); // a project save keeps it
    // The save says so in the window's status bar.
    QCOMPARE(window.statusBar()->currentMessage(),
             QStringLiteral("Patch saved: %1").arg(QDir::toNativeSeparators(path)));
    const QByteArray first = bytesOf(path);
    const QString patchFolder = QDir(project).filePath(QStringLiteral("Patch"));
    QCOMPARE(filesBelow(patchFolder),
             (QStringList{"patch_image_2.png", "site.jpg", "site.png"}));
    QCOMPARE(bytesOf(QDir(patchFolder).filePath("site.jpg")), bytesOf(source));
    // After the save the core points at the copies inside the project, for the background picture
    // and its source alike, and no longer at the file under plans.
    QCOMPARE(core.patchImagePath, QDir(patchFolder).filePath("site.png"));
    QCOMPARE(core.patchImageOriginalPath, QDir(patchFolder).filePath("site.jpg"));
    const QJsonObject saved = QJsonDocument::fromJson(first).object();
    QVERIFY(!saved.isEmpty());

    // The pictures keep their time stamps when the next save finds them unchanged.
    const QDateTime old = QDateTime::currentDateTime().addDays(-2);
    // Two days back is far enough that a picture written again by the second save would show a
    // clearly different time.
    for (const QString &name : filesBelow(patchFolder))
        setModified(QDir(patchFolder).filePath(name), old);

    // A new core and window share no memory with the first pair, so equal bytes can only come from
    // what the file and the Patch folder hold.
    Core other;
    other.projectFolder = project;
    PatchWindow second(&other);
    QVERIFY(second.loadPatchFromJson(path));
    // Loading a file gives the window its path, in contrast to the project save above, which left
    // it untitled.
    QCOMPARE(second.patchFilePathValue(), path);
    QVERIFY(second.savePatchToJson(path));
    QCOMPARE(bytesOf(path), first);
    // The folder is listed anew, so a picture added by the second save would fail here too, with
    // its fresh time. Whole seconds are compared so that finer rounding of time stamps does not
    // matter.
    for (const QString &name : filesBelow(patchFolder))
        QCOMPARE(QFileInfo(QDir(patchFolder).filePath(name)).lastModified().toSecsSinceEpoch(),
                 old.toSecsSinceEpoch());
    QVERIFY(m_seam->messages().isEmpty());
}

// Here the source is a PNG, so the adjusted picture and its source both want the name site.png.
// The test first shows that they are kept apart, then deletes every copy of the source and opens
// the patch again: the adjusted picture must come back without being stored in the place of the
// source.
void TestGuiPatchFiles::adjustedPictureIsNeverFiledAsItsSource()
{
    const QString project = m_dir->filePath(QStringLiteral("project"));
    QVERIFY(QDir().mkpath(project));
    const QString patchFolder = QDir(project).filePath(QStringLiteral("Patch"));
    // The background was made from plans/site.png and then adjusted (darker).
    const QString source = m_dir->filePath(QStringLiteral("plans/site.png"));
    QVERIFY(QDir().mkpath(QFileInfo(source).absolutePath()));
    QImage plan(30, 20, QImage::Format_RGB32);
    plan.fill(QColor(200, 120, 40));
    QVERIFY(plan.save(source, "PNG"));

    Core core;
    core.projectFolder = project;
    const QString path = QDir(project).filePath(QStringLiteral("show.hpatch"));
    // The source gives way to the Originals subfolder because Patch/site.png is taken by the
    // adjusted picture. In the JPEG case of the test before, the names differ and no subfolder is
    // needed.
    const QString keptSource = QDir(patchFolder).filePath(QStringLiteral("Originals/site.png"));
    {
        PatchWindow window(&core);
        ilo::PatchDocument document = stageDocument(1);
        document.ledItems << itemAt(0, QPointF(0, 0));
        ilo::PatchOverlayItem background = overlay(1, QRectF(0, 0, 300, 200), QPointF(0, 0),
                                                   pngBytes(30, 20, QColor(100, 60, 20)));
        background.originalImagePath = source;
        document.overlayItems << background;
        QVERIFY(window.loadPatchDocument(json(document)));
        QVERIFY(window.savePatchToJson(path));
        QCOMPARE(filesBelow(patchFolder), (QStringList{"Originals/site.png", "site.png"}));
        // Saving redirects the item from plans/site.png to the project's own copy. This is the
        // path the patch file then carries and the one that points to nothing later on.
        QCOMPARE(window.getOverlayItems().value(0)->originalImagePath(), keptSource);
    }

    // Every copy of the picture goes: the source and the project's patch folder.
    QVERIFY(QFile::remove(source));
    QVERIFY(QDir(patchFolder).removeRecursively());

    // The editor's Open brings the patch back; its picture is adopted again, with the
    // adjustments, and its source is found nowhere.
    PatchWindow window(&core);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QPushButton *open = nullptr;
    // More than one button can have this object name, so the visible one is picked. This works
    // only after the window is shown, since a child of a hidden window does not count as visible.
    for (QPushButton *button : window.findChildren<QPushButton *>(QStringLiteral("btn_Open"))) {
        if (button->isVisible())
            open = button;
    }
    QVERIFY(open);
    // The answer must be queued before the click, because the dialog is asked for while the click
    // is being handled.
    m_seam->fileAnswers.enqueue({path});
    QTest::mouseClick(open, Qt::LeftButton);
    QCOMPARE(window.patchFilePathValue(), path);
    QCOMPARE(filesBelow(patchFolder), QStringList{"site.png"});
    QVERIFY(!QFileInfo::exists(keptSource));
    // The path to the source is kept although nothing lies there, in the item and in the core, so
    // the patch still tells where its source belongs.
    QCOMPARE(window.getOverlayItems().value(0)->originalImagePath(), keptSource);
    QCOMPARE(core.patchImagePath, QDir(patchFolder).filePath(QStringLiteral("site.png")));
    QCOMPARE(core.patchImageOriginalPath, keptSource);
    QVERIFY(m_seam->messages().isEmpty());
}

// Uses three project names to tell the states apart: the file holds the first, the checkpoint
// "Edited" and the memory "Changed". While the folders are locked neither file may move on to
// "Changed"; once they are writable the save has to bring it in.
void TestGuiPatchFiles::failedWritesKeepFileCheckpointAndPath()
{
    const QString folder = m_dir->filePath(QStringLiteral("locked"));
    const QString elsewhere = m_dir->filePath(QStringLiteral("also-locked"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QDir().mkpath(elsewhere));
    const QString path = QDir(folder).filePath(QStringLiteral("a.hpatch"));

    Core core;
    PatchWindow window(&core);
    QVERIFY(window.loadPatchDocument(json(stageDocument(1))));
    QVERIFY(window.savePatchAs(path));
    const QByteArray before = bytesOf(path);
    // An edit the file lacks, which the checkpoint takes.
    core.currentPatchProjectParams.projectName = QStringLiteral("Edited");
    window.performAutosave();
    QVERIFY(window.hasAutosaveCheckpoint());
    // Read before the folders are locked, so that it can be compared after both failed saves.
    const QByteArray checkpoint = bytesOf(path + QStringLiteral(".autosave"));

    {
        // Both locks end with this block, also when the test is skipped or a check fails, because
        // the destructors run on every way out. Otherwise cleanup() could not delete the folders.
        ReadOnlyFolder lockedFolder(folder);
        ReadOnlyFolder lockedElsewhere(elsewhere);
        if (!lockedFolder.holds() || !lockedElsewhere.holds())
            QSKIP("this system cannot make a folder read-only");
        // A further edit after the checkpoint: if one of the failed saves still wrote something,
        // the bytes would differ from those taken before.
        core.currentPatchProjectParams.projectName = QStringLiteral("Changed");

        QVERIFY(!window.savePatchProject());
        QCOMPARE(m_seam->messages().size(), 1);
        QCOMPARE(m_seam->messages().last().text, QStringLiteral("The patch could not be saved."));
        QCOMPARE(m_seam->messages().last().title, QStringLiteral("Save Patch"));
        QVERIFY(m_seam->messages().last().informativeText.startsWith(
            "File: " + QDir::toNativeSeparators(path) + "\nReason: "));

        // Save As into another read-only folder: reported, and the path stays.
        m_seam->fileAnswers << QStringList{QDir(elsewhere).filePath(QStringLiteral("b"))};
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("btn_SaveAs")),
                          Qt::LeftButton);
        QCOMPARE(m_seam->messages().size(), 2);
        QCOMPARE(m_seam->messages().last().text, QStringLiteral("The patch could not be saved."));
        // The name was typed as "b", and the message names b.hpatch: the suffix is added before
        // the write is tried, so the user sees the file that was really meant.
        QVERIFY(m_seam->messages().last().informativeText.contains(
            QDir::toNativeSeparators(QDir(elsewhere).filePath(QStringLiteral("b.hpatch")))));
        QCOMPARE(window.patchFilePathValue(), path);
        QVERIFY(!QFileInfo::exists(QDir(elsewhere).filePath(QStringLiteral("b.hpatch"))));
    }
    // Compared only after the locks are gone, when a late replacement of the file would show as
    // well.
    QCOMPARE(bytesOf(path), before);
    QVERIFY(window.hasAutosaveCheckpoint());
    QCOMPARE(bytesOf(path + QStringLiteral(".autosave")), checkpoint);
    QVERIFY(window.windowTitle().endsWith(QDir::toNativeSeparators(path)));

    // Writable again: the save goes through and only then drops the checkpoint.
    QVERIFY(window.savePatchProject());
    QVERIFY(!window.hasAutosaveCheckpoint());
    QVERIFY(bytesOf(path).contains("Changed"));
}

// Each row gives a file and a part of the reason expected in the message. Some files are no JSON
// at all; others parse but are refused for their content, such as a top-level array or a list with
// too many entries.
void TestGuiPatchFiles::brokenFilesChangeNothing_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message"); // a part of the reason the message gives
    const QString invalid = QStringLiteral("is not valid JSON");
    // The only row without a slash in its name. The test places it in its temporary folder, where
    // no such file exists; the corpus rows are full paths already.
    QTest::newRow("missing") << QStringLiteral("none.hpatch")
                             << QStringLiteral("could not be opened");
    QTest::newRow("empty") << corpus("malformed/empty.hpatch") << invalid;
    QTest::newRow("top-level array") << corpus("malformed/top_level_array.hpatch")
                                     << QStringLiteral("does not hold a patch");
    QTest::newRow("truncated") << corpus("malformed/truncated.hpatch") << invalid;
    QTest::newRow("trailing comma") << corpus("malformed/trailing_comma.hpatch") << invalid;
    QTest::newRow("groups not a list") << corpus("malformed/groups_not_a_list.hpatch")
                                       << QStringLiteral("no valid group list");
    QTest::newRow("oversized list") << corpus("malformed/huge_led_list.hpatch")
                                    << QStringLiteral("entries; at most");
}

// Builds a state with something to lose, namely a path, an unsaved rename and one undo step, then
// tries to open the broken file and compares each of these with the values from before.
void TestGuiPatchFiles::brokenFilesChangeNothing()
{
    QFETCH(QString, file);
    QFETCH(QString, message);
    Core core;
    PatchWindow window(&core);
    const QString path = m_dir->filePath(QStringLiteral("good.hpatch"));
    QVERIFY(window.loadPatchDocument(json(stageDocument(2))));
    QVERIFY(window.savePatchAs(path));
    window.commitUndoStep(QStringLiteral("noop")); // nothing changed: no step
    core.currentPatchProjectParams.projectName = QStringLiteral("Edited");
    window.commitUndoStep(QStringLiteral("Rename"));
    // One step and not two: the commit without a change added nothing. The same count is expected
    // after the failed open.
    QCOMPARE(window.undoStack()->count(), 1);
    const QByteArray patch = compact(window.buildPatchJson(true));

    const QString opened = file.contains('/') ? file : m_dir->filePath(file);
    m_seam->fileAnswers << QStringList{opened};
    // The spy is attached after the good patch was loaded, so only a signal caused by the broken
    // file would be counted.
    QSignalSpy created(&window, &PatchWindow::CreatePatch);
    window.openPatchProject();
    // The count is checked first because first() on an empty list is not allowed; a failing
    // comparison leaves the test here.
    QCOMPARE(m_seam->messages().size(), 1);
    QCOMPARE(m_seam->messages().first().text, QStringLiteral("The patch could not be opened."));
    const QString details = m_seam->messages().first().informativeText;
    QVERIFY2(details.startsWith("File: " + QDir::toNativeSeparators(opened) + "\nReason: "),
             qPrintable(details));
    QVERIFY2(details.contains(message), qPrintable(details));
    QCOMPARE(created.size(), 0);
    QCOMPARE(compact(window.buildPatchJson(true)), patch);
    QCOMPARE(window.patchFilePathValue(), path);
    QCOMPARE(window.undoStack()->count(), 1);
    QVERIFY(window.undoStack()->canUndo());
}

// Takes one older file through three loads: during a project load, with No as the answer and with
// Yes. The original must stay the same byte for byte, and each conversion adds a backup under the
// next free name.
void TestGuiPatchFiles::olderLayoutIsConvertedWithABackup()
{
    const QString path = m_dir->filePath(QStringLiteral("x.hpatch"));
    QVERIFY(QFile::copy(corpus("legacy/per_fixture_outputs.hpatch"), path));
    const QByteArray original = bytesOf(path);
    // The first backup has no number and the second is .bak2, so with these two taken the next
    // free name is .bak3. Their short contents would reveal an overwrite.
    writeBytes(path + QStringLiteral(".bak"), "one");
    writeBytes(path + QStringLiteral(".bak2"), "two");

    Core core;
    PatchWindow window(&core);
    const QString titled = m_dir->filePath(QStringLiteral("before.hpatch"));
    // Gives the window a path, so that "NaND" after the conversion shows that the path was really
    // cleared and not just never set.
    QVERIFY(window.savePatchAs(titled));

    // During a project load: converted without a question, backup .bak3, untitled.
    core.projectLoading = true;
    QVERIFY(window.loadPatchFromJson(path));
    for (const auto &message : m_seam->messages())
        QVERIFY(message.title != QStringLiteral("Legacy Project Format Detected"));
    QCOMPARE(bytesOf(path + QStringLiteral(".bak3")), original);
    QCOMPARE(bytesOf(path + QStringLiteral(".bak")), QByteArray("one"));
    QCOMPARE(bytesOf(path), original);
    QCOMPARE(window.patchFilePathValue(), QStringLiteral("NaND"));
    QCOMPARE(window.getGroupNames(), QStringList{QStringLiteral("Facade")});
    QCOMPARE(window.undoStack()->count(), 0);
    // The conversion summary waits for the end of the project load.
    QTest::qWait(300);
    QVERIFY(m_seam->messages().isEmpty());
    // Ending the project load releases the summary that was held back, and it arrives through the
    // event loop, hence the waiting comparison.
    core.projectLoading = false;
    QTRY_COMPARE(m_seam->messages().size(), 1);

    // Outside a project load the user is asked; No loads and writes nothing.
    m_seam->messageAnswers << ilo::DialogSeam::No;
    // The conversion left the window untitled, so it gets its path again; otherwise the check
    // after the answer No could not tell a kept path from a cleared one.
    QVERIFY(window.savePatchAs(titled));
    QVERIFY(!window.loadPatchFromJson(path));
    QCOMPARE(m_seam->messages().last().title, QStringLiteral("Legacy Project Format Detected"));
    QVERIFY(!QFileInfo::exists(path + QStringLiteral(".bak4")));
    QCOMPARE(window.patchFilePathValue(), titled);

    // Yes converts; the next backup is .bak4 and saving asks for a name.
    m_seam->messageAnswers << ilo::DialogSeam::Yes;
    QVERIFY(window.loadPatchFromJson(path));
    QCOMPARE(bytesOf(path + QStringLiteral(".bak4")), original);
    QCOMPARE(window.patchFilePathValue(), QStringLiteral("NaND"));
    // Counted after the load, so the question and other dialogs of the conversion are left out and
    // the next count covers the save alone.
    const int dialogs = int(m_seam->records.size());
    // No file answer is queued at this point, which the scripted dialog treats as a cancel.
    QVERIFY(!window.savePatchProject()); // the Save As dialog is cancelled
    QCOMPARE(m_seam->records.size(), dialogs + 1);
    QCOMPARE(m_seam->records.last().file.caption, QStringLiteral("Save Patch As"));
}

void TestGuiPatchFiles::olderLayoutWhoseBackupFailsSaysWhy_data()
{
    QTest::addColumn<int>("faultValue"); // a BackupFault
    QTest::newRow("read-only folder") << int(BackupFault::ReadOnlyFolder);
    QTest::newRow("no room for the copy") << int(BackupFault::NoRoom);
    QTest::newRow("every backup name taken") << int(BackupFault::EveryNameTaken);
}

// Breaks the backup in one of three ways while the user converts an older patch through the
// editor's Open. In each case the patch must still be converted and shown, the folder must hold
// the same files as before, and the summary must give the matching reason.
void TestGuiPatchFiles::olderLayoutWhoseBackupFailsSaysWhy()
{
    QFETCH(int, faultValue);
    const auto fault = BackupFault(faultValue);
    const bool readOnly = fault == BackupFault::ReadOnlyFolder;
    const QString folder = m_dir->filePath(QStringLiteral("old"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QStringLiteral("x.hpatch"));
    QVERIFY(QFile::copy(corpus("legacy/per_fixture_outputs.hpatch"), path));
    const QByteArray original = bytesOf(path);
    // Earlier conversions left x.hpatch.bak, .bak2 ... .bak999; none of them may be replaced.
    QStringList kept{QStringLiteral("x.hpatch")};
    if (fault == BackupFault::EveryNameTaken) {
        // Takes every name a backup could get: n = 1 gives x.hpatch.bak, n = 2 gives x.hpatch.bak2
        // and so on up to x.hpatch.bak999. Each file holds its own number, so a replaced one can
        // be told later.
        for (int n = 1; n <= 999; ++n) {
            const QString name = n == 1 ? QStringLiteral("x.hpatch.bak")
                                        : QStringLiteral("x.hpatch.bak%1").arg(n);
            writeBytes(QDir(folder).filePath(name), QByteArray::number(n));
            kept << name;
        }
    }

    Core core;
    PatchWindow window(&core);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QPushButton *open = nullptr;
    for (QPushButton *button : window.findChildren<QPushButton *>(QStringLiteral("btn_Open"))) {
        if (button->isVisible())
            open = button;
    }
    QVERIFY(open);

    // The editor's Open, Yes to the conversion; the copy cannot be written.
    m_seam->fileAnswers.enqueue({path});
    m_seam->messageAnswers << ilo::DialogSeam::Yes;
    QString reason;
    {
        // The fault is active only inside this block. It starts after the fixture is in place and
        // the window is up, and it ends before the results are read, so it affects the click
        // alone.
        std::optional<ReadOnlyFolder> locked;
        std::optional<testutil::FileSizeLimit> noRoom;
        if (readOnly) {
            locked.emplace(folder);
            if (!locked->holds())
                QSKIP("the folder cannot be made read-only here");
        } else if (fault == BackupFault::NoRoom) {
            // The limit has to be smaller than the fixture, so that the copy breaks off. Writing
            // past a file size limit gives EFBIG, whose text is the reason expected in the
            // summary.
            noRoom.emplace(64);
            QVERIFY(noRoom->active());
            reason = ilo::systemErrorText(EFBIG);
        } else {
            reason = QStringLiteral("x.hpatch.bak to x.hpatch.bak999 exist already; move or "
                                    "delete some of them to have a new copy made");
        }
        QTest::mouseClick(open, Qt::LeftButton);
    }

    // Converted and shown all the same; the original is untouched and no new copy lies beside
    // it, nor did one replace an older one.
    QCOMPARE(window.getGroupNames(), QStringList{QStringLiteral("Facade")});
    QCOMPARE(bytesOf(path), original);
    QStringList found = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    // Both lists are put into the same plain string order. The names were collected by number, but
    // as strings .bak10 comes before .bak2, so without sorting equal sets could compare as
    // different.
    std::sort(kept.begin(), kept.end());
    std::sort(found.begin(), found.end());
    QCOMPARE(found, kept);
    // The names alone would not show that an old backup was overwritten, so the number inside each
    // one is checked too. For the other faults the condition is false from the start and the loop
    // does nothing.
    for (int n = 1; n <= 999 && fault == BackupFault::EveryNameTaken; ++n) {
        const QString name = n == 1 ? QStringLiteral("x.hpatch.bak")
                                    : QStringLiteral("x.hpatch.bak%1").arg(n);
        QCOMPARE(bytesOf(QDir(folder).filePath(name)), QByteArray::number(n));
    }
    const ilo::DialogSeam::Message summary = m_seam->messages().last();
    QVERIFY2(summary.title.startsWith(QStringLiteral("Conversion finished")),
             qPrintable(summary.title));
    // The line that names a written backup must be missing, so the summary cannot report a success
    // and a failure together.
    QVERIFY2(!summary.text.contains(QStringLiteral("Backup of the original file")),
             qPrintable(summary.text));
    const QString line = QStringLiteral("\n\nThe backup of the original file could not be written: ");
    const qsizetype at = summary.text.indexOf(line);
    QVERIFY2(at >= 0, qPrintable(summary.text));
    // Takes the text from the end of the fixed sentence up to the next line break. From "... could
    // not be written: Permission denied" followed by further lines, only "Permission denied" is
    // left.
    const QString given = summary.text.mid(at + line.size()).section(QLatin1Char('\n'), 0, 0);
    if (readOnly) {
        // The error depends on how the folder was locked: missing write permission gives EACCES,
        // the immutable flag can give EPERM, and a file system mounted read-only gives EROFS.
        QVERIFY2(given == ilo::systemErrorText(EACCES) || given == ilo::systemErrorText(EPERM)
                     || given == ilo::systemErrorText(EROFS),
                 qPrintable(given));
    } else {
        QCOMPARE(given, reason);
    }
}

void TestGuiPatchFiles::saveAsProposesAndCompletesNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("withProject");
    QTest::addColumn<QString>("proposedName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("savedName");
    // A name of blanks counts as no name and leads to the default. The typed name has no suffix
    // and gets one.
    QTest::newRow("blank name, no project: documents")
        << "   " << false << "New Patch.hpatch"
        << "plan"
        << "plan.hpatch";
    // Slash and colon each become an underscore, so a/b:c turns into a_b_c. The typed suffix in
    // capitals is accepted as it stands, and no second one is added.
    QTest::newRow("reserved characters, project folder")
        << "a/b:c" << true << "a_b_c.hpatch"
        << "plan.HPATCH"
        << "plan.HPATCH";
}

void TestGuiPatchFiles::saveAsProposesAndCompletesNames()
{
    QFETCH(QString, name);
    QFETCH(bool, withProject);
    QFETCH(QString, proposedName);
    QFETCH(QString, typed);
    QFETCH(QString, savedName);
    Core core;
    core.currentPatchProjectParams.projectName = name;
    if (withProject)
        core.projectFolder = m_dir->path();
    PatchWindow window(&core);
    const QString folder = withProject
                               ? m_dir->path()
                               : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The answer lies in the temporary folder in both rows. The proposal may point to the user's
    // documents folder, but nothing is written there.
    m_seam->fileAnswers << QStringList{m_dir->filePath(typed)};
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("btn_SaveAs")),
                      Qt::LeftButton);
    QCOMPARE(m_seam->records.size(), 1);
    const auto &request = m_seam->records.first().file;
    QCOMPARE(request.caption, QStringLiteral("Save Patch As"));
    QCOMPARE(request.filter, QStringLiteral("HPatch Files (*.hpatch)"));
    // Folder and name are proposed together: the project folder when there is one, otherwise the
    // documents folder.
    QCOMPARE(request.directory, QDir(folder).filePath(proposedName));
    QCOMPARE(window.patchFilePathValue(), m_dir->filePath(savedName));
    QVERIFY(QFileInfo::exists(m_dir->filePath(savedName)));
    // Exactly one file may exist, which rules out a second file under the name without its suffix
    // and remains of the writing. Subfolders are not part of this list.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{savedName});
}

// Follows one checkpoint through its life: written for an untitled patch, kept through a failed
// write, replaced by the next tick, dropped when the patch is saved, written beside the titled
// file and finally not written for a patch without groups.
void TestGuiPatchFiles::checkpointIsReplacedSafely()
{
    Core core;
    PatchWindow window(&core);
    QVERIFY(window.loadPatchDocument(json(stageDocument(2))));
    QCOMPARE(window.autosaveFilePath(), untitledCheckpoint());
    window.performAutosave();
    QVERIFY(window.hasAutosaveCheckpoint());
    QCOMPARE(window.autosaveCheckpointPath(), untitledCheckpoint());
    QCOMPARE(bytesOf(untitledCheckpoint()), compact(window.buildPatchJson(true)));
    // The reported time is the modification time of the file, which the recovery question also
    // shows to the user.
    QCOMPARE(window.autosaveCheckpointTime(), QFileInfo(untitledCheckpoint()).lastModified());
    const QByteArray first = bytesOf(untitledCheckpoint());

    // A tick that cannot write leaves the previous checkpoint whole and no stray files.
    core.currentPatchProjectParams.projectName = QStringLiteral("Second");
    {
        ReadOnlyFolder locked(appData());
        if (!locked.holds())
            QSKIP("this system cannot make a folder read-only");
        window.performAutosave();
    }
    QCOMPARE(bytesOf(untitledCheckpoint()), first);
    // Besides the checkpoint only the session marker may be here. A temporary file left by the
    // failed write would appear as a third entry.
    QCOMPARE(filesBelow(appData()),
             (QStringList{"patch_session.lock", "untitled.hpatch.autosave"}));

    // The next tick replaces it.
    window.performAutosave();
    QCOMPARE(bytesOf(untitledCheckpoint()), compact(window.buildPatchJson(true)));
    QVERIFY(bytesOf(untitledCheckpoint()).contains("Second"));

    // A titled patch keeps its checkpoint beside the file; saving drops it.
    const QString path = m_dir->filePath(QStringLiteral("p.hpatch"));
    QVERIFY(window.savePatchAs(path)); // drops the untitled checkpoint
    QVERIFY(!QFileInfo::exists(untitledCheckpoint()));
    core.currentPatchProjectParams.projectName = QStringLiteral("Third");
    window.performAutosave();
    QVERIFY(QFileInfo::exists(path + QStringLiteral(".autosave")));
    QVERIFY(window.savePatchProject());
    QVERIFY(!window.hasAutosaveCheckpoint());

    // No groups: no checkpoint.
    QVERIFY(window.loadPatchDocument(json(ilo::PatchDocument())));
    window.performAutosave();
    QVERIFY(!window.hasAutosaveCheckpoint());
}

// While an undo scope is open the patch may be half changed, so an autosave in that time writes
// nothing and is made up for later. The test never shows the window, so the regular timer is not
// what writes the checkpoint here.
void TestGuiPatchFiles::ticksWaitForOpenEdits()
{
    Core core;
    PatchWindow window(&core);
    QVERIFY(window.loadPatchDocument(json(stageDocument(1))));
    QVERIFY(window.beginUndoScope());
    window.performAutosave();
    QVERIFY(!window.hasAutosaveCheckpoint());
    window.endUndoScope();
    // The waiting tick comes once the edit has ended.
    QTRY_VERIFY_WITH_TIMEOUT(window.hasAutosaveCheckpoint(), 5000);
}

void TestGuiPatchFiles::timerFollowsTheSettings()
{
    QSettings settings;
    Core core;
    PatchWindow window(&core);
    auto *timer = window.findChild<QTimer *>(QStringLiteral("autosaveTimer"));
    QVERIFY(timer);
    // Five minutes, the value used while no interval is stored in the settings.
    QCOMPARE(timer->interval(), 300000);
    // It ticks while the editor is open.
    QVERIFY(!timer->isActive());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(timer->isActive());
    settings.setValue(QStringLiteral("patch/autosaveIntervalMinutes"), 0);
    window.applyAutosaveSettings();
    // The stored 0 is raised to one minute; a timer with interval 0 would fire on every pass of
    // the event loop.
    QCOMPARE(timer->interval(), 60000);
    settings.setValue(QStringLiteral("patch/autosaveIntervalMinutes"), 500);
    window.applyAutosaveSettings();
    // The stored 500 is cut to the upper limit of 120 minutes, which is 7200000 milliseconds.
    QCOMPARE(timer->interval(), 120 * 60000);
    settings.setValue(QStringLiteral("patch/autosaveEnabled"), false);
    window.applyAutosaveSettings();
    QVERIFY(!timer->isActive());
    // Switching autosave off stops the timer but leaves its interval as it was.
    QCOMPARE(timer->interval(), 120 * 60000);
    // With the hook set its values win over the stored settings, which at this point still say
    // disabled and 500 minutes. The timer runs again, at 7 minutes or 420000 milliseconds.
    window.autosaveOptionsHook = [] { return std::pair<bool, int>{true, 7}; };
    window.applyAutosaveSettings();
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 7 * 60000);
    // Closed, it stops, and settings applied meanwhile do not start it.
    QVERIFY(window.close());
    QVERIFY(!timer->isActive());
    window.applyAutosaveSettings();
    QVERIFY(!timer->isActive());
    QCOMPARE(timer->interval(), 7 * 60000);
}

void TestGuiPatchFiles::checkpointsHoldEditsOfTheOpenEditorOnly()
{
    // A patch on disk, opened in the editor with its timer ticking as fast as the test likes.
    const QString path = m_dir->filePath(QStringLiteral("stage.hpatch"));
    const QString checkpoint = path + QStringLiteral(".autosave");
    Core core;
    PatchWindow window(&core);
    // Fixes the options for this window, so the test does not depend on stored settings. One
    // minute is the shortest interval; the timer is made faster by hand below.
    window.autosaveOptionsHook = [] { return std::pair<bool, int>{true, 1}; };
    QVERIFY(window.loadPatchDocument(json(stageDocument(1))));
    QVERIFY(window.savePatchAs(path));
    auto *timer = window.findChild<QTimer *>(QStringLiteral("autosaveTimer"));
    QVERIFY(timer);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(timer->isActive());
    // Set after the window is shown and its timer runs, since applying the options would put the
    // interval back to a minute.
    timer->setInterval(20);
    QSignalSpy ticks(timer, &QTimer::timeout);

    // Without an edit the ticks write nothing.
    QTRY_VERIFY(ticks.count() >= 3);
    QVERIFY(!QFileInfo::exists(checkpoint));

    // An edit: the next tick keeps it, and ticks after it, without a further edit, leave the
    // checkpoint alone.
    core.currentPatchProjectParams.projectName = QStringLiteral("Edited");
    QTRY_VERIFY(QFileInfo::exists(checkpoint));
    QVERIFY(bytesOf(checkpoint).contains("Edited"));
    // Replaces the checkpoint with text the editor would never write. If a later tick wrote again,
    // even with the same patch, this text would be gone.
    writeBytes(checkpoint, "untouched");
    // Cleared before each wait, so that only ticks from after the last change are counted.
    ticks.clear();
    QTRY_VERIFY(ticks.count() >= 3);
    QCOMPARE(bytesOf(checkpoint), QByteArray("untouched"));

    // Saved, the checkpoint goes and no tick brings it back.
    QVERIFY(window.savePatchProject());
    QVERIFY(!QFileInfo::exists(checkpoint));
    ticks.clear();
    QTRY_VERIFY(ticks.count() >= 3);
    QVERIFY(!QFileInfo::exists(checkpoint));

    // Closed, the editor writes nothing more, whatever the patch does meanwhile.
    QVERIFY(window.close());
    QVERIFY(!timer->isActive());
    core.currentPatchProjectParams.projectName = QStringLiteral("Changed While Closed");
    QVERIFY(!timer->isActive());
    QVERIFY(!QFileInfo::exists(checkpoint));

    // Shown again it ticks again, and an edit made while it was closed is kept then.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(timer->isActive());
    // Shortened again after showing, so that the wait below does not depend on the interval the
    // window started with.
    timer->setInterval(20);
    QTRY_VERIFY(QFileInfo::exists(checkpoint));
    QVERIFY(bytesOf(checkpoint).contains("Changed While Closed"));
}

// Loads a checkpoint over another patch and records through the hook when the renderer is paused
// and released. The patch must be swapped completely between these two calls.
void TestGuiPatchFiles::checkpointLoadsWhileParked()
{
    Core core;
    PatchWindow window(&core);
    QVERIFY(window.loadPatchDocument(json(stageDocument(3))));
    window.performAutosave();
    // Taken while the patch with three corvanes is still loaded. It serves twice: as the expected
    // result of the recovery and as the state a damaged checkpoint must not change.
    const QByteArray saved = compact(window.buildPatchJson(true));
    QVERIFY(window.loadPatchDocument(json(stageDocument(1))));

    QStringList calls;
    int groupsSeenWhileParked = -1;
    window.rendererPauseHook = [&](bool pause) {
        calls << (pause ? QStringLiteral("pause") : QStringLiteral("continue"));
        // Looks at the core at the moment of release. Three corvanes mean that the checkpoint is
        // already in place; one would mean that the renderer was released with the old patch still
        // there. The start value -1 shows a release that never came.
        if (!pause)
            groupsSeenWhileParked = int(core.groups.first().corvanes.size());
        return true;
    };
    QVERIFY(window.loadAutosaveCheckpoint());
    QCOMPARE(calls, (QStringList{"pause", "continue"}));
    QCOMPARE(groupsSeenWhileParked, 3);
    QCOMPARE(compact(window.buildPatchJson(true)), saved);
    // A recovered patch has no path, so the next save asks for a name instead of writing over a
    // file without a question.
    QCOMPARE(window.patchFilePathValue(), QStringLiteral("NaND"));

    // A damaged checkpoint is reported and changes nothing.
    writeBytes(untitledCheckpoint(), "{\"corePatchData\": [");
    // The text breaks off inside a list and is no valid JSON, so it fails in parsing, before any
    // of the patch is replaced.
    QVERIFY(!window.loadAutosaveCheckpoint());
    QCOMPARE(m_seam->messages().last().text,
             QStringLiteral("The autosaved patch file is damaged and cannot be read."));
    QCOMPARE(compact(window.buildPatchJson(true)), saved);
}

void TestGuiPatchFiles::theSessionMarkerComesBackWhenTheEditorIsShownAgain()
{
    // Closing the editor ends the session cleanly; shown again, a crash from then on must still
    // be noticed by the next run.
    const QString marker = appData() + QStringLiteral("/patch_session.lock");
    Core core;
    PatchWindow window(&core);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(QFileInfo::exists(marker));
    QVERIFY(window.close());
    QVERIFY(!QFileInfo::exists(marker));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(QFileInfo::exists(marker));
    // The content identifies the session. Comparing it after hide and show tells a kept marker
    // from one that was removed and written anew, which a check for existence could not.
    const QByteArray token = bytesOf(marker);
    // hide() sends no close event, so it does not end the session as close() does.
    window.hide();
    window.show(); // still the same session
    QCOMPARE(bytesOf(marker), token);
    QVERIFY(window.close());
    QVERIFY(!QFileInfo::exists(marker));
}

// Plays several runs of the program one after the other. A run counts as unclean when a marker is
// already there as its window is built, so the test writes one by hand before the window in
// question is constructed.
void TestGuiPatchFiles::recoveryIsOfferedOnceAfterAnUncleanEnd()
{
    Core core;
    QByteArray checkpoint;
    {
        // A clean run leaves a checkpoint and no marker.
        PatchWindow earlier(&core);
        QVERIFY(QFileInfo::exists(appData() + QStringLiteral("/patch_session.lock")));
        QVERIFY(earlier.loadPatchDocument(json(stageDocument(2))));
        earlier.performAutosave();
        checkpoint = bytesOf(untitledCheckpoint());
    }
    // Destroying the window is enough to remove its marker; close() was not called here.
    QVERIFY(!QFileInfo::exists(appData() + QStringLiteral("/patch_session.lock")));
    QVERIFY(!checkpoint.isEmpty());

    {
        // No marker at start: no offer, even with a checkpoint.
        Core fresh;
        PatchWindow window(&fresh);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The question comes through the event loop after the window is shown, so its absence can
        // only be judged after a short wait.
        QTest::qWait(50);
        QVERIFY(m_seam->messages().isEmpty());
        // This run ends uncleanly: its marker stays.
        writeBytes(appData() + QStringLiteral("/patch_session.lock"), "crashed-run");
        window.hide();
    }
    // Written once more after the window is destroyed, so the next start finds a marker whatever
    // the end of the last one did with it.
    writeBytes(appData() + QStringLiteral("/patch_session.lock"), "crashed-run");

    Core next;
    PatchWindow window(&next);
    // Must be queued before show(), since the question may come as soon as events are processed.
    m_seam->messageAnswers << ilo::DialogSeam::No;
    window.show();
    QTRY_COMPARE(m_seam->messages().size(), 1);
    const auto question = m_seam->messages().first();
    QCOMPARE(question.title, QStringLiteral("Recover AutoSaved Patch"));
    QVERIFY(question.text.startsWith(
        QStringLiteral("Halvora ILO did not shut down properly last time.\n\nAn autosaved patch from ")));
    QVERIFY(question.text.contains(QFileInfo(untitledCheckpoint())
                                       .lastModified()
                                       .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
    QCOMPARE(question.defaultButton, ilo::DialogSeam::Yes);
    QCOMPARE(bytesOf(untitledCheckpoint()), checkpoint); // declined: kept
    // This is the group a new, untouched window shows, so declining has loaded nothing from the
    // checkpoint, whose group is called Stage.
    QCOMPARE(window.getGroupNames(), QStringList{QStringLiteral("Group 1")});
    // Hiding and showing again does not repeat the question within one run, although the declined
    // checkpoint still exists.
    window.hide();
    window.show();
    QTest::qWait(50);
    QCOMPARE(m_seam->messages().size(), 1);

    // Yes loads it, untitled.
    writeBytes(appData() + QStringLiteral("/patch_session.lock"), "crashed-again");
    Core third;
    PatchWindow recovered(&third);
    m_seam->messageAnswers << ilo::DialogSeam::Yes;
    recovered.show();
    QTRY_COMPARE(recovered.getGroupNames(), QStringList{QStringLiteral("Stage")});
    QCOMPARE(recovered.patchFilePathValue(), QStringLiteral("NaND"));
}

// First makes a saved patch and a checkpoint with a later edit, then starts a run after a crash
// for each combination of age and content. The offer depends on the content differing from the
// file and not on the checkpoint being newer.
void TestGuiPatchFiles::recoveryNeedsACheckpointWithEditsTheFileLacks()
{
    const QString path = m_dir->filePath(QStringLiteral("show.hpatch"));
    {
        Core core;
        PatchWindow earlier(&core);
        QVERIFY(earlier.loadPatchDocument(json(stageDocument(1))));
        QVERIFY(earlier.savePatchAs(path));
        core.currentPatchProjectParams.projectName = QStringLiteral("Edited");
        earlier.performAutosave();
    }
    const QString checkpoint = path + QStringLiteral(".autosave");
    QVERIFY(QFileInfo::exists(checkpoint));
    // Ten minutes back, so that the stamp plus the largest lead of 10 seconds still lies in the
    // past.
    const QDateTime stamp = QDateTime::currentDateTime().addSecs(-600);
    const QByteArray edits = bytesOf(checkpoint);
    // Not newer than the patch file: offered only while it holds edits the file does not (a
    // file written meanwhile by another writer, such as the copy an automatic start opens, need
    // not hold them); a checkpoint of the file's own patch is needless.
    struct Case {
        // Seconds by which the checkpoint is younger than the patch file; 0 gives both the same
        // time.
        int newer;
        bool sameAsFile;
        bool offered;
    };
    // In order: same time and same content gives no offer; same time with the edit gives one; ten
    // seconds newer with the edit gives one.
    for (const Case &each : {Case{0, true, false}, Case{0, false, true}, Case{10, false, true}}) {
        const int newer = each.newer;
        writeBytes(checkpoint, each.sameAsFile ? bytesOf(path) : edits);
        // Times are set after the content is written, because writing sets the modification time
        // to now.
        setModified(path, stamp);
        setModified(checkpoint, stamp.addSecs(newer));
        writeBytes(appData() + QStringLiteral("/patch_session.lock"), "crashed");
        m_seam->records.clear();
        Core core;
        PatchWindow window(&core);
        // The project load opens the patch before the editor is shown.
        QVERIFY(window.loadPatchFromJson(path));
        // The load comes first because the window looks for a checkpoint beside its current patch.
        // While untitled it would look in the application data folder instead.
        m_seam->messageAnswers << ilo::DialogSeam::No;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (each.offered) {
            QTRY_COMPARE(m_seam->messages().size(), 1);
        } else {
            QTest::qWait(50);
            QCOMPARE(m_seam->messages().size(), 0);
        }
        // Where no question came, the No is still in the queue and would answer a dialog of the
        // next case.
        m_seam->messageAnswers.clear();
    }
}

// The marker belongs to whoever wrote it last. A window may remove it only while it still holds
// the window's own token, otherwise the end of one instance would hide the crash of another.
void TestGuiPatchFiles::markerOfAnotherInstanceSurvives()
{
    const QString marker = appData() + QStringLiteral("/patch_session.lock");
    {
        Core core;
        PatchWindow window(&core);
        const QByteArray token = bytesOf(marker);
        // 32 hexadecimal digits and 4 hyphens make 36 characters, so the token is a UUID written
        // without braces.
        QCOMPARE(token.size(), 36);
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-"
                                                  "[0-9a-f]{4}-[0-9a-f]{12}$"))
                    .match(QString::fromUtf8(token))
                    .hasMatch());
        writeBytes(marker, "another-instance");
        window.close();
    }
    // Checked after the block, so the marker has outlived both the closing and the destruction of
    // the window.
    QCOMPARE(bytesOf(marker), QByteArray("another-instance"));
}

// Provides main() with an application object and runs the slots. The moc output is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestGuiPatchFiles)
#include "test_gui_patchfiles.moc"
