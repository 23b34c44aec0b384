// The period inspector window: the listed root presets, the preview, scrubbing to the loop point
// and saving rows of the period table.

#include "animation/periodinspector/periodinspectorwindow.h"
#include "animation/periodinspector/periodtablewriter.h"
#include "core/params/rootpresets.h"
#include "platform/scripteddialogseam.h"

#include "filesizelimit.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <memory>

#include <sys/fsuid.h>
#include <unistd.h>

namespace {

// File permissions count for this thread while it lives, also when the tests run as root
// (who could read any file): the file system user becomes "nobody", which drops the override.
class WithoutFileOverride
{
public:
    // setfsuid returns the previous id whether or not it succeeds, so no result is checked here;
    // unreadableTableIsKept proves the effect with a probe open.
    WithoutFileOverride()
    {
        if (m_root)
            setfsuid(65534);
    }
    ~WithoutFileOverride()
    {
        // setfsuid leaves the effective user id alone, so the process may still go back to user 0.
        if (m_root)
            setfsuid(0);
    }
    // A copy's destructor would give root its rights back while the first object is still meant to
    // hold them off.
    WithoutFileOverride(const WithoutFileOverride &) = delete;
    WithoutFileOverride &operator=(const WithoutFileOverride &) = delete;

private:
    // Set before the constructor body runs and const after that, so constructor and destructor
    // take the same branch. For an ordinary user it is false and the object does nothing.
    const bool m_root = geteuid() == 0;
};

// A file that cannot be opened gives the same empty list as an empty file. Empty parts are
// skipped, so the final newline adds no entry, but a stray blank line would go unnoticed too.
QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

// Each test gets its own Core and window, while the temporary folder lives as long as the test
// object. The window works on a plain pointer to the Core, so the Core has to be destroyed last.
class TestGuiPeriodInspector : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_core = std::make_unique<Core>();
        // The library is filled before the window is built, since the tests expect a complete list
        // without asking for a refresh.
        ilo::addRootPresets(m_core->presetLibrary);
        QVERIFY(m_folder.isValid());
        m_path = m_folder.filePath(QStringLiteral("manual_animation_periods.csv"));
        // The folder is shared by the tests, so a table saved by an earlier one may still be here.
        // The result is ignored because usually there is nothing to remove.
        QFile::remove(m_path);
        m_window = new PeriodInspectorWindow(m_core.get());
        m_window->setPeriodFilePath(m_path);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }

    void cleanup()
    {
        if (m_window)
            m_window->close(); // deletes itself
        // The window may go only once the event loop runs again, so this keeps processing events
        // until the QPointer turns null. Resetting the Core earlier would leave a living window
        // with a dangling pointer.
        QTRY_VERIFY(m_window.isNull());
        m_core.reset();
    }

    void listsRootPresetsSortedAndShowsPreview()
    {
        auto *list = m_window->findChild<QListWidget *>();
        QVERIFY(list);
        // Adding or removing a root preset changes this count.
        QCOMPARE(list->count(), 113);
        // The strict comparison also rules out two presets with the same name. QString's operator
        // compares character codes, so capitals sort before small letters whatever the locale.
        for (int i = 1; i < list->count(); ++i)
            QVERIFY(list->item(i - 1)->text() < list->item(i)->text());
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Animation Period Inspector"));
        QLabel *preview = previewLabel();
        QVERIFY(preview);
        QCOMPARE(preview->pixmap().size(), QSize(300, 300));
        QCOMPARE(statusLabel()->text(), QStringLiteral("INITIAL FRAME"));
    }

    void scrubbingFindsTheLoopPoint()
    {
        // A full turn takes 360 / 120 = 3 seconds, so 180 frames mean 60 frames per second.
        selectByName(QStringLiteral("Radar Circle")); // turns 120° per second: 180 frames
        auto *slider = m_window->findChild<QSlider *>();
        auto *spin = m_window->findChild<QSpinBox *>();
        slider->setValue(2);
        QVERIFY(statusLabel()->text().startsWith(QStringLiteral("Diff: ")));
        // Half a turn, driven from the slider: the spin box and the frame label have to follow.
        slider->setValue(90);
        QCOMPARE(spin->value(), 90);
        QCOMPARE(frameLabel()->text(), QStringLiteral("Frame: 90"));
        QVERIFY(statusLabel()->text().startsWith(QStringLiteral("Diff: ")));
        // Now the spin box drives the slider. The match comes after frames 2 and 90 have shown a
        // difference; stillAnimationNeverMatches covers an animation without one.
        spin->setValue(180);
        QCOMPARE(slider->value(), 180);
        QCOMPARE(statusLabel()->text(), QStringLiteral("MATCH FOUND at Frame 180!"));
        QVERIFY(statusLabel()->styleSheet().contains(QStringLiteral("green")));
        slider->setValue(0);
        QCOMPARE(statusLabel()->text(), QStringLiteral("INITIAL FRAME"));
    }

    void stillAnimationNeverMatches()
    {
        // Simple Color does not move: its largest difference stays below 2.
        selectByName(QStringLiteral("Simple Color"));
        auto *slider = m_window->findChild<QSlider *>();
        // Each setValue call is handled before the next one, but only the status left by frame 600
        // is checked below.
        for (int frame : {1, 2, 3, 60, 600})
            slider->setValue(frame);
        QVERIFY(!statusLabel()->text().startsWith(QStringLiteral("MATCH")));
    }

    void savingWritesOneRowPerAnimation()
    {
        selectByName(QStringLiteral("Radar Circle"));
        m_window->findChild<QSlider *>()->setValue(180);
        QPushButton *save = saveButton();
        // click() runs directly connected slots before it returns, so the short-lived "Saved" text
        // can be compared at once.
        save->click();
        QCOMPARE(save->text(), QStringLiteral("Saved"));
        const QString id = ilo::rootPresetId(QStringLiteral("Radar Circle")).toString(QUuid::WithoutBraces);
        QCOMPARE(readLines(m_path),
                 QStringList({QStringLiteral("AnimationID,AnimationName,Period"),
                              id + QStringLiteral(",Radar Circle,180")}));
        // The button changes back by itself a little later, so the check is repeated while events
        // are processed.
        QTRY_COMPARE(save->text(), QStringLiteral("Save"));
        QVERIFY(save->styleSheet().isEmpty());

        // Saving again replaces the row; other rows stay.
        selectByName(QStringLiteral("Plasma"));
        // Selecting Plasma put the window back to the initial frame, which is why its row below
        // has period 0.
        save->click();
        selectByName(QStringLiteral("Radar Circle"));
        // The chosen text takes the place of the frame number in the Period column.
        m_window->findChild<QComboBox *>()->setCurrentText(QStringLiteral("Dynamic"));
        save->click();
        const QString plasmaId = ilo::rootPresetId(QStringLiteral("Plasma")).toString(QUuid::WithoutBraces);
        // The Radar Circle row changes in place and stays ahead of Plasma, although it was saved
        // last.
        QCOMPARE(readLines(m_path),
                 QStringList({QStringLiteral("AnimationID,AnimationName,Period"),
                              id + QStringLiteral(",Radar Circle,Dynamic"),
                              plasmaId + QStringLiteral(",Plasma,0")}));
    }

    void failedWriteShowsMessageAndKeepsButton()
    {
        ilo::ScopedDialogSeam scope(std::make_unique<ilo::ScriptedDialogSeam>());
        // The cast holds only while scope keeps the scripted seam installed, so scope must outlive
        // every use of seam.
        auto &seam = static_cast<ilo::ScriptedDialogSeam &>(ilo::dialogs());
        // Neither parent folder exists, so opening the file for writing has to fail.
        m_window->setPeriodFilePath(m_folder.filePath(QStringLiteral("missing/folder/table.csv")));
        saveButton()->click();
        QCOMPARE(seam.messages().size(), 1);
        QCOMPARE(seam.messages().first().title, QStringLiteral("Error"));
        QVERIFY(seam.messages().first().text.startsWith(
            QStringLiteral("The period file could not be written:")));
        QCOMPARE(saveButton()->text(), QStringLiteral("Save"));
    }

    // A table that cannot be written whole (files may not grow past one byte, as on a full disk,
    // for root too): the message names the file and the system's reason, the table keeps every
    // byte and the button never says "Saved".
    void fullDiskKeepsTheTable()
    {
        const QByteArray stored = "AnimationID,AnimationName,Period\nsome-id,Old row,42\n";
        {
            // The inner block closes the file, which flushes the row to disk before the window
            // reads the table.
            QFile file(m_path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(stored);
        }
        ilo::ScopedDialogSeam scope(std::make_unique<ilo::ScriptedDialogSeam>());
        auto &seam = static_cast<ilo::ScriptedDialogSeam &>(ilo::dialogs());
        selectByName(QStringLiteral("Radar Circle"));
        {
            // The limit covers just the click. It ends with the block, before the results are
            // examined.
            const testutil::FileSizeLimit limit(1);
            QVERIFY(limit.active());
            saveButton()->click();
        }
        QCOMPARE(seam.messages().size(), 1);
        const QString told =
            seam.messages().first().text + QLatin1Char('\n') + seam.messages().first().informativeText;
        // The path and the reason may stand in either part of the message, so both parts are
        // searched together.
        QVERIFY2(told.contains(m_path), qPrintable(told));
        // Writing past a file size limit fails with EFBIG, whereas a disk that is really full
        // gives ENOSPC. The system text comes in the locale's encoding, hence fromLocal8Bit.
        QVERIFY2(told.contains(QString::fromLocal8Bit(std::strerror(EFBIG))), qPrintable(told));
        QCOMPARE(saveButton()->text(), QStringLiteral("Save"));
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), stored);
        // Hidden files are listed too, so a temporary file left behind by the failed save would
        // show up.
        QCOMPARE(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("manual_animation_periods.csv")});
    }

    // A table that exists but cannot be read is refused, never replaced by the header and one row.
    void unreadableTableIsKept()
    {
        const QByteArray stored = "AnimationID,AnimationName,Period\nsome-id,Old row,42\n";
        {
            QFile file(m_path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(stored);
        }
        // QTemporaryDir makes a folder only its owner can enter. Opening it to everyone leaves the
        // table's own permissions as the one obstacle for "nobody".
        QVERIFY(QFile::setPermissions(m_folder.path(), QFileDevice::Permissions(0x7777)));
        QVERIFY(QFile::setPermissions(m_path, QFileDevice::Permissions()));
        ilo::ScopedDialogSeam scope(std::make_unique<ilo::ScriptedDialogSeam>());
        auto &seam = static_cast<ilo::ScriptedDialogSeam &>(ilo::dialogs());
        selectByName(QStringLiteral("Radar Circle"));
        {
            const WithoutFileOverride unprivileged;
            QFile probe(m_path);
            // Without this probe the test could not tell a refused table from one that was
            // readable all along.
            QVERIFY(!probe.open(QIODevice::ReadOnly)); // the table really is unreadable
            saveButton()->click();
        }
        QCOMPARE(seam.messages().size(), 1);
        QCOMPARE(seam.messages().first().title, QStringLiteral("Error"));
        QVERIFY(seam.messages().first().text.startsWith(
            QStringLiteral("The period file could not be written:")));
        QCOMPARE(saveButton()->text(), QStringLiteral("Save"));
        // The permissions have to come back before the comparison, since an ordinary user could
        // not open the file either.
        QVERIFY(QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), stored);
    }

    void emptyLibraryListsNothingAndSavesNothing()
    {
        Core empty;
        // On the heap, because close() makes the window delete itself.
        auto *window = new PeriodInspectorWindow(&empty);
        QPointer<PeriodInspectorWindow> guard(window);
        window->setPeriodFilePath(m_path);
        QCOMPARE(window->findChild<QListWidget *>()->count(), 0);
        window->findChild<QPushButton *>()->click();
        QVERIFY(!QFile::exists(m_path));
        window->close();
        // The window has to be gone before the local Core is destroyed at the end of this
        // function.
        QTRY_VERIFY(guard.isNull());
    }

    void differenceMeasure()
    {
        QImage a(4, 4, QImage::Format_ARGB32_Premultiplied);
        a.fill(qRgb(10, 20, 30));
        QImage b = a;
        QCOMPARE(PeriodInspectorWindow::calculateMAE(a, b), 0.0);
        // The channels differ by 3, 6 and 9, so the mean is 18 / 3 = 6. Alpha is not counted: a
        // fourth channel with difference 0 would give 4.5. fill() detaches b from the shared
        // pixels, so a keeps its colour.
        b.fill(qRgba(13, 26, 39, 255));
        QCOMPARE(PeriodInspectorWindow::calculateMAE(a, b), 6.0);
        // Pictures of different size cannot be compared pixel by pixel and count as the largest
        // difference, 255.
        QCOMPARE(PeriodInspectorWindow::calculateMAE(a, QImage(5, 4, QImage::Format_ARGB32)), 255.0);
    }

    void upsertKeepsHeaderAndReplacesFirstMatch()
    {
        // The header starts with the wanted id on purpose: the first line is never taken for a
        // record, so the third line is replaced.
        const QStringList lines = ilo::upsertPeriodRecord(
                {QStringLiteral("abc,header"), QStringLiteral("x,Old,1"), QStringLiteral("abc,Name,5")},
                QStringLiteral("abc"), QStringLiteral("abc,Name,7"));
        QCOMPARE(lines, QStringList({QStringLiteral("abc,header"), QStringLiteral("x,Old,1"),
                                     QStringLiteral("abc,Name,7")}));
        // With no lines at all, the header is put in before the record.
        QCOMPARE(ilo::upsertPeriodRecord({}, QStringLiteral("i"), QStringLiteral("i,N,3")),
                 QStringList({QStringLiteral("AnimationID,AnimationName,Period"), QStringLiteral("i,N,3")}));
    }

