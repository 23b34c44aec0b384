#pragma once

// The render job of a playlist render, as far as the recording side needs it: the frozen patch
// copy of every group, the output format and the names of the output files. Plain values, built
// on the GUI thread and then only read by the renderer thread.

#include "core/core.h"
#include "core/params/filterparams.h"
#include "core/params/frameeditparams.h"
#include "core/util/whitechannel.h"
#include "engine/playlist/playlistlayer.h"
#include "playlist/playlistcheck.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVector3D>

#include <memory>

class IAnimation;

namespace PlaylistRender {

enum Format : int { Hpx = 0, Mp4 = 1 };

// A kinetic item and an LED as the patch holds them (address, structures / slot kinds).
using KineticOut = ilo::KineticItem;
using LedOut = ilo::LED;

struct FixtureOut {
    QList<KineticOut> kinetics;
    QList<LedOut> leds;
};

struct CorvaneOut {
    QString name; // for messages only
    QList<int> targetIP;
    quint16 universe = 0;
    quint8 subNet = 0;
    quint8 net = 0;
    QList<FixtureOut> fixtures;
};

struct GroupOut {
    int index = -1; // the group's index in the patch; blocks and the effect plan refer to it
    QString name;
    QList<CorvaneOut> corvanes;
    // Where each LED reads the group's picture, in fractions of it (engine/playlist/
    // playlistpicture.h); and the patch places of its kinetic items and LEDs, for volumetric
    // blocks. Both in LED order.
    QList<QPointF> ledPositions;
    QList<QVector3D> positions;
    QSize frameSize{-1, -1};
    // MP4 only: the group is drawn into the video, its picture into targetRect, clipped to
    // cellRect (the cell of the monitor grid with its background, border and name bar).
    bool inVideo = false;
    QRectF targetRect;
    QRectF cellRect;
};

// The user's choices in the render dialog.
struct RenderRequest {
    int format = Hpx;
    QString directory;
    QString baseName;
    int lengthMode = 0; // 0 full timeline, 1 seconds, 2 passes, 3 frames
    int value = 1;
    int channelMode = 0;
    bool splitPerGroup = false;
    int videoGroup = -1; // MP4: one group's patch index, or -1 for all groups in a grid
};

// An intro, outro or transition effect of a block.
struct EffectSlot {
    QString name;
    double seconds = 1.0;
};

// One timeline block with everything needed to draw it.
struct BlockOut {
    // 0 animation, 1 still image, 2 video, 3 audio only, 4 nothing to draw.
    int kind = 4;
    QUuid id;
    int group = -1;
    int layer = 0;
    double start = 0.0;
    double end = 0.0;
    double trimStart = 0.0;
    EffectSlot intro;
    EffectSlot outro;
    EffectSlot transition;
    ilo::FilterParams filter;
    ilo::FrameEditParams frameEdit;
    ilo::WhiteChannelParams whiteChannels;
    PlaylistLayer::Transform transform;
    // Made on the GUI thread when the job is built, shared by every copy of the job, used only
    // by the renderer thread.
    std::shared_ptr<IAnimation> animation;
    bool volumeColours = false; // the animation colours the LEDs per position
    QString label;              // how messages name the block (playlistcheck::blockLabel)
    QString mediaPath;
    QString audioPath;
};

// The outcome of a render, handed from the renderer to the GUI thread.
struct Result {
    bool ok = false;
    bool cancelled = false;
    QString error;
    QStringList files;
    // A render that failed while it moved its files in: those it had replaced already.
    QStringList replaced;
    qint64 frames = 0;
    qint64 totalBytes = 0;
    QStringList verification;
    // The picture and video blocks that came out black because their file could not be shown,
    // one line each (playlistcheck::problemLine), by start time.
    QStringList blackBlocks;
};

struct Job {
    int format = Hpx;
    QString directory;
    QString baseName;
    int lengthMode = 0;
    int value = 1;
    int fps = 33;
    int device = 0;
    QByteArray deviceModel;
    int channelMode = 0;
    int targetFps = 0;
    bool splitPerGroup = false;
    double timelineSeconds = 0.0;
    qint64 timelineFrames = 0; // frames of one pass over the timeline
    qint64 totalFrames = 0;    // frames to render
    bool audioConnection = false;
    ilo::WhiteChannelParams whiteChannels;
    QList<BlockOut> blocks;
    QList<GroupOut> groups;
    // MP4 only: size of the video frames (even sides) and whether every group gets its own
    // cell of a grid.
    QSize videoSize{-1, -1};
    bool monitorLayout = false;

    // The final paths of the outputs, in the order the renderer opens them: one ".mp4", one
    // ".hpx", or per group "<base>_<group part>.hpx" with the parts of groupFileNameParts.
    QStringList outputFiles() const;
};

// The file-name part of each group of a per-group recording, in order: the name reduced by
// ilo::safeFileNamePart, "Grup <n>" (n counted from 1) when nothing usable remains, and "_2",
// "_3" … added to a part already given to an earlier group (compared without case). The
// dialog's overwrite check, the job and the progress list all name files through this.
QStringList groupFileNameParts(const QStringList &groupNames);

// Frames a render of the given length mode makes (0 one pass over the timeline, 1 `value`
// seconds at Core's frame rate, 2 `value` passes, 3 `value` frames; any other mode one pass),
// with `value` counted as at least 1. The render dialog previews the same number the job gets.
qint64 framesForLength(const Core &core, qint64 timelineFrames, int lengthMode, int value);

// The picture and video blocks of the job with their files, for the playlist check
// (playlist/playlistcheck.h) that the render's question and the renderer make.
QList<ilo::playlistcheck::BlockMedia> mediaOf(const Job &job);

// The frozen copy of one Corvane of the patch.
CorvaneOut corvaneOut(const ilo::Corvane &corvane);

// Empty when every Corvane of the job can be recorded; otherwise the message that refuses the
// job, naming the first Corvane whose Universe or SubNet is above 15 or Net above 127 (its
// record fields and universe key would merge it with another universe).
QString unrecordableAddressMessage(const Job &job);

} // namespace PlaylistRender
