// Writes the raw pixels of animation frames into a folder, or compares the frames with a folder
// written before (by another build) and prints every frame that differs, to prove a speed change
// keeps the pictures identical.
//
//   bench_framedump dump|compare DIR TYPE[,TYPE...] [WIDTH HEIGHT]
//
// Each type is rendered at several sizes (odd ones included; or only WIDTH x HEIGHT), times and
// audio levels, two frames from the same animation each. ILO_THREADS sets the band workers
// (setParallelRowsMaxThreads); ILO_ROWS=1 also lists the differing pixels. ILO_SET=KEY=VALUE[,...]
// sets on/off, whole-number and real settings of that name in every listed type before rendering
// (KEY randomDir sets it in every Color Wipe layer), so branches that the defaults leave out, such
// as random colours, are dumped and compared too; keys a type lacks are ignored.
//
// compare also prints, per differing frame and per type, how far a faster method strays from the
// stored pictures: the mean absolute difference per channel over the frame (levels) and the share
// of pixels whose every channel is within 12 levels. A type passes the look-alike tolerance when
// every frame has mean <= 2 and at least 99.5 % of its pixels within 12 ("TOLERANCE ok").

#include "animation/animationfactory.h"
#include "animation/raster/parallelrows.h"
#include "core/core.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QTextStream>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <type_traits>