private:
    // A failed QCOMPARE in here leaves only this helper; the calling test goes on. The size check
    // also keeps first() from running on an empty list.
    void selectByName(const QString &name)
    {
        auto *list = m_window->findChild<QListWidget *>();
        const auto items = list->findItems(name, Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        list->setCurrentItem(items.first());
        QCOMPARE(statusLabel()->text(), QStringLiteral("INITIAL FRAME"));
    }

    // Returns the first match, or null if no label fits. Most tests use the result unchecked, so a
    // changed label text or style can end in a crash instead of a failed comparison.
    QLabel *labelWhere(const std::function<bool(QLabel *)> &match) const
    {
        for (QLabel *label : m_window->findChildren<QLabel *>()) {
            if (match(label))
                return label;
        }
        return nullptr;
    }
    // Found by its laid-out size, so the window must have been shown.
    QLabel *previewLabel() const
    {
        return labelWhere([](QLabel *l) { return l->size() == QSize(300, 300); });
    }
    QLabel *frameLabel() const
    {
        return labelWhere([](QLabel *l) { return l->text().startsWith(QStringLiteral("Frame: ")); });
    }
    // The text and the colour change with the state, so the padding in the style sheet is the
    // mark. Each state has to keep it.
    QLabel *statusLabel() const
    {
        return labelWhere([](QLabel *l) { return l->styleSheet().contains(QStringLiteral("padding: 10px")); });
    }
    // Takes the first push button found, so a second one in the window could be picked instead.
    QPushButton *saveButton() const { return m_window->findChild<QPushButton *>(); }

    std::unique_ptr<Core> m_core;
    // Turns null when the window deletes itself, which cleanup waits for.
    QPointer<PeriodInspectorWindow> m_window;
    QTemporaryDir m_folder;
    QString m_path;
};

// Widgets need a QApplication, which this macro creates.
QTEST_MAIN(TestGuiPeriodInspector)
#include "test_gui_periodinspector.moc"
