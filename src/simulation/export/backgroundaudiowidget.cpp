/*
 * Shows the chosen music file in a read-only field and plays it in a loop, keeping the field and
 * the player's source the same. Choosing or clearing a file stops playback, sets the player's file
 * and then the field; a change of source comes back through sourceChanged. While there is no
 * player the field alone holds the file, until playPause makes a player and attachPlayer hands the
 * path over. Boxes on separate players are linked through their fields by shareWith.
 */
#include "backgroundaudiowidget.h"

#include "core/params/playersound.h"
#include "core/params/playersource.h"
#include "platform/dialogseam.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMediaPlayer>
#include <QPushButton>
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

    if (player)
        attachPlayer();
    connect(m_browse, &QPushButton::clicked, this, [this]() { browse(); });
    connect(m_clear, &QPushButton::clicked, this, [this]() { clear(); });
    connect(m_play, &QPushButton::clicked, this, [this]() { playPause(); });
}

BackgroundAudioWidget::~BackgroundAudioWidget() = default;

void BackgroundAudioWidget::attachPlayer()
{
    player->setLoops(QMediaPlayer::Infinite);
    // The player's file wins when it has one. Otherwise a path already in the field goes into the
    // player, as happens when playPause makes the player after a file was chosen.
    if (!ilo::playerFile(*player).isEmpty() || pathEdit->text().isEmpty())
        pathEdit->setText(ilo::playerFile(*player));
    else
        ilo::setPlayerFile(*player, pathEdit->text());
    // A file set through another box on this player reaches this field by the source change.
    connect(player, &QMediaPlayer::sourceChanged, pathEdit,
            [this] { pathEdit->setText(ilo::playerFile(*player)); });
}

void BackgroundAudioWidget::shareWith(BackgroundAudioWidget *other)
{
    if (!other || other == this)
        return;
    pathEdit->setText(other->filePath());
    // Linking both ways cannot loop forever: setText emits textChanged only when the text differs,
    // so the echo ends at the first box.
    connect(other->pathEdit, &QLineEdit::textChanged, pathEdit, &QLineEdit::setText);
    connect(pathEdit, &QLineEdit::textChanged, other->pathEdit, &QLineEdit::setText);
    // A playing box follows a file chosen in the other one.
    connect(pathEdit, &QLineEdit::textChanged, this, [this](const QString &file) {
        // In the box where the file was chosen the player already has it, so nothing is stopped
        // twice.
        if (player && ilo::playerFile(*player) != file) {
            player->stop();
            ilo::setPlayerFile(*player, file);
        }
    });
}

QString BackgroundAudioWidget::filePath() const
{
    return pathEdit->text();
}

void BackgroundAudioWidget::stop()
{
    if (player)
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
    if (player) {
        player->stop();
        ilo::setPlayerFile(*player, file);
    }
    pathEdit->setText(file);
}

void BackgroundAudioWidget::clear()
{
    if (player) {
        player->stop();
        ilo::setPlayerFile(*player, QString());
    }
    pathEdit->clear();
}

void BackgroundAudioWidget::playPause()
{
    if (!player) {
        if (filePath().isEmpty())
            return;
        player = new QMediaPlayer(this);
        ilo::attachPlayerSound(*player, new QAudioOutput(player));
        attachPlayer();
    }
    if (player->playbackState() == QMediaPlayer::PlayingState)
        player->pause();
    else if (!filePath().isEmpty())
        player->play();
}

#include "moc_backgroundaudiowidget.cpp"
