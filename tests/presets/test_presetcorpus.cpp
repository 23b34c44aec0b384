// Preset files of every type, written once by the preset writer and kept in the source tree, so
// a change of the writer or the reader that breaks files already on disk shows up here.
// Set ILO_WRITE_PRESET_CORPUS=1 to write the files anew (the test then writes, not reads).

#include "settingsmutator.h"

#include "presets/presetfile.h"
#include "presets/settingsjson.h"
#include "presets/settingsvisit.h"

#include "platform/scripteddialogseam.h"

#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QJsonObject>

using namespace ilo;

namespace {

// A run either writes the corpus or reads it back: the environment variable decides which of the
// two tests skips. Writing builds one preset per loadable type, changes its settings through a
// Mutator and saves it. Reading loads each file into an empty library and compares the preset with
// the raw JSON of the same file. Both halves take their types from loadableTypes and their paths
// from corpusFile, so they agree on the set of files.
const QString kCorpus = QStringLiteral(ILO_TEST_SOURCE_DIR "/corpus");

QString corpusFile(int type)
{
    // Pads the type to three digits with zeros: 2 gives type-002.hanim, 118 gives type-118.hanim.
    return QStringLiteral("%1/type-%2.hanim").arg(kCorpus).arg(type, 3, 10, QLatin1Char('0'));
}

QList<int> loadableTypes()
{
    QList<int> types;
    // Leaves 116 types: 2 to 119 are 118 numbers, less 17 and 41, which loadPresetFromFile
    // refuses.
    for (int t = 2; t <= 119; ++t) {
        if (t != 17 && t != 41)
            types.append(t);
    }
    return types;
}

QJsonObject readDocument(const QString &path)
{
    // A file that cannot be opened or parsed gives an empty object, which readCorpus turns into a
    // failure naming the path.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(f.readAll()).object();
}

} // namespace

class TestPresetCorpus : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    PresetFileHooks hooks() const
    {
        PresetFileHooks h;
        h.iconFolder = m_dir.path();
        h.videoDurationMs = [](const QString &) { return qint64(-1); };
        return h;
    }

private slots:
    void writeCorpus()
    {
        if (qEnvironmentVariableIsEmpty("ILO_WRITE_PRESET_CORPUS"))
            QSKIP("the corpus is only written on request");
        QImage icon(8, 8, QImage::Format_ARGB32);
        icon.fill(QColor(240, 130, 32));
        QVERIFY(icon.save(m_dir.filePath("icon.png")));
        QDir().mkpath(kCorpus);
        PresetLibrary library;
        PresetFileStore store(library, hooks());
        for (int type : loadableTypes()) {
            auto preset = createPreset(type);
            preset->id = QUuid::createUuid();
            preset->name = Core::animationNameFromType(type) + QStringLiteral(" corpus");
            preset->iconPath = m_dir.filePath("icon.png");
            if (auto *image = dynamic_cast<ImagePreset *>(preset.get()))
                image->params.imagePath = QStringLiteral("/media/stills/corpus.png");
            if (auto *video = dynamic_cast<VideoPreset *>(preset.get())) {
                video->params.videoPath = QStringLiteral("/media/clips/corpus.mp4");
                video->params.trimStartMs = 1250;
                video->params.trimEndMs = 64000;
            }
            Mutator m { settingsjson::writesColourAlpha(type) };
            // Moves the settings away from their defaults; readCorpus checks this, since defaults
            // would come back even from a reader that ignored the stored values.
            visitPresetSettings(preset.get(), [&](auto &s) { s.forEachField(m); });
            // Taken before the move, which leaves preset null.
            const QUuid id = preset->id;
            library[id] = std::move(preset);
            QVERIFY(store.savePresetToFile(id, corpusFile(type)));
        }
    }

    void readCorpus_data()
    {
        QTest::addColumn<int>("type");
        for (int type : loadableTypes())
            QTest::addRow("%d", type) << type;
    }
    void readCorpus()
    {
        if (!qEnvironmentVariableIsEmpty("ILO_WRITE_PRESET_CORPUS"))
            QSKIP("the corpus is being written");
        QFETCH(int, type);
        const QString file = corpusFile(type);
        const QJsonObject doc = readDocument(file);
        QVERIFY2(!doc.isEmpty(), qPrintable(file));
        QCOMPARE(doc.value("animationType").toInt(), type);

        // Takes the loader's messages, so a failed load ends in a failed check and not in a dialog
        // that waits.
        ScopedDialogSeam seam(std::make_unique<ScriptedDialogSeam>());
        PresetLibrary library;
        PresetFileStore store(library, hooks());
        const QUuid id = store.loadPresetFromFile(file);
        QCOMPARE(id, QUuid::fromString(doc.value("presetId").toString()));
        const AnimationPreset *preset = library.at(id).get();
        QCOMPARE(int(preset->type), type);
        QCOMPARE(preset->name, doc.value("presetName").toString());
        QVERIFY(!preset->iconPath.isEmpty());
        // 8 x 8 is the size writeCorpus drew; the picture has to come out of the preset file, as a
        // reading run draws none.
        QCOMPARE(QImage(preset->iconPath).size(), QSize(8, 8));

        // Every value survives: writing the preset again gives the stored settings.
        QCOMPARE(animationSettingsJson(preset), doc.value("settings").toObject());
        // Shows that the file holds more than defaults; type 119 is exempt.
        if (type != 119)
            QVERIFY(animationSettingsJson(preset)
                    != animationSettingsJson(createPreset(type).get()));
    }
};

QTEST_MAIN(TestPresetCorpus)
#include "test_presetcorpus.moc"
