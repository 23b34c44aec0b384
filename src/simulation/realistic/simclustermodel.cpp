/*
 * Splits the flat LED list into clusters, converts stored colours into emitter levels with each
 * cluster's own engine, and saves and restores the clusters as JSON. setLedGroups sets the ranges
 * and setLedChannelLayout the channel data; both end in configureGroupEngines, which brings the
 * engines up to date for convert. The panel fields seed new clusters and reach existing ones
 * through storeControlsToGroups, which leaves the engines alone, so configureGroupEngines has to
 * follow it. When no cluster has LEDs, mainEngine converts the frame.
 */
#include "simclustermodel.h"

#include "fixtures/ledfixturelibrary.h"
#include "simsettingsjson.h"
#include "core/util/shownnumber.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>

#include <algorithm>
#include <cmath>

SimClusterModel::SimClusterModel()
{
    const LedFixtureProfile profile =
        LedFixtureLibrary::instance().resolve(LedFixtureLibrary::defaultSelection());
    currentSelection = profile.selection;
    mainEngine.setProfile(profile);
}

// Takes activeCluster as it is: -1, which stands for all clusters, gives nullptr. The pointer is
// valid only until setLedGroups rebuilds the list or loadState clears it, as both destroy the old
// states.
SimClusterModel::GroupFixtureState *SimClusterModel::cluster(int index) const
{
    if (index < 0 || index >= int(m_clusters.size()))
        return nullptr;
    return m_clusters[size_t(index)].get();
}

bool SimClusterModel::setLedGroups(const QList<SimLedGroupInfo> &groups, const Look &look)
{
    // An unchanged list must leave the clusters alone, because a rebuild discards their configured
    // engines. Negative counts are read as 0, as in the rebuild below; groups of 30, 0 and 20 LEDs
    // get the offsets 0, 30 and 30.
    bool unchanged = int(m_clusters.size()) == groups.size();
    int offset = 0;
    for (int i = 0; unchanged && i < groups.size(); ++i) {
        const SimLedGroupInfo &group = groups.at(i);
        const GroupFixtureState &c = *m_clusters[size_t(i)];
        const int count = std::max(0, group.ledCount);
        unchanged = c.groupId == group.id && c.ledCount == count && c.firstLed == offset
            && c.name == group.name;
        offset += count;
    }
    if (unchanged)
        return false;

    // The old states move to a local vector so that the raw pointers in byId stay valid while
    // m_clusters is filled again. Null ids stay out of the map, so a group without an id takes the
    // panel's values on each rebuild. Of two old clusters with the same id, the later one wins.
    std::vector<std::unique_ptr<GroupFixtureState>> old;
    old.swap(m_clusters);
    QHash<QUuid, GroupFixtureState *> byId;
    for (const auto &c : old) {
        if (!c->groupId.isNull())
            byId.insert(c->groupId, c.get());
    }

    offset = 0;
    for (const SimLedGroupInfo &group : groups) {
        auto c = std::make_unique<GroupFixtureState>();
        // Only the fixture, its settings and the look are carried over. The engine flags of the
        // new state start out false, so configureGroupEngines resolves the profile and cuts the
        // layout for the new range.
        if (const GroupFixtureState *known = byId.value(group.id, nullptr)) {
            c->selection = known->selection;
            c->settings = known->settings;
            c->modified = known->modified;
            c->coreSizePct = known->coreSizePct;
            c->haloSpreadPx = known->haloSpreadPx;
            c->uniformityPct = known->uniformityPct;
        } else {
            c->selection = currentSelection;
            c->settings = currentSettings;
            c->modified = fixtureModified;
            c->coreSizePct = look.coreSizePct;
            c->haloSpreadPx = look.haloSpreadPx;
            c->uniformityPct = look.uniformityPct;
        }
        c->groupId = group.id;
        c->name = group.name;
        c->color = group.color;
        c->firstLed = offset;
        c->ledCount = std::max(0, group.ledCount);
        offset += c->ledCount;
        m_clusters.push_back(std::move(c));
    }

    // The edited cluster is looked up by id, since its index may have moved. If it is gone or has
    // no LEDs left, the id is cleared as well and edits apply to all clusters again.
    activeCluster = -1;
    if (!activeClusterId.isNull()) {
        for (int i = 0; i < int(m_clusters.size()); ++i) {
            if (m_clusters[size_t(i)]->groupId == activeClusterId
                && m_clusters[size_t(i)]->ledCount > 0) {
                activeCluster = i;
                break;
            }
        }
        if (activeCluster < 0)
            activeClusterId = QUuid();
    }
    configureGroupEngines();
    return true;
}

