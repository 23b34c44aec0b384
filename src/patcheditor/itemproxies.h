/*
 * Turns plain calls into Qt signals: a slot is called with the event's data and emits the matching
 * signal with the same arguments, so receivers connect to the proxy and not to the item.
 */
#pragma once

// The two signal carriers of a fixture canvas item (which is no QObject): element clicks and
// cluster requests go through ClickProxy, copy and paste through CopyPasteProxy.

#include "leditem.h"

#include <QColor>
#include <QGraphicsItem>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QUuid>

// Only the two element clicks have a forwarding slot. The other signals have none and are emitted
// directly on the proxy, which Qt allows because signals are public.
class ClickProxy : public QObject
{
    Q_OBJECT

public:
    explicit ClickProxy(QObject *parent = nullptr) : QObject(parent) {}

signals:
    void clickedLed(LedItem *item, int corvIndex, int ledIndex);
    void clickedKinetic(LedItem *item, int corvIndex, int kineticIndex);
    void groupRequested(const QList<LedItem *> &items);
    void ungroupRequested(const QList<QGraphicsItem *> &items);
    void renameGroupRequested(const QUuid &groupId, const QString &currentName);
    void changeGroupColorRequested(const QUuid &groupId, const QColor &currentColor);
    void groupAspectToggleRequested(const QUuid &groupId, bool keep);
    void editFixtureRequested(LedItem *item);
    void offsetResizeRequested(LedItem *item);

public slots:
    void handleClickedLed(LedItem *item, int corvIndex, int ledIndex)
    {
        emit clickedLed(item, corvIndex, ledIndex);
    }
    void handleClickedKinetic(LedItem *item, int corvIndex, int kineticIndex)
    {
        emit clickedKinetic(item, corvIndex, kineticIndex);
    }
};

class CopyPasteProxy : public QObject
{
    Q_OBJECT

public:
    CopyPasteProxy(LedItem *item, QObject *parent = nullptr) : QObject(parent), m_item(item) {}

signals:
    void copyRequested(LedItem *itemToCopy);
    void pasteRequested();
    void pasteRequestedAt(const QPointF &scenePos);

public slots:
    void triggerCopy()
    {
        // Copying needs a source, so without an item no signal goes out; pasting has no such
        // condition.
        if (m_item)
            emit copyRequested(m_item);
    }
    void triggerPaste() { emit pasteRequested(); }
    void triggerPasteAt(const QPointF &scenePos) { emit pasteRequestedAt(scenePos); }

private:
    // Not owned and never reset here, so the item has to live as long as copies can be triggered.
    LedItem *m_item = nullptr;
};
