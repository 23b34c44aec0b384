// The editor's source panel under Xvfb, driven as a user does: the command tiles, files added
// through "Add Source" (answered by the scripted dialog seam), library presets brought in through
// the import dialog, thumbnails from the shared service into the icon cache under a temporary
// HOME, the sound track of a video extracted into the temporary folder, and the road from a tile
// onto the timeline with the block list checked after every step.

#include "playlisteditor/animationimportdialog.h"
#include "playlisteditor/playlistwindow.h"
#include "playlisteditor/sidepanels.h"
#include "playlisteditor/sourcemedia.h"
#include "playlisteditor/timelineblockitem.h"
#include "playlisteditor/timelineheader.h"
#include "playlisteditor/timelineruler.h"
#include "playlisteditor/timelineview.h"
#include "ui_playlistwindow.h"

#include "../common/wavfile.h"
#include "../engine/rendertestkit.h"
#include "core/params/presets_convert.h"
#include "core/params/presets_media.h"
#include "engine/playlist/blockeffects.h"
#include "engine/render/framerendererthread.h"
#include "live/animationblockitem.h"
#include "live/thumbnailservice.h"
#include "platform/scripteddialogseam.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <cmath>
#include <memory>

using ilo::AnimationBlockParams;

namespace {

const QUuid kAddSource(QStringLiteral("{11111111-1111-1111-1111-111111111111}"));
const QUuid kImportSources(QStringLiteral("{22222222-2222-2222-2222-222222222222}"));
const QUuid kScreenRecorder(QStringLiteral("{33333333-3333-4333-8333-333333333333}"));

struct Fixture {
    Core core;
    QUuid waveId;   // procedural, "Basic"
    QUuid neonId;   // procedural, "Audio"
    QUuid songId;   // audio source
    std::unique_ptr<ilo::ScriptedDialogSeam> ownedSeam = std::make_unique<ilo::ScriptedDialogSeam>();
    ilo::ScriptedDialogSeam *seam = ownedSeam.get();
    ilo::ScopedDialogSeam scoped{std::move(ownedSeam)};
    std::unique_ptr<PlaylistWindow> window;

    Fixture()
    {
        for (const QString &name : {QStringLiteral("Front"), QStringLiteral("Back")}) {
            Core::Group group;
            group.name = name;
            core.groups.append(group);
        }
        waveId = addProcedural(29, QStringLiteral("waves"));
        neonId = addProcedural(63, QStringLiteral("Neon"));
        auto song = std::make_unique<ilo::AudioPreset>();
        song->name = QStringLiteral("Song");
        song->isAudioSource = true;
        song->durationSec = 4.0;
        songId = song->id;
        core.presetLibrary[songId] = std::move(song);
        window = std::make_unique<PlaylistWindow>(&core);
        window->updateUIGroupCombobox();
        window->Show();
    }

    QUuid addProcedural(int type, const QString &name)
    {
        std::unique_ptr<ilo::AnimationPreset> preset = ilo::createProceduralPreset(type);
        preset->id = QUuid::createUuid();
        preset->name = name;
        const QUuid id = preset->id;
        core.presetLibrary[id] = std::move(preset);
        return id;
    }

    PlaylistWindow *w() const { return window.get(); }

    // Clicks "Add Source" and answers the file dialog with `file`.
    void addSource(const QString &file)
    {
        seam->fileAnswers.enqueue({file});
        seam->records.clear();
        QTest::mouseClick(w()->sourceTile(kAddSource), Qt::LeftButton);
    }

    QStringList messages() const
    {
        QStringList texts;
        for (const auto &m : seam->messages())
            texts.append(m.text);
        return texts;
    }

    QList<QUuid> tileIds() const
    {
        QList<QUuid> ids;
        for (const AnimationBlockItem *tile : w()->sourcePanelTiles())
            ids.append(tile->getPresetId());
        return ids;
    }

