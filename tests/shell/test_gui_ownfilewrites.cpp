// The program's own files on a disk that fails (read-only, full): the patch editor's recovery
// copy at its autosave ticks, the list of recent projects at File > Save, the settings an option
// writes, and at closing the settings and the AutoSave copy (auto start off). Each failure is
// logged with its file and the system's reason every time, and told once where the user looks:
// the status line of the window in front while the program runs (the patch editor's while it
// is in front), one message as the program closes; after a write that works, the next failure
// is told again.

#include "shell/mainwindow.h"

#include "ui_mainwindow.h"

#include "core/core.h"
#include "patch/patchautosave.h"
#include "patcheditor/fixturewindow.h"
#include "patcheditor/patchwindow.h"
#include "platform/ownfilewrites.h"
#include "platform/scripteddialogseam.h"
#include "shell/appoptions.h"
#include "shell/startup/autosavefolder.h"

#include "failingdisk.h"
#include "../common/namedchild.h"

#include <QCheckBox>
#include <QDebug>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <cstring>

namespace {

enum class Failure { ReadOnly, Full };

// The status line's notice of the program's own files, empty when none is shown.
QString noticeOf(QMainWindow &window)
{
    auto *notice = window.statusBar()->findChild<QLabel *>(QStringLiteral("ownFilesNotice"));
    return notice && notice->isVisible() ? notice->text() : QString();
}

void clearNotice(QMainWindow &window)
{
    if (auto *notice = window.statusBar()->findChild<QLabel *>(QStringLiteral("ownFilesNotice")))
        notice->hide();
}

QString reasonOf(Failure failure)
{
    return QString::fromLocal8Bit(std::strerror(failure == Failure::ReadOnly ? EROFS : ENOSPC));
}

bool fail(failingdisk::SmallDisk &disk, Failure failure)
{
    return failure == Failure::ReadOnly ? disk.makeReadOnly() : disk.fill();
}

void mend(failingdisk::SmallDisk &disk, Failure failure)
{
    if (failure == Failure::ReadOnly)
        disk.makeWritable();
    else
        disk.empty();
}

void expectLogged(const QString &path, Failure failure)
{
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QRegularExpression::escape(QDir::toNativeSeparators(path))
                                            + QStringLiteral(".*")
                                            + QRegularExpression::escape(reasonOf(failure))));
}

// Points the documents folder (recent projects, AutoSave) at `folder` for this process.
bool documentsAt(const QString &folder)
{
    QDir().mkpath(folder);
    QDir().mkpath(qEnvironmentVariable("XDG_CONFIG_HOME"));
    QFile dirs(QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("user-dirs.dirs")));
    if (!dirs.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    dirs.write("XDG_DOCUMENTS_DIR=\"" + folder.toLocal8Bit() + "\"\n");
    dirs.close();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents != folder)
        qWarning() << "documents at" << documents << "not" << folder;
    return documents == folder;
}

} // namespace

Q_DECLARE_METATYPE(Failure)

