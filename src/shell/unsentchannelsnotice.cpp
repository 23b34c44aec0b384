/*
 * Builds the text of a status notice from a list of Corvanes with unsent channels. setUnsent keeps
 * the list, and refresh hands it to the base class as a short line plus a longer tool tip, or
 * clears the notice. Both texts depend only on the list passed in, and corvaneLine keeps the
 * wording of an entry the same in both.
 */
#include "unsentchannelsnotice.h"

#include <QStringList>

namespace {

QString corvaneLine(const ilo::UnsentChannels &entry)
{
    return UnsentChannelsNotice::tr("Corvane \"%1\" (%2): Ch.Add %3 - %4")
        .arg(entry.corvaneName, entry.groupName)
        .arg(entry.firstAddress)
        .arg(entry.lastAddress);
}

} // namespace

UnsentChannelsNotice::UnsentChannelsNotice(QWidget *parent)
    : StatusNotice(QStringLiteral("unsentChannels"), QColor(240, 130, 32), parent)
{
}

void UnsentChannelsNotice::setUnsent(const QList<ilo::UnsentChannels> &unsent)
{
    m_unsent = unsent;
    // refresh reads m_unsent, so the list has to be stored first.
    refresh();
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
    // The empty string becomes a blank line between the last Corvane and the advice, because join
    // puts a newline on each side of it.
    lines << QString()
          << tr("Each of these Corvanes sends its first 512 channels (Ch.Add 0 - 511). Slice it "
                "in the patch editor, or choose an output device that carries longer universes.");
    return lines.join(QLatin1Char('\n'));
}

void UnsentChannelsNotice::refresh()
{
    if (m_unsent.isEmpty()) {
        clear();
        return;
    }
    tell(summary(m_unsent), details(m_unsent));
}

#include "moc_unsentchannelsnotice.cpp"
