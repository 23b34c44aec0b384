/*
 * Collects the video files that players report as missing or unplayable and shows them as one
 * status notice. Reports arrive through two listeners set in the constructor, or as a list when a
 * project opens. Each path is cleaned and checked against what is already known; a new one is
 * logged, shown and then announced with told(). The notice text is rebuilt from the two
 * collections each time, so they have to be updated before refresh() runs.
 */
#include "missingvideonotice.h"

#include "core/params/presets_media.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QPointer>

MissingVideoNotice::MissingVideoNotice(QWidget *parent)
    : StatusNotice(QStringLiteral("missingVideo"), QColor(255, 90, 70), parent)
{
    // A guarded pointer, so a listener called after the notice is destroyed does nothing instead
    // of using a dangling this.
    QPointer<MissingVideoNotice> notice(this);
    ilo::setMissingVideoListener([notice](const QString &path) {
        if (notice)
            notice->videoMissing(path);
    });
    ilo::setUnplayableVideoListener([notice](const QString &path, const QString &reason) {
        if (notice)
            notice->videoUnplayable(path, reason);
    });
}

MissingVideoNotice::~MissingVideoNotice()
{
    ilo::setMissingVideoListener({});
    ilo::setUnplayableVideoListener({});
}

void MissingVideoNotice::projectOpened(const QStringList &missing)
{
    m_missing.clear();
    m_unplayable.clear();
    for (const QString &path : missing)
        videoMissing(path);
    // Needed when the new list is empty: no videoMissing() call then refreshes, and the previous
    // project's line would stay.
    refresh();
}

void MissingVideoNotice::videoMissing(const QString &path)
{
    // Cleaning makes different spellings one entry: "clips//a.mp4" and "clips/./a.mp4" both become
    // "clips/a.mp4".
    const QString file = QDir::cleanPath(path);
    if (file.isEmpty() || m_missing.contains(file))
        return;
    m_missing.append(file);
    qWarning().noquote() << "A video of the project is missing:" << file;
    refresh();
    emit told(file);
}

void MissingVideoNotice::videoUnplayable(const QString &path, const QString &reason)
{
    const QString file = QDir::cleanPath(path);
    if (file.isEmpty())
        return;
    // Taken before the insert below, which would make every file look known. Reports of "", "no
    // picture" and "cut short" for one file leave "no picture" stored, and only the first is
    // logged and announced.
    const bool first = !m_unplayable.contains(file);
    // The first words stay; a later reason (another player's) only fills an empty one.
    if (first || m_unplayable.value(file).isEmpty())
        m_unplayable.insert(file, reason);
    if (!first)
        return;
    qWarning().noquote() << "A video of the project does not play:" << file << reason;
    refresh();
    emit told(file);
}

void MissingVideoNotice::refresh()
{
    if (m_missing.isEmpty() && m_unplayable.isEmpty()) {
        clear();
        return;
    }
    QStringList lines;
    QStringList details;
    if (!m_missing.isEmpty()) {
        QStringList names;
        QStringList paths;
        for (const QString &path : std::as_const(m_missing)) {
            names << QFileInfo(path).fileName();
            paths << QDir::toNativeSeparators(path);
        }
        lines << tr("Video file not found: %1").arg(names.join(QStringLiteral(", ")));
        details << tr("These videos play as black until their files are back in place:")
                       + QLatin1Char('\n') + paths.join(QLatin1Char('\n'));
    }
    if (!m_unplayable.isEmpty()) {
        QStringList names;
        QStringList paths;
        // The map runs in path order, while the missing files keep the order in which they were
        // reported.
        for (auto it = m_unplayable.cbegin(); it != m_unplayable.cend(); ++it) {
            names << QFileInfo(it.key()).fileName();
            paths << (it.value().isEmpty()
                          ? QDir::toNativeSeparators(it.key())
                          : QDir::toNativeSeparators(it.key()) + QStringLiteral(": ")
                                + it.value());
        }
        lines << tr("Video does not play: %1").arg(names.join(QStringLiteral(", ")));
        details << tr("These videos play as black, as their files cannot be played:")
                       + QLatin1Char('\n') + paths.join(QLatin1Char('\n'));
    }
    // With a.mp4 missing and b.mp4 unplayable, the line reads "Video file not found: a.mp4; Video
    // does not play: b.mp4", and the details hold one paragraph for each, with full paths.
    tell(lines.join(QStringLiteral("; ")), details.join(QStringLiteral("\n\n")));
}

#include "moc_missingvideonotice.cpp"
