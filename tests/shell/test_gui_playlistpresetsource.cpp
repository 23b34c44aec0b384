// The playlist editor's Add Source of a preset file (.hanim) in the running program: the file is
// loaded into the library as File > Open Animation loads it and becomes a source. An image
// preset whose picture does not decode (a file that holds no picture, a picture that is gone) is
// refused with the sentence that adding the picture itself gets, whether the library holds the
// preset already or not, and the library and the source panel stay as they were.

#include "shell/mainwindow.h"

#include "core/params/presets_media.h"
#include "core/util/picturefile.h"
#include "live/animationblockitem.h"
#include "platform/scripteddialogseam.h"
#include "playlisteditor/playlistwindow.h"
#include "scheduling/window/schedulingwindow.h"

#include "filebytes.h"

#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QUuid kAddSource(QStringLiteral("{11111111-1111-1111-1111-111111111111}"));

QByteArray imagePresetFile(const QUuid &id, const QString &name, const QString &picture)
{
    return QJsonDocument(QJsonObject{{"presetId", id.toString()},
                                     {"presetName", name},
                                     {"animationType", 16},
                                     {"settings", QJsonObject{{"imgPath", picture}}}})
        .toJson();
}

} // namespace

class TestPlaylistPresetSource : public QObject
{
    Q_OBJECT

private slots:
    void imagePresetFileIsCheckedLikeAPicture_data()
    {
        QTest::addColumn<QString>("picture"); // "good", "no picture", "gone"
        QTest::addColumn<bool>("inLibrary");
        QTest::newRow("a picture that decodes") << "good" << false;
        QTest::newRow("a file that holds no picture") << "no picture" << false;
        QTest::newRow("a picture that is gone") << "gone" << false;
        QTest::newRow("a file that holds no picture, preset in the library") << "no picture" << true;
        QTest::newRow("a picture that is gone, preset in the library") << "gone" << true;
    }

    void imagePresetFileIsCheckedLikeAPicture()
    {
        QFETCH(QString, picture);
        QFETCH(bool, inLibrary);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        auto owned = std::make_unique<ilo::ScriptedDialogSeam>();
        ilo::ScriptedDialogSeam *seam = owned.get();
        ilo::ScopedDialogSeam scope{std::move(owned)};

        QString path = dir.filePath(QStringLiteral("glow.png"));
        if (picture == QLatin1String("good")) {
            QImage image(16, 16, QImage::Format_RGB32);
            image.fill(QColor(250, 120, 0));
            QVERIFY(image.save(path, "PNG"));
        } else if (picture == QLatin1String("no picture")) {
            QVERIFY(testutil::writeAll(path, "these are notes, not a picture"));
        } else {
            path = dir.filePath(QStringLiteral("gone.png"));
        }
        const QUuid id = QUuid::createUuid();
        const QString presetFile = dir.filePath(QStringLiteral("Glow.hanim"));
        QVERIFY(testutil::writeAll(presetFile, imagePresetFile(id, QStringLiteral("Glow"), path)));

        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Core &core = window.core();
        if (inLibrary) {
            auto image = std::make_unique<Core::ImagePreset>();
            image->id = id;
            image->name = QStringLiteral("Glow");
            image->params.imagePath = path;
            core.presetLibrary[id] = std::move(image);
        }
        window.schedulingWindow()->openPlaylistWindow();
        PlaylistWindow *editor = window.playlistWindow();
        QTRY_VERIFY(editor->isVisible());
        const int tiles = editor->sourcePanelTiles().size();
        const size_t presets = core.presetLibrary.size();

        const auto addSource = [&](const QString &file) {
            seam->fileAnswers.enqueue({file});
            seam->records.clear();
            QTest::mouseClick(editor->sourceTile(kAddSource), Qt::LeftButton);
            QStringList texts;
            for (const auto &m : seam->messages())
                texts.append(m.text);
            return texts;
        };
        const QStringList told = addSource(presetFile);
        if (picture == QLatin1String("good")) {
            QCOMPARE(told, QStringList{QStringLiteral("Source 'Glow.hanim' added.")});
            QCOMPARE(editor->sourcePanelTiles().size(), tiles + 1);
            QCOMPARE(editor->sourcePanelTiles().last()->getPresetId(), id);
            const auto *image = dynamic_cast<const Core::ImagePreset *>(core.presetLibrary.at(id).get());
            QVERIFY(image);
            QCOMPARE(image->params.imagePath, path);
            return;
        }
        // The sentence the picture itself gets when it is added.
        const QString problem = ilo::pictureDecodeProblem(path);
        QVERIFY(!problem.isEmpty());
        QCOMPARE(told, QStringList{problem});
        QCOMPARE(editor->sourcePanelTiles().size(), tiles);
        QCOMPARE(core.presetLibrary.size(), presets);
        QCOMPARE(core.presetLibrary.count(id), size_t(inLibrary ? 1 : 0));
        if (picture == QLatin1String("no picture"))
            QCOMPARE(addSource(path), QStringList{problem});
    }
};

QTEST_MAIN(TestPlaylistPresetSource)

#include "test_gui_playlistpresetsource.moc"
