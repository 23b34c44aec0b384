#pragma once

// The data side of the realistic simulation: one cluster per patch group over a consecutive
// range of the flat LED list, each with its own fixture, settings, look values and colour
// engine; the conversion of a frame's colours into emitter levels; the data-line refresh hold;
// the electrical load text; the stored state document. No widgets: the window shows it.

#include "fixtures/ledfixtureselection.h"
#include "fixtures/ledsimengine.h"
#include "simgroupsegment.h"
#include "simulation/feed/simledgroupinfo.h"

#include <QColor>
#include <QJsonObject>
#include <QList>
#include <QUuid>

#include <memory>
#include <vector>

class SimClusterModel
{
public:
    // The three look values of the side panel (percent, pixels, percent).
    struct Look
    {
        double coreSizePct = 50.0;
        double haloSpreadPx = 15.0;
        double uniformityPct = 100.0;
    };

    struct GroupFixtureState
    {
        QUuid groupId;
        QString name;
        QColor color;
        int firstLed = 0;
        int ledCount = 0;
        LedFixtureSelection selection;
        LedSimSettings settings;
        bool modified = false;
        double coreSizePct = 50.0;
        double haloSpreadPx = 15.0;
        double uniformityPct = 100.0;
        float refDim = 0.0f;
        LedSimEngine engine;
        LedFixtureSelection engineSelection;
        bool engineProfileReady = false;
        bool engineLayoutReady = false;
    };

    // What a stored state gives the side panel.
    struct LoadedState
    {
        LedSimSettings settings;
        bool refreshLimit = false;
    };

    SimClusterModel();

    // ---- the side panel's state ----
    LedSimEngine mainEngine;
    LedFixtureSelection currentSelection;
    LedSimSettings currentSettings;
    bool fixtureModified = false;
    int activeCluster = -1;
    QUuid activeClusterId;

    const std::vector<std::unique_ptr<GroupFixtureState>> &clusters() const { return m_clusters; }
    GroupFixtureState *cluster(int index) const;

    // Rebuilds the clusters from the group list; false when it was unchanged. New clusters take
    // the side panel's fixture and `look`; known ids keep their own.
    bool setLedGroups(const QList<SimLedGroupInfo> &groups, const Look &look);
    void setLedChannelLayout(const QList<SimLedChannelInfo> &layout);
    int firstNonEmptyGroup() const;
    // The all-clusters entry has data -1; then one entry per cluster with LEDs.
    int listedClusterCount() const;

    // Writes the side panel into the edited cluster(s); the others follow the scene-wide values.
    void storeControlsToGroups(const Look &look);
    // Copies the edited cluster's fixture, settings and look to every other cluster.
    bool copyFixtureToAll();
    void configureGroupEngines();
    QList<SimGroupSegment> segments() const;

    // ---- frames ----
    const QList<QColor> &ledColors() const { return m_ledColors; }
    void setLedColors(const QList<QColor> &colors) { m_ledColors = colors; }
    // Converts the stored colours into `levels` (eight per LED: R G B W CW WW, 0, 0); false when
    // there are no colours.
    bool convert(const LedPatchWhiteParams &white);
    const QList<quint16> &levels() const { return m_levels; }
    const LedSimStats &lastStats() const { return m_lastStats; }
    double peakPowerW() const { return m_peakPowerW; }
    void resetPeak() { m_peakPowerW = 0.0; }

    // The data-line limit of the fixtures that count (SPI), 0 for none.
    double refreshLimitFps() const;
    // Live hold: true when the frame at `nowMs` (a monotonic clock) is converted. With the limit
    // on, frames closer than 1000 / limit ms (truncated) to the last converted one are held.
    bool liveFrameConverts(bool limitChecked, qint64 nowMs);
    void invalidateRefreshClock() { m_refreshValid = false; }
    // Clip hold in video time: converts when floor(t * limit) changes.
    bool clipFrameConverts(bool limitChecked, double seconds);
    void startClip() { m_lastLimitedFrame = -1; }

    // Load label: both lines, empty when neither applies.
    QString loadLabelText() const;
    static QString formatPower(double watts);

    // ---- state document ----
    QJsonObject stateJson(bool refreshLimit) const;
    // Applies a stored document: side panel fixture, its settings (based on `controls`), the
    // clusters (without LEDs until the next group list) and the edited cluster's id.
    LoadedState loadState(const QJsonObject &document, const LedSimSettings &controls);

private:
    std::vector<std::unique_ptr<GroupFixtureState>> m_clusters;
    QList<SimLedChannelInfo> m_channelLayout;
    QList<QColor> m_ledColors;
    QList<quint16> m_levels;
    LedSimStats m_lastStats;
    double m_peakPowerW = 0.0;
    bool m_refreshValid = false;
    qint64 m_refreshStartMs = 0;
    int m_lastLimitedFrame = -1;
};
