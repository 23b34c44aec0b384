// A long Network Log saved as pcapng leaves the window answering: a capture of 1 000 000 ArtDmx
// (as a show of six universes sends in an hour and a half) is saved through Save As while a
// 10 ms timer of the GUI thread measures its longest wait, which stays under 250 ms; the one
// progress window shows and its Cancel stops a second save, leaving no file. The file holds every
// packet, and a packet analyser (tshark, no code of the program's) reads it with no malformed
// packet and no expert error.

#include "packetlog/packetjournal.h"
#include "packetlog/packetlogmodel.h"
#include "packetlog/window/packetlogwindow.h"
#include "platform/scripteddialogseam.h"

#include "analyser.h"

#include "../common/openfiles.h"
#include "../common/stagingnames.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstring>

namespace {

constexpr int kPackets = 1000000;
constexpr qint64 kStallBoundMs = 250;

QByteArray artDmx(int universe, int sequence)
{
    QByteArray d(530, '\0');
    std::memcpy(d.data(), "Art-Net\0", 8);
    d[9] = 0x50;
    d[11] = 14;
    d[12] = char(sequence & 0xFF);
    d[14] = char(universe & 0xFF);
    d[16] = 2;
    d[18] = char(sequence & 0xFF);
    return d;
}

} // namespace

class TestGuiNetworkLogSave : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    PacketLog::PacketJournal m_journal;
    std::unique_ptr<PacketLog::PacketLogWindow> m_window;
    ilo::ScriptedDialogSeam *m_seam = nullptr;
    std::unique_ptr<ilo::ScopedDialogSeam> m_scope;

    QPushButton *button(const char *name) const
    {
        return m_window->findChild<QPushButton *>(QLatin1String(name));
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("tshark")).isEmpty())
            QSKIP("tshark is not installed");
        auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
        m_seam = seam.get();
        m_scope = std::make_unique<ilo::ScopedDialogSeam>(std::move(seam));
        m_window = std::make_unique<PacketLog::PacketLogWindow>(&m_journal);
        // The table keeps its latest rows; the capture below it keeps every packet.
        m_window->model()->setRecordCap(20000, 2500);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        if (auto *adapters = m_window->findChild<QComboBox *>(QStringLiteral("cmbAdapter")))
            adapters->setCurrentIndex(-1); // the program's own records only
        m_window->findChild<QCheckBox *>(QStringLiteral("chkLogEvery"))->setChecked(true);
        button("btnStart")->click();
        QVERIFY(m_journal.isCapturing());
        const QHostAddress node(QStringLiteral("10.99.0.2"));
        for (int sent = 0; sent < kPackets;) {
            for (int i = 0; i < 1980 && sent < kPackets; ++i, ++sent) {
                const QByteArray dmx = artDmx(i % 6, sent);
                m_journal.logSend(node, 6454, dmx.constData(), int(dmx.size()), dmx.size());
            }
            QTRY_COMPARE_WITH_TIMEOUT(m_journal.pendingCount(), qint64(0), 20000);
        }
        QCOMPARE(m_journal.droppedCount(), qint64(0));
        button("btnStop")->click();
    }

    void cleanupTestCase()
    {
        m_journal.markSaved();
        m_window.reset();
    }

    void aLongLogIsSavedWithTheWindowAnswering()
    {
        const QString file = m_folder.filePath(QStringLiteral("show.pcapng"));
        m_seam->fileAnswers.enqueue({file});
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Ok);
        bool windowShown = false;
        QTimer look;
        connect(&look, &QTimer::timeout, this, [&windowShown] {
            for (QWidget *shown : QApplication::topLevelWidgets())
                windowShown = windowShown
                              || (shown->isVisible()
                                  && shown->objectName() == QLatin1String("copyProgress"));
        });
        look.start(20);
        testutil::GuiStall stall;
        QElapsedTimer saving;
        saving.start();
        QTest::mouseClick(button("btnSaveAs"), Qt::LeftButton);
        const qint64 savedInMs = saving.elapsed();
        const qint64 longest = stall.longestMs();
        look.stop();
        qInfo() << "longest stall" << longest << "ms";
        QVERIFY2(longest < kStallBoundMs,
                 qPrintable(QStringLiteral("the window did not answer for %1 ms").arg(longest)));
        // A quiet machine may write the whole file before the window's moment comes (400 ms);
        // a save that lasts longer than that and a look of the timer more shows it.
        QVERIFY2(windowShown || savedInMs < 400 + 2 * 50 + 20,
                 qPrintable(QStringLiteral("a save of %1 ms showed no progress window").arg(savedInMs)));
        QCOMPARE(m_seam->messages().size(), 1);
        QCOMPARE(m_seam->messages().first().title, QStringLiteral("Log Saved"));

        QCOMPARE(analyser::complaints(file), QString());
        const QString count =
            analyser::run(QStringLiteral("capinfos"), {QStringLiteral("-c"), QStringLiteral("-M"), file});
        QVERIFY2(QRegularExpression(QStringLiteral("Number of packets\\s*[:=]\\s*%1\\b").arg(kPackets))
                     .match(count)
                     .hasMatch(),
                 qPrintable(count));
    }

    // Cancel in the progress window: no file, nothing left beside it, the window goes on.
    void aCancelledSaveLeavesNoFile()
    {
        // As text: the slowest of the formats to write, so the save outlasts the window's delay
        // on any machine (a pcapng of a million packets can be written in less).
        const QString file = m_folder.filePath(QStringLiteral("cancelled.txt"));
        m_seam->fileAnswers.enqueue({file});
        QTimer press;
        connect(&press, &QTimer::timeout, this, [] {
            for (QWidget *shown : QApplication::topLevelWidgets()) {
                if (shown->isVisible() && shown->objectName() == QLatin1String("copyProgress")) {
                    if (auto *cancel = shown->findChild<QPushButton *>(QStringLiteral("cancelCopy")))
                        cancel->click();
                }
            }
        });
        press.start(20);
        QTest::mouseClick(button("btnSaveAs"), Qt::LeftButton);
        press.stop();
        QVERIFY(!QFileInfo::exists(file));
        QCOMPARE(testutil::stagingEntriesIn(m_folder.path()), QStringList());
        QVERIFY(m_window->isVisible());
    }
};

QTEST_MAIN(TestGuiNetworkLogSave)
#include "test_gui_networklogsave.moc"
