#include "missingvideonotice.h"

#include "core/params/presets_media.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QPointer>

MissingVideoNotice::MissingVideoNotice(QWidget *parent)
    : StatusNotice(QStringLiteral("missingVideo"), QColor(255, 90, 70), parent)
{
    QPointer<MissingVideoNotice> notice(this);
    ilo::setMissingVideoListener([notice](const QString &path) {
        if (notice)
            notice->videoMissing(path);
    });
}

MissingVideoNotice::~MissingVideoNotice()
{
    ilo::setMissingVideoListener({});
}

void MissingVideoNotice::projectOpened(const QStringList &missing)
{
    m_missing.clear();
    for (const QString &path : missing)
        videoMissing(path);
    refresh();
}

void MissingVideoNotice::videoMissing(const QString &path)
{
    const QString file = QDir::cleanPath(path);
    if (file.isEmpty() || m_missing.contains(file))
        return;
    m_missing.append(file);
    qWarning().noquote() << "A video of the project is missing:" << file;
    refresh();
    emit told(file);
}

void MissingVideoNotice::refresh()
{
    if (m_missing.isEmpty()) {
        clear();
        return;
    }
    QStringList names;
    QStringList paths;
    for (const QString &path : std::as_const(m_missing)) {
        names << QFileInfo(path).fileName();
        paths << QDir::toNativeSeparators(path);
    }
    tell(tr("Video file not found: %1").arg(names.join(QStringLiteral(", "))),
         tr("These videos play as black until their files are back in place:") + QLatin1Char('\n')
             + paths.join(QLatin1Char('\n')));
}

#include "moc_missingvideonotice.cpp"
