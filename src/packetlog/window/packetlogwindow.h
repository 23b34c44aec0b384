#pragma once

// The "Network Log" tool window: starts and stops the packet journal (and adapter capture),
// lists the records in a filterable table, explains the selected packet field by field with its
// bytes, and opens, saves and exports logs. Closing it only hides it; logging goes on.

#include "packetlog/capturescratch.h"
#include "packetlog/packetrecord.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QTimer;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace PacketLog {

class PacketJournal;
class PacketLogModel;
class PcapCapture;

// Hex and text dump, 16 bytes a line; the bytes of [markOffset, markOffset + markLength) are
// marked with '>' when markOffset is 0 or more.
QString hexDump(const uchar *bytes, int count, int markOffset, int markLength);

class PacketLogWindow : public QWidget
{
    Q_OBJECT
public:
    explicit PacketLogWindow(PacketJournal *journal, QWidget *parent = nullptr);
    ~PacketLogWindow() override;

    // True when the caller may go on and drop the journal's unsaved capture.
    bool confirmDiscardIfNeeded();

    // The live table takes the records that arrived at each refresh (every 33 ms); `due` (GUI
    // thread, asked at each refresh with records waiting) may hold them back for a later one, as
    // the live pictures are held back while the output falls behind. A save takes every record
    // regardless.
    void setRefreshDue(std::function<bool()> due);

    PacketLogModel *model() const { return m_model; }
    PcapCapture *capture() const { return m_capture; }
    QString currentFilePath() const { return m_currentFile; }
    QString statusText() const;
    // The packets lost before they became records of the log the window shows (its capture since
    // the window was made, New or Open, over every Start and Stop): what the status line counts
    // and a save of that capture says where its format has room for it.
    Losses losses() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void onStartClicked();
    void onStopClicked();
    void onNewClicked();
    void onOpenClicked();
    void onSaveClicked();
    void onSaveAsClicked();
    void onFilterEdited();
    void onInfoClicked();
    void onPacketSelected();
    void onFieldSelected();
    void onRecordsReady(const QList<PacketLog::PacketRecord> &batch);
    void onAdapterChanged();
    void refreshStatus();

private:
    void buildUi();
    void applyStyle();
    void populateAdapters();
    void tryStartAdapterCapture();
    void offerElevation(const QString &error);
    void flushPending();
    void scrollToLatest();
    // The log begins anew (New, Open): it has lost nothing yet.
    void beginLossCount();
    void buildDetailTree(const PacketRecord &record);
    void setFieldDetail(const QString &label, const QString &value, const PacketRecord *record,
                        int offset, int length);
    // The warning for a log that ends inside a record, in the singular or plural each count needs.
    static QString cutLogText(int wholeRecords, qint64 leftOutBytes);
    // What a save writes. Shown: the log the window shows (an opened file as it was read, or the
    // live log: every record the journal delivered since the window was made or New, also those
    // the table has dropped at its cap). Capture: what the journal took in that is not saved yet;
    // with a file opened, the records the journal delivered since the file was opened.
    enum class SaveWhat { Shown, Capture };
    // What an export is made of: the raw stream at `path`, or the records held in memory.
    struct ExportSource
    {
        QString path;
        qint64 pathRecords = 0;     // what is read of the file at path
        QList<PacketRecord> tail;   // read after them
        QList<PacketRecord> records;
        // What the export lacks of the capture; empty when it is whole. A live log whose
        // capture could not be kept apart in full falls back to the rows the table holds.
        QString shortfall;
    };
    bool exportSource(SaveWhat what, ExportSource *source, QString *error);
    // The message for a live log saved without the earliest packets the table dropped.
    static QString savedWithoutText(qint64 missing);
    bool saveTo(const QString &path, SaveWhat what = SaveWhat::Shown);
    // Save As: asks for the file and saves; true when the log was saved.
    bool saveAsChosenFile(SaveWhat what = SaveWhat::Shown);
    // The question about an unsaved capture. Proceed: nothing to ask, or saved; Discard: the
    // user gives the capture up (the caller marks it saved once it has replaced the log).
    enum class UnsavedAnswer { Proceed, Discard, Stop };
    UnsavedAnswer askAboutUnsavedCapture();
    QPushButton *makeIconButton(const QString &icon, const QString &tooltip,
                                const QString &fallback, const char *name);

    PacketJournal *m_journal;
    PacketLogModel *m_model = nullptr;
    PcapCapture *m_capture = nullptr;
    QPushButton *m_newButton = nullptr;
    QPushButton *m_openButton = nullptr;
    QPushButton *m_saveButton = nullptr;
    QPushButton *m_saveAsButton = nullptr;
    QPushButton *m_startButton = nullptr;
    QPushButton *m_stopButton = nullptr;
    QCheckBox *m_logEvery = nullptr;
    QToolButton *m_filterHelp = nullptr;
    QLineEdit *m_filter = nullptr;
    QComboBox *m_adapters = nullptr;
    QCheckBox *m_follow = nullptr;
    bool m_scrolling = false;
    QTableView *m_table = nullptr;
    QTreeWidget *m_tree = nullptr;
    QPlainTextEdit *m_bytes = nullptr;
    QLabel *m_status = nullptr;
    QTimer *m_statusTimer = nullptr;
    QTimer *m_filterTimer = nullptr;
    QTimer *m_flushTimer = nullptr;
    std::function<bool()> m_refreshDue;
    QList<PacketRecord> m_pending;
    QString m_currentFile;
    bool m_loadedFromFile = false;
    QList<PacketRecord> m_loaded;
    // What the journal delivered since the log the table shows began (the window was made, New
    // or Open): the capture a save writes, whatever the table has dropped at its cap.
    CaptureScratch m_delivered;
    QString m_adapterNotice; // shown in the status line until the next Start or adapter change
    Losses m_lostEarlier;    // in the runs of this log that have ended
    Losses m_lostAtStart;    // the journal's count of the run under way when this log began
};

} // namespace PacketLog
