// What the "Save Video" dialog of the video export proposes when the operator clicks "...": a
// file named for the video in a folder that exists (the desktop, or the home folder when there
// is no desktop folder), or the location chosen before while its folder is there; never a
// folder, which the dialog would offer as the file's name.

#include "platform/dialogseam.h"
#include "simulation/export/simulationexportdialog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Records the save-file requests and answers each with the next queued file (none: cancelled).
class RecordingSeam : public ilo::LoggingDialogSeam
{
public:
    QString saveFileName(const FileRequest &request) override
    {
        requests << request;
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
    QList<FileRequest> requests;
    QStringList answers;
};

// HOME and the XDG config folder inside a folder for the life of the object.
class OwnHome
{
public:
    explicit OwnHome(const QString &home)
        : m_home(qgetenv("HOME")), m_config(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", home.toUtf8());
        qputenv("XDG_CONFIG_HOME", QDir(home).filePath(QStringLiteral(".config")).toUtf8());
    }
    ~OwnHome()
    {
        qputenv("HOME", m_home);
        if (m_config.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", m_config);
    }

private:
    const QByteArray m_home;
    const QByteArray m_config;
};

} // namespace

class TestSaveVideoLocation : public QObject
{
    Q_OBJECT

private slots:
    void proposesAFileInAFolderThatExists_data()
    {
        QTest::addColumn<bool>("desktop");     // the home folder has a Desktop folder
        QTest::addColumn<bool>("earlier");     // a video of an earlier export lies there
        QTest::addColumn<QString>("chosen");   // location chosen before, below the home folder
        QTest::addColumn<bool>("chosenGone");  // its folder removed before the next click
        QTest::addColumn<QString>("expected"); // below the home folder
        QTest::newRow("desktop") << true << false << "" << false << "Desktop/RecordedSimulation.mp4";
        QTest::newRow("no desktop") << false << false << "" << false << "RecordedSimulation.mp4";
        QTest::newRow("no desktop, an earlier video")
            << false << true << "" << false << "RecordedSimulation (2).mp4";
        QTest::newRow("desktop, an earlier video")
            << true << true << "" << false << "Desktop/RecordedSimulation (2).mp4";
        QTest::newRow("chosen before") << false << false << "Shows/Opening.mp4" << false
                                       << "Shows/Opening.mp4";
        QTest::newRow("chosen before, its folder gone, no desktop")
            << false << false << "Shows/Opening.mp4" << true << "RecordedSimulation.mp4";
        QTest::newRow("chosen before, its folder gone, desktop")
            << true << false << "Shows/Opening.mp4" << true << "Desktop/RecordedSimulation.mp4";
    }
    void proposesAFileInAFolderThatExists()
    {
        QFETCH(bool, desktop);
        QFETCH(bool, earlier);
        QFETCH(QString, chosen);
        QFETCH(bool, chosenGone);
        QFETCH(QString, expected);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const OwnHome own(home.path());
        const QDir folder(home.path());
        if (desktop)
            QVERIFY(folder.mkpath(QStringLiteral("Desktop")));
        if (earlier) {
            QFile video(folder.filePath(QFileInfo(expected).path()
                                        + QStringLiteral("/RecordedSimulation.mp4")));
            QVERIFY(video.open(QIODevice::WriteOnly));
        }

        auto owned = std::make_unique<RecordingSeam>();
        RecordingSeam &seam = *owned;
        const ilo::ScopedDialogSeam scope(std::move(owned));
        // No music player: the background-audio box makes its own when music is played.
        SimulationExportDialog dialog(nullptr, 16.0 / 9.0, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        if (!chosen.isEmpty()) {
            QVERIFY(folder.mkpath(QFileInfo(chosen).path()));
            seam.answers << folder.filePath(chosen);
            QTest::mouseClick(dialog.browseLocationButton(), Qt::LeftButton);
            QCOMPARE(dialog.locationField()->text(), folder.filePath(chosen));
            if (chosenGone)
                QVERIFY(QDir(folder.filePath(QFileInfo(chosen).path())).removeRecursively());
            seam.requests.clear();
        }

        QTest::mouseClick(dialog.browseLocationButton(), Qt::LeftButton);
        QCOMPARE(seam.requests.size(), 1);
        const ilo::DialogSeam::FileRequest &request = seam.requests.first();
        QCOMPARE(request.caption, QStringLiteral("Save Video"));
        QCOMPARE(request.filter, QStringLiteral("MP4 Video (*.mp4)"));
        QCOMPARE(request.directory, folder.filePath(expected));
        const QFileInfo proposed(request.directory);
        QVERIFY2(!proposed.isDir(), qPrintable(request.directory));
        QVERIFY2(proposed.absoluteDir().exists(), qPrintable(request.directory));
        // Cancelled: the location stays as it was.
        QCOMPARE(dialog.locationField()->text(),
                 chosen.isEmpty() ? QString() : folder.filePath(chosen));
    }
};

QTEST_MAIN(TestSaveVideoLocation)
#include "test_gui_savevideolocation.moc"