class TestOwnFileWrites : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
        m_seam = seam.get();
        m_scope = std::make_unique<ilo::ScopedDialogSeam>(std::move(seam));
    }
    void cleanup()
    {
        m_scope.reset();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           qEnvironmentVariable("XDG_CONFIG_HOME"));
        QFile::remove(QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("user-dirs.dirs")));
    }

    // The recovery copy: told on the editor's status line once, logged at every tick.
    void patchRecoveryCopy_data() { failures_data(); }
    void patchRecoveryCopy()
    {
        QFETCH(Failure, failure);
        QTemporaryDir base;
        failingdisk::SmallDisk disk(base.filePath(QStringLiteral("disk")), 4 << 20);
        if (!disk.mounted())
            QSKIP("no private mount namespace for the failing disks");
        MainWindow window;
        window.resize(1280, 736);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString folder = QDir(disk.path()).filePath(QStringLiteral("Show"));
        QVERIFY(window.createNewProject(QStringLiteral("Show"), folder));
        window.form()->actionPatch_Editor->trigger();
        PatchWindow *editor = window.patchWindow();
        QTRY_VERIFY(editor->isVisible());
        QApplication::setActiveWindow(editor);
        addFixture(*editor);
        const QString checkpoint = editor->autosaveFilePath();
        QVERIFY(checkpoint.startsWith(disk.path()));
        // A copy written first: what was told before (another row) is behind.
        editor->performAutosave();
        QVERIFY(QFileInfo::exists(checkpoint));
        const QByteArray written = [&] {
            QFile file(checkpoint);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        addFixture(*editor);

        QVERIFY(fail(disk, failure));
        clearNotice(*editor);
        expectLogged(checkpoint, failure);
        editor->performAutosave();
        const QString told = ilo::ownfiles::toldText(ilo::ownfiles::Kind::PatchCheckpoint,
                                                     checkpoint, reasonOf(failure));
        QCOMPARE(noticeOf(*editor), told);
        // The next tick is logged, not told again.
        clearNotice(*editor);
        addFixture(*editor);
        expectLogged(checkpoint, failure);
        editor->performAutosave();
        QCOMPARE(noticeOf(*editor), QString());
        {
            // The copy written before stays as it was.
            QFile file(checkpoint);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), written);
        }

        // Once a copy is written, the next failure is told again.
        mend(disk, failure);
        editor->performAutosave();
        QVERIFY(QFileInfo(checkpoint).lastModified().isValid());
        QVERIFY(fail(disk, failure));
        addFixture(*editor);
        expectLogged(checkpoint, failure);
        editor->performAutosave();
        QCOMPARE(noticeOf(*editor), told);
        mend(disk, failure);
    }

    // The list of recent projects that File > Save updates: the main window's status line.
    void recentProjectsAtSave_data() { failures_data(); }
    void recentProjectsAtSave()
    {
        QFETCH(Failure, failure);
        QTemporaryDir base;
        failingdisk::SmallDisk disk(base.filePath(QStringLiteral("disk")), 4 << 20);
        if (!disk.mounted())
            QSKIP("no private mount namespace for the failing disks");
        QVERIFY(documentsAt(QDir(disk.path()).filePath(QStringLiteral("Documents"))));
        MainWindow window;
        window.resize(1280, 736);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.createNewProject(QStringLiteral("Show"), base.filePath(QStringLiteral("Show"))));
        const QString recent = MainWindow::recentProjectsFilePath();
        QVERIFY(recent.startsWith(disk.path()));
        QVERIFY(QFileInfo::exists(recent));
        const QByteArray before = [&] {
            QFile file(recent);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();

        QVERIFY(fail(disk, failure));
        clearNotice(window);
        expectLogged(recent, failure);
        window.form()->actionSave->trigger();
        QCOMPARE(noticeOf(window),
                 ilo::ownfiles::toldText(ilo::ownfiles::Kind::RecentProjects, recent,
                                         reasonOf(failure)));
        // No box: the show goes on.
        for (const ilo::DialogSeam::Message &message : m_seam->messages())
            QVERIFY2(!message.text.contains(QDir::toNativeSeparators(recent)), qPrintable(message.text));
        clearNotice(window);
        expectLogged(recent, failure);
        window.form()->actionSave->trigger();
        QVERIFY(!noticeOf(window).contains(QDir::toNativeSeparators(recent)));
        QFile file(recent);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        mend(disk, failure);
    }

    // An option written while the settings cannot be: the status line says so.
    void settingsOfAnOption_data() { failures_data(); }
    void settingsOfAnOption()
    {
        QFETCH(Failure, failure);
        QTemporaryDir base;
        failingdisk::SmallDisk disk(base.filePath(QStringLiteral("disk")), 4 << 20);
        if (!disk.mounted())
            QSKIP("no private mount namespace for the failing disks");
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, disk.path());
        MainWindow window;
        window.resize(1280, 736);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        AppOptions::setPatchAutosaveMinutes(7);
        const QString settingsFile =
            QSettings(AppOptions::organizationName(), AppOptions::applicationName()).fileName();
        QVERIFY(settingsFile.startsWith(disk.path()));
        QVERIFY(fail(disk, failure));
        clearNotice(window);
        expectLogged(settingsFile, failure);
        // File > Options, the interval changed as a user types it.
        QTimer::singleShot(0, this, [] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            auto *interval = dialog->findChild<QSpinBox *>(QStringLiteral("autosaveIntervalSpin"));
            if (interval)
                interval->setValue(interval->value() + 1);
            dialog->close();
        });
        window.optionsAction()->trigger();
        QTRY_VERIFY(noticeOf(window).startsWith(
            ilo::ownfiles::toldText(ilo::ownfiles::Kind::Settings, settingsFile, QString())
                .section(QStringLiteral(" ("), 0, 0)));
        QVERIFY2(noticeOf(window).contains(reasonOf(failure)),
                 qPrintable(noticeOf(window)));
        mend(disk, failure);
    }

    // At closing (auto start off): the settings and the AutoSave copy that cannot be written
    // are told in one message before the program ends.
    void atClosing_data() { failures_data(); }
    void atClosing()
    {
        QFETCH(Failure, failure);
        QTemporaryDir base;
        failingdisk::SmallDisk disk(base.filePath(QStringLiteral("disk")), 8 << 20);
        if (!disk.mounted())
            QSKIP("no private mount namespace for the failing disks");
        QVERIFY(documentsAt(QDir(disk.path()).filePath(QStringLiteral("Documents"))));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QDir(disk.path()).filePath(QStringLiteral("config")));
        {
            QSettings settings(AppOptions::organizationName(), AppOptions::applicationName());
            settings.setValue(QStringLiteral("probe"), 1);
            settings.sync();
            QCOMPARE(settings.status(), QSettings::NoError);
        }
        MainWindow window;
        window.resize(1280, 736);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.createNewProject(QStringLiteral("Show"), base.filePath(QStringLiteral("Show"))));
        QVERIFY(fail(disk, failure));
        const qsizetype asked = m_seam->messages().size();
        window.form()->actionExit->trigger();
        QTRY_VERIFY(!window.isVisible());
        QList<ilo::DialogSeam::Message> told;
        for (qsizetype i = asked; i < m_seam->messages().size(); ++i)
            if (m_seam->messages().at(i).title == QLatin1String("Files Not Written"))
                told << m_seam->messages().at(i);
        QCOMPARE(told.size(), 1);
        const QString text = told.first().informativeText;
        QVERIFY2(text.contains(QStringLiteral("The settings could not be written"))
                     && text.contains(QStringLiteral("The AutoSave copy of the project could not be written"))
                     && text.contains(reasonOf(failure)),
                 qPrintable(text));
        mend(disk, failure);
    }

