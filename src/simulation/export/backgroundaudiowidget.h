#pragma once

// The optional looping background MP3 of a simulation window: a read-only path field and
// "Browse...", "Clear" and "Play / Pause". Two boxes built on one player, or linked with
// shareWith, show the same file. Without a given player the box makes its own on the first
// "Play / Pause" only, so a box never starts a media backend that is not needed.

#include <QGroupBox>

class QLineEdit;
class QMediaPlayer;
class QPushButton;

class BackgroundAudioWidget : public QGroupBox
{
    Q_OBJECT

public:
    // Without a player the box makes its own (with an audio output) when it first plays.
    BackgroundAudioWidget(QWidget *parent, QMediaPlayer *player);
    ~BackgroundAudioWidget() override;

    QMediaPlayer *mediaPlayer() const { return player; }
    // Both boxes show and use the same file from now on.
    void shareWith(BackgroundAudioWidget *other);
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
    void attachPlayer();

    QLineEdit *pathEdit = nullptr;
    QMediaPlayer *player = nullptr;
    QPushButton *m_browse = nullptr;
    QPushButton *m_clear = nullptr;
    QPushButton *m_play = nullptr;
};
