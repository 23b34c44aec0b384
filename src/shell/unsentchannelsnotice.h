#pragma once

// The live window's notice of what a plain Art-Net patch cannot send. A standard node keeps one
// universe of 512 channels, so a Corvane patched beyond it sends its first 512 channels; this
// line in the status bar names the Corvane and the addresses that stay behind (0-based, as the
// patch editor shows them) until the patch changes. Hidden while everything goes out.

#include "patch/channelaccounting.h"
#include "statusnotice.h"

#include <QList>

class UnsentChannelsNotice : public StatusNotice
{
    Q_OBJECT

public:
    explicit UnsentChannelsNotice(QWidget *parent = nullptr);

    // Shows the notice for these Corvanes, or hides it when the list is empty.
    void setUnsent(const QList<ilo::UnsentChannels> &unsent);
    const QList<ilo::UnsentChannels> &unsent() const { return m_unsent; }

    // The line shown for a list (empty when nothing stays behind) and its tool tip, which names
    // every Corvane.
    static QString summary(const QList<ilo::UnsentChannels> &unsent);
    static QString details(const QList<ilo::UnsentChannels> &unsent);

private:
    void refresh() override;

    QList<ilo::UnsentChannels> m_unsent;
};