private:
    static void failures_data()
    {
        QTest::addColumn<Failure>("failure");
        QTest::newRow("read-only disk") << Failure::ReadOnly;
        QTest::newRow("full disk") << Failure::Full;
    }

    void addFixture(PatchWindow &editor)
    {
        QTest::mouseClick(testutil::namedChild<QPushButton>(editor, "btn_AddFixture"),
                          Qt::LeftButton);
        FixtureWindow *fixtures = editor.fixtureDefinitionWindow();
        QTRY_VERIFY(fixtures->isVisible());
        QTest::mouseClick(testutil::namedChild<QPushButton>(*fixtures, "btn_Add"), Qt::LeftButton);
        fixtures->close();
        QApplication::setActiveWindow(&editor);
    }

    ilo::ScriptedDialogSeam *m_seam = nullptr;
    std::unique_ptr<ilo::ScopedDialogSeam> m_scope;
};

int main(int argc, char *argv[])
{
    // Before any thread exists: the failing disks are this process's.
    failingdisk::enterPrivateMounts();
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral(".local/share")).toLocal8Bit());
    QDir().mkpath(home.filePath(QStringLiteral("Documents")));
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Halvora"));
    QApplication::setApplicationName(QStringLiteral("ILO"));
    QApplication::setQuitOnLastWindowClosed(false);
    TestOwnFileWrites test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_ownfilewrites.moc"
