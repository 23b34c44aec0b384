/*
 * Checks the night frame handling of NightCycleController against real files in temporary folders:
 * which pictures make up a set of twelve, whether the set belongs to the current patch picture,
 * and what is shown for a given minute. The folder tests fill a Project and ask
 * loadExistingFrames(), with the manifest tying frames to pictures by fingerprint. The blending
 * tests write plain-coloured frames, set the overlay context, call prepareFramesAsync() and read
 * pixels from backgroundForMinutes(), in that order. Expected colours and checksums come from the
 * helpers below, which do not call the code under test. The test class holds no state; folders and
 * controllers are locals of the functions.
 */
#include "nightcycletestenv.h"

#include "core/core.h"
#include "simulation/nightcycle/nightcyclecontroller.h"
#include "simulation/nightcycle/oklab.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// ---- An independent Oklab reference in double precision ----------------------------------

double decode(double x)
{
    // Turns an sRGB byte into linear light from 0 to 1. The curve is a straight line up to 0.04045
    // and a power above it, so 128 becomes about 0.216.
    x /= 255.0;
    return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
}

// Inverse of decode(), but returns the unrounded byte value; fromLab() does the rounding.
double encode(double x)
{
    // Oklab mixes can fall slightly outside the sRGB range. Without the clamp a negative value
    // would give a negative byte and one above 1 a byte above 255.
    x = std::clamp(x, 0.0, 1.0);
    return 255.0 * (x <= 0.0031308 ? 12.92 * x : 1.055 * std::pow(x, 1.0 / 2.4) - 0.055);
}

// Plain aggregate; toLab() and mix() fill it by position, so the order L, a, b must stay.
struct Lab {
    double L, a, b;
};

// Linear RGB goes through the first Oklab matrix, a cube root for each of the three responses,
// then the second matrix. The matrices apply to linear light only, hence decode() first.
Lab toLab(QColor c)
{
    const double r = decode(c.red()), g = decode(c.green()), b = decode(c.blue());
    const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
    const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
    const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

// Runs toLab() backwards: inverse second matrix, cube, inverse first matrix, then sRGB encoding.
// Rounding to bytes happens only here, at the very end, so mix() loses no precision on the way.
QColor fromLab(const Lab &lab)
{
    const double l = std::pow(lab.L + 0.3963377774 * lab.a + 0.2158037573 * lab.b, 3);
    const double m = std::pow(lab.L - 0.1055613458 * lab.a - 0.0638541728 * lab.b, 3);
    const double s = std::pow(lab.L - 0.0894841775 * lab.a - 1.2914855480 * lab.b, 3);
    return QColor(qRound(encode(4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s)),
                  qRound(encode(-1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s)),
                  qRound(encode(-0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s)));
}

// Interpolates linearly in Oklab, not in sRGB bytes: t = 0 gives a and t = 1 gives b. Mixing a
// colour with itself sends it through the conversion and back.
QColor mix(QColor a, QColor b, double t)
{
    const Lab x = toLab(a), y = toLab(b);
    return fromLab({x.L * (1 - t) + y.L * t, x.a * (1 - t) + y.a * t, x.b * (1 - t) + y.b * t});
}

// Gives each slot its own colour, from 230,200,60 for slot 0 to 32,35,192 for slot 11, with all
// channels inside 0 to 255. Neighbours differ by 18, 15 and 12, well above the tolerance of
// near(), so a picture from the wrong slot is noticed.
QColor slotColour(int slot)
{
    return QColor(230 - slot * 18, 200 - slot * 15, 60 + slot * 12);
}

// Compares channel by channel. The tolerance of two levels leaves room for rounding differences
// between this double precision reference and the tested result.
bool near(QColor actual, QColor expected, int tolerance = 2)
{
    return std::abs(actual.red() - expected.red()) <= tolerance
           && std::abs(actual.green() - expected.green()) <= tolerance
           && std::abs(actual.blue() - expected.blue()) <= tolerance;
}

// Failure text for QVERIFY2, which would otherwise not show the two colours.
QString describe(QColor a, QColor e)
{
    return QStringLiteral("got %1,%2,%3 expected %4,%5,%6")
        .arg(a.red()).arg(a.green()).arg(a.blue()).arg(e.red()).arg(e.green()).arg(e.blue());
}

// CRC-16 of ISO 3309 (reflected 0x1021, initial and final 0xFFFF), bit by bit.
quint16 crc16(const QByteArray &bytes)
{
    // The low bit is processed first, so the polynomial appears bit-reversed: 0x1021 becomes
    // 0x8408.
    quint16 crc = 0xFFFF;
    for (const char c : bytes) {
        // The cast matters where char is signed: a byte such as 0x80 would be sign-extended and
        // disturb the upper half of the register.
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0x8408) : quint16(crc >> 1);
    }
    return crc ^ 0xFFFF;
}

