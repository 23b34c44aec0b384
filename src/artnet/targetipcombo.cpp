#include "targetipcombo.h"

#include <QComboBox>

void reconcileTargetIpCbox(QComboBox *box, const QList<QString> &addresses)
{
    if (!box)
        return;
    const bool wasBlocked = box->blockSignals(true);
    const QString oldText = box->currentText();
    const int oldIndex = box->currentIndex();

    for (int i = box->count() - 1; i >= ilo::kTargetIpFixedEntries; --i)
        box->removeItem(i);
    for (const QString &address : addresses)
        box->addItem(address);

    int index = oldIndex;
    if (oldIndex >= ilo::kTargetIpFixedEntries) {
        index = box->findText(oldText, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index < 0)
            index = ilo::kTargetIpTypedEntry;
    }
    if (index >= box->count())
        index = box->count() - 1;
    if (index >= 0)
        box->setCurrentIndex(index);

    box->blockSignals(wasBlocked);
}
