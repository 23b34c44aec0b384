// Adoption of background pictures into a project's patch folder, on real files in temporary
// folders: names (stored, matched, from the source, by position), pictures that are equal or
// different under one name, source copies beside the picture or in Originals/, and names from
// documents that try to leave the folder.

#include "patch/overlayadoption.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using ilo::OverlayAdopter;

namespace {

// A stripe of 0 or more recolours one pixel column, so a picture has detail beyond its flat fill:
// width 40 with stripe 7 reddens column 7. The modulo keeps the column inside the picture, and the
// default of -1 leaves it plain.
QImage picture(int width, int height, QColor colour, int stripe = -1)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    if (stripe >= 0) {
        for (int y = 0; y < height; ++y)
            image.setPixel(stripe % width, y, qRgb(250, 10, 10));
    }
    return image;
}

// Encodes in memory with the same "PNG" writer that the tests expect behind an adopted file, so a
// file can be compared with it byte for byte.
QByteArray pngOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer has to be open before save() can write; it writes straight into bytes.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// With the defaults the overlay carries neither a stored name nor a source path, which leaves the
// adopter just the picture and its index to choose a name from.
OverlayAdopter::Overlay overlayOf(const QImage &image, const QString &projectFileName = {},
                                  const QString &original = {})
{
    OverlayAdopter::Overlay overlay;
    overlay.image = image;
    // The lambda holds its own copy of the image, so it can still encode after the caller's
    // temporary picture is gone.
    overlay.png = [image] { return pngOf(image); };
    overlay.projectFileName = projectFileName;
    overlay.originalImagePath = original;
    return overlay;
}

// Every file below root, as paths relative to it, sorted.
QStringList filesBelow(const QString &root)
{
    QStringList out;
    // Hidden files are listed too, so a leftover dot file would fail a comparison. Folders are not
    // listed, so an empty Originals/ does not show.
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out.append(QDir(root).relativeFilePath(it.next()));
    // The iterator promises no order; the tests compare whole lists, so both sides must be sorted.
    out.sort();
    return out;
}

// A file that cannot be opened reads as empty, so comparing a missing file with the PNG of a real
// picture fails the check.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The tests share no files: the members are set anew before each test function and each data row,
// so a test may rely on an empty patch folder.
class TestOverlayAdoption : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this by its name before each test function and each data row; if a check in
    // here fails, that test body is not run.
    void init();
    void identicalJpegIsReused();
    void equalPicturesShareOneFile();
    void namedAfterTheSource_data();
    void namedAfterTheSource();
    void namedByPosition();
    void missingSourceIsLookedForBesideThePatchFile_data();
    void missingSourceIsLookedForBesideThePatchFile();
    void theAdoptedFileIsNoSource_data();
    void theAdoptedFileIsNoSource();
    void differentPictureUnderATakenNameGetsASuffix();
    void unchangedPictureIsNotRewritten();
    void namesFromDocumentsStayInside_data();
    void namesFromDocumentsStayInside();
    void nonImageSourcesAreNotCopied();

private:
    // Owns the folder tree on disk: replacing or destroying the object deletes everything below
    // it.
    std::unique_ptr<QTemporaryDir> m_root;
    QString m_patch; // <root>/project/Patch
    QString m_outside; // <root>/elsewhere
};

void TestOverlayAdoption::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    m_patch = m_root->filePath(QStringLiteral("project/Patch"));
    m_outside = m_root->filePath(QStringLiteral("elsewhere"));
    // mkpath() also creates the missing parent "project". The folder must exist first, since some
    // tests save pictures into it before an adopter runs.
    QVERIFY(QDir().mkpath(m_patch));
    QVERIFY(QDir().mkpath(m_outside));
}

