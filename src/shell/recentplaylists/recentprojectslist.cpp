/*
 * Shows playlists in a list widget, first those in the open project's folder, then those recorded
 * in a shared JSON file. A refresh rebuilds all rows from disk, so the list keeps no model of its
 * own beyond the path stored in each item. Row widgets only report clicks by signal; the list
 * itself checks the file, asks the user, edits the JSON and refreshes. Entries are only read and
 * removed here, never added.
 */
#include "recentprojectslist.h"

#include "platform/dialogseam.h"
#include "platform/ilolog.h"
#include "platform/sharedfileupdate.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QHBoxLayout>
#include <QIcon>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPushButton>
#include <QSet>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The optional flag tells a file that could not be opened from one that holds no entries. Text
// that is not a JSON array also gives an empty result, but with the flag set to true.
QJsonArray readArray(const QString &path, bool *opened = nullptr)
{
    QFile file(path);
    const bool ok = file.open(QIODevice::ReadOnly | QIODevice::Text);
    if (opened)
        *opened = ok;
    if (!ok)
        return {};
    return QJsonDocument::fromJson(file.readAll()).array();
}

// A path as the user reads it: native separators, the home folder as "~".
QString shownPath(const QString &path)
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QString home = QDir::cleanPath(QDir::homePath());
    if (clean == home)
        return QStringLiteral("~");
    // The added slash keeps a sibling folder from matching: with the home /home/user,
    // /home/user2/a stays whole, while /home/user/Shows becomes ~/Shows.
    if (clean.startsWith(home + QLatin1Char('/')))
        return QDir::toNativeSeparators(QStringLiteral("~") + clean.mid(home.size()));
    return QDir::toNativeSeparators(clean);
}

// Where a playlist lives, for its row: the folder it is in, said to be one (a project's
// playlists lie in its "Playlists" folder, which the path shows).
QString placeOf(const QString &path)
{
    return RecentProjectsList::tr("Folder: %1").arg(shownPath(QFileInfo(path).absolutePath()));
}

// Gives one key for different spellings of a path, links included. The canonical path is empty for
// a file that does not exist, so the cleaned absolute path stands in and missing files still get a
// usable key.
QString sameFileKey(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

// The playlist files of a project's own "Playlists" folder, by name.
QStringList ownPlaylists(const QString &projectFolder)
{
    // An empty path has to stop here, because QDir would take it as the current directory and list
    // a "Playlists" folder found there.
    if (projectFolder.isEmpty() || projectFolder == QLatin1String("NaN"))
        return {};
    const QDir folder(QDir(projectFolder).filePath(QStringLiteral("Playlists")));
    QStringList paths;
    for (const QFileInfo &info :
         folder.entryInfoList({QStringLiteral("*.hpn")}, QDir::Files, QDir::Name | QDir::IgnoreCase))
        paths.append(info.absoluteFilePath());
    return paths;
}

} // namespace

