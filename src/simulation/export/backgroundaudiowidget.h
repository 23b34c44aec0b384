#pragma once

// The optional looping background MP3 of a simulation window: a read-only path field and
// "Browse...", "Clear" and "Play / Pause". Two boxes built on one player show the same file.

#include <QGroupBox>

class QLineEdit;
class QMediaPlayer;
class QPushButton;

class BackgroundAudioWidget : public QGroupBox
{
public:
    // Without a player the box makes its own (with an audio output).
    BackgroundAudioWidget(QWidget *parent, QMediaPlayer *player);
    ~BackgroundAudioWidget() override;

    QMediaPlayer *mediaPlayer() const { return player; }
    QString filePath() const;
    void stop();

    QLineEdit *pathField() const { return pathEdit; }
    QPushButton *browseButton() const { return m_browse; }
    QPushButton *clearButton() const { return m_clear; }
    QPushButton *playButton() const { return m_play; }

private:
    void browse();
    void clear();
    void playPause();

    QLineEdit *pathEdit = nullptr;
    QMediaPlayer *player = nullptr;
    QPushButton *m_browse = nullptr;
    QPushButton *m_clear = nullptr;
    QPushButton *m_play = nullptr;
};