// With no stored name and no source, reuse can come only from comparing pixels: without a match
// the name would be patch_image_1.png, as for other nameless overlays at index 0.
void TestOverlayAdoption::identicalJpegIsReused()
{
    // A JPEG in the folder; the overlay shows exactly what it decodes to.
    const QString jpeg = QDir(m_patch).filePath(QStringLiteral("plan.jpg"));
    QVERIFY(picture(40, 30, QColor(90, 140, 30), 7).save(jpeg, "JPG"));
    // JPEG is lossy, so the overlay must be made from the decoded file; the picture that was saved
    // could differ from it in some pixels.
    const QImage decoded(jpeg);
    QVERIFY(!decoded.isNull());

    OverlayAdopter adopter(m_patch, QString());
    const OverlayAdopter::Result result = adopter.adopt(0, overlayOf(decoded));
    QVERIFY(result.adopted);
    QCOMPARE(result.projectFileName, QStringLiteral("plan.jpg"));
    QCOMPARE(result.target, jpeg);
    QCOMPARE(filesBelow(m_patch), QStringList{QStringLiteral("plan.jpg")});
    QCOMPARE(ilo::matchExistingImageInFolder(decoded, QDir(m_patch)), QStringLiteral("plan.jpg"));
    // Same 40 x 30 size but other pixels: equal dimensions are not enough for a match. A null
    // picture matches nothing either.
    QVERIFY(ilo::matchExistingImageInFolder(picture(40, 30, Qt::white), QDir(m_patch)).isEmpty());
    QVERIFY(ilo::matchExistingImageInFolder(QImage(), QDir(m_patch)).isEmpty());
}

void TestOverlayAdoption::equalPicturesShareOneFile()
{
    const QImage image = picture(20, 10, QColor(10, 20, 30), 3);
    OverlayAdopter adopter(m_patch, QString());
    const auto first = adopter.adopt(0, overlayOf(image));
    // Index 1 would give patch_image_2.png by position; the name of the first shows that the equal
    // picture was found before a new name was made.
    const auto second = adopter.adopt(1, overlayOf(image));
    QCOMPARE(first.projectFileName, QStringLiteral("patch_image_1.png"));
    QCOMPARE(second.projectFileName, first.projectFileName);
    QCOMPARE(filesBelow(m_patch), QStringList{QStringLiteral("patch_image_1.png")});
    QCOMPARE(bytesOf(first.target), pngOf(image));
}

// "adopted" and "kept" are paths relative to the patch folder. The adopted picture takes the
// source's base name with a .png suffix, and the source copy moves to Originals/ when its own name
// would clash with that.
void TestOverlayAdoption::namedAfterTheSource_data()
{
    QTest::addColumn<QString>("sourceName");
    QTest::addColumn<QString>("adopted");
    QTest::addColumn<QString>("kept");
    QTest::newRow("same name: Originals/") << "site.png"
                                           << "site.png"
                                           << "Originals/site.png";
    QTest::newRow("other suffix: beside") << "site.jpg"
                                          << "site.png"
                                          << "site.jpg";
    // Site.PNG and Site.png are one file where the file system ignores case, so the source may not
    // lie beside the adopted picture.
    QTest::newRow("case differs: Originals/") << "Site.PNG"
                                              << "Site.png"
                                              << "Originals/Site.PNG";
}

void TestOverlayAdoption::namedAfterTheSource()
{
    QFETCH(QString, sourceName);
    QFETCH(QString, adopted);
    QFETCH(QString, kept);
    const QString source = QDir(m_outside).filePath(sourceName);
    const QImage original = picture(16, 12, QColor(200, 100, 0));
    QVERIFY(original.save(source, sourceName.endsWith("jpg") ? "JPG" : "PNG"));
    // Same size, darker colour: the overlay differs from its source, so both have to be stored and
    // neither can stand in for the other.
    const QImage adjusted = picture(16, 12, QColor(100, 50, 0));

    OverlayAdopter adopter(m_patch, QString());
    const auto result = adopter.adopt(0, overlayOf(adjusted, QString(), source));
    QVERIFY(result.adopted);
    QCOMPARE(result.projectFileName, adopted);
    QCOMPARE(result.source, QDir(m_patch).filePath(kept));
    // The source path now points to the copy in the patch folder instead of the file outside, and
    // the flag reports that.
    QVERIFY(result.sourceChanged);
    QStringList expected{adopted, kept};
    // Sorted to match filesBelow(): "Originals/site.png" comes before "site.png", as upper case
    // sorts first.
    expected.sort();
    QCOMPARE(filesBelow(m_patch), expected);
    // The source is kept as a byte copy, not encoded again, while the adopted file holds the
    // overlay's own PNG.
    QCOMPARE(bytesOf(result.source), bytesOf(source));
    QCOMPARE(bytesOf(result.target), pngOf(adjusted));
}

