#pragma once

// The "Schedulings Overview": one row per scheduling slot (all 150), with the Active switch, the
// playlist choice, the name, the priority and the effective start and end; reset one or all.

#include "playlist/playlistcheck.h"

#include <QHash>
#include <QMainWindow>

#include <functional>

class Core;
class QPushButton;
class SchedulingSettingsWindow;
class QTableWidget;
class QTableWidgetItem;

class SchedulingInfoWindow : public QMainWindow
{
    Q_OBJECT
public:
    // What the playlist chooser returned: accepted with a path, or rejected asking for the editor.
    struct PlaylistChoice {
        bool accepted = false;
        QString path;
        bool goToPlaylist = false;
    };
    // Runs the playlist selection modally over the given parent.
    using PlaylistChooser = std::function<PlaylistChoice(QWidget *parent)>;

    explicit SchedulingInfoWindow(Core *core, QWidget *parent = nullptr);
    // The program's playlist selection dialog; without one a plain file dialog is used.
    void setPlaylistChooser(PlaylistChooser chooser) { m_chooser = std::move(chooser); }
    // The time-settings editor, made at its first use.
    SchedulingSettingsWindow *settingsWindow();

    void populateTable();
    void fillStartEndCells(int row);
    QTableWidget *table() const { return m_table; }
    QPushButton *resetSelectedButton() const { return m_resetSelected; }
    QPushButton *resetAllButton() const { return m_resetAll; }
    QPushButton *closeButton() const { return m_close; }

public slots:
    void applySchedulingName(int row, const QString &stored); // the stored name; shown translated
    void refreshScheduleRow(int row);
    void onSchedulingDeleted(int index);
    void onResetSelectedClicked();
    void onResetAllClicked();
    void onCloseButtonClicked();
    void onSchedulingActiveStateChanged(int row, bool active);
    void onPlaylistButtonClicked(int row);
    void onTableItemChanged(QTableWidgetItem *item);

protected:
    void showEvent(QShowEvent *event) override;
    // Closing the overview hides its time settings too; a hide for a while and minimising leave them.
    void closeEvent(QCloseEvent *event) override;

signals:
    void schedulingNameChanged(int index, const QString &name);
    void schedulingReset(int index);
    void schedulingActivateStateChanged(int index, bool active);
    void requestOpenPlaylistWindow();
    void schedulingColorChanged(int index, const QColor &color);

private:
    void resetSlot(int row);
    QWidget *activeCell(int row);
    QWidget *settingsCell(int row);
    QWidget *playlistCell(int row);
    // A shown table brought up to date in place: only the cells whose look changed are made
    // again (150 rows of cell widgets cost more than opening the window). False when the table
    // lacks a row's cells and is filled afresh.
    bool refreshRows();
    // What the playlist cell of a row shows: its file and what the playlist check finds in it
    // (playlist/playlistcheck.h), in the program's language. `key` tells one look from another.
    struct PlaylistLook {
        bool chosen = false;
        QString text;
        QString toolTip;
        QString buttonTip;
        QString objectName; // "unreadablePlaylist", "playlistSilentBlocks" or none
        QString style;      // empty: the plain look
        QString key;
    };
    PlaylistLook playlistLook(int row);
    // Widens the playlist column to a told playlist's label (within a bound).
    void fitPlaylistColumn();

    Core *m_core = nullptr;
    PlaylistChooser m_chooser;
    QTableWidget *m_table = nullptr;
    QPushButton *m_resetSelected = nullptr;
    QPushButton *m_resetAll = nullptr;
    QPushButton *m_close = nullptr;
    SchedulingSettingsWindow *m_settings = nullptr;
    bool m_populating = false;
    bool m_tableStale = false; // a refill was asked for while hidden
    QHash<QString, ilo::playlistcheck::Verdict> m_checked; // the playlists checked in this fill
};
