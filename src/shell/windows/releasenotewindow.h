#pragma once

// The release-notes window: the heading of its form and, below it, a read-only text browser for
// the notes of the installed version. Downloading and loading the notes belongs to the update
// pipeline; until then the browser stays empty and nothing shows the window.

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

    Ui::ReleaseNoteWindow *form() const { return ui; }
    QTextBrowser *notesView() const { return m_notes; }

private:
    Ui::ReleaseNoteWindow *ui = nullptr;
    QTextBrowser *m_notes = nullptr;
};