void TestOverlayAdoption::namedByPosition()
{
    OverlayAdopter adopter(m_patch, QString());
    const auto result = adopter.adopt(2, overlayOf(picture(8, 8, Qt::blue)));
    // The index counts from 0 and the name from 1, so index 2 gives 3.
    QCOMPARE(result.projectFileName, QStringLiteral("patch_image_3.png"));
    QVERIFY(result.source.isEmpty());
    QVERIFY(!result.sourceChanged);
    // An overlay with a null picture is refused instead of getting an empty file.
    QVERIFY(!adopter.adopt(3, overlayOf(QImage())).adopted);
}

// Each row drops the copy that won in the row before, so the next place in the search order has to
// be found. "found" is relative to the show folder.
void TestOverlayAdoption::missingSourceIsLookedForBesideThePatchFile_data()
{
    QTest::addColumn<QStringList>("copies");
    QTest::addColumn<QString>("found");
    QTest::newRow("Patch/Originals first")
        << QStringList{"Patch/Originals/shot.jpg", "Patch/shot.jpg", "shot.jpg"}
        << "Patch/Originals/shot.jpg";
    QTest::newRow("then Patch/") << QStringList{"Patch/shot.jpg", "shot.jpg"} << "Patch/shot.jpg";
    QTest::newRow("then the folder") << QStringList{"shot.jpg"} << "shot.jpg";
}

void TestOverlayAdoption::missingSourceIsLookedForBesideThePatchFile()
{
    QFETCH(QStringList, copies);
    QFETCH(QString, found);
    // The old show folder holds the copies; the source's stored path no longer exists.
    const QString show = m_root->filePath(QStringLiteral("show"));
    // The copies get the greys 10, 70 and 130, so their bytes differ and the last check can tell
    // which one was taken.
    int shade = 10;
    for (const QString &copy : copies) {
        const QString path = QDir(show).filePath(copy);
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QVERIFY(picture(6, 4, QColor(shade, shade, shade)).save(path, "JPG"));
        shade += 60;
    }
    // The folder "moved" is never created, so nothing but the file name shot.jpg is left to search
    // by.
    const QString gone = QDir(m_outside).filePath(QStringLiteral("moved/shot.jpg"));
    OverlayAdopter adopter(m_patch, show);
    const auto result = adopter.adopt(0, overlayOf(picture(6, 4, Qt::red), QString(), gone));
    QCOMPARE(result.projectFileName, QStringLiteral("shot.png"));
    // The adopted picture is shot.png, so shot.jpg is free and the copy lies beside it, not in
    // Originals/.
    const QString kept = QDir(m_patch).filePath(QStringLiteral("shot.jpg"));
    QCOMPARE(result.source, kept);
    QCOMPARE(bytesOf(kept), bytesOf(QDir(show).filePath(found)));
}

void TestOverlayAdoption::theAdoptedFileIsNoSource_data()
{
    QTest::addColumn<bool>("copyBesideThePatchFile");
    QTest::newRow("every copy deleted: found nowhere") << false;
    QTest::newRow("a copy beside the patch file") << true;
}

