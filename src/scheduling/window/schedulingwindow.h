#pragma once

// The scheduling page of the main window's side panel: the strip of 150 schedule blocks, the
// selected schedule's name and priority, "Play From Scheduling", and the owner of the playlist
// editor. Once a second it applies the active-schedule rule and hands the winner's playlist over.

#include "playlist/playlistcheck.h"
#include "scheduling/scheduledplaylist.h"
#include "scheduling/schedulingslots.h"
#include "forms/placement.h"

#include <QList>
#include <QSet>
#include <QUuid>
#include <QMainWindow>

#include <functional>

class Core;
class FrameRendererThread;
class PlaylistPreviewWindow;
class PlaylistWindow;
class QCheckBox;
class QHBoxLayout;
class QMenu;
class QPushButton;
class QTimer;
class SchedulingBlockLabel;
namespace Ui {
class SchedulingWindow;
}

class SchedulingWindow : public QMainWindow
{
    Q_OBJECT
public:
    using PlaylistSink = std::function<void(const ilo::scheduling::HpnPlaylistData &)>;
    using SilentBlocksSink = std::function<void(const QSet<QUuid> &)>;
    using Clock = std::function<QDateTime()>;

    SchedulingWindow(Core *core, FrameRendererThread *renderer, QWidget *parent = nullptr,
                     ilo::forms::Placement placement = ilo::forms::Placement::Window);
    ~SchedulingWindow() override;

    void setProjectDirectoryPointer(QString *folder);
    PlaylistWindow *getPlaylistWindow() const { return playlistWindow; }
    QCheckBox *getPlayFromSchedulingCheckBox() const;
    void updateAfterReset(int index);
    void updateAfterPatchCreated();
    void updateSchedulingBlockActivateState(int index, bool active);
    void openPlaylistWindow();
    void toggledPlaylistWindowChanged();
    int visibleSchedulingCount() const;
    // After a project was read: the strip shows every slot up to the last one in use.
    void showSlotsInUse();

    // Where parsed playlists go (the renderer's playlist hand-over); none: nothing is handed over.
    void setPlaylistSink(PlaylistSink sink) { playlistSink = std::move(sink); }
    // Where the blocks of the playing playlist that show nothing go when they change while it
    // plays (a block's file went away or came back); the playlist plays on where it is.
    void setSilentBlocksSink(SilentBlocksSink sink) { silentBlocksSink = std::move(sink); }
    // The editor's block reader used for the blocks of a scheduled playlist.
    void setBlockReader(ilo::scheduling::BlockReader reader) { blockReader = std::move(reader); }
    // The moment the rule is evaluated at (the computer's local time unless a test sets one).
    void setClock(Clock clock) { this->clock = std::move(clock); }
    // A restored project: the next evaluation hands its winner's playlist over.
    void restartEvaluation() { evaluator.restart(); }
    int lastActiveIndex() const { return evaluator.lastActiveIndex(); }

