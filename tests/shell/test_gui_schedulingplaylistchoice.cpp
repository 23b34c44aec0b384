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
#include "shell/recentplaylists/recentprojectslist.h"
#include "core/util/projectpaths.h"
#include "platform/dialogstartfolder.h"
#include "ownhome.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QHelpEvent>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <QIODevice>

#include <cmath>
#include <functional>

// Opens the playlist selection dialog from rows of the schedulings overview and checks what ends
// up in the core's slot. Clicking a row's button blocks until the modal dialog closes, so each
// test first arms onDialog with the actions to perform; its timer fires inside the dialog's own
// event loop, and the checks follow once the click returns. Paths for file dialogs come from the
// scripted seam's queue and must be queued beforehand. One main window serves the whole run, each
// test method works on a row of its own, and a project created by one test stays open for those
// after it.
class TestSchedulingPlaylistChoice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
        // Kept for queueing answers and reading records after ownership has moved into the scoped
        // seam.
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
        // Each queued answer is a list of paths, here with one entry. It has to be waiting before
        // the button in the dialog is clicked, since that click asks for the file.
        m_dialogs->fileAnswers.enqueue({path});

        // If no selection dialog appears, the action never runs and the flag stays false, which
        // tells that case apart from a wrong path.
        bool seen = false;
        onDialog([&](PlaylistSelectionDialog *dialog) {
            seen = true;
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnOpenPlaylistFile")),
                              Qt::LeftButton);
        });
        // Returns only after the dialog has closed. The action captures locals by reference, which
        // works because it runs during this call.
        QTest::mouseClick(playlistButtonOfRow(3), Qt::LeftButton);
        QVERIFY(seen);
        QCOMPARE(m_window->core().schedulings[3].playlistFilePath, path);
        // The table was refilled: the row shows the file.
        const QList<QLabel *> labels = m_overview->table()->cellWidget(3, 2)->findChildren<QLabel *>();
        // Checked before first(), which must not be called on an empty list.
        QVERIFY(!labels.isEmpty());
        QVERIFY(labels.first()->text().contains(QStringLiteral("night")));
    }

    void closedDialogChangesNothing()
    {
        // Compared with its own earlier value, so the test does not depend on what the slot held
        // at the start.
        const QString before = m_window->core().schedulings[5].playlistFilePath;
        onDialog([](PlaylistSelectionDialog *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
        QTest::mouseClick(playlistButtonOfRow(5), Qt::LeftButton);
        QCOMPARE(m_window->core().schedulings[5].playlistFilePath, before);
        QVERIFY(!m_window->playlistWindow()->isVisible());
    }

    void playlistButtonOpensTheEditor()
    {
        const QString before = m_window->core().schedulings[6].playlistFilePath;
        // The editor has to be hidden at the start, or its being visible later would prove
        // nothing.
        QVERIFY(!m_window->playlistWindow()->isVisible());
        onDialog([](PlaylistSelectionDialog *dialog) {
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnGoToPlaylist")),
                              Qt::LeftButton);
        });
        QTest::mouseClick(playlistButtonOfRow(6), Qt::LeftButton);
        QTRY_VERIFY(m_window->playlistWindow()->isVisible());
        QCOMPARE(m_window->core().schedulings[6].playlistFilePath, before);
        // Hidden again because the window is shared with the tests that follow.
        m_window->playlistWindow()->hide();
    }

    // Every file dialog of choosing a playlist starts where the program's file dialogs start:
    // the selection dialog's folder button as the playlist editor's Open and Add Source.
    void fileDialogsStartTogether_data()
    {
        QTest::addColumn<QString>("project"); // a project made with New first, or none
        QTest::newRow("no project") << QString();
        QTest::newRow("a project") << QStringLiteral("Starts");
    }
    void fileDialogsStartTogether()
    {
        QFETCH(QString, project);
        // Without a project the dialogs should start in the user's documents folder. With one, the
        // project's folder takes its place, so for "Starts" that is the folder of this name inside
        // m_files.
        QString expected = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (!project.isEmpty()) {
            expected = m_files.filePath(project);
            QVERIFY(m_window->createNewProject(project, expected));
        }
        QStringList starts;
        // Drops what earlier tests recorded, such as the file chosen for row 3, so that only
        // dialogs opened from here on are counted.
        m_dialogs->records.clear();
        m_dialogs->fileAnswers.enqueue({QString()}); // cancelled: the dialog stays open
        onDialog([&](PlaylistSelectionDialog *dialog) {
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnOpenPlaylistFile")),
                              Qt::LeftButton);
            QVERIFY(dialog->isVisible());
            // Cancelling the file dialog leaves the selection dialog open, so it needs its own
            // Escape before the blocked click below can return.
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        QTest::mouseClick(playlistButtonOfRow(7), Qt::LeftButton);
        // The slots are invoked by name through the meta-object, so these strings have to follow
        // any renaming; invokeMethod returns false for an unknown name. Each call gets its own
        // cancelled answer.
        for (const char *slot : {"on_btn_Open_clicked", "onAddSourceClicked"}) {
            m_dialogs->fileAnswers.enqueue({QString()});
            QVERIFY(QMetaObject::invokeMethod(m_window->playlistWindow(), slot));
        }
        for (const auto &record : std::as_const(m_dialogs->records)) {
            // Dialogs for one file and for several both count, while other recorded kinds are
            // passed over.
            if (record.kind == ilo::ScriptedDialogSeam::Record::Kind::OpenFile
                || record.kind == ilo::ScriptedDialogSeam::Record::Kind::OpenFiles)
                starts.append(QDir::cleanPath(ilo::dialogStartPath(record.file)));
        }
        // Comparing with a list of three also checks the number: one dialog each from the folder
        // button, Open and Add Source. If one did not open, the list would be shorter. Both sides
        // go through cleanPath, so a trailing slash makes no difference.
        QCOMPARE(starts, QStringList(3, QDir::cleanPath(expected)));
    }

    // Copies of one project in the same home hold playlists of the same name, and the recent
    // list is kept per user: the open project's own playlist comes first, and every row says
    // where its file is.
    void listTellsThisProjectsPlaylistFromAnother()
    {
        const QString other = m_files.filePath(QStringLiteral("Tour"));
        QVERIFY(QDir().mkpath(other + QStringLiteral("/Playlists")));
        const QString otherList = other + QStringLiteral("/Playlists/TourPL.hpn");
        writeFile(otherList, "{}");
        {
            // The inner block destroys the QFile, and so flushes and closes it, before the dialog
            // is opened.
            QFile recent(RecentProjectsList::filePath());
            QVERIFY(QDir().mkpath(QFileInfo(recent).path()));
            QVERIFY(recent.open(QIODevice::WriteOnly));
            // This test records only the other folder's playlist, and does so before the project
            // is created.
            recent.write(QJsonDocument(QJsonArray{QJsonObject{
                                           {"lastModified", "2026-01-01T10:00:00"},
                                           {"name", "TourPL"},
                                           {"path", otherList}}})
                             .toJson());
        }
        // Same last folder and same project name as the other one, so both playlists are called
        // TourPL.hpn and only their folders differ.
        const QString copy = m_files.filePath(QStringLiteral("Copy/Tour"));
        QVERIFY(QDir().mkpath(m_files.filePath(QStringLiteral("Copy"))));
        QVERIFY(m_window->createNewProject(QStringLiteral("Tour"), copy));
        const QString ownList = copy + QStringLiteral("/Playlists/TourPL.hpn");
        QVERIFY(QDir().mkpath(QFileInfo(ownList).path()));
        writeFile(ownList, "{}");

        QStringList paths;
        QStringList names;
        QStringList details;
        onDialog([&](PlaylistSelectionDialog *dialog) {
            RecentProjectsList *list = dialog->list();
            for (int i = 0; i < list->count(); ++i) {
                // The item's user data carries the full path, which identifies a row even when two
                // rows show the same name.
                paths.append(list->item(i)->data(Qt::UserRole).toString());
                QWidget *row = list->itemWidget(list->item(i));
                const auto *name = row->findChild<QLabel *>(QStringLiteral("nameLabel"));
                const auto *where = row->findChild<QLabel *>(QStringLiteral("detailLabel"));
                names.append(name ? name->text() : QString());
                // Tool tip and visible text are joined with a bar so that the checks below can
                // look at both or cut out the text alone. A missing label adds an empty string,
                // which keeps the lists aligned with the rows.
                details.append(where ? where->toolTip() + QLatin1Char('|') + where->text()
                                     : QString());
            }
            // Row 0 is the one expected to be the open project's playlist, so slot 8 must end up
            // pointing at ownList.
            list->setCurrentRow(0);
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnSelectPlaylist")),
                              Qt::LeftButton);
        });
        QTest::mouseClick(playlistButtonOfRow(8), Qt::LeftButton);
        // The extra parentheses are needed because the preprocessor would otherwise split the
        // braced list at its comma into two macro arguments.
        QCOMPARE(paths, (QStringList{ownList, otherList}));
        QCOMPARE(names, (QStringList{"TourPL", "TourPL"}));
        QCOMPARE(details.size(), 2);
        QVERIFY2(details.at(0) != details.at(1), qPrintable(details.join(QLatin1Char(' '))));
        QVERIFY2(details.at(0).endsWith(QStringLiteral("This project")), qPrintable(details.at(0)));
        // The full path is looked for in the joined string, so it may stand in the tool tip while
        // the visible text is shorter.
        QVERIFY2(details.at(1).contains(QDir::toNativeSeparators(otherList)),
                 qPrintable(details.at(1)));
        // The other row names the folder its file is in (shortened in its middle when long),
        // and says it is a folder.
        const QString shown = details.at(1).section(QLatin1Char('|'), 1);
        QVERIFY2(shown.startsWith(QStringLiteral("Folder: ")), qPrintable(shown));
        // Only the start and the end are compared, since what lies between depends on where the
        // temporary folder is.
        QVERIFY2(shown.endsWith(QDir::toNativeSeparators(QStringLiteral("/Tour/Playlists"))),
                 qPrintable(shown));
        QCOMPARE(m_window->core().schedulings[8].playlistFilePath.isEmpty(), false);
        // The stored path is resolved against the project's folder first. Canonical paths then
        // remove differences from symbolic links. A file that does not exist gives an empty
        // canonical path, which cannot match because ownList was written above.
        QCOMPARE(QFileInfo(ilo::projectpaths::resolve(m_window->core().schedulings[8].playlistFilePath,
                                                     copy))
                     .canonicalFilePath(),
                 QFileInfo(ownList).canonicalFilePath());
    }

    // The rows' "Double-click to open" tip is readable over the main window's look: its text
    // and its background differ in lightness as the program's other tips do.
    void rowTipIsReadable()
    {
        // Makes sure the list has at least one row to hover, whatever the tests before left in the
        // recent file.
        writeRecent();
        double contrast = 0;
        QString tipText;
        onDialog([&](PlaylistSelectionDialog *dialog) {
            RecentProjectsList *list = dialog->list();
            QWidget *row = list->count() > 0 ? list->itemWidget(list->item(0)) : nullptr;
            if (row) {
                // A point to the left of the middle: in a row 400 pixels wide the centre is x =
                // 199 and the point x = 99.
                const QPoint at = row->rect().center() - QPoint(row->width() / 4, 0);
                QTest::mouseMove(row, at);
                // The help event is sent directly, so the test does not depend on the hover delay.
                // It needs the position both inside the row and on the screen.
                QHelpEvent help(QEvent::ToolTip, at, row->mapToGlobal(at));
                QApplication::sendEvent(row, &help);
                QWidget *tip = nullptr;
                // The assignment is repeated at each poll, so after success tip holds the widget
                // that was found.
                QTRY_VERIFY((tip = visibleTip()) != nullptr);
                tipText = tip->property("text").toString();
                // grab() renders the widget itself, so other windows lying over it on the screen
                // do not get into the picture.
                const QImage image = tip->grab().toImage();
                contrast = lightnessContrast(image);
            }
            // Stands outside the condition, so a list without rows still closes the dialog. The
            // tip text then stays empty and the comparison below fails instead of the click
            // blocking.
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        QTest::mouseClick(playlistButtonOfRow(9), Qt::LeftButton);
        QCOMPARE(tipText, QStringLiteral("Double-click to open"));
        QVERIFY2(contrast >= 4.5, qPrintable(QString::number(contrast)));
    }

    void cleanupTestCase()
    {
        // The overview comes from the main window, so the pointer is dropped before that window is
        // destroyed.
        m_overview = nullptr;
        m_window.reset();
    }

private:
    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        // Opening for writing empties an existing file, and the QFile closes when the function
        // ends, so callers can use the content at once.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // One recent playlist that exists.
    void writeRecent()
    {
        const QString path = m_files.filePath(QStringLiteral("tip.hpn"));
        writeFile(path, "{}");
        QFile recent(RecentProjectsList::filePath());
        // Succeeds as well when the folder is already there, so the helper does not rely on an
        // earlier test having made it.
        QDir().mkpath(QFileInfo(recent).path());
        QVERIFY(recent.open(QIODevice::WriteOnly));
        recent.write(QJsonDocument(QJsonArray{QJsonObject{{"lastModified", "2026-01-01T10:00:00"},
                                                          {"name", "tip"},
                                                          {"path", path}}})
                         .toJson());
    }
    static QWidget *visibleTip()
    {
        // Qt's tool tip class is private, so it is recognised by its class name among the
        // top-level widgets. A hidden tip may still exist, hence the visibility test. Null means
        // none is showing yet, and the caller keeps polling.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->inherits("QTipLabel") && widget->isVisible())
                return widget;
        }
        return nullptr;
    }
    static double luminance(QRgb rgb)
    {
        // Turns a channel from 0 to 255 into linear light, as the WCAG contrast formula needs.
        // Very dark values take the straight part: 10 gives about 0.0392 and is divided, while 11
        // gives about 0.0431 and goes through the power curve.
        const auto channel = [](int value) {
            const double c = value / 255.0;
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        // The weights add up to 1, so black gives 0 and white gives 1.
        return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb))
               + 0.0722 * channel(qBlue(rgb));
    }
    // The contrast ratio between a tip's background (its most common colour inside the border)
    // and its text (the colour inside that differs most from it).
    static double lightnessContrast(const QImage &image)
    {
        QHash<QRgb, int> counts;
        // Three pixels are left out on each side to skip the border: a tip of 100 by 20
        // contributes 94 by 14, or 1316 pixels. Setting the alpha bits makes pixels of equal
        // colour count together. An image of six pixels or fewer in either direction contributes
        // none.
        for (int y = 3; y < image.height() - 3; ++y)
            for (int x = 3; x < image.width() - 3; ++x)
                ++counts[image.pixel(x, y) | 0xFF000000];
        QRgb background = 0;
        // Starts below any real count, so the first colour seen is taken at once.
        int most = -1;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            if (it.value() > most) {
                most = it.value();
                background = it.key();
            }
        }
        const double lb = luminance(background);
        // The ratio of a colour with itself, which is the result when the picture holds a single
        // colour or no counted pixel.
        double best = 1;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            const double lt = luminance(it.key());
            // The lighter value goes on top whichever of the two it is, so light text on dark and
            // dark on light score alike. Black on white gives 1.05 / 0.05 = 21, the largest
            // possible ratio, and the added 0.05 also keeps the divisor above zero.
            best = std::max(best, (std::max(lb, lt) + 0.05) / (std::min(lb, lt) + 0.05));
        }
        return best;
    }

    QPushButton *playlistButtonOfRow(int row) const
    {
        // Column 2 holds the playlist cell. It is looked up anew at each call because refilling
        // the table can replace the cell widgets. A row without a cell widget yields null.
        QWidget *cell = m_overview->table()->cellWidget(row, 2);
        return cell ? cell->findChild<QPushButton *>() : nullptr;
    }

    // Runs act on the selection dialog once it runs modally (the click that opens it blocks).
    void onDialog(std::function<void(PlaylistSelectionDialog *)> act)
    {
        auto *timer = new QTimer(this);
        timer->setInterval(20);
        connect(timer, &QTimer::timeout, this, [timer, act] {
            // The cast gives null both when nothing is modal and when another kind of dialog is,
            // so the timer goes on polling every 20 ms until the selection dialog is visible.
            auto *dialog = qobject_cast<PlaylistSelectionDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            // Stopped before the action runs: the action may spin the event loop itself, for
            // example in QTRY_VERIFY, and a running timer would then start it a second time.
            // Deletion is deferred because this code runs inside the timer's own signal.
            timer->stop();
            timer->deleteLater();
            act(dialog);
        });
        timer->start();
    }

    std::unique_ptr<ilo::ScopedDialogSeam> m_seam;
    ilo::ScriptedDialogSeam *m_dialogs = nullptr;
    std::unique_ptr<MainWindow> m_window;
    // Borrowed from the main window and valid only while m_window is set.
    SchedulingInfoWindow *m_overview = nullptr;
    // Holds the playlists and projects the tests create and is removed with the test object, by
    // which time cleanupTestCase has destroyed the window using them.
    QTemporaryDir m_files;
};

int main(int argc, char *argv[])
{
    privatenetwork::enter();
    // Created before QApplication and destroyed after it, so the home is in place for the whole
    // life of the window, including the documents folder that the case without a project expects.
    testutil::OwnHome home({QStringLiteral("Documents")});
    QApplication app(argc, argv);
    TestSchedulingPlaylistChoice test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_schedulingplaylistchoice.moc"
