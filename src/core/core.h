#pragma once

// The one shared state object of the program. The main window holds it by value; every other
// window and thread gets a Core* and never owns it. The records it holds are plain types in
// namespace ilo, published here under their Core:: names.

#include "params/animationparams.h"
#include "params/periodtable.h"
#include "params/presets.h"
#include "params/presets_convert.h"
#include "params/presets_media.h"
#include "params/rootpresets.h"
#include "params/settingslist.h"
#include "util/coreutil.h"

#include "model/model.h"
#include "model/outputgate.h"
#include "net/destinationgate.h"

class Core
{
public:
    // ==== animation catalogue, parameters and presets (core/params) ====
    // Catalogue of the animation types: display names, older names, tabs and icons.
    using AnimationTab = ilo::AnimationTab;
    static QString animationNameFromType(ilo::AnimationType type);
    static ilo::AnimationType animationTypeFromName(const QString &name);
    static QString animationIconResourcePath(ilo::AnimationType type);
    static AnimationTab animationTabFromType(ilo::AnimationType type);
    static QString animationTabName(AnimationTab tab);
    static bool isAudioAnimationType(ilo::AnimationType type);
    static bool isVolumeAnimationType(ilo::AnimationType type);

#define ILO_CORE_SETTINGS_ALIAS(type, Stem, member) using Stem##Settings = ilo::Stem##Settings;
    ILO_FOR_EACH_SETTINGS(ILO_CORE_SETTINGS_ALIAS)
#undef ILO_CORE_SETTINGS_ALIAS

    using AnimationType = ilo::AnimationType;
    using AnimationParams = ilo::AnimationParams;
    using VideoParams = ilo::VideoParams;
    using ImageParams = ilo::ImageParams;
    using LiveScreenParams = ilo::LiveScreenParams;
    using ReactionSettings = ilo::ReactionSettings;
    using AudioFileSettings = ilo::AudioFileSettings;
    using AnimationInstanceData = ilo::AnimationInstanceData;
    using FilterParams = ilo::FilterParams;
    using AnimationPreset = ilo::AnimationPreset;
    using FaceDirection = ilo::FaceDirection;

    // Presets: one class per procedural type with a preset kind, the media presets, the library.
#define ILO_CORE_PRESET_ALIAS(type, Stem, member)                                                  \
    ILO_IF_PRESET(Stem)(using ILO_PRESET_CLASS(Stem) = ilo::ILO_PRESET_CLASS(Stem);)
    ILO_FOR_EACH_SETTINGS(ILO_CORE_PRESET_ALIAS)
#undef ILO_CORE_PRESET_ALIAS
    using ImagePreset = ilo::ImagePreset;
    using LiveScreenPreset = ilo::LiveScreenPreset;
    using VideoPreset = ilo::VideoPreset;
    using AudioPreset = ilo::AudioPreset;
    using VideoInstance = ilo::VideoInstance;
    using PresetLibrary = ilo::PresetLibrary;

    static QString presetIconPath(const AnimationPreset *preset)
    {
        return ilo::presetIconPath(preset);
    }
    static bool copyPresetSettingsToParams(const AnimationPreset *preset, AnimationParams &params)
    {
        return ilo::copyPresetSettingsToParams(preset, params);
    }
    static bool copyParamsToPresetSettings(const AnimationParams &params, AnimationPreset *preset)
    {
        return ilo::copyParamsToPresetSettings(params, preset);
    }
    static int resolveAnimationType(const QUuid &id, const QString &typeName, int storedType,
                                    const PresetLibrary &library)
    {
        return ilo::resolveAnimationType(id, typeName, storedType, library);
    }
    static QUuid findRootIdByType(AnimationType type, const PresetLibrary *library)
    {
        return ilo::findRootIdByType(type, library);
    }
    static double periodTableFramesToMs(int frames, int periods)
    {
        return ilo::periodTableFramesToMs(frames, periods);
    }

    // ==== end of animation catalogue, parameters and presets ====

