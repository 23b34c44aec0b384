// The image window: picks a file through the dialog seam, shows its name, keeps the full path in
// the tool tip, and writes the path into the side's and the preset's parameters; a file that
// does not decode as a picture is refused with a word.

#include "platform/dialogseam.h"
#include "platform/scripteddialogseam.h"
#include "settingswindows/imagesettingswindow.h"
#include "settingswindows/windowtables.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QMutex>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace ilo::settingswindows;

namespace {

// The picture patterns a dialog offers: those of the program's picture suffixes this Qt reads.
QString readablePicturePatterns()
{
    // The list comes from the image plugins Qt finds at run time, so the expected filter follows
    // the machine: without a webp reader, "*.webp" is left out.
    const QList<QByteArray> readable = QImageReader::supportedImageFormats();
    QStringList patterns;
    // The order counts, because pathThenCancel compares the whole filter string. With only png and
    // jpg readable the result is "*.png *.jpg".
    for (const char *suffix : {"png", "jpg", "jpeg", "bmp", "gif", "webp", "tif", "tiff"})
        if (readable.contains(suffix))
            patterns << QStringLiteral("*.") + QLatin1String(suffix);
    return patterns.join(QLatin1Char(' '));
}

} // namespace

// Each test builds the window through createSettingsWindow with type 16 and finds its widgets by
// object name, so renaming a widget breaks the lookup. Where a test installs a dialog seam, it
// does so before it creates the window; locals die in reverse order, so the window goes first and
// the seam outlives it.
class ImageSettingsWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void pathThenCancel()
    {
        QTemporaryDir folder;
        const QString sunset = QDir(folder.path()).filePath(QStringLiteral("sunset.jpeg"));
        // This has to be a real picture, since a file that does not decode is refused and its path
        // never reaches the parameters.
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(sunset, "JPEG"));
        auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
        // The raw pointer is taken before the move, because seam is null afterwards and the test
        // still has to queue answers and read records.
        ilo::ScriptedDialogSeam *script = seam.get();
        ilo::ScopedDialogSeam scoped(std::move(seam));
        // Answers are used in the order queued: the first click gets the file, the second an empty
        // answer, which stands for a cancelled dialog.
        script->fileAnswers.enqueue({sunset});
        script->fileAnswers.enqueue({});

        auto params = std::make_unique<ilo::AnimationParams>();
        ilo::ImageParams preset;
        QMutex lock;
        // The window works on raw pointers to params, preset and lock. It is declared after them,
        // so it is destroyed while they still exist.
        std::unique_ptr<QMainWindow> window(
            createSettingsWindow(16, params.get(), &lock, QStringLiteral("Image"), nullptr));
        auto *image = qobject_cast<ImageSettingsWindow *>(window.get());
        QVERIFY(image);
        image->setPresetParams(&preset);
        window->show();
        auto *label = window->findChild<QLabel *>(QStringLiteral("fileNameLabel"));
        auto *button = window->findChild<QPushButton *>(QStringLiteral("imgPathButton"));
        QVERIFY(label && button);
        QCOMPARE(button->text(), QStringLiteral("Change Image"));
        QCOMPARE(label->text(), QStringLiteral("No image selected"));
        QCOMPARE(label->toolTip(), QString());

        QTest::mouseClick(button, Qt::LeftButton);
        // One record means the file dialog alone was shown; a refused picture leaves a second
        // record with the message.
        QCOMPARE(script->records.size(), 1);
        // Read this reference only before the second click, which adds a record and may move the
        // elements it points into.
        const ilo::DialogSeam::FileRequest &asked = script->records.at(0).file;
        QCOMPARE(asked.caption, QStringLiteral("Select an Image"));
        QCOMPARE(asked.filter, QStringLiteral("Image Files (%1)").arg(readablePicturePatterns()));
        QCOMPARE(asked.directory, QString());
        QCOMPARE(asked.parent, window.get());
        // One pick writes the full path to both places, the side's parameters and the preset; the
        // label gets only the file name.
        QCOMPARE(params->imageParams.imagePath, sunset);
        QCOMPARE(preset.imagePath, sunset);
        QCOMPARE(label->text(), QStringLiteral("sunset.jpeg"));
        QCOMPARE(label->toolTip(), sunset);

        QTest::mouseClick(button, Qt::LeftButton); // cancelled: nothing changes
        QCOMPARE(script->records.size(), 2);
        QCOMPARE(params->imageParams.imagePath, sunset);
        QCOMPARE(preset.imagePath, sunset);
        QCOMPARE(label->text(), QStringLiteral("sunset.jpeg"));
        QCOMPARE(label->toolTip(), sunset);
    }

    // A file that does not decode as a picture is refused with a word; the preset keeps its
    // picture.
    void undecodablePictureIsRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The file is named broken.png in every row, so this one shows that the content decides
        // and not the suffix.
        QTest::newRow("text named .png") << QByteArray("this is no picture");
        QTest::newRow("empty file") << QByteArray();
        // The size 16 is passed because the bytes contain zeros; without it the array would end at
        // the first zero, after 8 bytes.
        QTest::newRow("cut-off PNG") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    }
    void undecodablePictureIsRefused()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir folder;
        const QString broken = QDir(folder.path()).filePath(QStringLiteral("broken.png"));
        {
            // The inner block closes the file and so flushes it; otherwise the window could read
            // it before the bytes are written.
            QFile file(broken);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
        ilo::ScriptedDialogSeam *script = seam.get();
        ilo::ScopedDialogSeam scoped(std::move(seam));
        script->fileAnswers.enqueue({broken});
        auto params = std::make_unique<ilo::AnimationParams>();
        // The test creates no such file. The path is only a value that has to survive the refusal
        // unchanged.
        params->imageParams.imagePath = QStringLiteral("/srv/pictures/stage.png");
        ilo::ImageParams preset;
        preset.imagePath = params->imageParams.imagePath;
        QMutex lock;
        std::unique_ptr<QMainWindow> window(
            createSettingsWindow(16, params.get(), &lock, QStringLiteral("Image"), nullptr));
        auto *image = qobject_cast<ImageSettingsWindow *>(window.get());
        QVERIFY(image);
        image->setPresetParams(&preset);
        window->show();
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("imgPathButton")),
                          Qt::LeftButton);
        QCOMPARE(script->records.size(), 2); // the file, then the word why
        // The message has to name the refused file; if it does not, the failure output shows the
        // text that was given.
        QVERIFY2(script->records.at(1).message.text.contains(QStringLiteral("broken.png")),
                 qPrintable(script->records.at(1).message.text));
        QCOMPARE(params->imageParams.imagePath, QStringLiteral("/srv/pictures/stage.png"));
        QCOMPARE(preset.imagePath, QStringLiteral("/srv/pictures/stage.png"));
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("fileNameLabel"))->text(),
                 QStringLiteral("stage.png"));
    }

    // Nothing is clicked and no preset is set, so name, tool tip and title must be filled in while
    // the window is created. The lock is null here, which creation has to accept.
    void storedPathShowsItsName()
    {
        auto params = std::make_unique<ilo::AnimationParams>();
        params->imageParams.imagePath = QStringLiteral("/srv/pictures/stage.png");
        std::unique_ptr<QMainWindow> window(
            createSettingsWindow(16, params.get(), nullptr, QStringLiteral("Stage"), nullptr));
        auto *label = window->findChild<QLabel *>(QStringLiteral("fileNameLabel"));
        QCOMPARE(label->text(), QStringLiteral("stage.png"));
        QCOMPARE(label->toolTip(), QStringLiteral("/srv/pictures/stage.png"));
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("titleLabel"))->text(),
                 QStringLiteral("Stage"));
    }

    void withoutParamsNoDialog()
    {
        auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
        ilo::ScriptedDialogSeam *script = seam.get();
        ilo::ScopedDialogSeam scoped(std::move(seam));
        // This answer is there to be taken if a dialog opens by mistake; zero records prove that
        // the click never reached the seam.
        script->fileAnswers.enqueue({QStringLiteral("/tmp/x.png")});
        std::unique_ptr<QMainWindow> window(
            createSettingsWindow(16, nullptr, nullptr, QStringLiteral("None"), nullptr));
        window->show();
        auto *label = window->findChild<QLabel *>(QStringLiteral("fileNameLabel"));
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("imgPathButton")),
                          Qt::LeftButton);
        QCOMPARE(script->records.size(), 0);
        // Without parameters the label stays empty, unlike the "No image selected" shown for
        // parameters with an empty path.
        QCOMPARE(label->text(), QString());
    }
};

// QTEST_MAIN sets up the application object that widgets need. The moc include has to follow
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(ImageSettingsWindowTest)
#include "test_gui_imagesettingswindow.moc"
