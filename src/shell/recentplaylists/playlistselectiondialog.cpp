#include "playlistselectiondialog.h"

#include "recentprojectslist.h"

#include "platform/dialogseam.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString buttonStyle(const QString &border)
{
    return QStringLiteral("QPushButton { background-color: rgb(45,45,45); color: white; border: "
                          "2px solid %1; border-radius: 5px; font-weight: bold; }\n"
                          "QPushButton:hover { background-color: rgba(240, 130, 32, 100); }\n"
                          "QPushButton:pressed { background-color: rgba(240, 130, 32, 200); }")
        .arg(border);
}

} // namespace

PlaylistSelectionDialog::PlaylistSelectionDialog(QWidget *parent, const QString &projectFolder)
    : QDialog(parent)
{
    setWindowTitle(tr("Select Playlist"));
    setMinimumSize(350, 450);
    // The dialog's own background only: a rule for every widget would also paint the tool tips
    // of its rows dark, under the program's tool tip text colour.
    setStyleSheet(QStringLiteral("QDialog { background-color: rgb(40, 40, 40); }"));
    auto *layout = new QVBoxLayout(this);
    m_list = new RecentProjectsList(this);
    m_list->setStyleSheet(QStringLiteral(
        "QListWidget { background: transparent; border: 2px solid rgba(160,160,160,160); "
        "border-radius: 5px; }\nQListWidget::item:selected { background-color: rgba(240, 130, "
        "32, 50); }"));
    m_list->setOwnFolder(projectFolder);
    m_list->refreshList();
    layout->addWidget(m_list);

    auto *row = new QHBoxLayout;
    auto *open = new QPushButton(this);
    open->setObjectName(QStringLiteral("btnOpenPlaylistFile"));
    open->setIcon(QIcon(QStringLiteral(":/icons/open.png")));
    open->setIconSize(QSize(24, 24));
    open->setFixedSize(29, 29);
    open->setCursor(Qt::PointingHandCursor);
    open->setToolTip(tr("Open Playlist from File Explorer"));
    open->setStyleSheet(buttonStyle(QStringLiteral("rgba(150, 150, 150, 120)")));
    auto *select = new QPushButton(tr("Select"), this);
    select->setObjectName(QStringLiteral("btnSelectPlaylist"));
    select->setFixedHeight(29);
    select->setCursor(Qt::PointingHandCursor);
    select->setStyleSheet(buttonStyle(QStringLiteral("rgba(150, 150, 150, 120)")));
    auto *playlist = new QPushButton(tr("Playlist"), this);
    playlist->setObjectName(QStringLiteral("btnGoToPlaylist"));
    playlist->setFixedHeight(29);
    playlist->setCursor(Qt::PointingHandCursor);
    playlist->setStyleSheet(buttonStyle(QStringLiteral("rgba(240, 130, 32, 255)")));
    row->addWidget(open);
    row->addWidget(select);
    row->addStretch();
    row->addWidget(playlist);
    layout->addLayout(row);

    // The list opens an entry (double-click or its row's button) only when the file exists;
    // a missing one is dropped by the list and the dialog stays open.
    connect(m_list, &RecentProjectsList::requestOpenProject, this,
            &PlaylistSelectionDialog::onListOpenRequested);
    connect(open, &QPushButton::clicked, this, &PlaylistSelectionDialog::onBtnOpenClicked);
    connect(select, &QPushButton::clicked, this, &PlaylistSelectionDialog::onBtnSelectClicked);
    connect(playlist, &QPushButton::clicked, this, &PlaylistSelectionDialog::onBtnPlaylistClicked);
}

void PlaylistSelectionDialog::onListOpenRequested(const QString &path)
{
    m_selectedPath = path;
    accept();
}

void PlaylistSelectionDialog::onBtnSelectClicked()
{
    QListWidgetItem *item = m_list->currentItem();
    if (!item)
        return;
    m_selectedPath = item->data(Qt::UserRole).toString();
    if (!m_selectedPath.isEmpty())
        accept();
}

void PlaylistSelectionDialog::onBtnOpenClicked()
{
    // No folder of its own: the dialog starts where every file dialog does (the open project's
    // folder, else Documents).
    const QString path = ilo::dialogs().openFileName(
        {this, tr("Open Halvora Playlist"), QString(), tr("Halvora Playlist files (*.hpn)")});
    if (path.isEmpty())
        return;
    m_selectedPath = path;
    accept();
}

void PlaylistSelectionDialog::onBtnPlaylistClicked()
{
    m_goToPlaylist = true;
    reject();
}

#include "moc_playlistselectiondialog.cpp"