// Saves a one-colour picture and creates missing parent folders, so callers can name a folder that
// does not exist yet. The file suffix selects the image format. QVERIFY records a failed save for
// the running test, but returns only from this helper.
void writePicture(const QString &path, QColor colour = Qt::gray, QSize size = QSize(4, 2))
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY(image.save(path));
}

// Replaces the whole content of an existing file, which lets a test spoil a picture written
// earlier. The file is closed when the function returns, so the bytes are on disk before the
// caller goes on.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A project with a patch picture and its original "My.Photo.jpg".
struct Project {
    // Declared before core, so the folder is removed only after core has been destroyed.
    QTemporaryDir dir;
    Core core;
    Project()
    {
        // Has to be set before the patch folder is asked for in the next statement.
        core.projectFolder = dir.path();
        core.patchImagePath = QDir(core.patchFolderPath(true)).filePath(QStringLiteral("My.Photo.png"));
        core.patchImageOriginalPath = dir.filePath(QStringLiteral("originals/My.Photo.jpg"));
        // The two pictures differ in colour and format, so their contents differ and a test can
        // change one while the other stays the same.
        writePicture(core.patchImagePath, Qt::darkGreen);
        writePicture(core.patchImageOriginalPath, Qt::green);
    }
    QString patch() const { return core.patchFolderPath(false); }
};

// Makes paths relative to base, so that expected lists can be written as short names and a picture
// in a sub-folder keeps its prefix, as in "frames/day_00_1700.png".
QStringList names(const QList<QString> &paths, const QString &base)
{
    QStringList result;
    for (const QString &path : paths)
        result << QDir(base).relativeFilePath(path);
    return result;
}

// Builds names of the form base_slot_hour.png. Slot 0 is 17:00 and each slot is one hour later,
// wrapping at midnight: slot 7 gives (17 + 7) % 24 = 0 and so "day_07_0000.png", slot 11 gives
// "day_11_0400.png".
QStringList slotNames(const char *base, int count = 12)
{
    QStringList result;
    for (int i = 0; i < count; ++i)
        result << QStringLiteral("%1_%2_%3.png").arg(QLatin1String(base)).arg(i, 2, 10, QLatin1Char('0'))
                      .arg(((17 + i) % 24) * 100, 4, 10, QLatin1Char('0'));
    return result;
}

} // namespace

// QTest runs the private slots as tests; one whose name ends in _data supplies the rows for the
// slot of the same name without that ending.
class TestNightCycleFrames : public QObject
{
    Q_OBJECT

private slots:
    // The name is cut at the first dot, so "My.Photo.jpg" gives "My_nightcycle". With no original
    // path the patch picture supplies the name, and with neither path the result is an empty
    // string.
    void framesFolderIsNamedAfterTheOriginal()
    {
        Project project;
        NightCycleController controller(&project.core, nullptr);
        QCOMPARE(controller.framesFolderPath(), QDir(project.patch()).filePath(QStringLiteral("My_nightcycle")));
        project.core.patchImageOriginalPath.clear();
        QCOMPARE(controller.framesFolderPath(), QDir(project.patch()).filePath(QStringLiteral("My_nightcycle")));
        project.core.patchImagePath.clear();
        QCOMPARE(controller.framesFolderPath(), QString());
    }

