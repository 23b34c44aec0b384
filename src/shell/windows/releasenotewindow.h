#pragma once

// The release-notes window: the heading of its form and, below it, a read-only text browser for
// the notes of the installed version, read from the file the update pipeline downloads.

#include <QMainWindow>

class QTextBrowser;

namespace Ui {
class ReleaseNoteWindow;
}

class ReleaseNoteWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit ReleaseNoteWindow(QWidget *parent = nullptr);
    ~ReleaseNoteWindow() override;

    // Shows, raises and activates the window and reads the notes from disk again: as plain text
    // (nothing in them is followed or fetched), or a short note when they are not here yet.
    void showReleaseNotes();

    Ui::ReleaseNoteWindow *form() const { return ui; }
    QTextBrowser *notesView() const { return m_notes; }

private:
    Ui::ReleaseNoteWindow *ui = nullptr;
    QTextBrowser *m_notes = nullptr;
};