RecentProjectItemWidget::RecentProjectItemWidget(const QString &name, const QString &detail,
                                                 const QString &path, bool removable,
                                                 QWidget *parent)
    : QWidget(parent), m_path(path)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(5, 2, 5, 2);
    auto *texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(0);
    auto *label = new QLabel(name, this);
    label->setObjectName(QStringLiteral("nameLabel"));
    label->setStyleSheet(QStringLiteral(
        "color: white; font-size: 11px; border: none; background: transparent;"));
    texts->addWidget(label);
    auto *where = new QLabel(detail, this);
    where->setObjectName(QStringLiteral("detailLabel"));
    where->setStyleSheet(QStringLiteral(
        "color: rgb(170, 170, 170); font-size: 9px; border: none; background: transparent;"));
    where->setToolTip(QDir::toNativeSeparators(path));
    // A long folder is shortened in its middle, so its start and its end (the part that tells
    // copies apart) stay in view; the whole path is in the tool tip.
    where->setMinimumWidth(0);
    where->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    texts->addWidget(where);
    // The full text is kept apart from the label, since resizeEvent overwrites the label with a
    // shortened form. Shortening that form again could not bring the lost letters back when the
    // row grows.
    m_detail = detail;
    m_detailLabel = where;
    layout->addLayout(texts, 1);

    auto *open = new QPushButton(this);
    open->setObjectName(QStringLiteral("openButton"));
    open->setIcon(QIcon(QStringLiteral(":/icons/open.png")));
    open->setIconSize(QSize(14, 14));
    open->setCursor(Qt::PointingHandCursor);
    open->setToolTip(tr("Open Project"));
    open->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: rgba(60, 60, 60, 150); border: 1px solid gray; "
        "border-radius: 3px; padding: 3px 6px;} QPushButton:hover { background-color: "
        "rgba(240, 130, 32, 180); }"));
    layout->addWidget(open);

    auto *remove = new QPushButton(QStringLiteral("X"), this);
    remove->setObjectName(QStringLiteral("removeButton"));
    QFont bold = remove->font();
    bold.setBold(true);
    remove->setFont(bold);
    remove->setCursor(Qt::PointingHandCursor);
    remove->setToolTip(tr("Remove Project from List"));
    remove->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: rgba(60, 60, 60, 150); color: white; border: 1px solid "
        "gray; border-radius: 3px; padding: 2px 6px;} QPushButton:hover { background-color: "
        "rgba(220, 50, 50, 180); border: 1px solid rgba(255, 100, 100, 200); }"));
    layout->addWidget(remove);
    // A project's own playlists come from a folder scan and not from the JSON file, so removing
    // one from the list would have no lasting effect; their button is hidden.
    remove->setVisible(removable);

    setToolTip(tr("Double-click to open"));
    connect(open, &QPushButton::clicked, this, [this] { emit openClicked(m_path); });
    connect(remove, &QPushButton::clicked, this, [this] { emit deleteClicked(m_path); });
}

RecentProjectItemWidget::~RecentProjectItemWidget() = default;

void RecentProjectItemWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_detailLabel->setText(m_detailLabel->fontMetrics().elidedText(
        m_detail, Qt::ElideMiddle, std::max(0, m_detailLabel->width())));
}

void RecentProjectItemWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        emit openClicked(m_path);
        // Accepting the event ends it at the row. Passed on to the list, the same double-click
        // could also raise itemDoubleClicked and open the path twice.
        event->accept();
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

RecentProjectsList::RecentProjectsList(QWidget *parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        if (item)
            openProjectAt(item->data(Qt::UserRole).toString());
    });
}

RecentProjectsList::~RecentProjectsList() = default;

QString RecentProjectsList::filePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
           + QStringLiteral("/IloV2/recentHPNProj.json");
}

// Takes effect at the next refreshList, which the caller has to run. If a folder source is set as
// well, each refresh replaces this value with what the source returns.
void RecentProjectsList::setOwnFolder(const QString &projectFolder)
{
    m_ownFolder = projectFolder;
}

// The function is called on every refresh, so whatever it captures must live as long as the list
// can refresh. Setting it also makes the list refresh each time it is shown.
void RecentProjectsList::setOwnFolderSource(std::function<QString()> folder)
{
    m_ownFolderSource = std::move(folder);
}

void RecentProjectsList::showEvent(QShowEvent *event)
{
    QListWidget::showEvent(event);
    // The project may have changed while the list was hidden. With a fixed folder, the rows of the
    // last refresh stay.
    if (m_ownFolderSource)
        refreshList();
}

void RecentProjectsList::refreshList()
{
    if (m_ownFolderSource)
        m_ownFolder = m_ownFolderSource();
    // Drops every item together with its row widget, so the selection is lost and no pointer to a
    // row may be kept across a refresh.
    clear();
    QSet<QString> shown;
    for (const QString &path : ownPlaylists(m_ownFolder)) {
        shown.insert(sameFileKey(path));
        addRow(QFileInfo(path).completeBaseName(), tr("This project"), path, false);
    }
    bool opened = false;
    const QJsonArray entries = readArray(filePath(), &opened);
    // Without a readable recent file, the project's own rows added above remain as the whole list.
    if (!opened)
        return;
    if (entries.size() > kLimit)
        qWarning().noquote() << "recent playlists: showing the first" << kLimit << "of"
                             << entries.size() << "entries in" << filePath();
    // The limit counts positions in the file, not rows. If it were 10 and two of the first ten
    // entries were the project's own playlists, eight recent rows would appear and the eleventh
    // entry would not move up.
    for (qsizetype i = 0; i < std::min<qsizetype>(entries.size(), kLimit); ++i) {
        const QJsonObject entry = entries.at(i).toObject();
        const QString path = entry.value(QStringLiteral("path")).toString();
        // Skips recent entries already listed as the project's own. Recent entries are not added
        // to the set, so two of them with the same path both get a row. An entry without a path is
        // shown too, with no folder text, and can be removed but not opened.
        if (!path.isEmpty() && shown.contains(sameFileKey(path)))
            continue;
        addRow(entry.value(QStringLiteral("name")).toString(),
               path.isEmpty() ? QString() : placeOf(path), path, true);
    }
}

