#include "backgroundaudiowidget.h"

#include "platform/dialogseam.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMediaPlayer>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

BackgroundAudioWidget::BackgroundAudioWidget(QWidget *parent, QMediaPlayer *sharedPlayer)
    : QGroupBox(tr("Background MP3 (optional)"), parent)
    , player(sharedPlayer)
{
    auto *layout = new QVBoxLayout(this);
    pathEdit = new QLineEdit(this);
    pathEdit->setReadOnly(true);
    pathEdit->setPlaceholderText(tr("No background music"));
    layout->addWidget(pathEdit);
    auto *row = new QHBoxLayout;
    m_browse = new QPushButton(tr("Browse..."), this);
    m_clear = new QPushButton(tr("Clear"), this);
    m_play = new QPushButton(tr("Play / Pause"), this);
    row->addWidget(m_browse);
    row->addWidget(m_clear);
    row->addWidget(m_play);
    layout->addLayout(row);

    if (!player) {
        player = new QMediaPlayer(this);
        player->setAudioOutput(new QAudioOutput(player));
    }
    player->setLoops(QMediaPlayer::Infinite);
    pathEdit->setText(player->source().toLocalFile());
    connect(player, &QMediaPlayer::sourceChanged, pathEdit,
            [this](const QUrl &source) { pathEdit->setText(source.toLocalFile()); });
    connect(m_browse, &QPushButton::clicked, this, [this]() { browse(); });
    connect(m_clear, &QPushButton::clicked, this, [this]() { clear(); });
    connect(m_play, &QPushButton::clicked, this, [this]() { playPause(); });
}

BackgroundAudioWidget::~BackgroundAudioWidget() = default;

QString BackgroundAudioWidget::filePath() const
{
    return pathEdit->text();
}

void BackgroundAudioWidget::stop()
{
    player->stop();
}

void BackgroundAudioWidget::browse()
{
    ilo::DialogSeam::FileRequest request;
    request.parent = this;
    request.caption = tr("Select background music");
    request.directory = QFileInfo(filePath()).absolutePath();
    request.filter = tr("MP3 audio (*.mp3)");
    const QString file = ilo::dialogs().openFileName(request);
    if (file.isEmpty())
        return;
    player->stop();
    player->setSource(QUrl::fromLocalFile(file));
    pathEdit->setText(player->source().toLocalFile());
}

void BackgroundAudioWidget::clear()
{
    player->stop();
    player->setSource(QUrl());
    pathEdit->clear();
}

void BackgroundAudioWidget::playPause()
{
    if (player->playbackState() == QMediaPlayer::PlayingState)
        player->pause();
    else if (!filePath().isEmpty())
        player->play();
}
