#pragma once

// The render job of a playlist render, as far as the recording side needs it: the frozen patch
// copy of every group, the output format and the names of the output files. Plain values, built
// on the GUI thread and then only read by the renderer thread.

#include "core/core.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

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
    QString name;
    QList<CorvaneOut> corvanes;
    QList<QPointF> ledPositions;
    QSize frameSize{-1, -1};
    // MP4 only: the group is drawn into the video, its picture into targetRect, clipped to
    // cellRect (the cell of the monitor grid with its background, border and name bar).
    bool inVideo = false;
    QRectF targetRect;
    QRectF cellRect;
};

struct Job {
    int format = Hpx;
    QString directory;
    QString baseName;
    int fps = 33;
    int device = 0;
    QByteArray deviceModel;
    int channelMode = 0;
    int targetFps = 0;
    bool splitPerGroup = false;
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

// The frozen copy of one Corvane of the patch.
CorvaneOut corvaneOut(const ilo::Corvane &corvane);

// Empty when every Corvane of the job can be recorded; otherwise the message that refuses the
// job, naming the first Corvane whose Universe or SubNet is above 15 or Net above 127 (its
// record fields and universe key would merge it with another universe).
QString unrecordableAddressMessage(const Job &job);

} // namespace PlaylistRender