void RecentProjectsList::addRow(const QString &name, const QString &detail, const QString &path,
                                bool removable)
{
    // Constructing the item with the list as parent appends it, which must happen before
    // setItemWidget can attach a row to it. The height is set by hand because the item does not
    // take it from the row widget.
    auto *item = new QListWidgetItem(this);
    item->setSizeHint(QSize(0, 40));
    // Double-clicks on the item and the selection dialog's "Select" button read the path back from
    // this role.
    item->setData(Qt::UserRole, path);
    auto *row = new RecentProjectItemWidget(name, detail, path, removable, this);
    setItemWidget(item, row);
    // The open may rebuild the list and delete the row that asked: it runs afterwards.
    connect(row, &RecentProjectItemWidget::openClicked, this, [this](const QString &p) {
        // The path is captured by value because the row that owns the original string may be gone
        // when the call runs.
        QMetaObject::invokeMethod(this, [this, p] { openProjectAt(p); }, Qt::QueuedConnection);
    });
    connect(row, &RecentProjectItemWidget::deleteClicked, this, &RecentProjectsList::askToRemove);
}

void RecentProjectsList::askToRemove(const QString &path)
{
    ilo::DialogSeam::Message question;
    question.parent = this;
    question.icon = ilo::DialogSeam::Icon::Question;
    question.title = tr("Confirm");
    question.text = tr("Remove this project from the recent list? The project file itself will "
                       "not be deleted.");
    question.buttons = ilo::DialogSeam::Yes | ilo::DialogSeam::No;
    if (ilo::dialogs().message(question) != ilo::DialogSeam::Yes)
        return;
    // The path can be a reference into the row that asked, so its last use comes before the
    // refresh that drops that row.
    removeProjectFromJson(path);
    refreshList();
}

void RecentProjectsList::openProjectAt(const QString &path)
{
    if (path.isEmpty())
        return;
    if (QFileInfo::exists(path)) {
        emit requestOpenProject(path);
        return;
    }
    ilo::DialogSeam::Message warning;
    warning.parent = this;
    warning.icon = ilo::DialogSeam::Icon::Warning;
    warning.title = tr("Error");
    warning.text = tr("The project was not found at the given location. The entry is being "
                      "removed from the list.");
    warning.buttons = ilo::DialogSeam::Ok;
    ilo::dialogs().message(warning);
    // For a project's own playlist the JSON normally holds no such path; the refresh alone then
    // drops the row, since the folder scan no longer finds the file.
    removeProjectFromJson(path);
    refreshList();
}

void RecentProjectsList::removeProjectFromJson(const QString &path)
{
    if (!QFileInfo::exists(filePath()))
        return;
    // A failed write is only logged. Both callers refresh afterwards, so the list shows whatever
    // the file then holds.
    QString reason;
    // Under the list's lock: an entry another running copy adds meanwhile stays.
    if (!ilo::updateSharedFile(filePath(), [&path](const QByteArray &current) {
            QJsonArray kept;
            for (const QJsonValue &value : QJsonDocument::fromJson(current).array()) {
                // Compares the exact stored text, not the file it leads to, which works because
                // the row got its path from this same field. All entries with that text go, and
                // the others are copied whole, including fields not read here.
                if (value.toObject().value(QStringLiteral("path")).toString() != path)
                    kept.append(value);
            }
            return QJsonDocument(kept).toJson(QJsonDocument::Indented);
        }, &reason))
        qCWarning(lcShell).noquote()
            << "The recent projects list could not be written:" << filePath() << "-" << reason;
}

#include "moc_recentprojectslist.cpp"
