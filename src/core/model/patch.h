#pragma once

// The patch model and the live scenes: groups with their scenes and output universes
// (Corvanes), the fixtures placed in a Corvane, their LEDs and kinetic items.

#include "../params/animationparams.h"
#include "deepcopylist.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <QUuid>

#include <array>
#include <tuple>
#include <vector>

class GroupSceneItem;
class QGraphicsItem;

namespace ilo {

// Colour function of one of the six channel slots of an LED.
enum Channels : int {
    ChannelNone = 0,
    ChannelRed = 1,
    ChannelGreen = 2,
    ChannelBlue = 3,
    ChannelWhite = 4,
    ChannelColdWhite = 5,
    ChannelWarmWhite = 6,
};

// What drives a kinetic channel.
enum KineticChannels : int {
    KineticNone = 0,
    KineticRed = 1,
    KineticGreen = 2,
    KineticBlue = 3,
    KineticMeanRedGreen = 4,
    KineticMeanRedBlue = 5,
    KineticMeanGreenBlue = 6,
    KineticMeanRedGreenBlue = 7,
    KineticMinimum = 8,
    KineticMedian = 9,
    KineticMaximum = 10,
    KineticAnimationRelated = 11,
};

enum KineticRole : int {
    RoleSwitch = 0,
    RolePan = 1,
    RoleTilt = 2,
    RoleSpeed = 3,
    RoleDirection = 4,
    RolePosition = 5,
    RolePumpPower = 6,
};

enum BitResolution : int {
    Bits8 = 0,
    Bits16 = 1,
};

constexpr int kLedChannelSlots = 6;
constexpr int kKineticStructureCount = 8;

using GridPosition = std::tuple<quint16, quint16, quint16>;

struct KineticStructure {
    int channel = KineticNone; // 0: slot not used
    int role = RoleSwitch;
    int bitRes = Bits8;

    // Channels the structure occupies when used: two for 16 bit, otherwise one.
    int width() const { return bitRes == Bits16 ? 2 : 1; }
};

using KineticStructures = std::array<KineticStructure, kKineticStructureCount>;

struct LED {
    GridPosition position{0, 0, 0};
    std::array<int, kLedChannelSlots> channels{}; // Channels value per slot
    quint16 address = 0;                          // 0-based DMX address of slot 0
    QColor color = QColor(0, 0, 0);
};

struct KineticItem {
    KineticStructures structures{};
    GridPosition position{0, 0, 0};
    quint16 address = 0; // 0-based DMX address of the first used structure
};

struct Fixture {
    QString fixtureName;
    quint16 maxChannelCount = 0;

    // Mirrored from the fixture's canvas item.
    int resizeFactor = 1;
    QTransform cornerWarp;
    double rotationAngle = 0.0;
    QPointF topLeft;
    QPointF center;
    double width = 0.0;
    double height = 0.0;
    int dimX = 1;
    int dimY = 1;
    int dimZ = 1;

    int shapeType = 0; // 0 rectangle, 1 arc
    double arcRadius = 50.0;
    double arcStartAngle = 0.0;
    double arcEndAngle = 180.0;
    int fixtureType = 0; // 0 LED fixture, otherwise kinetic
    bool chStartEnableForEachCorvane = false;
    int ledPattern = 0;
    int zPattern = 0;
    quint16 countX = 1;
    quint16 offsetX = 0;
    quint16 countY = 1;
    quint16 offsetY = 0;
    quint16 countZ = 1;
    quint16 offsetZ = 0;
    quint16 startDistZ = 0;
    quint16 uStartAdd = 1;
    quint16 cStartAdd = 0;
    QString groupName;
    QColor groupColor = QColor(240, 130, 32, 255);
    std::array<int, kLedChannelSlots> ledChannels{ChannelRed, ChannelGreen, ChannelBlue,
                                                  ChannelNone, ChannelNone, ChannelNone};
    KineticStructures kineticStructures{};
    std::vector<LED> leds;
    std::vector<KineticItem> kinetics;