namespace {

AudioFrameData audioLevels(int index)
{
    AudioFrameData audio;
    if (index == 1) {
        audio.low = 0.4;
        audio.mid = 0.3;
        audio.high = 0.2;
    } else if (index == 2) {
        audio.low = 1.0;
        audio.mid = 0.9;
        audio.high = 1.0;
    }
    return audio;
}

bool writeRaw(const QImage &image, const QString &file)
{
    QFile out(file);
    return out.open(QIODevice::WriteOnly)
            && out.write(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes())
            == image.sizeInBytes();
}

// The stored frame in the layout of `like`; a null image when missing or of another size.
QImage readRaw(const QImage &like, const QString &file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return QImage();
    const QByteArray raw = in.readAll();
    QImage image = like.copy();
    if (raw.size() != image.sizeInBytes())
        return QImage();
    std::memcpy(image.bits(), raw.constData(), size_t(raw.size()));
    return image;
}

int channelDiff(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
}

// Sets the fields named in `assignments` (KEY=VALUE, comma-separated) in the type's settings.
void applySettings(Core::AnimationParams &params, const QString &assignments)
{
    QHash<QString, QString> values;
    for (const QString &item : assignments.split(',', Qt::SkipEmptyParts)) {
        const qsizetype at = item.indexOf('=');
        if (at > 0)
            values.insert(item.left(at).trimmed(), item.mid(at + 1).trimmed());
    }
    const auto set = [&values](const char *key, auto &value, unsigned) {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, ilo::ColorWipeLayerList>) {
            if (values.contains(QStringLiteral("randomDir")))
                for (ilo::ColorWipeLayer &layer : value)
                    layer.randomDir = values.value(QStringLiteral("randomDir")).toInt() != 0;
        } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int>
                             || std::is_same_v<T, double>) {
            const auto it = values.constFind(QLatin1String(key));
            if (it == values.constEnd())
                return;
            if constexpr (std::is_same_v<T, bool>)
                value = it->toInt() != 0;
            else if constexpr (std::is_same_v<T, int>)
                value = it->toInt();
            else
                value = it->toDouble();
        }
    };
    switch (params.type) {
#define ILO_FRAMEDUMP_SET_CASE(type, Stem, member)                                                 \
    case type:                                                                                     \
        params.member.forEachField(set);                                                           \
        break;
        ILO_FOR_EACH_SETTINGS(ILO_FRAMEDUMP_SET_CASE)
#undef ILO_FRAMEDUMP_SET_CASE
    default:
        break;
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream out(stdout);
    if (args.size() < 4 || (args[1] != "dump" && args[1] != "compare")) {
        out << "usage: bench_framedump dump|compare DIR TYPE[,TYPE...] [WIDTH HEIGHT]\n";
        return 2;
    }
    const bool dump = args[1] == "dump";
    const QDir dir(args[2]);
    if (dump && !dir.mkpath("."))
        return 2;
    if (!qEnvironmentVariableIsEmpty("ILO_THREADS"))
        ilo::setParallelRowsMaxThreads(qEnvironmentVariableIntValue("ILO_THREADS"));
    const bool listPixels = qEnvironmentVariableIsSet("ILO_ROWS");

    QList<QSize> sizes{{1280, 720}, {640, 481}, {333, 97}, {17, 9}, {1, 1}, {800, 1203}};
    if (args.size() > 5)
        sizes = {QSize(args[4].toInt(), args[5].toInt())};
    const double times[] = {0.0, 3.7, 1000.0, 12345.6};

    int total = 0;
    int differing = 0;
    int unmade = 0; // listed types the factory makes no animation of
    bool allWithinTolerance = true;
    for (const QString &typeText : args[3].split(',', Qt::SkipEmptyParts)) {
        Core::AnimationParams params;
        params.type = typeText.toInt();
        applySettings(params, qEnvironmentVariable("ILO_SET"));
        int typeFrames = 0;
        int typeDiffering = 0;
        double worstMean = 0.0;
        double worstWithin = 1.0;
        int typeLargest = 0;
        bool typeMissing = false;
        for (const QSize &size : sizes) {
            for (double time : times) {
                for (int level = 0; level < 3; ++level) {
                    std::unique_ptr<IAnimation> animation = AnimationFactory::createAnimation(params);
                    if (!animation)
                        continue;
                    const AudioFrameData audio = audioLevels(level);
                    const QImage frames[2] = {
                        animation->renderFrame(size, time, level == 2 ? 0.6 : 1.0, audio),
                        animation->renderFrame(size, time + 0.03, 1.0, audio)};
                    for (int k = 0; k < 2; ++k) {
                        const QString name = QStringLiteral("%1_%2x%3_%4_%5_%6")
                                                     .arg(params.type)
                                                     .arg(size.width())
                                                     .arg(size.height())
                                                     .arg(time)
                                                     .arg(level)
                                                     .arg(k ? 'b' : 'a');
                        const QImage &frame = frames[k];
                        const QString file = dir.filePath(name + ".raw");
                        ++total;
                        ++typeFrames;
                        if (dump) {
                            if (!writeRaw(frame, file))
                                ++differing;
                            continue;
                        }
                        const QImage stored = readRaw(frame, file);
                        if (stored == frame)
                            continue;
                        ++differing;
                        ++typeDiffering;
                        int pixels = 0;
                        int largest = 0;
                        qint64 channelSum = 0;
                        qint64 beyond12 = 0;
                        for (int y = 0; !stored.isNull() && y < frame.height(); ++y) {
                            for (int x = 0; x < frame.width(); ++x) {
                                const QRgb a = frame.pixel(x, y);
                                const QRgb b = stored.pixel(x, y);
                                channelSum += std::abs(qRed(a) - qRed(b))
                                              + std::abs(qGreen(a) - qGreen(b))
                                              + std::abs(qBlue(a) - qBlue(b))
                                              + std::abs(qAlpha(a) - qAlpha(b));
                                const int d = channelDiff(a, b);
                                beyond12 += d > 12;
                                if (!d)
                                    continue;
                                ++pixels;
                                largest = std::max(largest, d);
                                if (listPixels)
                                    out << "  at " << x << ',' << y << " by " << d << '\n';
                            }
                        }
                        const double area = double(frame.width()) * double(frame.height());
                        const double mean = area > 0 ? double(channelSum) / (4.0 * area) : 0.0;
                        const double within = area > 0 ? 1.0 - double(beyond12) / area : 1.0;
                        worstMean = std::max(worstMean, mean);
                        worstWithin = std::min(worstWithin, within);
                        typeLargest = std::max(typeLargest, largest);
                        typeMissing = typeMissing || stored.isNull();
                        out << "DIFF " << name << " pixels " << pixels << " max " << largest
                            << " mean " << QString::number(mean, 'f', 3) << " within12 "
                            << QString::number(100.0 * within, 'f', 3) << '%'
                            << (stored.isNull() ? " (missing)" : "") << '\n';
                    }
                }
            }
        }
        if (typeFrames == 0) {
            ++unmade;
            out << "bench_framedump: FAILED: the factory made no animation of type " << params.type
                << '\n';
        }
        if (!dump) {
            const bool ok = !typeMissing && worstMean <= 2.0 && worstWithin >= 0.995;
            allWithinTolerance = allWithinTolerance && ok;
            out << "TYPE " << params.type << " frames " << typeFrames << " differing "
                << typeDiffering << " worst-mean " << QString::number(worstMean, 'f', 3)
                << " worst-within12 " << QString::number(100.0 * worstWithin, 'f', 3)
                << "% max " << typeLargest << " TOLERANCE " << (ok ? "ok" : "exceeded") << '\n';
        }
    }
    out << (dump ? "dumped " : "compared ") << total << (dump ? " failed " : " differing ")
        << differing << '\n';
    if (!dump && differing)
        out << "all types within the look-alike tolerance: " << (allWithinTolerance ? "yes" : "no")
            << '\n';
    return differing || unmade || total == 0 ? 1 : 0;
}