    ilo::scheduling::HpnPlaylistData parseHpnFileForRenderer(const QString &path) const;
    // What the show should say about the scheduled playlist, as playlist/playlistcheck.h finds
    // it: empty while the winner's playlist plays whole (or none is scheduled); else the line
    // naming the slot and the playlist that is no playlist (the outputs show the live scenes),
    // or the blocks of it that show nothing because their files cannot be shown (the rest plays
    // on). An unattended show never waits on a question, so this is a notice, never a box; the
    // evaluation looks again every second and plays what it can once it can.
    QString scheduledPlaylistProblem() const { return playlistProblem; }
    // The same with every block named, one a line (the notice's tool tip).
    QString scheduledPlaylistProblemDetails() const { return playlistProblemDetails; }
    // The beginning of the line that names what is wrong (the playlist, or the block that shows
    // nothing): the notice keeps room for it whatever shares the status bar.
    QString scheduledPlaylistProblemLead() const { return playlistProblemLead; }
    // The check of the playing playlist as the show took it.
    const ilo::playlistcheck::Verdict &scheduledPlaylistVerdict() const { return playingVerdict; }
    void deleteScheduling(int index);
    // The block menu of block index ("Delete"); the caller owns it.
    QMenu *createBlockMenu(int index, QWidget *parent);
    const QList<SchedulingBlockLabel *> &blocks() const { return blockLabels; }
    QPushButton *addSchedulingButton() const { return addButton; }
    QPushButton *playlistButton() const;
    // The "Playlist Live Preview" window, made at the first "Playlist Preview" click.
    PlaylistPreviewWindow *playlistPreviewWindow() const { return previewWindow; }
    Ui::SchedulingWindow *form() const { return ui; }

public slots:
    void applySchedulingName(int index, const QString &stored); // the stored name; shown translated
    void applySchedulingColor(int index, const QColor &color);
    void on_SchedulingBlockItemClicked(SchedulingBlockLabel *block);
    void on_btnPlaylist_clicked();
    void on_txt_SchedulingName_textEdited(const QString &text);
    void on_btn_SetPriority_clicked();
    void on_btnSchedulingInfo_clicked();
    void onPlaylistWindowChanged();
    void on_cbox_PlayFromScheduling_clicked(bool checked);
    void evaluateActiveScheduling();
    void on_btnPlaylistPrev_clicked();

signals:
    void schedulingInfoButtonClicked();
    void aSchedulingWasUpdated();
    void schedulingNameChanged(int index, const QString &name);
    void schedulingDeleted(int index);
    // The notice above changed (empty: nothing to tell any more).
    void scheduledPlaylistProblemChanged(const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void setupStrip();
    void addScheduling();
    void setVisibleSchedulingCount(int count);
    void showBlockMenu(int index, const QPoint &globalPos);
    void updateWidgetColor(const QColor &color);
    void handOver(const ilo::scheduling::HpnPlaylistData &data);
    // Reads the winner's playlist, checks it and hands it over, telling what the check found.
    // `retry`: the file was no playlist when it was last read; the same finding again hands
    // nothing over.
    void handOverScheduled(int index, const QString &path, bool retry);
    // Checks the playing playlist's pictures and videos again, as the library holds them now.
    void checkPlayingMedia(int index);
    void tellPlayingVerdict(int index);
    void setPlaylistProblem(const QString &text, const QString &details, const QString &lead);
    // The block reader for the playlist document `root` read from path: its blocks' files
    // resolved for the project it belongs to (projectpaths.h).
    ilo::scheduling::BlockReader readerFor(const QString &path, const QJsonObject &root) const;
    void placeWidgets();
    QList<QString> previewGroupOrder() const;

    Ui::SchedulingWindow *ui = nullptr;
    Core *core = nullptr;
    FrameRendererThread *renderer = nullptr;
    QTimer *evaluationTimer = nullptr;
    ilo::scheduling::ScheduleEvaluator evaluator;
    ilo::scheduling::PlaylistFileStamp handedOverFile; // the file the show plays
    ilo::playlistcheck::Verdict playingVerdict;          // and what its check found
    QList<ilo::AnimationBlockParams> playingBlocks;      // its blocks, checked again each second
    QWidget *blocksContainer = nullptr;
    QHBoxLayout *blocksLayout = nullptr;
    QList<SchedulingBlockLabel *> blockLabels;
    QPushButton *addButton = nullptr;
    PlaylistWindow *playlistWindow = nullptr;
    PlaylistPreviewWindow *previewWindow = nullptr;
    PlaylistSink playlistSink;
    SilentBlocksSink silentBlocksSink;
    ilo::scheduling::BlockReader blockReader;
    Clock clock;
    QString playlistProblem;
    QString playlistProblemDetails;
    QString playlistProblemLead;
    QString editLook; // the form's looks of the name and priority fields
    QString spinLook;
};