    // Made, copied and destroyed by the functions of patch.cpp, compiled once.
    Fixture();
    Fixture(const Fixture &other);
    Fixture(Fixture &&other) noexcept;
    Fixture &operator=(const Fixture &other);
    Fixture &operator=(Fixture &&other) noexcept;
    ~Fixture();
};

// One Art-Net output universe of a group. It owns its fixtures; copying a Corvane copies the
// fixtures too, so the copy and the original never share one.
struct Corvane {
    QList<int> targetIP{255, 255, 255, 255};
    QString name;
    quint16 universe = 0;
    quint8 subNet = 0;
    quint8 Net = 0;
    int PortNo = 0; // Net * 256 + subNet * 16 + universe, as shown to the user
    DeepCopyList<Fixture> fixtures;

    // The port address shown to the user for the current net, sub-net and universe.
    int computedPortNo() const { return Net * 256 + subNet * 16 + universe; }
};

struct PanelData {
    QUuid selectedPreset;
    QMap<QUuid, AnimationInstanceData> instances;
};

struct Scene_S {
    PanelData left;
    PanelData right;
};

// A named part of the installation with its scenes and its output universes. Copies are deep:
// every Corvane and fixture is duplicated. The display and preview items belong to the windows
// that show them; copies refer to the same items.
struct Group {
    QUuid id = QUuid::createUuid();
    QColor color = QColor(240, 130, 32, 255);
    QString name = QStringLiteral("Group 1");
    GroupSceneItem *displayItem = nullptr;
    QList<Scene_S> scenes;
    int currentScene = -1;
    DeepCopyList<Corvane> corvanes; // entries may be null
    bool loopEnable = false;
    bool sceneIsExpanded = false;
    QRectF displayRect{0, 0, 225, 138};
    QPointF displayPos;
    double displayRotation = 0.0;
    double displayScale = 1.0;
    QRectF normalizedRect;
    bool hasNormalizedRect = false;
    QGraphicsItem *previewItem = nullptr;
    bool isAllGroups = false;

    // Made, copied and destroyed by the functions of patch.cpp: a deep copy of every Corvane
    // and fixture is a lot of code, compiled once there instead of in every file copying a group.
    Group();
    Group(const Group &other);
    Group(Group &&other) noexcept;
    Group &operator=(const Group &other);
    Group &operator=(Group &&other) noexcept;
    ~Group();
};

// A group's scenes and display geometry, kept while the patch is rebuilt.
struct GroupSceneBackup {
    QList<Scene_S> scenes;
    int currentScene = -1;
    bool sceneIsExpanded = false;
    QRectF displayRect;
    QPointF displayPos;
    double displayRotation = 0.0;
    double displayScale = 1.0;
    QRectF normalizedRect;
    bool hasNormalizedRect = false;
    bool valid = false;
};

struct CurrentPatchProjectParams {
    QString projectName = QStringLiteral("NewPatch");
    // The folder of the new patch, chosen in the new-patch dialog; kept in memory only.
    QString location;
    int protocol = 0;
    int device = 0; // Devices
    quint16 selectedChLimit = 4096;
};

// Channel count for a channel mode: 1..4 select 512, 1024, 2048 or 4096 channels; any other
// mode keeps the given length.
int channelModeLength(int mode, quint16 length);

// The highest 1-based DMX channel that any fixture of the Corvane uses; 0 for null or empty.
int corvaneChannelCount(const Corvane *corvane);

// The English names of the kinetic values, as logs and older documents word them. A window
// never reads a value back from what it shows: its boxes list the values in this order, so a
// value is its entry's index in every language.
QString kineticChannelToString(int channel);
int stringToKineticChannel(const QString &text);
QString kineticRoleToString(int role);
int stringToKineticRole(const QString &text);
QString bitResolutionToString(int resolution);
int stringToBitResolution(const QString &text);

} // namespace ilo
