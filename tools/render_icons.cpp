// Renders the icon of every root animation preset into the resource folder:
// resources/icons/animationIcons/<icon name>.png, each a 256x256 picture at time 2.0 with the
// audio levels that preset icons use (low 0.8, mid 0.5, high 0.3).
//
//   render_icons [--out FOLDER] [--size PIXELS] [--only TYPE[,TYPE...]]

#include "animation/animationfactory.h"
#include "core/core.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QSet>
#include <QTextStream>

namespace {

constexpr double kIconTime = 2.0;
constexpr int kIconSize = 256;
const QString kIconPrefix = QStringLiteral(":/icons/animationIcons/");

// Writes the picture as PNG through a temporary file, so a failed write leaves the old icon.
bool writePng(const QImage &image, const QString &path, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    if (!image.save(&file, "PNG")) {
        *error = QStringLiteral("PNG encoding failed");
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription("Renders the built-in animation icons");
    parser.addHelpOption();
    const QCommandLineOption outOption(
        "out", "Folder of the icons.", "FOLDER",
        QStringLiteral(ILO_SOURCE_DIR "/resources/icons/animationIcons"));
    const QCommandLineOption sizeOption("size", "Icon width and height.", "PIXELS",
                                        QString::number(kIconSize));
    const QCommandLineOption onlyOption("only", "Comma-separated type numbers.", "TYPES");
    parser.addOptions({outOption, sizeOption, onlyOption});
    parser.process(app);

    const QDir outDir(parser.value(outOption));
    const int size = parser.value(sizeOption).toInt();
    if (size <= 0 || size > 4096) {
        qCritical("invalid icon size %s", qPrintable(parser.value(sizeOption)));
        return 2;
    }
    if (!outDir.exists() && !QDir().mkpath(outDir.path())) {
        qCritical("cannot create %s", qPrintable(outDir.path()));
        return 2;
    }
    QSet<int> only;
    for (const QString &part : parser.value(onlyOption).split(',', Qt::SkipEmptyParts))
        only.insert(part.trimmed().toInt());

    AudioFrameData audio;
    audio.low = 0.8;
    audio.mid = 0.5;
    audio.high = 0.3;

    QTextStream out(stdout);
    int written = 0;
    int failed = 0;
    for (const ilo::RootPresetEntry &entry : ilo::rootPresetEntries()) {
        if (!only.isEmpty() && !only.contains(entry.type))
            continue;
        const std::unique_ptr<Core::AnimationPreset> preset =
            ilo::createProceduralPreset(entry.type);
        const std::unique_ptr<IAnimation> animation = AnimationFactory::createAnimation(preset.get());
        if (!animation) {
            out << "skipped " << entry.type << " (no animation)\n";
            continue;
        }
        const QImage image =
            animation->renderFrame(QSize(size, size), kIconTime, 1.0, audio)
                .convertToFormat(QImage::Format_ARGB32);

        // The file name is the one the resource lookup expects for this type.
        QString name = entry.iconName;
        const QString resource = Core::animationIconResourcePath(entry.type);
        if (resource.startsWith(kIconPrefix))
            name = QFileInfo(resource).completeBaseName();
        const QString path = outDir.filePath(name + QStringLiteral(".png"));

        QString error;
        if (!writePng(image, path, &error)) {
            qWarning("cannot write %s: %s", qPrintable(path), qPrintable(error));
            ++failed;
            continue;
        }
        ++written;
        out << entry.type << '\t' << path << '\n';
    }
    out << written << " icons written, " << failed << " failed\n";
    return failed ? 1 : 0;
}