void SimClusterModel::setLedChannelLayout(const QList<SimLedChannelInfo> &layout)
{
    mainEngine.setLayout(layout);
    m_channelLayout = layout;
    // These slices were cut from the previous channel list, so they are marked stale before
    // configureGroupEngines runs; otherwise it would skip them.
    for (const auto &c : m_clusters)
        c->engineLayoutReady = false;
    configureGroupEngines();
    m_peakPowerW = 0.0;
}

// Gives 0 when clusters exist but none has LEDs, and -1 only for an empty list, so a result of 0
// does not prove that the cluster has LEDs.
int SimClusterModel::firstNonEmptyGroup() const
{
    for (int i = 0; i < int(m_clusters.size()); ++i) {
        if (m_clusters[size_t(i)]->ledCount > 0)
            return i;
    }
    return m_clusters.empty() ? -1 : 0;
}

int SimClusterModel::listedClusterCount() const
{
    return int(std::count_if(m_clusters.begin(), m_clusters.end(),
                             [](const auto &c) { return c->ledCount > 0; }));
}

void SimClusterModel::storeControlsToGroups(const Look &look)
{
    for (int i = 0; i < int(m_clusters.size()); ++i) {
        GroupFixtureState &c = *m_clusters[size_t(i)];
        if (activeCluster == -1 || activeCluster == i) {
            if (c.selection != currentSelection) {
                c.selection = currentSelection;
                c.engineProfileReady = false;
            }
            c.settings = currentSettings;
            c.modified = fixtureModified;
            c.coreSizePct = look.coreSizePct;
            c.haloSpreadPx = look.haloSpreadPx;
            c.uniformityPct = look.uniformityPct;
        } else {
            // Clusters that are not being edited still take over ambient temperature, white
            // balance and shutter; their fixture, look and other settings stay their own.
            SimSettingsJson::applySharedSettings(c.settings, currentSettings);
        }
    }
}

bool SimClusterModel::copyFixtureToAll()
{
    const GroupFixtureState *source = cluster(activeCluster);
    if (!source)
        return false;
    for (const auto &c : m_clusters) {
        if (c.get() == source)
            continue;
        // The copy starts from the source and then takes back this cluster's own scene-wide
        // values, so it has to be built before c->settings is overwritten.
        LedSimSettings settings = source->settings;
        SimSettingsJson::applySharedSettings(settings, c->settings);
        c->selection = source->selection;
        c->settings = settings;
        c->modified = source->modified;
        c->coreSizePct = source->coreSizePct;
        c->haloSpreadPx = source->haloSpreadPx;
        c->uniformityPct = source->uniformityPct;
        c->engineProfileReady = false;
    }
    configureGroupEngines();
    return true;
}

// Works in a fixed order: profile, settings, layout. The ready flags limit the profile and layout
// work to clusters that need it, while the settings are passed on each time, so it can be called
// after any edit. A new profile also makes the layout stale.
void SimClusterModel::configureGroupEngines()
{
    const int n = int(m_channelLayout.size());
    for (const auto &c : m_clusters) {
        if (c->ledCount <= 0)
            continue;
        if (!c->engineProfileReady || c->engineSelection != c->selection) {
            c->engine.setProfile(LedFixtureLibrary::instance().resolve(c->selection));
            c->engineSelection = c->selection;
            c->engineProfileReady = true;
            c->engineLayoutReady = false;
        }
        c->engine.setSettings(c->settings);
        if (!c->engineLayoutReady && n > 0) {
            // The group list and the channel list are set separately and can differ in length, so
            // the range is cut to what exists. With 100 channels, a cluster of 50 LEDs at 80 gets
            // 20 of them; one starting at 120 gets an empty layout.
            const int start = std::clamp(c->firstLed, 0, n);
            const int length = std::min(c->ledCount, n - start);
            c->engine.setLayout(length > 0 ? m_channelLayout.mid(start, length)
                                           : QList<SimLedChannelInfo>());
            c->engineLayoutReady = true;
        }
    }
}

