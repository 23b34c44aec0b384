#include "unsentchannelsnotice.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QStringList>
#include <QStyle>

namespace {

QString corvaneLine(const ilo::UnsentChannels &entry)
{
    return UnsentChannelsNotice::tr("Corvane \"%1\" (%2): Ch.Add %3 - %4")
        .arg(entry.corvaneName, entry.groupName)
        .arg(entry.firstAddress)
        .arg(entry.lastAddress);
}

} // namespace

UnsentChannelsNotice::UnsentChannelsNotice(QWidget *parent) : QWidget(parent)
{
    m_icon = new QLabel(this);
    m_icon->setObjectName(QStringLiteral("unsentChannelsIcon"));
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("unsentChannelsText"));
    m_text->setStyleSheet(
        QStringLiteral("background: transparent; color: rgb(240, 130, 32); font-weight: bold;"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setSpacing(6);
    layout->addWidget(m_icon);
    layout->addWidget(m_text);
    hide();
}

void UnsentChannelsNotice::setUnsent(const QList<ilo::UnsentChannels> &unsent)
{
    m_unsent = unsent;
    refresh();
}

QString UnsentChannelsNotice::text() const
{
    return m_text->text();
}

QString UnsentChannelsNotice::summary(const QList<ilo::UnsentChannels> &unsent)
{
    if (unsent.isEmpty())
        return {};
    if (unsent.size() == 1)
        return tr("Not sent: %1. Plain Art-Net carries 512 channels per universe.")
            .arg(corvaneLine(unsent.first()));
    return tr("Not sent: the channels beyond Ch.Add 511 of %1 Corvanes. Plain Art-Net carries "
              "512 channels per universe.")
        .arg(unsent.size());
}

QString UnsentChannelsNotice::details(const QList<ilo::UnsentChannels> &unsent)
{
    if (unsent.isEmpty())
        return {};
    QStringList lines;
    for (const ilo::UnsentChannels &entry : unsent)
        lines << corvaneLine(entry);
    lines << QString()
          << tr("Each of these Corvanes sends its first 512 channels (Ch.Add 0 - 511). Slice it "
                "in the patch editor, or choose an output device that carries longer universes.");
    return lines.join(QLatin1Char('\n'));
}

void UnsentChannelsNotice::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        refresh();
    QWidget::changeEvent(event);
}

void UnsentChannelsNotice::refresh()
{
    if (m_unsent.isEmpty()) {
        m_text->clear();
        setToolTip(QString());
        hide();
        return;
    }
    const int size = m_text->fontMetrics().height();
    m_icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(size, size));
    m_text->setText(summary(m_unsent));
    setToolTip(details(m_unsent));
    show();
}

#include "moc_unsentchannelsnotice.cpp"