    void frameStore_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<QStringList>("expected");
        const QStringList dayNames = slotNames("day");
        QTest::newRow("slot names, mosaic and _ files ignored")
            << (QStringList{QStringLiteral("_preview.png"), QStringLiteral("day_mosaic.png")} + dayNames)
            << true << dayNames;
        // Thirteen names, a to m, one more than a full set, so rows can take eleven, twelve or all
        // of them.
        QStringList letters;
        for (char c = 'a'; c <= 'm'; ++c)
            letters << QStringLiteral("%1.png").arg(QLatin1Char(c));
        QTest::newRow("12 unnamed in name order") << letters.mid(0, 12) << true << letters.mid(0, 12);
        QTest::newRow("13 unnamed: the first 12") << letters << true << letters.mid(0, 12);
        // There are twelve pictures in all, yet the set is refused: once slot names are present, a
        // gap in them is not filled by a picture without a slot number.
        QTest::newRow("11 slot names + 1 other: rejected")
            << (dayNames.mid(0, 11) + QStringList{QStringLiteral("other.png")}) << false << QStringList();
        QStringList mixed = dayNames;
        // The slot number alone places this file. Its prefix differs and its hour is not the 2200
        // of slot 5, and by name it would sort behind the "day" files, yet it is expected at index
        // 5.
        mixed[5] = QStringLiteral("x_05_1000.PNG");
        QTest::newRow("slot 12 is none, upper-case extension counts")
            << (mixed + QStringList{QStringLiteral("X_12_0000.png")}) << true << mixed;
        QStringList sub;
        for (const QString &name : dayNames)
            sub << QStringLiteral("frames/") + name;
        // Two pictures in the folder itself are too few for a set, so the twelve in the sub-folder
        // are taken and the two are left out.
        QTest::newRow("sub-folder with twelve")
            << (QStringList{QStringLiteral("a.png"), QStringLiteral("b.png")} + sub) << true << sub;
        QTest::newRow("eleven pictures") << letters.mid(0, 11) << false << QStringList();
    }
    // Writes the files of a row into the frames folder and loads them. No manifest is written, so
    // these rows also show that a folder without one can be accepted. The paths are compared only
    // when loading is expected to succeed.
    void frameStore()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, loads);
        QFETCH(QStringList, expected);
        Project project;
        NightCycleController controller(&project.core, nullptr);
        const QString folder = QDir(project.patch()).filePath(QStringLiteral("My_nightcycle"));
        for (const QString &name : files)
            writePicture(QDir(folder).filePath(name));
        QCOMPARE(controller.loadExistingFrames(), loads);
        if (loads)
            QCOMPARE(names(controller.framePaths(), folder), expected);
    }

    void unreadablePictureRejectsTheFolder()
    {
        Project project;
        NightCycleController controller(&project.core, nullptr);
        const QString folder = QDir(project.patch()).filePath(QStringLiteral("My_nightcycle"));
        const QStringList dayNames = slotNames("day");
        for (const QString &name : dayNames)
            writePicture(QDir(folder).filePath(name));
        // The name still fits slot 7 and the count is still twelve, so only an attempt to read the
        // content can tell that this frame is unusable.
        writeBytes(QDir(folder).filePath(dayNames.at(7)), "not a picture");
        QVERIFY(!controller.loadExistingFrames());
    }

    void fingerprint()
    {
        QTemporaryDir dir;
        QByteArray bytes;
        // The products run past 127 and wrap around, so the data contains bytes with the high bit
        // set, where signed and unsigned char differ.
        for (int i = 0; i < 100; ++i)
            bytes.append(char(i * 7));
        writeBytes(dir.filePath(QStringLiteral("a.bin")), bytes);
        // Checks the reference itself first, with the usual test string for this kind of CRC; the
        // comparisons below rely on it.
        QCOMPARE(crc16("123456789"), quint16(0x906E));
        // A fingerprint is the file size in decimal, a colon and the CRC as four lower-case hex
        // digits, padded with zeros.
        QCOMPARE(NightCycleController::sourceFingerprint(dir.filePath(QStringLiteral("a.bin"))),
                 QStringLiteral("100:%1").arg(crc16(bytes), 4, 16, QLatin1Char('0')));
        // Twice as long as the part that enters the CRC: only the first 0x40000 = 262144 of the
        // 524288 bytes are hashed, while the size covers the whole file. The changed byte at index
        // 5 lies in the hashed part.
        QByteArray large(524288, 'q');
        large[5] = 'x';
        writeBytes(dir.filePath(QStringLiteral("b.bin")), large);
        QCOMPARE(NightCycleController::sourceFingerprint(dir.filePath(QStringLiteral("b.bin"))),
                 QStringLiteral("524288:%1").arg(crc16(large.left(0x40000)), 4, 16, QLatin1Char('0')));
        // A missing file and a folder both give an empty fingerprint instead of an error.
        QCOMPARE(NightCycleController::sourceFingerprint(dir.filePath(QStringLiteral("none"))), QString());
        QCOMPARE(NightCycleController::sourceFingerprint(dir.path()), QString());
    }

    void manifestDecidesWhichFramesBelong()
    {
        Project project;
        NightCycleController controller(&project.core, nullptr);
        const QString folder = controller.framesFolderPath();
        for (const QString &name : slotNames("day"))
            writePicture(QDir(folder).filePath(name));
        controller.writeSourceManifest(folder);
        // The lambda closes the file before the test goes on. If the file cannot be opened, it
        // yields empty data, hence an object without keys, and the next comparison fails.
        const QJsonObject manifest = QJsonDocument::fromJson([&] {
            QFile f(QDir(folder).filePath(QStringLiteral("nightcycle_source.json")));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }()).object();
        // QJsonObject returns its keys sorted, so the expected list has to be in alphabetical
        // order.
        QCOMPARE(manifest.keys(), (QStringList{"fingerprint", "frame_count", "patch_fingerprint", "source_name"}));
        QCOMPARE(manifest.value("source_name").toString(), QStringLiteral("My.Photo.jpg"));
        QCOMPARE(manifest.value("frame_count").toInt(), 12);
        QCOMPARE(manifest.value("fingerprint").toString(),
                 NightCycleController::sourceFingerprint(project.core.patchImageOriginalPath));
        QVERIFY(controller.manifestMatches(folder));

        // A changed original still matches while the patch picture is the one of the frames.
        writePicture(project.core.patchImageOriginalPath, Qt::red, QSize(6, 6));
        QVERIFY(controller.manifestMatches(folder));
        // Now both the original and the patch picture differ from those recorded in the manifest,
        // so neither fingerprint can vouch for the frames and loading is refused too.
        writePicture(project.core.patchImagePath, Qt::blue, QSize(7, 7));
        QVERIFY(!controller.manifestMatches(folder));
        QVERIFY(!controller.loadExistingFrames());

        // The frames of the current picture are found in any "*_nightcycle" folder.
        const QString moved = QDir(project.patch()).filePath(QStringLiteral("Moved_nightcycle"));
        QDir().rename(folder, moved);
        // Records the fingerprints of the current, changed pictures. Without this the moved folder
        // would still carry the old manifest and be refused like before the move.
        controller.writeSourceManifest(moved);
        QVERIFY(controller.loadExistingFrames());
        // value(0) gives an empty string for an empty list, so a missing result fails the
        // comparison instead of hitting an assertion.
        QCOMPARE(QFileInfo(controller.framePaths().value(0)).absolutePath(), moved);
    }

    // A manifest without "patch_fingerprint" is accepted because its fingerprint matches the
    // original. Loading then adds the missing entry to the file, which is why the file is read
    // again only after loadExistingFrames().
    void oldManifestGetsItsPatchFingerprint()
    {
        Project project;
        NightCycleController controller(&project.core, nullptr);
        const QString folder = controller.framesFolderPath();
        for (const QString &name : slotNames("day"))
            writePicture(QDir(folder).filePath(name));
        const QString path = QDir(folder).filePath(QStringLiteral("nightcycle_source.json"));
        writeBytes(path, QJsonDocument(QJsonObject{{"fingerprint", NightCycleController::sourceFingerprint(project.core.patchImageOriginalPath)},
                                                   {"frame_count", 12},
                                                   {"source_name", "My.Photo.jpg"}}).toJson());
        QVERIFY(controller.loadExistingFrames());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QJsonDocument::fromJson(file.readAll()).object().value("patch_fingerprint").toString(),
                 NightCycleController::sourceFingerprint(project.core.patchImagePath));
    }

    void legacyPatchImageIsTheNewestPicture()
    {
        QTemporaryDir dir;
        Core core;
        core.projectFolder = dir.path();
        const QString patch = core.patchFolderPath(true);
        writePicture(QDir(patch).filePath(QStringLiteral("a.png")));
        writePicture(QDir(patch).filePath(QStringLiteral("b.jpg")));
        QFile older(QDir(patch).filePath(QStringLiteral("a.png")));
        QVERIFY(older.open(QIODevice::ReadWrite));
        // Both files were written moments apart, so the first is set back two days to make the
        // order by modification time certain. setFileTime() needs an open file.
        QVERIFY(older.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime));
        older.close();
        NightCycleController controller(&core, nullptr);
        QVERIFY(controller.resolveLegacyPatchImage());
        QCOMPARE(core.patchImagePath, QDir(patch).filePath(QStringLiteral("b.jpg")));
        QCOMPARE(core.patchImageOriginalPath, core.patchImagePath);
        // Both paths are set by now, so a second call finds nothing to resolve and returns false.
        QVERIFY(!controller.resolveLegacyPatchImage());
    }

    // ---- Blending -----------------------------------------------------------------------

    void blendsNeighbouringHours_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("slotA");
        QTest::addColumn<int>("slotB");
        QTest::addColumn<double>("t");
        // Twelve slots an hour apart span minutes 0 to 660. The slot is minutes / 60 and the
        // remainder sets t: 659 is slot 10 with 59 / 60. Minute 660 stays with the pair 10 and 11
        // at t = 1, since there is no slot 12. Values outside the span are clamped, so -5 acts as
        // 0 and 700 as 660.
        QTest::newRow("0") << 0 << 0 << 1 << 0.0;
        QTest::newRow("30") << 30 << 0 << 1 << 0.5;
        QTest::newRow("659") << 659 << 10 << 11 << 59.0 / 60.0;
        QTest::newRow("660") << 660 << 10 << 11 << 1.0;
        QTest::newRow("-5") << -5 << 0 << 1 << 0.0;
        QTest::newRow("700") << 700 << 10 << 11 << 1.0;
        QTest::newRow("420 (midnight)") << 420 << 7 << 8 << 0.0;
    }
    // Compares the centre pixel with the reference mix of the two slot colours. At minute 30, for
    // example, that is halfway in Oklab between 230,200,60 and 212,185,72.
    void blendsNeighbouringHours()
    {
        QFETCH(int, minutes);
        QFETCH(int, slotA);
        QFETCH(int, slotB);
        QFETCH(double, t);
        QTemporaryDir dir;
        QList<QString> paths;
        for (int i = 0; i < 12; ++i) {
            paths << dir.filePath(QStringLiteral("f%1.png").arg(i));
            writePicture(paths.last(), slotColour(i), QSize(20, 10));
        }
        NightCycleController controller(nullptr, nullptr);
        // The picture covers the whole scene, so the centre pixel shows the frame and no border.
        // The scene is twice as wide as high, which gives 1920 x 960 frames.
        controller.setOverlayContext({QImage(20, 10, QImage::Format_RGB32)}, {QRectF(0, 0, 1000, 500)}, {0.0},
                                     QRectF(0, 0, 1000, 500));
        // Has to be connected before prepareFramesAsync(), because the first signal is emitted
        // during that call.
        QSignalSpy changed(&controller, &NightCycleController::backgroundChanged);
        controller.prepareFramesAsync(paths);
        QVERIFY(controller.isActive());
        QCOMPARE(changed.size(), 1); // the picture of the current minute at once
        QCOMPARE(changed.at(0).at(0).value<QImage>().size(), QSize(1920, 960));
        QTRY_COMPARE_WITH_TIMEOUT(controller.loadedCount(), 12, 60000); // the rest in the background
        const QImage image = controller.backgroundForMinutes(minutes);
        QCOMPARE(image.size(), QSize(1920, 960));
        const QColor expected = mix(slotColour(slotA), slotColour(slotB), t);
        const QColor actual = image.pixelColor(960, 480);
        QVERIFY2(near(actual, expected), qPrintable(describe(actual, expected)));
    }

    // Slots are hours from minute 0, so minute 300 is exactly slot 5 and 270 lies halfway between
    // 4 and 5. With 5 missing, slot 4 stands in rather than the equally near 6, and 270 blends 4
    // with itself. If only slot 3 exists, it serves earlier and later minutes alike.
    void missingFramesAreSubstituted_data()
    {
        QTest::addColumn<QList<int>>("valid");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("shown");
        QTest::newRow("slot 5 missing, minute 300") << QList<int>{0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11} << 300 << 4;
        QTest::newRow("slot 5 missing, minute 270") << QList<int>{0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11} << 270 << 4;
        QTest::newRow("only 3, minute 0") << QList<int>{3} << 0 << 3;
        QTest::newRow("only 3, minute 600") << QList<int>{3} << 600 << 3;
        QTest::newRow("only 3, minute 200") << QList<int>{3} << 200 << 3;
    }
    void missingFramesAreSubstituted()
    {
        QFETCH(QList<int>, valid);
        QFETCH(int, minutes);
        QFETCH(int, shown);
        QTemporaryDir dir;
        QList<QString> paths;
        for (int i = 0; i < 12; ++i) {
            // The path is listed even when no file is written, so positions in the list keep
            // matching slot numbers.
            paths << dir.filePath(QStringLiteral("f%1.png").arg(i));
            if (valid.contains(i))
                writePicture(paths.last(), slotColour(i), QSize(20, 10));
        }
        NightCycleController controller(nullptr, nullptr);
        controller.setOverlayContext({QImage(20, 10, QImage::Format_RGB32)}, {QRectF(0, 0, 200, 100)}, {},
                                     QRectF(0, 0, 200, 100));
        controller.prepareFramesAsync(paths);
        // Only readable pictures are counted, so the wait ends at the number of files written and
        // not at twelve.
        QTRY_COMPARE_WITH_TIMEOUT(controller.loadedCount(), valid.size(), 60000);
        const QImage image = controller.backgroundForMinutes(minutes);
        // Mixing the colour with itself applies the same conversion and rounding as a real blend
        // would.
        const QColor expected = mix(slotColour(shown), slotColour(shown), 0);
        QVERIFY2(near(image.pixelColor(960, 480), expected), qPrintable(describe(image.pixelColor(960, 480), expected)));
    }

    // Three paths fill slots 0 to 2. Minute 600 asks for slot 10, which has no path, so the last
    // existing picture, slot 2, is shown.
    void fewerPathsThanSlots()
    {
        QTemporaryDir dir;
        QList<QString> paths;
        for (int i = 0; i < 3; ++i) {
            paths << dir.filePath(QStringLiteral("f%1.png").arg(i));
            writePicture(paths.last(), slotColour(i), QSize(20, 10));
        }
        NightCycleController controller(nullptr, nullptr);
        controller.setOverlayContext({QImage(20, 10, QImage::Format_RGB32)}, {QRectF(0, 0, 200, 100)}, {},
                                     QRectF(0, 0, 200, 100));
        controller.prepareFramesAsync(paths);
        QTRY_COMPARE_WITH_TIMEOUT(controller.loadedCount(), 3, 60000);
        const QColor expected = mix(slotColour(2), slotColour(2), 0);
        const QColor actual = controller.backgroundForMinutes(600).pixelColor(10, 10);
        QVERIFY2(near(actual, expected), qPrintable(describe(actual, expected)));
    }

    // Uses clearly different colours for the night picture and the two day pictures, so a single
    // pixel tells which of them was drawn.
    void compositionAndItsLimits()
    {
        QTemporaryDir dir;
        const QString night = dir.filePath(QStringLiteral("n.png"));
        writePicture(night, QColor(10, 20, 200), QSize(10, 10));
        QImage day(10, 10, QImage::Format_RGB32);
        day.fill(QColor(250, 250, 0));
        QImage other(10, 10, QImage::Format_RGB32);
        other.fill(QColor(0, 250, 0));

        // One picture in the left half of the scene: black beside it.
        NightCycleController one(nullptr, nullptr);
        one.setOverlayContext({day}, {QRectF(0, 0, 50, 100)}, {0.0}, QRectF(0, 0, 100, 100));
        one.prepareFramesAsync({night});
        // Can be read without waiting, because the only frame is the one loaded during
        // prepareFramesAsync(). The square scene gives 1920 x 1920, so its left half ends at x =
        // 960: 400 lies inside the picture and 1500 beside it.
        QImage image = one.backgroundForMinutes(0);
        QCOMPARE(image.size(), QSize(1920, 1920));
        QVERIFY(near(image.pixelColor(400, 960), QColor(10, 20, 200)));
        QVERIFY(near(image.pixelColor(1500, 960), Qt::black));

        // Two pictures: no night picture is placed, the frames are the day composition.
        NightCycleController two(nullptr, nullptr);
        two.setOverlayContext({day, other}, {QRectF(0, 0, 50, 100), QRectF(50, 0, 50, 100)}, {}, QRectF(0, 0, 100, 100));
        two.prepareFramesAsync({night});
        image = two.backgroundForMinutes(0);
        QVERIFY(near(image.pixelColor(400, 960), QColor(250, 250, 0)));
        QVERIFY(near(image.pixelColor(1500, 960), QColor(0, 250, 0)));

        // A scene of width 0 gives no frames.
        NightCycleController empty(nullptr, nullptr);
        empty.setOverlayContext({day}, {QRectF(0, 0, 0, 100)}, {}, QRectF(0, 0, 0, 100));
        // Connected before preparing, so that a signal emitted during the call would be counted.
        QSignalSpy changed(&empty, &NightCycleController::backgroundChanged);
        empty.prepareFramesAsync({night});
        QVERIFY(empty.backgroundForMinutes(0).isNull());
        QVERIFY(!empty.isActive());
        QCOMPARE(changed.size(), 0);
    }

    // The encoder takes linear light and returns a byte. Values below 0 or above 1 must stop at 0
    // and 255, since a plain conversion could wrap around. The last line checks a middle value by
    // linearising 128 with the reference and encoding it back.
    void encodingClips()
    {
        QCOMPARE(ilo::oklab::encodeLinear(1.2f), quint8(255));
        QCOMPARE(ilo::oklab::encodeLinear(-0.1f), quint8(0));
        QCOMPARE(ilo::oklab::encodeLinear(0.0f), quint8(0));
        QCOMPARE(ilo::oklab::encodeLinear(1.0f), quint8(255));
        QCOMPARE(int(ilo::oklab::encodeLinear(float(decode(128)))), 128);
    }

    void humanDuration_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        // Milliseconds are cut off, not rounded: 59999 stays at 59 s. From one minute on the
        // seconds take two digits, so 181000 is 3 min 01 s, and from one hour on they are left
        // out.
        QTest::newRow("59999") << qint64(59999) << "59 s";
        QTest::newRow("60000") << qint64(60000) << "1 min 00 s";
        QTest::newRow("181000") << qint64(181000) << "3 min 01 s";
        QTest::newRow("3600000") << qint64(3600000) << "1 h 00 min";
    }
    void humanDuration()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(NightCycleController::humanDuration(ms), text);
    }
};

// The main function is written out because QTEST_MAIN would create the application itself and
// leave no place to call prepare() before it. The result of qExec() becomes the exit code, so a
// failed test gives a non-zero one.
int main(int argc, char *argv[])
{
    nightcycletest::prepare();
    QApplication app(argc, argv);
    TestNightCycleFrames test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_nightcycleframes.moc"