    // ==== patch model, Art-Net records and device bookkeeping (core/model) ====
    using Channels = ilo::Channels;
    using KineticChannels = ilo::KineticChannels;
    using KineticRole = ilo::KineticRole;
    using BitResolution = ilo::BitResolution;
    using KineticStructure = ilo::KineticStructure;
    using LED = ilo::LED;
    using KineticItem = ilo::KineticItem;
    using Fixture = ilo::Fixture;
    using Corvane = ilo::Corvane;
    using PanelData = ilo::PanelData;
    using Scene_S = ilo::Scene_S;
    using Group = ilo::Group;
    using GroupSceneBackup = ilo::GroupSceneBackup;
    using CurrentPatchProjectParams = ilo::CurrentPatchProjectParams;
    using Devices = ilo::Devices;
    using DeviceManagerEntry = ilo::DeviceManagerEntry;
    using artnet_poll_s = ilo::artnet_poll_s;
    using artnet_dmx_s = ilo::artnet_dmx_s;
    using artnet_dmxTOV_s = ilo::artnet_dmxTOV_s;
    using artnet_reply_s = ilo::artnet_reply_s;
    using ArtPollReplyPackage = ilo::ArtPollReplyPackage;
    using RecordGroupHeader = ilo::RecordGroupHeader;
    using RecordFailure = ilo::RecordFailure;
    using FadeEffect = ilo::FadeEffect;
    using RenderResolution = ilo::RenderResolution;
    using Scheduling_S = ilo::Scheduling_S;
    using SchedulingSchedule = ilo::SchedulingSchedule;

    static constexpr int kSchedulingCount = ilo::kSchedulingSlotCount;
    static constexpr int kDeviceModelNameCount = 6;
    static constexpr int kDeviceModelNameSize = 10;
    // A device that has not answered an ArtPoll for this long counts as offline.
    static constexpr qint64 kDeviceOfflineAfterMs = 30000;

    Core();
    ~Core();
    Core(const Core &) = delete;
    Core &operator=(const Core &) = delete;

    // Index of the last group flagged as the all-groups entry, -1 when there is none.
    int allGroupsIndex() const;
    bool isAllGroupsSelected() const;
    double frameIntervalMs() const;
    // Largest channel count of any Corvane of the real groups; 0 for an empty patch.
    int heaviestPatchChannelCount() const;
    // False when projectFolder is empty or "NaN".
    bool hasProjectFolder() const;

    // Keep the scenes and display geometry of every group that has scenes, by group id, and
    // give them back to the groups (same id) that have none after the patch was rebuilt.
    void stashGroupScenes();
    void restoreGroupScenes();

    // Device liveness: replies recorded per IPv4 text; the overloads with nowMs take the
    // current time in milliseconds since the epoch, the others read the system clock. A device
    // is online while it answers the polls (Online); one that stopped answering for a liveness
    // window is Silent. An address that never answered a poll counts as online, except one whose
    // address does not answer either (the output found it unreachable, setAddressUnreachable)
    // once one liveness window has passed since the Art-Net socket began to poll
    // (startLivenessWindow): a node switched off before the program started is then Absent,
    // offline until its address or the node answers.
    enum class Liveness : quint8 { Online, Silent, Absent };
    void updateDeviceLiveliness(const QString &ip);
    void updateDeviceLiveliness(const QString &ip, qint64 nowMs);
    void setManualDeviceIps(const QSet<QString> &ips);
    bool isDeviceOnline(const QString &ip) const;
    bool isDeviceOnline(const QString &ip, qint64 nowMs) const;
    Liveness deviceLiveness(const QString &ip) const;
    Liveness deviceLiveness(const QString &ip, qint64 nowMs) const;
    void startLivenessWindow();
    void startLivenessWindow(qint64 nowMs);
    void setAddressUnreachable(const QString &ip, bool unreachable);
    // The liveness map stays bounded whatever strangers send: the addresses the show sends to
    // (setLivenessTargets, from the patch and the device table) always get their entry; any
    // other sender only while fewer than kMaxLivenessEntries are kept, and its entry goes once
    // it has not answered for a liveness window (forgetSilentDevices, at every poll).
    static constexpr int kMaxLivenessEntries = 1024;
    void setLivenessTargets(const QSet<QString> &targets);
    void forgetSilentDevices(qint64 nowMs);
    int livenessEntryCount() const;
    // The program could not run for stoppedMs, up to now (the computer was suspended, the
    // process stopped): replies could not be read meanwhile, so that time counts against no
    // node. Every node seen before the stop began is taken as last seen when it began (so is the
    // polls' liveness window); one seen since stays as it is.
    void discountStoppedTime(qint64 stoppedMs);
    void discountStoppedTime(qint64 stoppedMs, qint64 nowMs);

