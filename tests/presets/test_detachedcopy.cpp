// A preset's file made from its detached copy (PresetFileStore::detachedCopy, which a long save
// hands to the thread that writes) holds the same bytes as the file made from the preset itself,
// for every type with settings, each field changed from its default, and for a preset with an
// icon file of its own.

#include "presets/presetfile.h"
#include "presets/settingsjson.h"

#include "settingsmutator.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace ilo;

class TestDetachedCopy : public QObject
{
    Q_OBJECT

private slots:
    void sameFileAsThePreset_data()
    {
        QTest::addColumn<int>("type");
        for (AnimationType t = 0; t <= 119; ++t) {
            if (createPreset(t))
                QTest::addRow("%d", int(t)) << int(t);
        }
    }

    void sameFileAsThePreset()
    {
        QFETCH(int, type);
        auto preset = createPreset(type);
        preset->id = QUuid::createUuidV5(QUuid(), QString::number(type));
        preset->name = QStringLiteral("Näme %1").arg(type);
        preset->filePath = QStringLiteral("/shows/a/Animations/x.hanim");
        if (auto *image = dynamic_cast<ImagePreset *>(preset.get())) {
            image->params.imagePath = QStringLiteral("/some/where/pic.png");
        } else if (auto *video = dynamic_cast<VideoPreset *>(preset.get())) {
            video->params.videoPath = QStringLiteral("/clips/a.mp4");
            video->params.trimStartMs = 1500;
        } else {
            Mutator m{settingsjson::writesColourAlpha(type)};
            visitPresetSettings(preset.get(), [&](auto &s) { s.forEachField(m); });
        }
        PresetLibrary library;
        const PresetFileStore store(library);
        const QByteArray own = store.presetFileText(*preset);
        // A type whose icon is drawn differently each time says nothing here.
        if (store.presetFileText(*preset) != own)
            QSKIP("its fallback icon differs from one drawing to the next");
        const std::shared_ptr<const AnimationPreset> copy = PresetFileStore::detachedCopy(*preset);
        QVERIFY(copy);
        QCOMPARE(store.presetFileText(*copy), own);
    }

    void sameFileWithAnIconOfItsOwn()
    {
        QTemporaryDir folder;
        QImage icon(112, 112, QImage::Format_ARGB32);
        icon.fill(QColor(10, 200, 30));
        const QString path = folder.filePath(QStringLiteral("icon.png"));
        QVERIFY(icon.save(path));
        auto preset = createPreset(16);
        QVERIFY(preset);
        static_cast<ImagePreset &>(*preset).params.imagePath = QStringLiteral("/some/pic.png");
        preset->iconPath = path;
        PresetLibrary library;
        const PresetFileStore store(library);
        QCOMPARE(store.presetFileText(*PresetFileStore::detachedCopy(*preset)),
                 store.presetFileText(*preset));
    }
};

QTEST_MAIN(TestDetachedCopy)
#include "test_detachedcopy.moc"