void TestOverlayAdoption::theAdoptedFileIsNoSource()
{
    QFETCH(bool, copyBesideThePatchFile);
    // The patch lies in the project folder; its picture was adopted as Patch/site.png, its
    // source kept as Patch/Originals/site.png. Both copies were deleted since, and the patch
    // carries the picture with its adjustments (darker than the source).
    const QString project = QFileInfo(m_patch).absolutePath();
    const QString keptSource = QDir(m_patch).filePath(QStringLiteral("Originals/site.png"));
    const QImage original = picture(16, 12, QColor(200, 100, 0));
    const QImage adjusted = picture(16, 12, QColor(100, 50, 0));
    const QString beside = QDir(project).filePath(QStringLiteral("site.png"));
    if (copyBesideThePatchFile)
        QVERIFY(original.save(beside, "PNG"));

    // Here the folder to search is the project itself, so its Patch/site.png is the very file this
    // adoption writes. A search that accepted it would take the adjusted picture for the source.
    OverlayAdopter adopter(m_patch, project);
    const auto result =
        adopter.adopt(0, overlayOf(adjusted, QStringLiteral("site.png"), keptSource));
    QVERIFY(result.adopted);
    QCOMPARE(result.target, QDir(m_patch).filePath(QStringLiteral("site.png")));
    QCOMPARE(bytesOf(result.target), pngOf(adjusted));
    if (copyBesideThePatchFile) {
        // The source found beside the patch file is kept again.
        QCOMPARE(result.source, keptSource);
        // True even though the path equals the stored one: the file there was missing and has been
        // put back.
        QVERIFY(result.sourceChanged);
        QCOMPARE(bytesOf(keptSource), bytesOf(beside));
    } else {
        // The adjusted picture just written is never filed as the source: the source path
        // stays as it was and no copy is made.
        QVERIFY2(result.source.isEmpty(), qPrintable(result.source));
        QVERIFY(!result.sourceChanged);
        QVERIFY(!QFileInfo::exists(keptSource));
    }
}

void TestOverlayAdoption::differentPictureUnderATakenNameGetsASuffix()
{
    const QImage first = picture(10, 10, Qt::green);
    const QImage second = picture(10, 10, Qt::magenta);
    OverlayAdopter adopter(m_patch, QString());
    const auto a = adopter.adopt(0, overlayOf(first, QStringLiteral("stage.png")));
    // stage.png now holds other pixels, so the second overlay may neither reuse nor overwrite it
    // and moves on to the next free number.
    const auto b = adopter.adopt(1, overlayOf(second, QStringLiteral("stage.png")));
    QCOMPARE(a.projectFileName, QStringLiteral("stage.png"));
    QCOMPARE(b.projectFileName, QStringLiteral("stage_2.png"));
    QCOMPARE(bytesOf(a.target), pngOf(first));
    QCOMPARE(bytesOf(b.target), pngOf(second));

    // A later pass with a third picture under the same stored name leaves both files alone.
    OverlayAdopter later(m_patch, QString());
    // The new adopter has no memory of the first pass; it has to see from the disk that stage.png
    // and stage_2.png are taken by other pictures.
    const auto c = later.adopt(0, overlayOf(picture(10, 10, Qt::cyan), QStringLiteral("stage.png")));
    QCOMPARE(c.projectFileName, QStringLiteral("stage_3.png"));
    QCOMPARE(bytesOf(a.target), pngOf(first));
    // A stored name of another kind that is free becomes a PNG name.
    const auto d = later.adopt(1, overlayOf(picture(3, 3, Qt::gray), QStringLiteral("x.jpg")));
    QCOMPARE(d.projectFileName, QStringLiteral("x.png"));
}

