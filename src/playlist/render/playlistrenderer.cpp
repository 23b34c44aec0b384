/*
 * Turns a render job into finished files on a worker thread, one frame at a time. For each frame
 * run() calls renderFrame(), which plans the block effects for that moment, composes one picture
 * per group out of its blocks' layers, and hands the pictures to the MP4 writer or turns them into
 * DMX buffers for the HPX writer. prepare() has to come first, since it fills the timings, the
 * list of blocks to leave out and the audio spectra that the frame code reads. A cancel flag is
 * polled between steps, and the clean-up in run() follows success, failure and cancel alike.
 */
#include "playlistrenderer.h"

#include "dmxaccumulation.h"
#include "hpxwriter.h"
#include "mp4writer.h"

#include "animation/ianimation.h"
#include "engine/frameedit/frameprocessor.h"
#include "engine/playlist/playlistlayer.h"
#include "engine/render/ledtargets.h"
#include "core/params/exportvideoreader.h"

#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QPainter>
#include <QSet>

#include <algorithm>
#include <cstdio>

namespace ilo::playlistrender {

namespace {

// Least gap between two unforced progress signals, so that fast frames do not flood the receiving
// thread's event queue.
constexpr qint64 kProgressIntervalMs = 100;

// Carries over only what describes the recording itself; the output paths go to openOutputs()
// separately.
HpxFormat hpxFormat(const PlaylistRender::Job &job)
{
    HpxFormat format;
    format.fps = job.fps;
    format.device = job.device;
    format.deviceModel = job.deviceModel;
    format.channelMode = job.channelMode;
    format.targetFps = job.targetFps;
    format.splitPerGroup = job.splitPerGroup;
    return format;
}

} // namespace

PlaylistRenderer::PlaylistRenderer(const PlaylistRender::Job &job, QObject *parent)
    : QThread(parent), m_job(job), m_clock([] { return QDateTime::currentMSecsSinceEpoch(); })
{
    // An offscreen surface may only be created (and destroyed) on the GUI thread; the renderer
    // thread's frame processor borrows this one.
    m_surface = ilo::FrameProcessor::createSurface();
}

// The wait has to happen here and not in the base class: the members run() works with are
// destroyed before QThread's own destructor starts.
PlaylistRenderer::~PlaylistRenderer()
{
    requestCancel();
    wait();
}

// Only raises a flag, which run() and renderFrame() poll and which the MP4 writer and the HPX
// verification receive by pointer. Nothing lowers it again, so a renderer that was cancelled
// cannot be used for another run.
void PlaylistRenderer::requestCancel()
{
    m_cancelRequested.store(true);
}

// The lock pairs with the one at the end of run(), so a caller gets either the default result or
// the complete one, not a half-written mix.
PlaylistRender::Result PlaylistRenderer::result() const
{
    QMutexLocker lock(&m_resultMutex);
    return m_storedResult;
}

// Failure and cancel are tracked apart: a cancel leaves `ok` true, which is why each later stage
// tests both. No stage returns early, so the clean-up and the storing of the result below are
// reached on every path.
void PlaylistRenderer::run()
{
    QString error;
    emit phaseChanged(Prepare);
    bool ok = prepare(error);
    if (ok) {
        emit phaseChanged(Frames);
        emitProgress(0, true);
        for (qint64 n = 0; n < m_job.totalFrames; ++n) {
            if (m_cancelRequested.load())
                break;
            if (!renderFrame(n, error)) {
                ok = false;
                break;
            }
            // renderFrame() also returns true when a cancel cuts it short, so the flag is read
            // again before counting. Without this the count could include a frame that was not
            // written.
            if (m_cancelRequested.load())
                break; // this frame is not counted
            m_renderedFrames = n + 1;
            emitProgress(n + 1, false);
        }
        // Forced, because the last unforced report may have been swallowed by the interval; the
        // receiver would otherwise stay a few frames short of the real count.
        emitProgress(m_renderedFrames, true);
    }
    if (ok && !m_cancelRequested.load()) {
        emit phaseChanged(Finalize);
        // m_renderedFrames equals the job's totalFrames here, since the loop ends early only
        // through an error or a cancel and both skip this stage.
        ok = m_job.format == PlaylistRender::Mp4 ? m_mp4->finish(error)
                                                 : m_hpx->finishOutputs(m_renderedFrames, error);
    }
    if (ok && !m_cancelRequested.load()) {
        emit phaseChanged(Verify);
        if (m_job.format == PlaylistRender::Mp4) {
            ok = m_mp4->verify(m_renderedFrames, error);
            if (ok)
                m_verificationLines = m_mp4->verificationLines();
        } else {
            ok = m_hpx->verify(m_renderedFrames, &m_cancelRequested, error);
            if (ok)
                m_verificationLines = m_hpx->verificationLines();
        }
    }
    bool committed = false;
    // Last look at the cancel flag before the final files are touched.
    if (ok && !m_cancelRequested.load()) {
        ok = commitOutputs(error);
        committed = ok;
        if (committed && m_afterCommit)
            m_afterCommit();
    }

    // The outputs are closed before removePartFiles() runs, as Windows normally refuses to delete
    // a file that is still open. The frame processor is released on this thread too, while the
    // surface it draws through still exists.
    closeOutputs();
    m_videoReaders.clear();
    m_audioSpectra.clear();
    m_imageCache.clear();
    // Drops this job copy's share of the animation; the object itself lives on for as long as
    // another copy of the job holds it.
    for (PlaylistRender::BlockOut &block : m_job.blocks)
        block.animation.reset();
    m_frameProcessor.reset();

    // Once every output is committed the render is done: a cancel arriving later changes
    // nothing on disk, so it is not reported as one.
    const bool cancelled = !committed && m_cancelRequested.load();
    if (!ok || cancelled)
        removePartFiles();

    PlaylistRender::Result result;
    result.ok = ok && !cancelled;
    result.cancelled = cancelled;
    result.error = cancelled ? QString() : error;
    result.frames = m_renderedFrames;
    // The same list is read in two ways: after a failed commit it names the files already
    // overwritten, after a good one it is the full set of outputs. It is empty when the commit was
    // not reached.
    if (!result.ok)
        result.replaced = m_committedFiles;
    if (result.ok) {
        result.files = m_committedFiles;
        for (const QString &file : std::as_const(m_committedFiles))
            result.totalBytes += QFileInfo(file).size();
        result.verification = m_verificationLines;
        // What the check found before the frames, then any block whose file gave no picture
        // all the same (a video its decoder could not read), as the check names such a block.
        QList<ilo::playlistcheck::BlockProblem> black = m_checked;
        for (const ilo::playlistcheck::BlockMedia &media : PlaylistRender::mediaOf(m_job)) {
            const auto index = std::find_if(m_job.blocks.cbegin(), m_job.blocks.cend(),
                                            [&media](const PlaylistRender::BlockOut &block) {
                                                return block.id == media.blockId;
                                            });
            // m_blackMedia holds positions in m_job.blocks while the media list carries ids, hence
            // the lookup. Blocks in m_silent are skipped because m_checked already names them, and
            // they would be listed twice.
            if (index == m_job.blocks.cend() || m_silent.contains(media.blockId)
                || !m_blackMedia.contains(int(index - m_job.blocks.cbegin())))
                continue;
            black.append({media, ilo::playlistcheck::MediaFault::Undecodable, QString()});
        }
        // Merges the two sources into timeline order. The sort is stable, so among blocks with the
        // same start the findings of the earlier check stay in front.
        std::stable_sort(black.begin(), black.end(),
                         [](const ilo::playlistcheck::BlockProblem &a,
                            const ilo::playlistcheck::BlockProblem &b) {
                             return a.block.startSec < b.block.startSec;
                         });
        for (const ilo::playlistcheck::BlockProblem &problem : std::as_const(black))
            result.blackBlocks.append(ilo::playlistcheck::problemLine(problem));
    }
    // The writers go only now, because removePartFiles() and the verification lines above still
    // needed them.
    m_hpx.reset();
    m_mp4.reset();
    QMutexLocker lock(&m_resultMutex);
    m_storedResult = result;
}

// The first call passes because m_lastProgressMs starts at -1. After a signal at 1000 ms, an
// unforced call at 1060 ms is dropped without moving the mark, and one at 1100 ms goes out, since
// a gap of exactly 100 is not below the limit.
void PlaylistRenderer::emitProgress(qint64 framesDone, bool force)
{
    const qint64 now = m_clock();
    if (!force && m_lastProgressMs >= 0 && now - m_lastProgressMs < kProgressIntervalMs)
        return;
    m_lastProgressMs = now;
    emit progressChanged(framesDone, m_job.totalFrames);
}

QList<BlockEffects::BlockTiming> PlaylistRenderer::blockTimings() const
{
    QSet<int> groups;
    for (const PlaylistRender::GroupOut &group : m_job.groups)
        groups.insert(group.index);
    QList<BlockEffects::BlockTiming> timings;
    for (int i = 0; i < m_job.blocks.size(); ++i) {
        const PlaylistRender::BlockOut &block = m_job.blocks.at(i);
        // Audio-only blocks have no picture to plan, and a block of a group outside the job has
        // nowhere to be drawn.
        if (block.kind == 3 || !groups.contains(block.group))
            continue;
        BlockEffects::BlockTiming timing;
        // The position in m_job.blocks, not in this list. The two differ once a block is skipped:
        // with an audio block at 0 and pictures at 1 and 2, the timings carry 1 and 2. The frame
        // code indexes m_job.blocks with this value.
        timing.blockIndex = i;
        timing.layer = block.layer;
        timing.group = block.group;
        timing.start = block.start;
        timing.end = block.end;
        timing.active = true;
        timing.introEffect = block.intro.name;
        timing.introSeconds = block.intro.seconds;
        timing.outroEffect = block.outro.name;
        timing.outroSeconds = block.outro.seconds;
        timing.transitionEffect = block.transition.name;
        timing.transitionSeconds = block.transition.seconds;
        timings.append(timing);
    }
    return timings;
}

// The job is checked before a writer is made, so a refused job opens no output and leaves both
// writer pointers null, which the clean-up allows for. The outputs are opened last, once
// everything the frames need is in place.
bool PlaylistRenderer::prepare(QString &error)
{
    if (m_job.fps <= 0 || m_job.timelineFrames <= 0 || m_job.totalFrames <= 0) {
        error = tr("There is nothing to render: the timeline is empty.");
        return false;
    }
    if (m_job.groups.isEmpty()) {
        error = tr("The patch has no groups to render.");
        return false;
    }
    // The GPU path needs a GUI application; without one the edits fall back to plain scaling.
    // The processor draws through the surface made on the GUI thread (plain scaling without).
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        m_frameProcessor = ilo::FrameProcessor::onSurface(m_surface.get());
    m_timings = blockTimings();
    // The one check of the blocks' files: a block whose file cannot be shown draws nothing, as
    // it draws nothing in the scheduled show and the preview, and the result names it.
    m_checked = ilo::playlistcheck::check(PlaylistRender::mediaOf(m_job));
    m_silent.clear();
    for (const ilo::playlistcheck::BlockProblem &problem : std::as_const(m_checked))
        m_silent.insert(problem.block.blockId);
    if (m_job.audioConnection) {
        for (const PlaylistRender::BlockOut &block : std::as_const(m_job.blocks)) {
            if (block.audioPath.isEmpty() || m_audioSpectra.contains(block.id))
                continue;
            auto spectrum = std::make_shared<AudioSpectrum>(block.audioPath);
            // A file that cannot be analysed does not fail the render; its block is simply missing
            // from the map and adds nothing in mixedAudioAt().
            if (spectrum->isOk())
                m_audioSpectra.insert(block.id, spectrum);
        }
    }
    if (m_job.format == PlaylistRender::Mp4) {
        m_mp4 = std::make_unique<Mp4Writer>(m_job, &m_cancelRequested);
        return m_mp4->open(error);
    }
    m_hpx = std::make_unique<HpxWriter>(hpxFormat(m_job));
    return m_hpx->openOutputs(m_job.outputFiles(), error);
}

// The modulo makes a render longer than the timeline start over. With 330 timeline frames at 33
// fps, frame 330 is at 0.0 s again and frame 363 at 33 / 33 = 1.0 s. The guard keeps both divisors
// above zero for callers that did not go through prepare().
double PlaylistRenderer::frameTime(qint64 frame) const
{
    if (m_job.timelineFrames <= 0 || m_job.fps <= 0)
        return 0.0;
    return double(frame % m_job.timelineFrames) / double(m_job.fps);
}

// Draws all groups first and writes only afterwards, so a cancel seen while drawing leaves no
// partly written frame behind. It returns true in that case with `error` untouched; the caller has
// to look at the cancel flag itself.
bool PlaylistRenderer::renderFrame(qint64 frame, QString &error)
{
    const double t = frameTime(frame);
    const AudioFrameData audio = m_job.audioConnection ? mixedAudioAt(t) : AudioFrameData{};
    const QList<BlockEffects::RenderJob> plan = BlockEffects::planJobs(m_timings, t);
    const bool mp4 = m_job.format == PlaylistRender::Mp4;

    QList<QImage> pictures;
    QList<ilo::WhiteChannelParams> whites;
    QList<QList<QColor>> volumes;
    // The three lists run parallel to m_job.groups. A group that is left out keeps its null
    // picture, so index g means the same group for the writer. The job's white settings stand
    // unless a block of the group replaces them.
    for (qsizetype g = 0; g < m_job.groups.size(); ++g) {
        pictures.append(QImage());
        whites.append(m_job.whiteChannels);
        volumes.append(QList<QColor>());
    }
    for (qsizetype g = 0; g < m_job.groups.size(); ++g) {
        const PlaylistRender::GroupOut &group = m_job.groups.at(g);
        if (mp4 && !group.inVideo)
            continue;
        QList<BlockEffects::RenderJob> jobs;
        for (const BlockEffects::RenderJob &job : plan) {
            // job.group is the group's index in the patch, which need not match g: a job holding
            // patch groups 2 and 5 has them at positions 0 and 1.
            if (job.group == group.index)
                jobs.append(job);
        }
        pictures[g] = renderGroupFrame(group, t, jobs, audio, whites[g], &volumes[g]);
        if (m_cancelRequested.load())
            return true; // nothing of this frame is written
    }
    if (mp4)
        return m_mp4->writeFrame(pictures, error);

    QList<UniverseBuffers> buffers;
    // Either one set of universes that all groups write into, or one set per group, appended below
    // in the order of the job's groups.
    if (!m_job.splitPerGroup)
        buffers.append(UniverseBuffers());
    for (qsizetype g = 0; g < m_job.groups.size(); ++g) {
        const PlaylistRender::GroupOut &group = m_job.groups.at(g);
        // Colours computed per LED position take precedence over reading the flat picture; the
        // picture is sampled only when no volumetric block delivered any.
        const QList<QColor> colours =
            volumes.at(g).isEmpty() ? sampleColors(group, pictures.at(g)) : volumes.at(g);
        if (m_job.splitPerGroup) {
            UniverseBuffers own;
            accumulateDmx(group, colours, own, whites.at(g));
            buffers.append(own);
        } else {
            accumulateDmx(group, colours, buffers[0], whites.at(g));
        }
    }
    return m_hpx->writeFrame(frame, buffers, error);
}

// Starts from opaque black, so a group with no block at this moment yields a black picture rather
// than a null one. In that case `white` and `volume` keep what the caller put in.
QImage PlaylistRenderer::renderGroupFrame(const PlaylistRender::GroupOut &group, double time,
                                          QList<BlockEffects::RenderJob> jobs,
                                          const AudioFrameData &audio,
                                          ilo::WhiteChannelParams &white, QList<QColor> *volume)
{
    QImage picture(group.frameSize, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::black);
    if (jobs.isEmpty())
        return picture;
    // Puts the lowest layer first and the topmost last; blocks on the same layer keep the order of
    // the plan.
    std::stable_sort(jobs.begin(), jobs.end(),
                     [](const BlockEffects::RenderJob &a, const BlockEffects::RenderJob &b) {
                         return a.layer < b.layer;
                     });
    const int topIndex = jobs.last().blockIndex;
    // The topmost block alone decides the white channel settings for the whole group. With blocks
    // on layers 0, 2 and 1 it is the one on layer 2, and those of the other two are ignored.
    if (topIndex >= 0 && topIndex < m_job.blocks.size())
        white = m_job.blocks.at(topIndex).whiteChannels;

    QList<PlaylistLayer::Composited> layers;
    for (const BlockEffects::RenderJob &job : std::as_const(jobs)) {
        if (job.blockIndex < 0 || job.blockIndex >= m_job.blocks.size())
            continue;
        const PlaylistRender::BlockOut &block = m_job.blocks.at(job.blockIndex);
        const QSize contentSize = PlaylistLayer::contentSize(block.transform, group.frameSize);
        const QImage blockPicture =
            renderBlockFrame(job.blockIndex, time, contentSize, audio, &group.positions, volume);
        QImage partnerPicture;
        PlaylistLayer::Transform partnerTransform;
        double partnerTime = 0.0;
        // Only a transition has a second block to mix in. The partner is drawn for the same
        // timeline moment but with its own transform and its own start; without a valid partner
        // its picture stays null.
        if (job.kind == BlockEffects::RenderJob::Transition && job.partnerIndex >= 0
            && job.partnerIndex < m_job.blocks.size()) {
            const PlaylistRender::BlockOut &partner = m_job.blocks.at(job.partnerIndex);
            partnerPicture = renderBlockFrame(
                job.partnerIndex, time,
                PlaylistLayer::contentSize(partner.transform, group.frameSize), audio,
                &group.positions, volume);
            partnerTransform = partner.transform;
            partnerTime = time - partner.start;
        }
        PlaylistLayer::Composited composited;
        // The effects get the time since the block's start on the timeline. The trim matters only
        // to the content and is applied in renderBlockFrame().
        composited.image = PlaylistLayer::composeJob(job, blockPicture, block.transform,
                                                     time - block.start, partnerPicture,
                                                     partnerTransform, partnerTime,
                                                     group.frameSize, &composited.placed);
        layers.append(composited);
    }
    QPainter painter(&picture);
    PlaylistLayer::blend(painter, layers);
    painter.end();
    return picture;
}

// A null picture means the block has nothing to show at this moment; it does not stop the render.
QImage PlaylistRenderer::renderBlockFrame(int blockIndex, double time, const QSize &size,
                                          const AudioFrameData &audio,
                                          const QList<QVector3D> *positions,
                                          QList<QColor> *volume)
{
    if (blockIndex < 0 || blockIndex >= m_job.blocks.size())
        return {};
    const PlaylistRender::BlockOut &block = m_job.blocks.at(blockIndex);
    // Returning here also keeps the block out of m_blackMedia, as the check before the frames has
    // already reported it.
    if (m_silent.contains(block.id))
        return {};
    const double local = BlockEffects::localTime(time, block.start, block.trimStart);
    QImage picture;
    switch (block.kind) {
    case 0:
        if (block.animation && block.volumeColours && positions && volume) {
            QList<QColor> colours;
            block.animation->render3DVolume(*positions, colours, local, audio);
            // An empty answer must not wipe the colours that a lower block of the group already
            // delivered.
            if (!colours.isEmpty())
                *volume = colours;
        }
        if (block.animation)
            picture = block.animation->renderFrame(size, local, 1.0, audio);
        break;
    case 1:
        picture = imageFrame(block.mediaPath, size);
        // A set, so a block that fails on thousands of frames is still listed once.
        if (picture.isNull())
            m_blackMedia.insert(blockIndex);
        break;
    case 2:
        picture = videoFrame(block, local, size);
        if (picture.isNull())
            m_blackMedia.insert(blockIndex);
        break;
    default:
        return {};
    }
    if (picture.isNull())
        return picture;
    picture = IAnimation::applyFilter(picture, block.filter);
    // The processor pass is skipped when the edit changes nothing and the size already fits.
    // Without a processor the picture goes on with only the filter applied.
    if (m_frameProcessor && !(ilo::FrameProcessor::leavesPictureAsIs(block.frameEdit) && picture.size() == size))
        picture = m_frameProcessor->processFrame(picture, size, block.frameEdit);
    return picture;
}

// Keyed by path and size, for example "a.png|64x32", so the same file drawn at two sizes is held
// twice. A file that cannot be loaded is cached as a null image as well, which avoids reading it
// again on each frame.
QImage PlaylistRenderer::imageFrame(const QString &path, const QSize &size)
{
    const QString key =
        path + QLatin1Char('|') + QString::number(size.width()) + QLatin1Char('x')
        + QString::number(size.height());
    const auto cached = m_imageCache.constFind(key);
    if (cached != m_imageCache.constEnd())
        return cached.value();
    ++m_imageLoads;
    QImage image(path);
    if (!image.isNull())
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    m_imageCache.insert(key, image);
    return image;
}

// Each block has a reader of its own, even when two blocks play the same file, because they may
// stand at different places in it. The reader is created with the size of the first request;
// frames that come back in another size are scaled here.
QImage PlaylistRenderer::videoFrame(const PlaylistRender::BlockOut &block, double localTime,
                                    const QSize &size)
{
    auto reader = m_videoReaders.value(block.id);
    if (!reader) {
        reader = std::make_shared<ilo::ExportVideoReader>(block.mediaPath, m_job.fps, size);
        m_videoReaders.insert(block.id, reader);
    }
    QImage frame = reader->frameAt(localTime);
    if (frame.isNull())
        return frame;
    if (frame.size() != size)
        frame = frame.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return frame.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Takes the loudest block per band instead of a sum: lows of 0.4 and 0.7 give 0.7. The end is
// exclusive, so where one block ends and the next begins only the later one counts. A block
// starting at 2 s with a trim of 1.5 s is read at 1.5 + (3 - 2) = 2.5 s when the time is 3 s.
AudioFrameData PlaylistRenderer::mixedAudioAt(double time)
{
    AudioFrameData mixed;
    for (const PlaylistRender::BlockOut &block : std::as_const(m_job.blocks)) {
        const auto spectrum = m_audioSpectra.value(block.id);
        if (!spectrum || !(block.start <= time && time < block.end))
            continue;
        const AudioFrameData levels = spectrum->at(block.trimStart + (time - block.start));
        mixed.low = std::max(mixed.low, levels.low);
        mixed.mid = std::max(mixed.mid, levels.mid);
        mixed.high = std::max(mixed.high, levels.high);
    }
    return mixed;
}

// The picture can be null when the group's frameSize is still the default of -1 by -1; the caller
// then goes on with an empty colour list.
QList<QColor> PlaylistRenderer::sampleColors(const PlaylistRender::GroupOut &group,
                                             const QImage &picture) const
{
    // The one reading of a playlist group's LEDs (engine/playlist/playlistpicture.h).
    if (group.ledPositions.isEmpty() || picture.isNull())
        return {};
    return ilo::sampleLedColors(picture, ilo::LedSampleGeometry{group.ledPositions});
}

bool PlaylistRenderer::commitOutputs(QString &error)
{
    QStringList replaced;
    const bool ok = m_job.format == PlaylistRender::Mp4 ? m_mp4->commit(replaced, error)
                                                        : m_hpx->commit(replaced, error);
    // Stored before the outcome is tested, because run() reports these files after a partial
    // failure too.
    m_committedFiles = replaced;
    if (ok)
        return true;
    // The number of files already replaced serves as the index of the one that failed, which
    // relies on the commit following the order of outputFiles() and stopping at the first failure.
    // With one of three replaced, index 1 is named.
    const QString failed = m_job.format == PlaylistRender::Mp4
                               ? m_mp4->finalPath()
                               : m_job.outputFiles().value(replaced.size());
    error = tr("The rendered file could not be moved to its final name:\n%1").arg(failed);
    if (!replaced.isEmpty())
        error += tr("\n\nThese files were already replaced by this render:\n%1")
                     .arg(replaced.join(QLatin1Char('\n')));
    return false;
}

QStringList PlaylistRenderer::partFiles() const
{
    if (m_mp4)
        return m_mp4->partFiles();
    if (m_hpx)
        return m_hpx->partFiles();
    return {};
}

// Each pointer is tested because prepare() may have failed before a writer was made, and only one
// of the two exists in a run.
void PlaylistRenderer::closeOutputs()
{
    if (m_mp4)
        m_mp4->closeEncoder();
    if (m_hpx) {
        for (const HpxOutput &output : m_hpx->outputs()) {
            if (output.file)
                output.file->close();
        }
    }
}

// Must come after closeOutputs() and before run() drops the writers, since they know which files
// to discard.
void PlaylistRenderer::removePartFiles()
{
    if (m_hpx)
        m_hpx->discard();
    if (m_mp4)
        m_mp4->discard();
}

} // namespace ilo::playlistrender

#include "moc_playlistrenderer.cpp"
