#pragma once

// The render thread's view of a GroupSceneItem: a geometry snapshot that the GUI thread keeps
// current, and a colour sink whose colours reach the item through a queued call on the GUI thread
// (the newest ones only, and while the live output falls behind no sooner than LivePictureRate
// allows after the last ones).

#include "engine/render/ledtargets.h"

#include <QMutex>

#include <memory>

class GroupSceneItem;

class GroupSceneItemLink : public ilo::IGroupLedTarget,
                           public std::enable_shared_from_this<GroupSceneItemLink>
{
public:
    explicit GroupSceneItemLink(GroupSceneItem *item) : m_item(item) {}

    // GUI thread: the item is gone; queued colours are dropped from now on.
    void detach();
    // GUI thread: the LED positions over the picture as they are now.
    void setGeometrySnapshot(const ilo::LedSampleGeometry &geometry);

    ilo::LedSampleGeometry sampleGeometry() const override;
    int ledCount() const override;
    void publishColors(const QList<QColor> &colors) override;

private:
    // GUI thread: hands the newest colours to the item, or waits for the picture rate first.
    static void deliver(const std::shared_ptr<GroupSceneItemLink> &self);

    mutable QMutex m_mutex;
    GroupSceneItem *m_item = nullptr; // touched only on the GUI thread
    ilo::LedSampleGeometry m_geometry;
    QList<QColor> m_pending;        // the newest colours not yet handed over
    bool m_handOverQueued = false;  // a hand-over to the GUI thread is on its way
    qint64 m_offeredAtMs = 0;       // when the waiting hand-over was due
    qint64 m_lastShownMs = 0;       // GUI thread only
};
