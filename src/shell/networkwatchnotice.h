#pragma once

// The live window's notice of what others do on the show's network (Core::networkWatch): another
// controller that sends ArtDmx to a universe the show sends, a patched node that now answers at
// another address, and the Art-Net adapter chosen for the show while it is not present (the
// output waits for it). The line says the first of them, the tool tip all; it follows the watch
// a few times a second and goes once there is nothing to tell.

#include "core/model/networkwatch.h"
#include "statusnotice.h"

#include <functional>

class QTimer;

class NetworkWatchNotice : public StatusNotice
{
    Q_OBJECT

public:
    static constexpr int kFollowIntervalMs = 250;

    // nowMs: the watch's clock (steady milliseconds).
    NetworkWatchNotice(const ilo::NetworkWatch &watch, std::function<qint64()> nowMs,
                       QWidget *parent = nullptr);

    const ilo::NetworkWatch::Report &report() const { return m_report; }

    // The texts of one report: its lines, the most pressing first (empty: nothing to tell).
    static QStringList lines(const ilo::NetworkWatch::Report &report);

private:
    void follow();
    void refresh() override;

    const ilo::NetworkWatch &m_watch;
    std::function<qint64()> m_nowMs;
    QTimer *m_timer = nullptr;
    ilo::NetworkWatch::Report m_report;
};