    // The network adapter chosen for Art-Net. Written only through setSelectedAdapter, which
    // takes the liveness lock, because the output thread reads them. The adapter's address is
    // its first non-loopback IPv4 entry; otherSubnets are the rest of its IPv4 entries (on a
    // loopback adapter its 127.x entry too), so a node on any of them counts as on the adapter.
    struct AdapterSubnet {
        QHostAddress address;
        int prefixLength = -1;
    };
    void setSelectedAdapter(const QHostAddress &address, const QHostAddress &broadcast,
                            int prefixLength, const QList<AdapterSubnet> &otherSubnets = {});
    QHostAddress resolveBroadcastTarget(const QHostAddress &target) const;
    bool isAddressOnSelectedSubnet(const QHostAddress &address) const;
    // Whether a datagram from `sender` can come from a node of the chosen adapter: an IPv4
    // address on its subnets that is not the network address or the broadcast address of the
    // subnet it lies on (those are no host, whoever writes them as the source), nor a
    // multicast, limited broadcast or unspecified address.
    bool isNodeAddress(const QHostAddress &sender) const;

    // Patch channel arithmetic, kinetic and device texts, address conversion.
    static int channelModeLength(int mode, quint16 length);
    static int corvaneChannelCount(const Corvane *corvane);
    static QString kineticChannelToString(int channel);
    static int stringToKineticChannel(const QString &text);
    static QString kineticRoleToString(int role);
    static int stringToKineticRole(const QString &text);
    static QString bitResolutionToString(int res);
    static int stringToBitResolution(const QString &text);
    static QString deviceToString(int device);
    static QList<int> QStringIPtoInt(const QString &text);
    static QString IntIPtoQString(const QList<int> &octets);

    // Editor and project flags
    std::atomic<bool> playlistEditorVisible{false};
    bool projectLoading = false;
    QString projectFolder;
    // The folder the open project's state said it was written in when it was opened (the
    // project's own folder once it was made or saved to another place): read for the project's
    // playlists of earlier versions, which do not say where they were written (projectpaths.h).
    QString projectSavedInFolder;
    // The patch's background picture for the simulation and the file it was made from; written
    // on the GUI thread by the patch editor and the night cycle.
    QString patchImagePath;
    QString patchImageOriginalPath;
    std::atomic<bool> audioReactive{false};

    // Audio levels
    // Written by the audio side, read by the render thread every frame.
    std::atomic<double> audioLow{0.0};
    std::atomic<double> audioMid{0.0};
    std::atomic<double> audioHigh{0.0};
    QList<double> audioBands;
    QList<double> audioBandPeaks;
    double audioPeakLow = 0.1;
    double audioPeakMid = 0.1;
    double audioPeakHigh = 0.1;

    // Export lock-step; the first four are guarded by exportMutex.
    bool exportLockStep = false;
    bool exportFrameGranted = false;
    double exportClock = 0.0;
    // Counts the grants; an export pass carries the serial of the grant it answers.
    quint64 exportGrantSerial = 0;
    QMutex exportMutex;
    QWaitCondition exportCondition;

    // Animation catalogue and presets
    QList<QString> animationNames;
    std::pair<ReactionSettings, ReactionSettings> reactionSettings;
    std::map<QUuid, std::unique_ptr<AnimationPreset>> presetLibrary;
    std::function<QUuid(const QString &)> presetFileLoader;

    // Output picture and 3D view
    std::atomic<RenderResolution> resolution{ilo::Resolution1280x720};
    std::atomic<int> sceneVision{0};
    std::array<std::pair<FaceDirection, std::string>, 6> faceDirections;
    std::pair<FaceDirection, std::string> currentFace{ilo::Front, std::string()};

