// Renders the icon of every root animation preset into the resource folder:
// resources/icons/animationIcons/<icon name>.png, each a 256x256 picture at time 2.0 with the
// audio levels that preset icons use (low 0.8, mid 0.5, high 0.3).
// With --ui it draws the interface icons instead (buttons, menus, cursors; uiicons.cpp) into
// resources/uiicons/<path>.png, 64x64 unless --size says otherwise; the program embeds them
// under ":/icons/<path>".
//
//   render_icons [--out FOLDER] [--size PIXELS] [--only TYPE[,TYPE...]]
//   render_icons --ui [--out FOLDER] [--size PIXELS]

#include "animation/animationfactory.h"
#include "core/core.h"
#include "uiicons.h"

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

// Draws every interface icon into `outDir`; the exit status of the tool.
int writeUiIcons(const QDir &outDir, int size)
{
    QTextStream out(stdout);
    int failed = 0;
    const QList<uiicons::Icon> icons = uiicons::all();
    for (const uiicons::Icon &icon : icons) {
        const QString path = outDir.filePath(icon.path);
        QString error;
        if (!QDir().mkpath(QFileInfo(path).absolutePath())
            || !writePng(uiicons::render(icon, size), path, &error)) {
            qWarning("cannot write %s: %s", qPrintable(path), qPrintable(error));
            ++failed;
            continue;
        }
        out << path << '\n';
    }
    out << icons.size() - failed << " interface icons written, " << failed << " failed\n";
    return failed ? 1 : 0;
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
    const QCommandLineOption uiOption("ui", "Draw the interface icons into resources/uiicons.");
    parser.addOptions({outOption, sizeOption, onlyOption, uiOption});
    parser.process(app);

    const bool ui = parser.isSet(uiOption);
    const QDir outDir(ui && !parser.isSet(outOption)
                          ? QStringLiteral(ILO_SOURCE_DIR "/resources/uiicons")
                          : parser.value(outOption));
    const int size = ui && !parser.isSet(sizeOption) ? 64 : parser.value(sizeOption).toInt();
    if (size <= 0 || size > 4096) {
        qCritical("invalid icon size %s", qPrintable(parser.value(sizeOption)));
        return 2;
    }
    if (!outDir.exists() && !QDir().mkpath(outDir.path())) {
        qCritical("cannot create %s", qPrintable(outDir.path()));
        return 2;
    }
    if (ui)
        return writeUiIcons(outDir, size);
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
