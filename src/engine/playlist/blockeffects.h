#pragma once

// Intro, outro and transition effects of playlist blocks: the catalogue the editor offers,
// the pictures of each effect, and the per-frame plan of which block is drawn with which effect.

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QString>

namespace BlockEffects {

// ---- catalogue ----

struct EffectInfo
{
    QString id;       // canonical id, e.g. "circle_expand"
    QString name;     // display name, e.g. "Circle Expand"
    QString iconPath; // resource path of the icon; empty when made without one
};

// The effects offered by the editor, built once from the icon resources and sorted by name.
const QList<EffectInfo> &catalogue();
// The catalogue as built from the icon files of `folder` (the twelve known effects without
// icons when the folder holds none).
QList<EffectInfo> catalogueFromFolder(const QString &folder);

QString displayName(const QString &id);
QPixmap icon(const QString &id);

// Text that carries an effect while it is dragged onto a block: "EFFECT|<id>|<seconds>".
QString makeDragText(const QString &id, double seconds);
bool parseDragText(const QString &text, QString &id, double &seconds);

// ---- pictures ----

// The picture partly shown: progress 0 hidden, 1 fully shown. For an outro pass the falling
// progress. Results are premultiplied ARGB of the input's size.
QImage reveal(const QImage &picture, const QString &id, double progress);
// Picture a turning into picture b (b scaled to a's size when it differs).
QImage transition(const QImage &a, const QImage &b, const QString &id, double progress);

// ---- planning ----

struct BlockTiming
{
    int blockIndex = -1;
    int layer = 0;
    int group = -1;
    double start = 0.0;
    double end = 0.0;
    bool active = true;
    QString introEffect;
    double introSeconds = 1.0;
    QString outroEffect;
    double outroSeconds = 1.0;
    QString transitionEffect; // into the next block on the same layer
    double transitionSeconds = 1.0;
};

struct RenderJob
{
    enum Kind { Plain = 0, Intro = 1, Outro = 2, Transition = 3 };

    int kind = Plain;
    int blockIndex = -1;   // the block to draw (the outgoing one of a transition)
    int partnerIndex = -1; // the incoming block of a transition
    QString effectId;
    double progress = 1.0;
    int layer = 0;
    int group = -1;
};

// One job per picture to draw at time t: transition jobs first, then single blocks in order.
QList<RenderJob> planJobs(const QList<BlockTiming> &timings, double t);
QImage applyJob(const RenderJob &job, const QImage &a, const QImage &b);
double clampedEdgeDuration(double seconds, double blockLength);
// Content time of a block at playlist time t: seconds since its start plus its trim offset.
double localTime(double t, double start, double offset);

} // namespace BlockEffects