    // The preset of the last tile on the panel.
    ilo::AnimationPreset *lastSource() const
    {
        const QUuid id = w()->sourcePanelTiles().last()->getPresetId();
        const auto it = core.presetLibrary.find(id);
        return it == core.presetLibrary.end() ? nullptr : it->second.get();
    }
};

QString makeClip(const QString &path, int seconds)
{
    QProcess process;
    process.start(QStringLiteral("ffmpeg"),
                  {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=64x48:rate=10", "-f",
                   "lavfi", "-i", "sine=frequency=440:sample_rate=44100", "-t",
                   QString::number(seconds), "-c:v", "mpeg4", "-c:a", "aac", "-shortest", path});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return path;
}

void dropText(TimelineView *view, const QString &text, const QPoint &pos)
{
    QMimeData mime;
    mime.setText(text);
    QWidget *viewport = view->viewport();
    QDragEnterEvent enter(pos, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(pos, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QDropEvent drop(QPointF(pos), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
}

void mouse(QWidget *w, QEvent::Type type, const QPoint &pos, Qt::MouseButton button,
           Qt::MouseButtons buttons, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QMouseEvent event(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, buttons, mods);
    QApplication::sendEvent(w, &event);
}

void drag(TimelineView *view, const QPointF &from, const QPointF &to,
          Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QWidget *vp = view->viewport();
    const QPoint a = view->mapFromScene(from);
    const QPoint b = view->mapFromScene(to);
    mouse(vp, QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton, mods);
    for (int i = 1; i <= 5; ++i)
        mouse(vp, QEvent::MouseMove, a + (b - a) * i / 5, Qt::NoButton, Qt::LeftButton, mods);
    mouse(vp, QEvent::MouseButtonRelease, b, Qt::LeftButton, Qt::NoButton, mods);
}

QPoint viewPointAt(PlaylistWindow *w, double seconds, int layer)
{
    const double x = seconds * w->ruler()->getScale();
    const double y = w->calculateYFromLayerIndex(layer) + w->header()->getTrackHeight() / 2.0;
    return w->timeline()->mapFromScene(QPointF(x, y));
}

// The text the tile's own drag carries.
QString dragTextOf(const AnimationBlockItem *tile)
{
    const std::unique_ptr<QMimeData> data(tile->createDragData());
    return data->text();
}

QGridLayout *panelGrid(PlaylistWindow *w)
{
    return w->form()->scrArea_AnimItems->widget()->findChild<QGridLayout *>();
}

QPoint gridCell(PlaylistWindow *w, QWidget *tile)
{
    QGridLayout *grid = panelGrid(w);
    int row = -1, column = -1, rs = 0, cs = 0;
    grid->getItemPosition(grid->indexOf(tile), &row, &column, &rs, &cs);
    return QPoint(column, row);
}

// Runs `inDialog` on the import dialog once it is shown modally.
void whenImportDialogShows(const std::function<void(AnimationImportDialog *)> &inDialog)
{
    auto *poll = new QTimer(qApp);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, inDialog] {
        auto *dialog = qobject_cast<AnimationImportDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        inDialog(dialog);
    });
    poll->start();
}

AnimationBlockItem *dialogTile(AnimationImportDialog *d, int tab, const QString &name)
{
    for (AnimationBlockItem *tile : d->tilesOfTab(tab))
        if (tile->text() == name)
            return tile;
    return nullptr;
}

QStringList namesOfTab(AnimationImportDialog *d, int tab)
{
    QStringList names;
    for (const AnimationBlockItem *tile : d->tilesOfTab(tab))
        names.append(tile->text());
    return names;
}

} // namespace

class TestGuiPlaylistSources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_files.isValid());
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(QColor(0, 220, 0));
        m_image = m_files.filePath(QStringLiteral("Sunset.Beach.PNG"));
        QVERIFY(picture.save(m_image, "PNG"));
        m_wav = m_files.filePath(QStringLiteral("tone.wav"));
        QVERIFY(wavfile::writeFloatStereo(m_wav, 44100 * 3 / 2, [](int i, int) {
            return float(0.5 * std::sin(i * 0.06));
        }));
        m_clip = makeClip(m_files.filePath(QStringLiteral("clip.mp4")), 2);
        QVERIFY2(!m_clip.isEmpty(), "ffmpeg could not make the test clip");
    }

    // Three command tiles in order, no sources; the grid follows the panel's width.
    void commandTilesAndGrid()
    {
        Fixture f;
        PlaylistWindow *w = f.w();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(f.tileIds(), QList<QUuid>({kAddSource, kImportSources, kScreenRecorder}));
        QWidget *container = w->form()->scrArea_AnimItems->widget();
        QVERIFY(container->property("playlistCompactNames").toBool());
        QCOMPARE(w->sourceTile(kScreenRecorder)->objectName(), QStringLiteral("screenCaptureCard"));
        QCOMPARE(w->sourceTile(kScreenRecorder)->text(), QStringLiteral("Screen Recorder"));
        for (const AnimationBlockItem *tile : w->sourcePanelTiles()) {
            QCOMPARE(tile->getAnimType(), ilo::AnimationType(1));
            QVERIFY(tile->isVisible());
            QCOMPARE(tile->getIcon().size(), QSize(56, 56));
        }
        // A command tile cannot be dragged: it is no source.
        QCOMPARE(QPoint(gridCell(w, w->sourceTile(kScreenRecorder))), QPoint(2, 0));
        w->form()->scrArea_AnimItems->resize(150, 200);
        w->refreshAnimationGrid();
        QCOMPARE(gridCell(w, w->sourceTile(kScreenRecorder)), QPoint(0, 1));
        w->form()->scrArea_AnimItems->resize(60, 200);
        w->refreshAnimationGrid();
        QCOMPARE(gridCell(w, w->sourceTile(kScreenRecorder)), QPoint(2, 0));
    }

    // Files of each kind through "Add Source", answered by the seam; what each becomes.
    void addFiles()
    {
        Fixture f;
        PlaylistWindow *w = f.w();
        QVERIFY(QTest::qWaitForWindowExposed(w));

        // An image with an upper-case suffix; named up to the first dot; thumbnail into the cache.
        QSignalSpy thumbs(w, &PlaylistWindow::sourceThumbnailApplied);
        f.addSource(m_image);
        const auto &asked = f.seam->records.at(0).file;
        QCOMPARE(asked.caption, QStringLiteral("Add Source"));
        QVERIFY(asked.filter.startsWith(QStringLiteral("Supported Files (*.hanim *.png")));
        QCOMPARE(f.messages(), QStringList({QStringLiteral("Source 'Sunset.Beach.PNG' added.")}));
        QCOMPARE(w->sourcePanelTiles().size(), 4);
        auto *image = dynamic_cast<ilo::ImagePreset *>(f.lastSource());
        QVERIFY(image);
        QCOMPARE(image->name, QStringLiteral("Sunset"));
        QCOMPARE(image->type, ilo::AnimationType(16));
        QCOMPARE(image->params.imagePath, m_image);
        const QUuid imageId = image->id;
        AnimationBlockItem *imageTile = w->sourceTile(imageId);
        QVERIFY(imageTile->property("isExternalSource").toBool());
        QCOMPARE(imageTile->contentsMargins().left(), 15);
        QVERIFY(thumbs.wait(10000));
        QCOMPARE(thumbs.at(0).at(0).toUuid(), imageId);
        QCOMPARE(image->iconPath, ThumbnailService::iconCachePath(imageId));
        QVERIFY(image->iconPath.startsWith(QDir::homePath()));
        QCOMPARE(QImage(image->iconPath).size(), QSize(112, 112));
        QCOMPARE(imageTile->getIcon().toImage().pixelColor(56, 56), QColor(0, 220, 0));

        // The same image again is a second source with its own id; only the first is indented.
        f.addSource(m_image);
        QCOMPARE(w->sourcePanelTiles().size(), 5);
        QVERIFY(f.lastSource()->id != imageId);
        QCOMPARE(w->sourcePanelTiles().last()->contentsMargins().left(), 0);

        // A WAV: an audio source with its waveform, never a thumbnail.
        f.addSource(m_wav);
        auto *audio = dynamic_cast<ilo::AudioPreset *>(f.lastSource());
        QVERIFY(audio);
        QCOMPARE(audio->type, ilo::AnimationType(119));
        QVERIFY(audio->isAudioSource);
        QCOMPARE(audio->filePath, m_wav);
        QCOMPARE(audio->iconPath, QStringLiteral(":/icons/mp3_icon.png"));
        QCOMPARE(audio->durationSec, 1.5);
        QCOMPARE(audio->waveform.size(), 150);
        QVERIFY(!w->sourcePanelTiles().last()->getIcon().isNull());

        // Refusals leave the panel and the library as they were.
        const int tiles = w->sourcePanelTiles().size();
        const size_t presets = f.core.presetLibrary.size();
        const QString broken = m_files.filePath(QStringLiteral("broken.wav"));
        QFile b(broken);
        QVERIFY(b.open(QIODevice::WriteOnly));
        b.write("RIFF....WAVEnonsense");
        b.close();
        f.addSource(broken);
        QCOMPARE(f.messages(),
                 QStringList({"The audio file broken.wav could not be read or is corrupted."}));
        f.addSource(m_files.filePath(QStringLiteral("preset.hnm")));
        QCOMPARE(f.messages(), QStringList({"Unsupported file format: .hnm"}));
        f.addSource(m_files.filePath(QStringLiteral("missing.hanim")));
        QCOMPARE(f.messages(), QStringList({"The animation file could not be opened: missing.hanim"}));
        const QString noId = writeFile(QStringLiteral("noid.hanim"), "{\"presetName\": \"x\"}");
        f.addSource(noId);
        QCOMPARE(f.messages(), QStringList({"Invalid animation file (missing preset id): noid.hanim"}));
        const QString unknown = writeFile(
            QStringLiteral("unknown.hanim"),
            QJsonDocument(QJsonObject{{"presetId", QUuid::createUuid().toString()}}).toJson());
        f.addSource(unknown);
        QCOMPARE(f.messages(), QStringList({"The animation file could not be loaded: unknown.hanim"}));
        QCOMPARE(w->sourcePanelTiles().size(), tiles);
        QCOMPARE(f.core.presetLibrary.size(), presets);

        // A preset file whose id the library holds brings that preset; twice is refused.
        const QString known = writeFile(
            QStringLiteral("waves.hanim"),
            QJsonDocument(QJsonObject{{"presetId", f.waveId.toString()}, {"presetName", "other"}})
                .toJson());
        f.addSource(known);
        QCOMPARE(w->sourcePanelTiles().last()->getPresetId(), f.waveId);
        QCOMPARE(w->sourcePanelTiles().last()->text(), QStringLiteral("waves"));
        f.addSource(known);
        QCOMPARE(f.messages(), QStringList({"'waves.hanim' is already in the list."}));
        QCOMPARE(w->sourcePanelTiles().size(), tiles + 1);
        QCOMPARE(f.core.presetLibrary.size(), presets);
        f.addSource(QString()); // cancelled: nothing at all
        QVERIFY(f.messages().isEmpty());
    }

    // A video: its length from ffprobe, its sound track extracted into ilo_vid_thumbs of the
    // temporary folder in the background, a frame grabbed for its tile.
    void addVideo()
    {
        Fixture f;
        PlaylistWindow *w = f.w();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QSignalSpy extracted(w, &PlaylistWindow::sourceAudioExtracted);
        QSignalSpy thumbs(w, &PlaylistWindow::sourceThumbnailApplied);
        f.addSource(m_clip);
        auto *video = dynamic_cast<ilo::VideoPreset *>(f.lastSource());
        QVERIFY(video);
        QCOMPARE(video->name, QStringLiteral("clip"));
        QCOMPARE(video->params.videoPath, m_clip);
        QVERIFY2(std::abs(video->durationSec - 2.0) < 0.2, qPrintable(QString::number(video->durationSec)));
        QCOMPARE(video->params.knownLength.msecsSinceStartOfDay(), int(std::round(video->durationSec * 1000)));
        QVERIFY(QFileInfo(ilo::sources::extractedAudioFolder()).isDir());
        QVERIFY(ilo::sources::extractedAudioFolder().startsWith(m_tmp));
        const QUuid id = video->id;
        QVERIFY(extracted.count() == 1 || extracted.wait(30000));
        QCOMPARE(extracted.at(0).at(0).toUuid(), id);
        QCOMPARE(video->extractedAudioPath, ilo::sources::extractedAudioPath(id));
        QVERIFY(QFileInfo::exists(video->extractedAudioPath));
        QCOMPARE(video->waveform.size(), ilo::sources::waveformPoints(video->durationSec));
        QTRY_COMPARE(PlaylistWindow::runningAudioExtractions(), 0);
        QVERIFY(thumbs.count() == 1 || thumbs.wait(20000));
        QCOMPARE(QImage(video->iconPath).size(), QSize(112, 112));

        // A window closed while its extraction runs drops the result without harm.
        f.addSource(m_clip);
        const QUuid second = f.lastSource()->id;
        QCOMPARE(PlaylistWindow::runningAudioExtractions(), 1);
        f.window.reset();
        QTRY_COMPARE_WITH_TIMEOUT(PlaylistWindow::runningAudioExtractions(), 0, 30000);
        auto *left = dynamic_cast<ilo::VideoPreset *>(f.core.presetLibrary.at(second).get());
        QVERIFY(left->extractedAudioPath.isEmpty());
    }

    // Quitting stops a running extraction (its ffmpeg is killed and its result dropped); later
    // extractions run as before.
    void extractionsStopAtQuit()
    {
        Fixture f;
        PlaylistWindow *w = f.w();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        f.addSource(m_clip);
        auto *first = dynamic_cast<ilo::VideoPreset *>(f.lastSource());
        QCOMPARE(PlaylistWindow::runningAudioExtractions(), 1);
        PlaylistWindow::stopAudioExtractions();
        QTRY_COMPARE(PlaylistWindow::runningAudioExtractions(), 0);
        // Either it was cut short (nothing applied, no file) or it had already finished.
        QCOMPARE(first->extractedAudioPath.isEmpty(),
                 !QFileInfo::exists(ilo::sources::extractedAudioPath(first->id)));

        QSignalSpy extracted(w, &PlaylistWindow::sourceAudioExtracted);
        f.addSource(m_clip);
        const QUuid second = f.lastSource()->id;
        QVERIFY(extracted.wait(30000));
        QCOMPARE(extracted.last().at(0).toUuid(), second);
        QVERIFY(QFileInfo::exists(ilo::sources::extractedAudioPath(second)));
    }

    // A click selects exactly that source (the screen recorder included); the two commands
    // leave the selection alone.
    void selection()
    {
        Fixture f;
        PlaylistWindow *w = f.w();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        f.addSource(m_image);
        f.addSource(m_image);
        AnimationBlockItem *a = w->sourcePanelTiles().at(3);
        AnimationBlockItem *b = w->sourcePanelTiles().at(4);
        QTest::mouseClick(a, Qt::LeftButton);
        QVERIFY(a->getClickedState() && !b->getClickedState());
        QTest::mouseClick(b, Qt::RightButton);
        QVERIFY(b->getClickedState() && !a->getClickedState());
        QVERIFY(!w->sourceTile(kScreenRecorder)->getClickedState());
        f.seam->fileAnswers.enqueue({QString()});
        QTest::mouseClick(w->sourceTile(kAddSource), Qt::LeftButton);
        QVERIFY(b->getClickedState());
        QVERIFY(!w->sourceTile(kAddSource)->getClickedState());
        // A double click places the source at the cursor on the lowest layer and selects it.
        QVERIFY(w->settings().blocks.isEmpty());
        QTest::mouseDClick(b, Qt::LeftButton);
        QCOMPARE(w->settings().blocks.size(), 1);
        QCOMPARE(w->settings().blocks.at(0).presetId, b->getPresetId());
        QCOMPARE(w->settings().blocks.at(0).startTime.toTotalMilliseconds(), qint64(0));
        QCOMPARE(w->settings().blocks.at(0).layerIndex, 0);
        QCOMPARE(w->selectedBlock(), w->settings().blocks.at(0).blockId);
        // Command tiles place nothing.
        QTest::mouseDClick(w->sourceTile(kScreenRecorder), Qt::LeftButton);
        QCOMPARE(w->settings().blocks.size(), 1);
    }

    void importCategories_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("tab");
        const QList<QPair<int, int>> rows = {{4, 1},   {50, 1},  {2, 2},   {60, 2},  {0, 2},
                                             {-3, 2},  {120, 2}, {7, 3},   {78, 3},  {85, 3},
                                             {61, 4},  {77, 4},  {86, 4},  {93, 4},  {94, 5},
                                             {117, 5}, {1, 6},   {16, 6},  {17, 6},  {118, 6},
                                             {119, 6}, {41, 2},  {45, 2},  {29, 1},  {39, 3}};
        for (const auto &row : rows)
            QTest::newRow(qPrintable(QString::number(row.first))) << row.first << row.second;
    }
    void importCategories()
    {
        QFETCH(int, type);
        QFETCH(int, tab);
        QCOMPARE(AnimationImportDialog::getCategoryForType(ilo::AnimationType(type)), tab);
    }

    // Tabs, sorting, paired selection, Ctrl+A and the grid's columns.
    void importDialog()
    {
        Fixture f;
        auto video = std::make_unique<ilo::VideoPreset>();
        video->name = QStringLiteral("Movie");
        const QUuid movieId = video->id;
        f.core.presetLibrary[movieId] = std::move(video);
        AnimationImportDialog d(&f.core, nullptr);
        QCOMPARE(d.windowTitle(), QStringLiteral("Import Animations"));
        QCOMPARE(d.tabs()->count(), 7);
        QCOMPARE(d.tabs()->tabText(6), QStringLiteral("Imported"));
        QCOMPARE(namesOfTab(&d, 0), QStringList({"Movie", "Neon", "Song", "waves"}));
        QCOMPARE(namesOfTab(&d, 1), QStringList({"waves"}));
        QCOMPARE(namesOfTab(&d, 4), QStringList({"Neon"}));
        QCOMPARE(namesOfTab(&d, 6), QStringList({"Movie", "Song"}));
        QVERIFY(namesOfTab(&d, 5).isEmpty());
        d.resize(900, 650);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        auto *grid = d.tabs()->widget(0)->findChild<QGridLayout *>();
        const int columns = std::max(1, (d.tabs()->width() - 40) / 68);
        QCOMPARE(grid->columnCount(), std::min(columns, 4));

        // Selecting in "Basic" shows in "All Sources"; order of the result is alphabetical.
        d.tabs()->setCurrentIndex(1);
        QTest::mouseClick(dialogTile(&d, 1, "waves"), Qt::LeftButton);
        QVERIFY(dialogTile(&d, 0, "waves")->getClickedState());
        d.tabs()->setCurrentIndex(0);
        QTest::mouseClick(dialogTile(&d, 0, "Neon"), Qt::LeftButton);
        QVERIFY(dialogTile(&d, 4, "Neon")->getClickedState());
        // Ctrl+A in "Imported": selects both, then (all selected) deselects both.
        d.tabs()->setCurrentIndex(6);
        QTest::keyClick(&d, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(dialogTile(&d, 0, "Song")->getClickedState());
        QVERIFY(dialogTile(&d, 6, "Movie")->getClickedState());
        QTest::keyClick(&d, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(!dialogTile(&d, 0, "Movie")->getClickedState());
        d.tabs()->setCurrentIndex(5);
        QTest::keyClick(&d, Qt::Key_A, Qt::ControlModifier); // empty tab: nothing
        QTest::mouseClick(dialogTile(&d, 0, "Song"), Qt::LeftButton);
        QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("btnImportSelected")), Qt::LeftButton);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(d.getSelectedPresets(), QList<QUuid>({f.neonId, f.songId, f.waveId}));
        // With more tiles than fit in a row the grid wraps at (tab width - 40) / 68 columns.
        for (int i = 0; i < 16; ++i)
            f.addProcedural(29, QStringLiteral("p%1").arg(i, 2, 10, QLatin1Char('0')));
        AnimationImportDialog many(&f.core, nullptr);
        many.resize(858, 650);
        many.show();
        QVERIFY(QTest::qWaitForWindowExposed(&many));
        auto *manyGrid = many.tabs()->widget(0)->findChild<QGridLayout *>();
        const int wide = (many.tabs()->width() - 40) / 68;
        QVERIFY2(wide >= 11, qPrintable(QString::number(many.tabs()->width())));
        QCOMPARE(manyGrid->columnCount(), wide);
        QCOMPARE(manyGrid->rowCount(), (20 + wide - 1) / wide);
        int row = -1, column = -1, rs = 0, cs = 0;
        manyGrid->getItemPosition(manyGrid->indexOf(many.tilesOfTab(0).at(wide)), &row, &column,
                                  &rs, &cs);
        QCOMPARE(QPoint(column, row), QPoint(0, 1));

        // Icons: the audio source's note; a video without picture a dark square.
        QCOMPARE(AnimationImportDialog::getIconForPreset(f.core.presetLibrary.at(movieId).get())
                     .toImage().pixelColor(10, 10),
                 QColor(Qt::darkGray));
    }

    // "Import Sources" on the panel: chosen presets become tiles once, in alphabetical order.
    void importThroughThePanel()
    {
        Fixture f;
        PlaylistWindow *w = f.w();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        whenImportDialogShows([](AnimationImportDialog *d) {
            QTest::mouseClick(dialogTile(d, 0, "waves"), Qt::LeftButton);
            QTest::mouseClick(dialogTile(d, 0, "Song"), Qt::LeftButton);
            QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("btnImportSelected")),
                              Qt::LeftButton);
        });
        QTest::mouseClick(w->sourceTile(kImportSources), Qt::LeftButton);
        QCOMPARE(f.tileIds().mid(3), QList<QUuid>({f.songId, f.waveId}));
        for (const AnimationBlockItem *tile : w->sourcePanelTiles())
            QVERIFY(!tile->property("isExternalSource").toBool());
        QCOMPARE(w->getIconForPreset(f.songId).toImage(), w->sourceTile(f.songId)->getIcon().toImage());

        // Again with one already there and one new: only the new one is added; cancel adds none.
        whenImportDialogShows([](AnimationImportDialog *d) {
            QTest::keyClick(d, Qt::Key_A, Qt::ControlModifier);
            QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("btnImportSelected")),
                              Qt::LeftButton);
        });
        QTest::mouseClick(w->sourceTile(kImportSources), Qt::LeftButton);
        QCOMPARE(f.tileIds().mid(3), QList<QUuid>({f.songId, f.waveId, f.neonId}));
        whenImportDialogShows([](AnimationImportDialog *d) {
            QTest::keyClick(d, Qt::Key_A, Qt::ControlModifier);
            QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("btnCancel")), Qt::LeftButton);
        });
        QTest::mouseClick(w->sourceTile(kImportSources), Qt::LeftButton);
        QCOMPARE(f.tileIds().size(), 6);
        // A procedural preset gets a rendered thumbnail on its tile.
        QSignalSpy thumbs(w, &PlaylistWindow::sourceThumbnailApplied);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(ThumbnailService::iconCachePath(f.neonId)), 20000);
    }

    // A preset whose own icon the icon cache could not take (a full or read-only documents
    // folder) shows that icon in the import dialog and on its source tile, and no thumbnail drawn
    // from its settings replaces it.
    void anIconKeptInMemoryShowsOnTheSourceTile()
    {
        Fixture f;
        PlaylistWindow *w = f.w();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QColor own(200, 30, 160);
        QImage icon(20, 20, QImage::Format_ARGB32);
        icon.fill(own);
        ilo::AnimationPreset &neon = *f.core.presetLibrary.at(f.neonId);
        neon.unwrittenIcon = icon;
        QVERIFY(neon.iconPath.isEmpty());
        const QImage listed = AnimationImportDialog::getIconForPreset(&neon).toImage();
        QCOMPARE(listed.pixelColor(listed.width() / 2, listed.height() / 2), own);

        QSignalSpy thumbs(w, &PlaylistWindow::sourceThumbnailApplied);
        whenImportDialogShows([](AnimationImportDialog *d) {
            QTest::keyClick(d, Qt::Key_A, Qt::ControlModifier);
            QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("btnImportSelected")),
                              Qt::LeftButton);
        });
        QTest::mouseClick(w->sourceTile(kImportSources), Qt::LeftButton);
        QVERIFY(w->sourceTile(f.neonId));
        // The other procedural preset gets its thumbnail; by then any for Neon would have come.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(ThumbnailService::iconCachePath(f.waveId)), 20000);
        QTest::qWait(200);
        for (const QList<QVariant> &applied : std::as_const(thumbs))
            QVERIFY(applied.at(0).toUuid() != f.neonId);
        QVERIFY(!QFileInfo::exists(ThumbnailService::iconCachePath(f.neonId)));
        const QImage shown = w->sourceTile(f.neonId)->getIcon().toImage();
        QCOMPARE(shown.pixelColor(shown.width() / 2, shown.height() / 2), own);
    }

    // The road of a new user, starting from a source tile: drop it on the timeline twice, move
    // one block onto the other (refused, it jumps back), resize it, drop an intro effect on it,
    // select it and delete it with the Delete key; the block list is checked after every step.
    void fromTileToTimeline()
    {
        Fixture f;
        PlaylistWindow *w = f.w();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        TimelineView *view = w->timeline();
        f.addSource(m_image);
        AnimationBlockItem *tile = w->sourcePanelTiles().last();
        const QUuid presetId = tile->getPresetId();
        QCOMPARE(dragTextOf(tile), presetId.toString(QUuid::WithBraces) + QStringLiteral("|Sunset"));
        const auto &blocks = w->settings().blocks;

        // 1. Drop the tile: B at 10 s and E at 16 s on layer 0 (5 s each), then A above the top
        // layer at 11 s, which adds "Layer 2".
        dropText(view, dragTextOf(tile), viewPointAt(w, 10.0, 0));
        QCOMPARE(blocks.size(), 1);
        const QUuid b = blocks.at(0).blockId;
        QCOMPARE(blocks.at(0).presetId, presetId);
        QCOMPARE(blocks.at(0).startTime.toTotalMilliseconds(), qint64(10000));
        QCOMPARE(blocks.at(0).duration.toTotalMilliseconds(), qint64(5000));
        dropText(view, dragTextOf(tile), viewPointAt(w, 16.0, 0));
        QCOMPARE(blocks.size(), 2);
        dropText(view, dragTextOf(tile), viewPointAt(w, 11.0, 1));
        QCOMPARE(blocks.size(), 3);
        QCOMPARE(w->header()->tracks(), QStringList({"Layer 1", "Layer 2"}));
        const QUuid a = blocks.at(2).blockId;
        QCOMPARE(blocks.at(2).layerIndex, 1);
        QCOMPARE(blocks.at(2).startTime.toTotalMilliseconds(), qint64(11000));
        // The blocks show the tile's picture.
        QCOMPARE(w->getIconForPreset(presetId).toImage(), tile->getIcon().toImage());

        // 2. Drag A down onto B: pushed to B's end it would overlap E, so the move is refused
        // and A jumps back to 11 s on layer 2.
        TimelineBlockItem *itemA = w->itemForBlock(a);
        const QPointF grab(itemA->x() + 125, itemA->y() + 25);
        drag(view, grab, grab + QPointF(-25, w->header()->getTrackHeight()), Qt::ShiftModifier);
        QCOMPARE(blocks.size(), 3);
        QCOMPARE(blocks.at(2).layerIndex, 1);
        QCOMPARE(blocks.at(2).startTime.toTotalMilliseconds(), qint64(11000));
        QCOMPARE(w->itemForBlock(a)->pos(), QPointF(550, w->calculateYFromLayerIndex(1)));
        QCOMPARE(blocks.at(0).startTime.toTotalMilliseconds(), qint64(10000));
        QCOMPARE(blocks.at(1).startTime.toTotalMilliseconds(), qint64(16000));

        // 3. Resize B's right edge 2 s to the right: it stops at E (16 s).
        TimelineBlockItem *itemB = w->itemForBlock(b);
        const double right = itemB->x() + itemB->boundingRect().width() - 3;
        drag(view, QPointF(right, itemB->y() + 25), QPointF(right + 100, itemB->y() + 25),
             Qt::ShiftModifier);
        QCOMPARE(blocks.at(0).startTime.toTotalMilliseconds(), qint64(10000));
        QCOMPARE(blocks.at(0).duration.toTotalMilliseconds(), qint64(6000));
        QCOMPARE(blocks.size(), 3);

        // 4. An intro effect on B's first half.
        const QString effect = BlockEffects::catalogue().first().id;
        dropText(view, BlockEffects::makeDragText(effect, 1.0), viewPointAt(w, 10.5, 0));
        QCOMPARE(blocks.at(0).inEffect, effect);
        QVERIFY(blocks.at(1).inEffect.isEmpty() && blocks.at(2).inEffect.isEmpty());

        // 5. Select B by a click: the panels show its filter, edits go into B only.
        auto *brightness = w->enhancement()->findChild<QSlider *>(QStringLiteral("sld_Brightness"));
        QVERIFY(brightness);
        auto click = [&](const QUuid &id) {
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                              view->mapFromScene(w->itemForBlock(id)->pos() + QPointF(150, 25)));
        };
        click(b);
        QCOMPARE(w->selectedBlock(), b);
        QCOMPARE(w->form()->lblAnimationName->text(), QStringLiteral("Sunset"));
        brightness->setValue(30);
        QCOMPARE(blocks.at(0).filterParams.brightness, 30);
        QCOMPARE(blocks.at(2).filterParams.brightness, 0);
        click(a);
        QCOMPARE(w->selectedBlock(), a);
        QCOMPARE(brightness->value(), 0);
        click(b);
        QCOMPARE(brightness->value(), 30);

        // 6. Delete B with the Delete key.
        QTest::keyClick(view->viewport(), Qt::Key_Delete);
        QCOMPARE(blocks.size(), 2);
        QCOMPARE(blocks.at(1).blockId, a);
        QVERIFY(w->selectedBlock().isNull());
        QVERIFY(!w->itemForBlock(b));

        // The editor with its sources, as a user sees it.
        const QString folder = QDir::current().filePath(QStringLiteral("artefacts"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(w->grab().toImage().save(QDir(folder).filePath(QStringLiteral("playlist-sources.png"))));
    }

    // A new preset enters the library only while the running render thread is parked: a
    // renderer stuck in a long frame gets the add refused with a message, and nothing changes.
    void addWaitsForTheRenderer()
    {
        Fixture f;
        f.w()->hide(); // the live pass runs while the editor is not in front
        f.core.targetFPS = 200;
        f.core.resolution = ilo::Resolution640x480;
        const QUuid shown = rendertestkit::addPreset(f.core, 36);
        f.core.groups[0].scenes.append(rendertestkit::sceneWith(shown, 36, shown, 36));
        f.core.groups[0].currentScene = 0;
        std::atomic<int> passes{0};
        std::atomic<bool> stall{false};
        std::atomic<bool> stalled{false};
        FrameRendererThread thread(&f.core);
        ilo::RenderHooks hooks = rendertestkit::gradientHooks();
        hooks.clock = [&] {
            ++passes;
            while (stall.load()) {
                stalled = true;
                QThread::msleep(1);
            }
            return 0.0;
        };
        thread.setHooks(hooks);
        f.w()->setRendererThread(&thread);
        thread.start();
        QTRY_VERIFY(passes.load() > 3);

        const size_t before = f.core.presetLibrary.size();
        stall = true;
        QTRY_VERIFY(stalled.load());
        f.addSource(m_image);
        QCOMPARE(f.messages(), QStringList({"The output is busy and did not pause in time; the "
                                            "source was not added. Please try again."}));
        QCOMPARE(f.core.presetLibrary.size(), before);
        QCOMPARE(f.w()->sourcePanelTiles().size(), 3);

        // Running again: once the loop has been back to its safe point (until then every pause
        // is refused at once, as the one waited for in vain), the same source goes in.
        stall = false;
        QTRY_VERIFY(!thread.refusesPausesAtOnce());
        f.addSource(m_image);
        QCOMPARE(f.messages(), QStringList({"Source 'Sunset.Beach.PNG' added."}));
        QCOMPARE(f.core.presetLibrary.size(), before + 1);
        QCOMPARE(f.w()->sourcePanelTiles().size(), 4);
        const int after = passes.load();
        QTRY_VERIFY(passes.load() > after + 3); // running again after the pause
        thread.Stop();
        QVERIFY(thread.wait(5000));
    }

    // A plain colour's tile shows that colour: the thumbnail of a preset that does not follow
    // sound is drawn without sound levels (the levels tint and pale a plain colour).
    void plainColourTileShowsItsColour_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::newRow("red") << QColor(255, 0, 0);
        QTest::newRow("blue") << QColor(0, 0, 255);
        QTest::newRow("dark green") << QColor(0, 100, 0);
        QTest::newRow("white") << QColor(255, 255, 255);
    }
    void plainColourTileShowsItsColour()
    {
        QFETCH(QColor, colour);
        Fixture f;
        PlaylistWindow *w = f.w();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        {
            const auto it = f.core.presetLibrary.find(f.waveId);
            QVERIFY(it != f.core.presetLibrary.end());
            QCOMPARE(int(it->second->type), 29); // Simple Color
            ilo::AnimationParams params;
            params.type = 29;
            params.simpleColorSettings.color = colour;
            QVERIFY(ilo::copyParamsToPresetSettings(params, it->second.get()));
        }
        QSignalSpy thumbs(w, &PlaylistWindow::sourceThumbnailApplied);
        whenImportDialogShows([](AnimationImportDialog *d) {
            QTest::mouseClick(dialogTile(d, 0, "waves"), Qt::LeftButton);
            QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("btnImportSelected")),
                              Qt::LeftButton);
        });
        QTest::mouseClick(w->sourceTile(kImportSources), Qt::LeftButton);
        QVERIFY(w->sourceTile(f.waveId));
        QTRY_VERIFY_WITH_TIMEOUT(thumbs.contains(QVariantList{QVariant::fromValue(f.waveId)}),
                                 20000);
        const QImage icon = w->sourceTile(f.waveId)->getIcon().toImage();
        QVERIFY(!icon.isNull());
        const QColor middle = icon.pixelColor(icon.width() / 2, icon.height() / 2);
        QVERIFY2(std::abs(middle.red() - colour.red()) <= 8
                     && std::abs(middle.green() - colour.green()) <= 8
                     && std::abs(middle.blue() - colour.blue()) <= 8,
                 qPrintable(middle.name()));
    }

    // The form's own icons are built in.
    void formIcons()
    {
        for (const char *name : {"play", "pause", "save", "save-as", "full-screen",
                                 "no-full-screen", "fit_to_window", "mp3_icon"}) {
            const QString path = QStringLiteral(":/icons/%1.png").arg(QLatin1String(name));
            QVERIFY2(!QPixmap(path).isNull(), qPrintable(path));
        }
    }

public:
    QString m_tmp;

private:
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_files.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        return path;
    }

    QTemporaryDir m_files;
    QString m_image;
    QString m_wav;
    QString m_clip;
};

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    QTemporaryDir tmp;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral(".local/share")).toLocal8Bit());
    qputenv("TMPDIR", tmp.path().toLocal8Bit());
    QDir().mkpath(home.filePath(QStringLiteral("Documents")));
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QApplication app(argc, argv);
    TestGuiPlaylistSources test;
    test.m_tmp = tmp.path();
    return QTest::qExec(&test, argc, argv);
}
#include "test_gui_playlistsources.moc"