    // Crossfader and automatic scene shifting
    std::atomic<int> crossfadeEffect{ilo::FadeBlur};
    bool crossfaderAtEnd = false;
    std::atomic<bool> autoFadeRunning{false};
    std::atomic<int> crossfaderValue{0};
    bool autoShiftEnabled = false;
    int autoShiftWaitSeconds = 10;
    bool waitOnEmptyScreens = false;
    std::atomic<int> autoShiftTransition{ilo::FadeCrossfade};
    bool randomTransition = false;
    bool waitInPeriods = false;
    int autoShiftPeriods = 1;
    std::atomic<bool> autoShiftInTransition{false};
    std::atomic<int> autoShiftFadeProgress{0};
    QList<int> autoShiftTargetScenes;
    // Set while the main window's automatic fader moves: every live frame then asks the window
    // for its next fader step.
    std::atomic<bool> fadeBarUpdatePending{false};

    // Patch, groups and output settings
    CurrentPatchProjectParams currentPatchProjectParams;
    ilo::WhiteChannelParams whiteChannel;
    QList<Group> groups;
    std::atomic<int> selectedGroupIndex{0};
    QHash<QUuid, GroupSceneBackup> groupSceneBackups;
    std::atomic<int> targetFPS{33};
    std::atomic<bool> playFromScheduling{false};
    std::array<Scheduling_S, kSchedulingCount> schedulings;
    int selectedSchedulingIndex = 0;

    // Art-Net devices and sockets
    char deviceModelNames[kDeviceModelNameCount][kDeviceModelNameSize] = {
        "TOV6S", "TOV8", "CADOR", "BALNO", "OTHER", "NODEVICE"};
    artnet_poll_s artPoll;
    ilo::NodeTable artPollReplies;                 // the node table; GUI thread only
    QMap<QString, qint64> deviceLastSeen;          // guarded by deviceLivenessLock
    mutable QReadWriteLock deviceLivenessLock;     // non-recursive
    QSet<QString> manualDeviceIps;                 // guarded by deviceLivenessLock
    qint64 livenessWindowStartMs = -1;             // guarded by deviceLivenessLock; -1: no poll yet
    QSet<QString> unreachableAddresses;            // guarded by deviceLivenessLock
    QSet<QString> livenessTargets;                 // guarded by deviceLivenessLock
    QList<DeviceManagerEntry> devices;             // guarded by deviceTableMutex
    QMutex deviceTableMutex;
    QMutex udpSendMutex; // held around every datagram sent on artnetSocket and while it is replaced
    // Asked before every datagram on artnetSocket; guarded by udpSendMutex.
    ilo::DestinationGate artnetGate;
    // The universes the live output does not get to their node (its own lock).
    ilo::OutputReach outputReach;
    // Other controllers on the show's universes, moved nodes, a missing adapter (its own lock).
    ilo::NetworkWatch networkWatch;
    // Whether the show and the test broadcast may send now (written by the output's hold only).
    ilo::OutputGate outputGate;

    // Guards parameter edits that are not single stores (strings, lists, whole settings structs)
    // made by the GUI, remote control or file loads on what the render thread reads; the render
    // thread copies what it needs under it at the start of its pass.
    mutable QMutex parameterMutex;
    RecordGroupHeader recordGroupHeader;
    std::atomic<int> recordClock{0};
    std::atomic<bool> testMode{false};
    std::atomic<bool> artnetEnabled{false};
    // The record request is filled first and published by storing recording (release) last.
    std::atomic<bool> recording{false};
    std::atomic<bool> recordPerGroup{false};
    // Raised by the record window before each new request, so the render thread tells a new
    // request from the one it is running even when it never saw recording off in between.
    std::atomic<quint32> recordSerial{0};
    // Set by the render thread while a pass that may write record files runs; the record window
    // finishes the files (group headers) only once it is clear after recording went off.
    std::atomic<bool> recordPassBusy{false};
    PacketLog::PacketJournal *packetJournal = nullptr; // not owned
    QUdpSocket *artnetSocket = nullptr;                // not owned; replaced under udpSendMutex
    std::array<QComboBox *, 2> targetIpCombos{};       // not owned
    QHostAddress adapterAddress{QHostAddress::AnyIPv4};  // see setSelectedAdapter
    QHostAddress adapterBroadcast{QHostAddress::Broadcast};
    int adapterPrefixLength = -1;
    QList<AdapterSubnet> adapterOtherSubnets;
    QString recordFilePath;
    // Why the running or last recording ended early (an append failed); empty otherwise. Under
    // parameterMutex: the render thread writes it before it lowers recording, the record window
    // clears it with each new request.
    RecordFailure recordFailure;
    std::atomic<int> artnetChannelMode{0};
    std::atomic<int> recordChannelMode{0};
    int recordMode = 0;
    int recordAmount = 10;
    std::atomic<qint64> recordTargetFrames{0};
    std::atomic<qint64> recordedFrames{0};
    // The time the frames recorded so far cover, as the render thread timed them (a busy output
    // records fewer frames a second than targetFPS asks for).
    std::atomic<qint64> recordCoveredMs{0};
    // The time the take's file holds: its frames at the take's frame rate, what any player plays
    // and what the record window shows.
    std::atomic<qint64> recordFileMs{0};
    // Whole frames the record files held before the running or last recording was added to their
    // end: the fewest and the most over its files (0 and 0 for new files).
    std::atomic<qint64> recordEarlierFramesMin{0};
    std::atomic<qint64> recordEarlierFramesMax{0};
    std::atomic<bool> periodCycleRecording{false};
    std::atomic<int> periodCycleShifts{0};
    std::atomic<bool> periodDetection{false};
    std::atomic<int> periodsWanted{1};
    std::atomic<int> periodsMatched{0};
    std::atomic<qint64> periodMinFrames{0};
    std::atomic<qint64> periodMaxFrames{0};
    std::atomic<bool> periodChaotic{false};

