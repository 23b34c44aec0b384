// The schedulings overview picks a scheduling's playlist through the program's playlist selection
// dialog: a file chosen there becomes the slot's playlist, "Playlist" opens the playlist editor
// instead, and closing the dialog changes nothing (the dialog driven by clicks and keys).

#include "shell/mainwindow.h"

#include "platform/scripteddialogseam.h"
#include "playlisteditor/playlistwindow.h"
#include "privatenetwork.h"
#include "scheduling/window/schedulinginfowindow.h"
#include "scheduling/window/schedulingwindow.h"
#include "shell/recentplaylists/playlistselectiondialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <QIODevice>

#include <functional>

class TestSchedulingPlaylistChoice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
        m_dialogs = seam.get();
        m_seam = std::make_unique<ilo::ScopedDialogSeam>(std::move(seam));
        m_window = std::make_unique<MainWindow>();
        m_window->resize(1280, 736);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_overview = m_window->schedulingInfoWindow();
        m_overview->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_overview));
        QCOMPARE(m_overview->table()->rowCount(), 150);
    }

    void fileChosenInTheDialogBecomesTheSlotsPlaylist()
    {
        QVERIFY(m_files.isValid());
        const QString path = m_files.filePath(QStringLiteral("night.hpn"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{}");
        file.close();
        m_dialogs->fileAnswers.enqueue({path});

        bool seen = false;
        onDialog([&](PlaylistSelectionDialog *dialog) {
            seen = true;
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnOpenPlaylistFile")),
                              Qt::LeftButton);
        });
        QTest::mouseClick(playlistButtonOfRow(3), Qt::LeftButton);
        QVERIFY(seen);
        QCOMPARE(m_window->core().schedulings[3].playlistFilePath, path);
        // The table was refilled: the row shows the file.
        const QList<QLabel *> labels = m_overview->table()->cellWidget(3, 2)->findChildren<QLabel *>();
        QVERIFY(!labels.isEmpty());
        QVERIFY(labels.first()->text().contains(QStringLiteral("night")));
    }

    void closedDialogChangesNothing()
    {
        const QString before = m_window->core().schedulings[5].playlistFilePath;
        onDialog([](PlaylistSelectionDialog *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
        QTest::mouseClick(playlistButtonOfRow(5), Qt::LeftButton);
        QCOMPARE(m_window->core().schedulings[5].playlistFilePath, before);
        QVERIFY(!m_window->playlistWindow()->isVisible());
    }

    void playlistButtonOpensTheEditor()
    {
        const QString before = m_window->core().schedulings[6].playlistFilePath;
        QVERIFY(!m_window->playlistWindow()->isVisible());
        onDialog([](PlaylistSelectionDialog *dialog) {
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnGoToPlaylist")),
                              Qt::LeftButton);
        });
        QTest::mouseClick(playlistButtonOfRow(6), Qt::LeftButton);
        QTRY_VERIFY(m_window->playlistWindow()->isVisible());
        QCOMPARE(m_window->core().schedulings[6].playlistFilePath, before);
        m_window->playlistWindow()->hide();
    }

    void cleanupTestCase()
    {
        m_overview = nullptr;
        m_window.reset();
    }

private:
    QPushButton *playlistButtonOfRow(int row) const
    {
        QWidget *cell = m_overview->table()->cellWidget(row, 2);
        return cell ? cell->findChild<QPushButton *>() : nullptr;
    }

    // Runs act on the selection dialog once it runs modally (the click that opens it blocks).
    void onDialog(std::function<void(PlaylistSelectionDialog *)> act)
    {
        auto *timer = new QTimer(this);
        timer->setInterval(20);
        connect(timer, &QTimer::timeout, this, [timer, act] {
            auto *dialog = qobject_cast<PlaylistSelectionDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            timer->stop();
            timer->deleteLater();
            act(dialog);
        });
        timer->start();
    }

    std::unique_ptr<ilo::ScopedDialogSeam> m_seam;
    ilo::ScriptedDialogSeam *m_dialogs = nullptr;
    std::unique_ptr<MainWindow> m_window;
    SchedulingInfoWindow *m_overview = nullptr;
    QTemporaryDir m_files;
};

int main(int argc, char *argv[])
{
    privatenetwork::enter();
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral(".local/share")).toLocal8Bit());
    QDir().mkpath(home.filePath(QStringLiteral("Documents")));
    QApplication app(argc, argv);
    TestSchedulingPlaylistChoice test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_schedulingplaylistchoice.moc"