void TestOverlayAdoption::unchangedPictureIsNotRewritten()
{
    const QImage image = picture(12, 9, QColor(1, 2, 3), 4);
    const QString target = QDir(m_patch).filePath(QStringLiteral("keep.png"));
    {
        // The inner scope ends this adopter before the second one starts, so the second can learn
        // of the file only from the disk.
        OverlayAdopter adopter(m_patch, QString());
        QCOMPARE(adopter.adopt(0, overlayOf(image, QStringLiteral("keep.png"))).target, target);
    }
    QFile file(target);
    // Setting a file time needs an open file. ReadWrite keeps the contents, whereas WriteOnly
    // would truncate them and the picture would no longer be equal.
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Three days back, so that a rewrite, which would stamp the current time, cannot be mistaken
    // for the old file.
    const QDateTime old = QDateTime::currentDateTime().addDays(-3);
    QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
    file.close();
    OverlayAdopter again(m_patch, QString());
    QCOMPARE(again.adopt(0, overlayOf(image, QStringLiteral("keep.png"))).target, target);
    // Compared in whole seconds, since a file system may store times more coarsely than QDateTime
    // does.
    QCOMPARE(QFileInfo(target).lastModified().toSecsSinceEpoch(), old.toSecsSinceEpoch());
}

// Just the last part of a stored name counts, with "/" and "\" both taken as separators. A name
// that leaves nothing usable, such as "..", falls back to the source's name.
void TestOverlayAdoption::namesFromDocumentsStayInside_data()
{
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<QString>("adopted");
    QTest::newRow("climbing") << "../../x.png"
                              << "x.png";
    QTest::newRow("backslashes") << "..\\..\\y.png"
                                 << "y.png";
    QTest::newRow("absolute") << "/ABSOLUTE/z.png"
                              << "z.png";
    QTest::newRow("only dots: named after the source") << ".."
                                                       << "src.png";
}

void TestOverlayAdoption::namesFromDocumentsStayInside()
{
    QFETCH(QString, storedName);
    QFETCH(QString, adopted);
    // The data function runs before init() makes this row's folders, so the row holds a marker
    // that is replaced by the real path here.
    storedName.replace(QLatin1String("/ABSOLUTE"), m_outside);
    // The whole temporary root is listed, not just the patch folder: "../../x.png" from
    // project/Patch would land in the root and show up as a new file.
    const QStringList before = filesBelow(m_root->path());
    OverlayAdopter adopter(m_patch, m_outside);
    const auto result = adopter.adopt(0, overlayOf(picture(4, 4, Qt::yellow), storedName,
                                                   QDir(m_outside).filePath("../../../src.png")));
    QCOMPARE(result.projectFileName, adopted);
    QStringList after = filesBelow(m_root->path());
    for (const QString &path : before)
        after.removeOne(path);
    // After the earlier files are taken out, exactly one new file may be left, and it must lie in
    // the patch folder.
    QCOMPARE(after, QStringList{QStringLiteral("project/Patch/") + adopted});
}

// The source has a picture's suffix but holds text, so the decision to copy has to rest on its
// contents. Its name still serves to name the adopted picture.
void TestOverlayAdoption::nonImageSourcesAreNotCopied()
{
    const QString notes = QDir(m_outside).filePath(QStringLiteral("notes.png"));
    QFile file(notes);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\necho not a picture\n");
    // Closing flushes the text to disk, so the adopter reads the full contents and not an empty
    // file.
    file.close();
    OverlayAdopter adopter(m_patch, m_outside);
    const auto result = adopter.adopt(0, overlayOf(picture(4, 4, Qt::black), QString(), notes));
    QVERIFY(result.adopted);
    QCOMPARE(result.projectFileName, QStringLiteral("notes.png"));
    QVERIFY(result.source.isEmpty());
    // Only the adopted picture; Originals/ may exist but holds nothing.
    QCOMPARE(filesBelow(m_patch), QStringList{QStringLiteral("notes.png")});
    // The file shares the name of the text file, so its bytes are checked to be the overlay's
    // picture.
    QCOMPARE(bytesOf(result.target), pngOf(picture(4, 4, Qt::black)));
}

QTEST_MAIN(TestOverlayAdoption)
#include "test_overlayadoption.moc"