    // Animation periods in frames at 60 frames per second
    QMap<QUuid, int> periodsById;
    QMap<QString, int> periodsByName;

    // Clears both period tables and loads the first readable period file (beside the program,
    // beside the sources, then the built-in copy).
    void loadAnimationPeriods();
    // The period of a preset in 60-fps frames (its own entry, its type's root entry, its name's
    // entry, else 600; 0 for a null id or one the library lacks).
    int periodFramesForPreset(const QUuid &id) const;
    // The longer of the two sides' periods; 0 when neither side plays a preset.
    int scenePeriodFrames(const Scene_S &scene) const;

    // ==== end of patch model ====

    // ==== white channel, utilities and platform hooks (core/util) ====
    using WhiteChannelParams = ilo::WhiteChannelParams;
    using WhiteChannelFunction = ilo::WhiteChannelFunction;
    using ColdWhiteChannelFunction = ilo::ColdWhiteChannelFunction;
    using WarmWhiteChannelFunction = ilo::WarmWhiteChannelFunction;

    static QJsonObject serializeWhiteChannelParams(const WhiteChannelParams &params);
    static WhiteChannelParams deserializeWhiteChannelParams(const QJsonObject &object);

    // Audio levels: smoothed, peak-normalised 0..1 levels from raw band energies (GUI thread).
    void updateAudioSpectrum(double low, double mid, double high);
    void updateAudioSpectrumBands(const QList<double> &bands);

    // Record timing at targetFPS.
    qint64 recordFramesForMs(double ms) const;
    qint64 recordFramesForPeriods(int periodFrames, int periods) const;

    // Frame-rate advice from the DMX channel load (44 us per channel on the wire).
    static constexpr int kRecommendedFpsMin = 1;
    static constexpr int kRecommendedFpsMax = 40;
    static int theoreticalFpsForChannelCount(int channelCount);
    static int recommendedFpsForChannelCount(int channelCount);
    int recommendedRecordFpsForPatch() const;

    static QSize getResolutionSize(RenderResolution resolution);

    // Rotates p about X by ax, then Y by ay, then Z by az (radians, right-handed).
    static QVector3D rotatePoint(const QVector3D &p, double ax, double ay, double az);

    // Modal, always-on-top message box titled "Message", shown through the dialog seam.
    static void ShowMessage(QString text);
    // The project's "Patch" folder; empty without an existing project folder.
    QString patchFolderPath(bool create) const;
    static void setOSAutoStart(bool enable);
    static void registerHprojFileAssociation();
    // Keeps an enable/disable pair of overlapping check boxes exclusive after one was clicked;
    // returns whether the switch is now on. Defined in util/switchpair.h (needs Qt Widgets).
    static inline bool changeEnableSwitchStyleSheet(QObject *sender, QCheckBox *enableBox,
                                                    QCheckBox *disableBox);

    // ==== end of white channel, utilities and platform hooks ====
};