QList<SimGroupSegment> SimClusterModel::segments() const
{
    QList<SimGroupSegment> result;
    // An empty result means that there is no split into several ranges, not that there are no
    // LEDs.
    if (listedClusterCount() <= 1)
        return result;
    for (const auto &c : m_clusters) {
        if (c->ledCount <= 0)
            continue;
        SimGroupSegment s;
        s.start = c->firstLed;
        s.count = c->ledCount;
        s.model = c->engine.gpuModel();
        s.ledType = c->settings.linear ? 1 : 0;
        s.coreSize = float(c->coreSizePct / 100.0);
        s.haloSpread = float(c->haloSpreadPx);
        s.uniformity = float(c->uniformityPct / 100.0);
        s.diffuserTransmittance = float(c->settings.diffuserTransmittance);
        s.refDim = c->refDim;
        result.append(s);
    }
    return result;
}

bool SimClusterModel::convert(const LedPatchWhiteParams &white)
{
    if (m_ledColors.isEmpty())
        return false;
    mainEngine.setPatchWhite(white);
    int total = 0;
    for (const auto &c : m_clusters) {
        c->engine.setPatchWhite(white);
        total += c->ledCount;
    }
    // After loadState the clusters have no LEDs until the next group list, so the main engine
    // converts the whole frame in the meantime.
    if (total == 0) {
        mainEngine.convertFrame(m_ledColors, m_levels, &m_lastStats);
    } else {
        const int n = int(m_ledColors.size());
        m_levels.resize(qsizetype(8) * n);
        // Clusters follow one another from LED 0, so a total equal to n means the loop covers the
        // whole frame. Otherwise LEDs outside the clusters would keep levels of an earlier frame:
        // with 90 clustered LEDs out of 100, the last 10 are set to 0 here.
        if (total != n)
            std::fill(m_levels.begin(), m_levels.end(), quint16(0));
        LedSimStats sum;
        for (const auto &c : m_clusters) {
            if (c->ledCount <= 0)
                continue;
            const int start = std::clamp(c->firstLed, 0, n);
            const int length = std::min(c->ledCount, n - start);
            if (length <= 0)
                continue;
            LedSimStats stats;
            c->engine.convertFrameSlice(m_ledColors.constData() + start, length,
                                        m_levels.data() + qsizetype(8) * start, &stats);
            sum.watts += stats.watts;
            sum.amps += stats.amps;
            sum.ledCount += stats.ledCount;
        }
        m_lastStats = sum;
    }
    m_peakPowerW = std::max(m_peakPowerW, m_lastStats.watts);
    return true;
}

// The slowest SPI cluster sets the limit for the whole frame: rates of 40, 0 and 25 fps give 25,
// because 0 counts as no limit. Clusters that all lack LEDs give 0, whatever fixture the main
// engine has.
double SimClusterModel::refreshLimitFps() const
{
    if (m_clusters.empty())
        return mainEngine.profile().spi ? mainEngine.maxRefreshFps() : 0.0;
    double limit = 0.0;
    for (const auto &c : m_clusters) {
        if (c->ledCount <= 0 || !c->engine.profile().spi)
            continue;
        const double fps = c->engine.maxRefreshFps();
        if (fps > 0.0 && (limit <= 0.0 || fps < limit))
            limit = fps;
    }
    return limit;
}

bool SimClusterModel::liveFrameConverts(bool limitChecked, qint64 nowMs)
{
    const double limit = refreshLimitFps();
    if (!limitChecked || limit <= 0.0)
        return true;
    // A held frame does not move the start time, so the gap is measured from the last converted
    // one. At 30 fps the interval is 33 ms: a frame 32 ms later is held, one 33 ms later is
    // converted.
    if (m_refreshValid && nowMs - m_refreshStartMs < qint64(1000.0 / limit))
        return false;
    m_refreshValid = true;
    m_refreshStartMs = nowMs;
    return true;
}

