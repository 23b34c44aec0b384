#include "missingvideonotice.h"

#include "core/params/presets_media.h"

#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QStyle>

MissingVideoNotice::MissingVideoNotice(QWidget *parent) : QWidget(parent)
{
    m_icon = new QLabel(this);
    m_icon->setObjectName(QStringLiteral("missingVideoIcon"));
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("missingVideoText"));
    m_text->setStyleSheet(
        QStringLiteral("background: transparent; color: rgb(255, 90, 70); font-weight: bold;"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setSpacing(6);
    layout->addWidget(m_icon);
    layout->addWidget(m_text);
    hide();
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

QString MissingVideoNotice::text() const
{
    return m_text->text();
}

void MissingVideoNotice::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        refresh();
    QWidget::changeEvent(event);
}

void MissingVideoNotice::refresh()
{
    if (m_missing.isEmpty()) {
        m_text->clear();
        setToolTip(QString());
        hide();
        return;
    }
    QStringList names;
    QStringList paths;
    for (const QString &path : std::as_const(m_missing)) {
        names << QFileInfo(path).fileName();
        paths << QDir::toNativeSeparators(path);
    }
    const int size = m_text->fontMetrics().height();
    m_icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(size, size));
    m_text->setText(tr("Video file not found: %1").arg(names.join(QStringLiteral(", "))));
    setToolTip(tr("These videos play as black until their files are back in place:") + QLatin1Char('\n')
               + paths.join(QLatin1Char('\n')));
    show();
}

#include "moc_missingvideonotice.cpp"
