// Every picture a form or the code names under ":/icons/" is a real, non-empty picture of the
// program, and the buttons that show only a picture say what they do.

#include "core/core.h"
#include "patcheditor/patchwindow.h"
#include "scheduling/window/schedulinginfowindow.h"

#include <QAbstractButton>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QFileInfo>
#include <QIODevice>

namespace {

// A reference with "%1" names a family of pictures; the members the code asks for.
const QMap<QString, QStringList> kFamilies = {
    {QStringLiteral(":/icons/AddressTypes/%1.png"),
     {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16"}},
    {QStringLiteral(":/icons/disc_%1.png"),
     {"RGB", "HSV", "HSL", "LAB", "CMY", "XYZ", "YCbCr", "YUV"}},
};

// Every ":/icons/..." text of the program's forms and sources, with the files naming it.
QMap<QString, QStringList> iconReferences()
{
    // Inside quotes, a tag or url(...): names may hold spaces.
    static const QRegularExpression reference(
        QStringLiteral("(?<=[\"'>(])(:/icons/[^\"'<>)\\n]*)"));
    QMap<QString, QStringList> found;
    const QDir sources(QStringLiteral(ILO_SOURCE_DIR "/src"));
    QDirIterator it(sources.path(), {"*.ui", "*.cpp", "*.h"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto match = reference.globalMatch(text); match.hasNext();)
            found[match.next().captured(1)].append(sources.relativeFilePath(path));
    }
    return found;
}

// Why the picture cannot be shown, or nothing.
QString pictureProblem(const QString &path)
{
    if (!QFile::exists(path))
        return QStringLiteral("missing");
    if (QFileInfo(path).size() == 0)
        return QStringLiteral("empty file");
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull())
        return QStringLiteral("not a picture (%1)").arg(reader.errorString());
    if (image.width() < 8 || image.height() < 8)
        return QStringLiteral("too small");
    // A picture that is transparent everywhere shows nothing.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(row[x]) != 0)
                return QString();
    }
    return QStringLiteral("blank");
}

} // namespace

class TestIconResources : public QObject
{
    Q_OBJECT

private slots:
    void everyNamedPictureIsThere()
    {
        const QMap<QString, QStringList> references = iconReferences();
        QVERIFY2(references.size() > 50, "the sources name fewer pictures than expected");
        QStringList problems;
        for (auto it = references.cbegin(); it != references.cend(); ++it) {
            const QString &reference = it.key();
            QStringList paths;
            if (reference.contains(QLatin1String("%1"))) {
                if (!kFamilies.contains(reference)) {
                    problems << QStringLiteral("%1: a family of pictures the test does not know")
                                    .arg(reference);
                    continue;
                }
                for (const QString &member : kFamilies.value(reference))
                    paths << reference.arg(member);
            } else if (reference.endsWith(QLatin1Char('/')) || QFileInfo(reference).suffix().isEmpty()) {
                // A folder the code lists or builds names in: it must hold pictures.
                if (QDir(reference).entryList(QDir::Files).isEmpty())
                    problems << QStringLiteral("%1: no pictures in this folder (%2)")
                                    .arg(reference, it.value().join(QStringLiteral(", ")));
                continue;
            } else {
                paths << reference;
            }
            for (const QString &path : std::as_const(paths)) {
                const QString problem = pictureProblem(path);
                if (!problem.isEmpty())
                    problems << QStringLiteral("%1: %2 (%3)")
                                    .arg(path, problem, it.value().join(QStringLiteral(", ")));
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // The patch editor's view and tool buttons and the scheduling overview's buttons show a
    // picture and no text: each has a tool tip.
    void pictureButtonsHaveToolTips()
    {
        Core core;
        PatchWindow patch(&core);
        SchedulingInfoWindow scheduling(&core);
        scheduling.populateTable();
        QStringList silent;
        int pictureButtons = 0;
        for (QWidget *window : {static_cast<QWidget *>(&patch), static_cast<QWidget *>(&scheduling)}) {
            for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
                if (button->icon().isNull() || !button->text().trimmed().isEmpty())
                    continue;
                ++pictureButtons;
                if (button->toolTip().trimmed().isEmpty())
                    silent << button->objectName();
                QVERIFY2(!button->icon().availableSizes().isEmpty()
                             || !button->icon().pixmap(16, 16).isNull(),
                         qPrintable(button->objectName()));
            }
        }
        QVERIFY(pictureButtons >= 18);
        QVERIFY2(silent.isEmpty(), qPrintable(silent.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(TestIconResources)
#include "test_iconresources.moc"