bool SimClusterModel::clipFrameConverts(bool limitChecked, double seconds)
{
    const double limit = refreshLimitFps();
    if (!limitChecked || limit <= 0.0)
        return true;
    // The tolerance keeps exact frame boundaries (5 / 30 s at 12 fps) from rounding down.
    const int frame = int(std::floor(seconds * limit + 1e-9));
    // Any change counts, so a jump back in the clip converts too. At 12 fps, 0.10 s and 0.16 s
    // both fall in frame 1 and the second is held, while 0.17 s is frame 2. The -1 set by
    // startClip lets the first frame through.
    if (frame == m_lastLimitedFrame)
        return false;
    m_lastLimitedFrame = frame;
    return true;
}

QString SimClusterModel::formatPower(double watts)
{
    if (watts >= 1000.0)
        return QStringLiteral("%1 kW").arg(ilo::shownNumber(watts / 1000.0, 2));
    return QStringLiteral("%1 W").arg(ilo::shownNumber(watts, watts < 10.0 ? 2 : 0));
}

QString SimClusterModel::loadLabelText() const
{
    bool powerLine = false;
    double voltage = 0.0;
    double limit = 0.0;
    int run = 0;
    if (m_clusters.empty()) {
        powerLine = mainEngine.profile().powerWPerPx > 0.0;
        voltage = mainEngine.profile().voltage;
        limit = mainEngine.maxRefreshFps();
        run = mainEngine.longestRunPixels();
    } else {
        for (const auto &c : m_clusters) {
            if (c->ledCount <= 0)
                continue;
            if (c->engine.profile().powerWPerPx > 0.0) {
                powerLine = true;
                voltage = c->engine.profile().voltage;
            }
            const double fps = c->engine.maxRefreshFps();
            // The run length is taken from the cluster with the lowest rate, so both numbers in
            // the data line text belong to the same fixture.
            if (fps > 0.0 && (limit <= 0.0 || fps < limit)) {
                limit = fps;
                run = c->engine.longestRunPixels();
            }
        }
    }
    QStringList lines;
    if (powerLine && m_lastStats.ledCount >= 1) {
        lines << QCoreApplication::translate("SimClusterModel", "Load ≈ %1 · %2 A @ %3 V (peak %4)")
                     .arg(formatPower(m_lastStats.watts))
                     .arg(ilo::shownNumber(m_lastStats.amps, 1))
                     .arg(QString::number(voltage, 'f', 0))
                     .arg(formatPower(m_peakPowerW));
    }
    if (limit > 0.0) {
        lines << QCoreApplication::translate("SimClusterModel", "Data line: %1 px → max %2 fps")
                     .arg(run)
                     .arg(QString::number(limit, 'f', 0));
    }
    return lines.join(QLatin1Char('\n'));
}

QJsonObject SimClusterModel::stateJson(bool refreshLimit) const
{
    QJsonObject root;
    root.insert(QStringLiteral("version"), 1);
    root.insert(QStringLiteral("selection"), currentSelection.toJson());
    root.insert(QStringLiteral("modified"), fixtureModified);
    // Read from mainEngine, not from currentSettings, so an edit of currentSettings is stored only
    // once it has been passed to the engine.
    root.insert(QStringLiteral("settings"), SimSettingsJson::toJson(mainEngine.settings()));
    root.insert(QStringLiteral("refreshLimit"), refreshLimit);
    QJsonArray groups;
    for (const auto &c : m_clusters) {
        // Without an id a group could not be matched after loading, and loadState skips null ids.
        // Range and colour are not stored, as the next group list supplies them.
        if (c->groupId.isNull())
            continue;
        QJsonObject g;
        g.insert(QStringLiteral("id"), c->groupId.toString(QUuid::WithBraces));
        g.insert(QStringLiteral("name"), c->name);
        g.insert(QStringLiteral("selection"), c->selection.toJson());
        g.insert(QStringLiteral("modified"), c->modified);
        g.insert(QStringLiteral("settings"), SimSettingsJson::toJson(c->settings));
        g.insert(QStringLiteral("coreSizePct"), c->coreSizePct);
        g.insert(QStringLiteral("haloSpreadPx"), c->haloSpreadPx);
        g.insert(QStringLiteral("uniformityPct"), c->uniformityPct);
        groups.append(g);
    }
    if (!groups.isEmpty()) {
        root.insert(QStringLiteral("groups"), groups);
        if (!activeClusterId.isNull())
            root.insert(QStringLiteral("activeGroupId"),
                        activeClusterId.toString(QUuid::WithBraces));
    }
    return root;
}

