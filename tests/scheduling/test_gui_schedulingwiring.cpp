// The scheduling page's links to the playlist editor under Xvfb: scheduled playlists read their
// blocks with the editor's own block reader (a real .hpn file in a temporary folder), and the
// "Playlist Preview" button opens the live preview window, which the render thread feeds.

#include "scheduling/window/schedulingwindow.h"

#include "core/core.h"
#include "engine/render/framerendererthread.h"
#include "playlisteditor/playlistpreviewwindow.h"
#include "playlisteditor/playlistwindow.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

ilo::Group namedGroup(const QString &name, bool allGroups = false)
{
    ilo::Group group;
    group.name = name;
    group.isAllGroups = allGroups;
    return group;
}

QJsonObject block(const QString &group, double startSec, double durationSec, const QString &name)
{
    return QJsonObject{
        {"groupName", group},
        {"layerIndex", 1},
        {"time", QJsonObject{{"startSec", startSec}, {"durationSec", durationSec}}},
        {"executionParams",
         QJsonObject{{"name", QStringLiteral("<font color='white'>%1</font>").arg(name)},
                     {"baseColor", "#ff8000"}}},
    };
}

} // namespace

class TestSchedulingWiring : public QObject
{
    Q_OBJECT

private slots:
    void scheduledPlaylistsUseTheEditorsBlockReader()
    {
        Core core;
        core.groups = {namedGroup(QStringLiteral("All Groups"), true),
                       namedGroup(QStringLiteral("Facade")), namedGroup(QStringLiteral("Roof"))};
        SchedulingWindow window(&core, nullptr);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("evening.hpn"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QJsonArray blocks{block(QStringLiteral("Roof"), 2.0, 6.0, QStringLiteral("Sky")),
                                block(QStringLiteral("Nowhere"), 0.0, 3.5, QStringLiteral("Lost"))};
        file.write(QJsonDocument(QJsonObject{{"groups", QJsonArray()}, {"blocks", blocks}}).toJson());
        file.close();

        const ilo::scheduling::HpnPlaylistData data = window.parseHpnFileForRenderer(path);
        QVERIFY(data.valid);
        QCOMPARE(data.blocks.size(), 2);
        // Read as the editor reads its files: group by name, times, the name without markup.
        QCOMPARE(data.blocks.at(0).groupIndex, 2);
        QCOMPARE(data.blocks.at(0).name, QStringLiteral("Sky"));
        QCOMPARE(data.blocks.at(0).startTime.toSeconds(), 2.0);
        QCOMPARE(data.blocks.at(0).duration.toSeconds(), 6.0);
        QCOMPARE(data.blocks.at(0).layerIndex, 1);
        QCOMPARE(data.blocks.at(0).baseColor, QColor(255, 128, 0));
        QCOMPARE(data.blocks.at(1).groupIndex, -1); // its group is not in the patch
        QCOMPARE(data.totalDurationSec, 8.0);

        // The editor's reader gives the same blocks.
        const QJsonObject again = blocks.at(0).toObject();
        QCOMPARE(window.getPlaylistWindow()->deserializeAnimationBlock(again).groupIndex, 2);
    }

    // The playlist that plays is saved again from the editor with another block: the show plays
    // what the file now holds from the next evaluation on. Saved again as it was, or only
    // touched, it goes on undisturbed.
    void aPlayingPlaylistSavedAgainIsPlayedAsSaved()
    {
        Core core;
        core.groups = {namedGroup(QStringLiteral("All Groups"), true),
                       namedGroup(QStringLiteral("Facade")), namedGroup(QStringLiteral("Roof"))};
        SchedulingWindow window(&core, nullptr);
        QList<ilo::scheduling::HpnPlaylistData> handed;
        window.setPlaylistSink(
            [&handed](const ilo::scheduling::HpnPlaylistData &data) { handed.append(data); });
        window.setClock([] { return QDateTime(QDate(2025, 6, 2), QTime(20, 0)); });

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("evening.hpn"));
        const auto save = [&path](const QJsonArray &blocks) {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly))
                return false;
            file.write(QJsonDocument(QJsonObject{{"groups", QJsonArray()}, {"blocks", blocks}})
                           .toJson());
            return true;
        };
        const QJsonArray first{block(QStringLiteral("Roof"), 0.0, 6.0, QStringLiteral("Sky"))};
        QVERIFY(save(first));
        core.schedulings[0].active = true;
        core.schedulings[0].schedule.playForever = true;
        core.schedulings[0].playlistFilePath = path;
        core.playFromScheduling = true;
        window.evaluateActiveScheduling();
        QCOMPARE(handed.size(), 1);
        QCOMPARE(handed.last().blocks.size(), 1);
        window.evaluateActiveScheduling();
        QCOMPARE(handed.size(), 1);

        // Written again as it was, a minute later: nothing new to play.
        QVERIFY(save(first));
        QFile touched(path);
        QVERIFY(touched.open(QIODevice::ReadWrite));
        QVERIFY(touched.setFileTime(QDateTime::currentDateTime().addSecs(60),
                                    QFileDevice::FileModificationTime));
        touched.close();
        window.evaluateActiveScheduling();
        QCOMPARE(handed.size(), 1);

        // Saved with a second block: handed over as it now is.
        QVERIFY(save(QJsonArray{first.at(0),
                                block(QStringLiteral("Facade"), 6.0, 4.0, QStringLiteral("Glow"))}));
        window.evaluateActiveScheduling();
        QCOMPARE(handed.size(), 2);
        QCOMPARE(handed.last().blocks.size(), 2);
        QCOMPARE(handed.last().totalDurationSec, 10.0);
        window.evaluateActiveScheduling();
        QCOMPARE(handed.size(), 2);
    }

    void previewButtonOpensTheLivePreview()
    {
        Core core;
        core.groups = {namedGroup(QStringLiteral("Facade")), namedGroup(QStringLiteral("All Groups"), true),
                       namedGroup(QStringLiteral("Roof"))};
        FrameRendererThread renderer(&core);
        SchedulingWindow window(&core, &renderer);
        window.resize(700, 160);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        auto *button = window.findChild<QPushButton *>(QStringLiteral("btnPlaylistPrev"));
        QVERIFY(button);
        QVERIFY(button->isEnabled());
        QCOMPARE(button->text(), QStringLiteral("Playlist Preview"));
        QVERIFY(!window.playlistPreviewWindow());
        QTest::mouseClick(button, Qt::LeftButton);
        PlaylistPreviewWindow *preview = window.playlistPreviewWindow();
        QVERIFY(preview);
        QTRY_VERIFY(preview->isVisible());
        QVERIFY(preview->isWindow());
        QCOMPARE(preview->parentWidget(), static_cast<QWidget *>(&window));

        // Closing keeps the window; the next click shows the same one with the current groups.
        preview->close();
        QVERIFY(!preview->isVisible());
        core.groups.append(namedGroup(QStringLiteral("Garden")));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(window.playlistPreviewWindow(), preview);
        QTRY_VERIFY(preview->isVisible());

        // What the render thread reports reaches the preview (queued).
        QImage red(40, 40, QImage::Format_ARGB32_Premultiplied);
        red.fill(Qt::red);
        QMap<QString, QImage> frames{{QStringLiteral("Roof"), red}};
        QMap<QString, QRectF> rects{{QStringLiteral("Roof"), QRectF(0.5, 0.0, 0.5, 1.0)}};
        int updates = 0;
        connect(&renderer, &FrameRendererThread::playlistPreviewReady, this, [&] { ++updates; });
        emit renderer.playlistPreviewReady(frames, rects);
        QCOMPARE(updates, 1);
        const QImage shown = preview->grab().toImage();
        QVERIFY(!shown.isNull());
        QTRY_VERIFY(containsRed(preview->grab().toImage()));
    }

private:
    static bool containsRed(const QImage &image)
    {
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                    return true;
            }
        return false;
    }
};

QTEST_MAIN(TestSchedulingWiring)
#include "test_gui_schedulingwiring.moc"
