#include "playersource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QObject>
#include <QUrl>

#include <fcntl.h>
#include <unistd.h>

namespace ilo {

namespace {

const char *const kHolderName = "ilo_player_file";

// The open descriptor of a player's file and the file's name, for as long as the player has it.
class PlayerFileHolder final : public QObject
{
public:
    PlayerFileHolder(QMediaPlayer *player, const QString &path, int descriptor)
        : QObject(player)
        , m_path(path)
        , m_descriptor(descriptor)
    {
        setObjectName(QLatin1String(kHolderName));
    }
    ~PlayerFileHolder() override
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    PlayerFileHolder(const PlayerFileHolder &) = delete;
    PlayerFileHolder &operator=(const PlayerFileHolder &) = delete;

    const QString &path() const { return m_path; }

private:
    QString m_path;
    int m_descriptor = -1;
};

PlayerFileHolder *holderOf(const QMediaPlayer &player)
{
    return player.findChild<PlayerFileHolder *>(QLatin1String(kHolderName),
                                                Qt::FindDirectChildrenOnly);
}

} // namespace

void setPlayerFile(QMediaPlayer &player, const QString &path)
{
    // The descriptor given before stays open until the player has let go of it.
    PlayerFileHolder *previous = holderOf(player);
    if (previous)
        previous->setObjectName(QString());
    if (path.isEmpty()) {
        player.setSource(QUrl());
        delete previous;
        return;
    }
    QUrl source = QUrl::fromLocalFile(path);
    int descriptor = -1;
    if (QFileInfo(QStringLiteral("/proc/self/fd")).isDir() && QFileInfo(path).isFile())
        descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor >= 0)
        source = QUrl::fromLocalFile(QStringLiteral("/proc/self/fd/%1").arg(descriptor));
    // The holder is in place before the player announces its new source.
    new PlayerFileHolder(&player, path, descriptor);
    player.setSource(source);
    delete previous;
}

QString playerFile(const QMediaPlayer &player)
{
    const PlayerFileHolder *holder = holderOf(player);
    return holder ? holder->path() : QString();
}

} // namespace ilo