SimClusterModel::LoadedState SimClusterModel::loadState(const QJsonObject &document,
                                                        const LedSimSettings &controls)
{
    const LedFixtureLibrary &library = LedFixtureLibrary::instance();
    const LedFixtureSelection stored =
        document.contains(QStringLiteral("selection"))
        ? LedFixtureSelection::fromJson(document.value(QStringLiteral("selection")).toObject())
        : LedFixtureLibrary::defaultSelection();
    const LedFixtureProfile profile = library.resolve(stored);
    currentSelection = profile.selection;
    mainEngine.setProfile(profile);

    const LedSimSettings base = LedSimEngine::defaultSettings(profile, controls);
    // Stored fixture parameters are read only if they were modified and the library resolves the
    // selection to itself. If it resolves to another fixture, the numbers belong to a different
    // one, so the profile's defaults stay and just the keys that fromJson always reads are taken.
    const bool readFixture =
        document.value(QStringLiteral("modified")).toBool(false) && profile.selection == stored;
    LoadedState loaded;
    loaded.settings = SimSettingsJson::fromJson(
        document.value(QStringLiteral("settings")).toObject(), base, readFixture);
    loaded.refreshLimit = document.value(QStringLiteral("refreshLimit")).toBool(false);

    m_peakPowerW = 0.0;
    m_clusters.clear();
    activeCluster = -1;
    // The id is kept while activeCluster stays -1; the next setLedGroups turns it into an index
    // once the cluster has LEDs. A missing or malformed id becomes null, which means all clusters.
    activeClusterId = QUuid(document.value(QStringLiteral("activeGroupId")).toString());

    const QJsonArray groups = document.value(QStringLiteral("groups")).toArray();
    for (const QJsonValue &value : groups) {
        const QJsonObject g = value.toObject();
        const QUuid id(g.value(QStringLiteral("id")).toString());
        if (id.isNull())
            continue;
        auto c = std::make_unique<GroupFixtureState>();
        c->groupId = id;
        c->name = g.value(QStringLiteral("name")).toString();
        c->modified = g.value(QStringLiteral("modified")).toBool(false);
        const LedFixtureProfile clusterProfile = library.resolve(
            LedFixtureSelection::fromJson(g.value(QStringLiteral("selection")).toObject()));
        c->selection = clusterProfile.selection;
        c->settings = SimSettingsJson::fromJson(
            g.value(QStringLiteral("settings")).toObject(),
            LedSimEngine::defaultSettings(clusterProfile, loaded.settings), c->modified);
        // Has to come after fromJson, which also reads the scene-wide values from the group's own
        // object, where they may differ from those at the document root.
        SimSettingsJson::applySharedSettings(c->settings, loaded.settings);
        c->coreSizePct = g.value(QStringLiteral("coreSizePct")).toDouble(50.0);
        c->haloSpreadPx = g.value(QStringLiteral("haloSpreadPx")).toDouble(15.0);
        c->uniformityPct = g.value(QStringLiteral("uniformityPct")).toDouble(100.0);
        m_clusters.push_back(std::move(c));
    }
    currentSettings = loaded.settings;
    mainEngine.setSettings(loaded.settings);
    // Worked out from the values, not copied from the document: parameters equal to the profile's
    // defaults give false even if the document says modified.
    fixtureModified = SimSettingsJson::fixtureSettingsDiffer(
        LedSimEngine::defaultSettings(mainEngine.profile(), loaded.settings), loaded.settings);
    return loaded;
}
