// Background images in the patch editor under Xvfb, driven through buttons, sliders and the
// scripted dialog seam: adding a picture through the Image Adjuster (files in the project's
// patch folder, never replacing one), the "Update Image" dialog (no edit, one gamma edit, the
// aspect question and its Cancel, undo), and exporting (a path from a document is confirmed
// first).

#include "editordocs.h"

#include "patcheditor/imageoverlayitem.h"
#include "patcheditor/imageupdatedialog.h"
#include "patcheditor/ledgraphview.h"
#include "patcheditor/nightconverterdialog.h"
#include "patcheditor/patchwindow.h"

#include "patch/imageadjustment.h"
#include "platform/scripteddialogseam.h"

#include "../common/editorfixture.h"
#include "filesizelimit.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGraphicsScene>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <functional>

using namespace editortest;

namespace {

// Fills the picture with one colour, then puts a white pixel in every seventh column of the middle
// row. At a width of 20 those are columns 0, 7 and 14, so the picture holds more than one colour,
// while corner pixels such as (0, 0) keep the fill colour as long as the height is above 1.
QImage filled(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    for (int x = 0; x < width; x += 7)
        image.setPixel(x, height / 2, qRgb(255, 255, 255));
    return image;
}

// A file that cannot be opened gives the same empty array as an empty file, so comparing the
// result with known contents also proves that the file exists.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs `work` on the modal dialog of type T as soon as it is shown.
template <typename T>
void whenModal(const std::function<void(T *)> &work)
{
    // Call this before the click that opens the dialog. The click returns only when the dialog is
    // closed, and the timer fires from the dialog's own event loop in the meantime.
    auto *poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, work] {
        // With no modal widget, or one of another type, the cast gives null and the timer keeps
        // trying.
        if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget())) {
            // Stopped before the work runs, because the work may spin the event loop itself
            // (QTRY_VERIFY does) and the timer would otherwise start it a second time.
            poll->stop();
            poll->deleteLater();
            work(dialog);
        }
    });
    poll->start();
}

// Ends the dialog through its real OK button, so whatever the dialog does on accepting is part of
// the test.
void clickOk(QDialog *dialog)
{
    auto *box = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

} // namespace

// Each test queues its answers in m_seam (file names in fileAnswers, button indexes in
// choiceAnswers), clicks through the real widgets, and then reads what was asked from the seam's
// records and what changed from the window's overlays and undo stack. Answers have to be queued
// before the click that uses them.
class TestGuiImageOverlays : public QObject, private testutil::EditorFixture<PatchWindow>
{
    Q_OBJECT

private slots:
    // Qt Test runs init() before and cleanup() after every test function, and again for each data
    // row, so no window, folder or queued step carries over from one case to the next.
    void init();
    void cleanup();
    void addingThroughTheAdjuster();
    void adjusterProcessingIsTheSharedOne();
    void aspectText_data();
    void aspectText();
    void plainOkChangesNothing();
    void gammaEditIsOneStepAndUndoes_data();
    void gammaEditIsOneStepAndUndoes();
    void cancelInTheAspectQuestionAppliesNothing();
    void useNewSizeKeepsTheTopLeftCorner();
    void exportAsksForAPathFromADocument();
    void deleteAndResetAreOneStepEach();
    void dialogResetAndUnreadableReplacement();
    void adjusterExportProposesAConvertedName();
    void adjusterNamesTheFileItCouldNotSave();

private:
    // Three overlays (400 x 300 boxes) loaded into a shown window.
    void openThreeImages();
    QPushButton *button(const QString &name) const
    {
        return m_window->findChild<QPushButton *>(name);
    }

    // Held by pointer so that each test can get a new folder; resetting it deletes the folder with
    // everything the test wrote.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestGuiImageOverlays::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // Set before the editor opens, so that data paths looked up while the window is being built
    // already point into the temporary folder.
    qputenv("XDG_DATA_HOME", m_dir->filePath(QStringLiteral("data")).toUtf8());
    QVERIFY(openEditor(QSize(1300, 800)));
}

void TestGuiImageOverlays::cleanup()
{
    // The window is closed first, while the files it may still refer to exist; only then does the
    // folder go.
    closeEditor();
    m_dir.reset();
}

// The boxes are 400 wide and start at x = 0, 500 and 1000, so they do not overlap. Each picture is
// only 40 x 30 pixels: the same 4:3 shape as its box but a tenth of its size, which the reset and
// aspect tests depend on.
void TestGuiImageOverlays::openThreeImages()
{
    ilo::PatchDocument document = stageDocument(1);
    document.ledItems << itemAt(0, QPointF(0, 0));
    for (int i = 0; i < 3; ++i) {
        // The red part of the colour is 0, 40 and 80, so the three pictures differ in content as
        // well as in id.
        ilo::PatchOverlayItem record =
            overlay(quint64(i + 1), QRectF(0, 0, 400, 300), QPointF(500.0 * i, 0),
                    pngBytes(40, 30, QColor(40 * i, 100, 200)));
        record.imageFileName = QStringLiteral("img%1.png").arg(i + 1);
        document.overlayItems << record;
    }
    QVERIFY(m_window->loadPatchDocument(json(document)));
    QCOMPARE(m_window->getOverlayItems().size(), 3);
}

void TestGuiImageOverlays::addingThroughTheAdjuster()
{
    const QString project = m_dir->filePath(QStringLiteral("project"));
    QVERIFY(QDir().mkpath(project));
    // The project folder decides where the adjuster writes: its output folder is expected to be
    // "Patch" below it. The test creates only the project folder itself.
    m_core->projectFolder = project;
    const QString patchFolder = QDir(project).filePath(QStringLiteral("Patch"));
    const QString source = m_dir->filePath(QStringLiteral("plans/site.jpg"));
    QVERIFY(QDir().mkpath(QFileInfo(source).absolutePath()));
    QVERIFY(filled(320, 180, QColor(70, 80, 90)).save(source, "JPG"));
    // A fixture item below, so "in front of everything" means something.
    QVERIFY(m_window->loadPatchDocument(json([] {
        ilo::PatchDocument document = stageDocument(1);
        document.ledItems << itemAt(0, QPointF(0, 0));
        return document;
    }())));

    QTest::mouseClick(button(QStringLiteral("btn_AddImage")), Qt::LeftButton);
    NightConverterDialog *adjuster = m_window->imageAdjuster();
    QVERIFY(adjuster->isVisible());
    QCOMPARE(adjuster->outputDirectory(), patchFolder);
    // The answer is queued before Browse is clicked, since the file dialog is answered from this
    // list during the click.
    m_seam->fileAnswers << QStringList{source};
    QTest::mouseClick(adjuster->findChild<QPushButton *>(QStringLiteral("browseButton")),
                      Qt::LeftButton);
    QCOMPARE(m_seam->records.last().file.caption, QStringLiteral("Select Image"));
    QCOMPARE(adjuster->getInputImagePath(), source);
    auto *gamma = adjuster->findChild<QSlider *>(QStringLiteral("slider_Gamma"));
    gamma->setValue(150);
    // The adjusted picture need not be ready when setValue() returns, so this waits for it. The
    // expected picture starts from the saved file, not from filled(), because JPEG does not keep
    // pixels exactly.
    QTRY_COMPARE(adjuster->adjustedImage(),
                 ilo::adjustImage(QImage(source), [] {
                     ilo::ImageAdjustmentSettings s;
                     s.gamma = 150;
                     return s;
                 }()));
    QTest::mouseClick(adjuster->findChild<QPushButton *>(QStringLiteral("useButton")),
                      Qt::LeftButton);
    QVERIFY(!adjuster->isVisible());

    const QList<ImageOverlayItem *> overlays = m_window->getOverlayItems();
    QCOMPARE(overlays.size(), 1);
    ImageOverlayItem *item = overlays.first();
    QCOMPARE(item->getRect(), QRectF(0, 0, 320, 180));
    auto *view = m_window->findChild<LedGraphView *>(QStringLiteral("graphicsView"));
    // The box starts at (0, 0) in the item's own coordinates, so it is the picture's top-left
    // corner, not its middle, that lands on the centre of the view.
    QCOMPARE(item->pos(), view->mapToScene(view->viewport()->rect().center()));
    // Child items are let through because their z value orders them only among their siblings, not
    // against the new overlay.
    for (QGraphicsItem *other : item->scene()->items())
        QVERIFY(other == item || other->zValue() < item->zValue() || other->parentItem());
    QCOMPARE(item->getAdjustments().gamma, 150);
    QCOMPARE(item->projectFileName(), QStringLiteral("site.png"));
    // Two files result from one picture: an untouched copy of the source under its own name,
    // site.jpg, and the adjusted picture as site.png. The overlay remembers both.
    QCOMPARE(item->originalImagePath(), QDir(patchFolder).filePath(QStringLiteral("site.jpg")));
    QCOMPARE(bytesOf(item->originalImagePath()), bytesOf(source));
    QCOMPARE(QImage(QDir(patchFolder).filePath(QStringLiteral("site.png"))).size(), QSize(320, 180));
    QCOMPARE(m_core->patchImagePath, QDir(patchFolder).filePath(QStringLiteral("site.png")));
    QCOMPARE(m_window->findChild<QLineEdit *>(QStringLiteral("txt_ImageLocation"))->text(),
             m_core->patchImagePath);
    // Copying, converting and placing the picture together make a single undo step.
    QCOMPARE(m_window->undoStack()->count(), 1);
    QCOMPARE(m_window->undoStack()->undoText(), QStringLiteral("Add Image Overlay"));

    // The same picture again: a file of its own, the first one untouched.
    const QByteArray first = bytesOf(QDir(patchFolder).filePath(QStringLiteral("site.png")));
    // The first file was written with gamma 150. Going back to 100 makes the second result
    // different, so saving over site.png would show up in the byte comparison below.
    gamma->setValue(100);
    QTRY_COMPARE(adjuster->adjustedImage().pixel(0, 0), QImage(source).pixel(0, 0));
    QTest::mouseClick(adjuster->findChild<QPushButton *>(QStringLiteral("useButton")),
                      Qt::LeftButton);
    QCOMPARE(adjuster->getFinalImagePath(), QDir(patchFolder).filePath(QStringLiteral("site_2.png")));
    QCOMPARE(bytesOf(QDir(patchFolder).filePath(QStringLiteral("site.png"))), first);

    // Its own input inside the patch folder is never replaced either.
    adjuster->setInputImagePath(QDir(patchFolder).filePath(QStringLiteral("site.png")));
    adjuster->loadInitialImage();
    QTest::mouseClick(adjuster->findChild<QPushButton *>(QStringLiteral("useButton")),
                      Qt::LeftButton);
    // The input is now site.png itself. With site.png and site_2.png both taken, the next free
    // name is site_3.png.
    QCOMPARE(adjuster->getFinalImagePath(), QDir(patchFolder).filePath(QStringLiteral("site_3.png")));
    QCOMPARE(bytesOf(QDir(patchFolder).filePath(QStringLiteral("site.png"))), first);
    QCOMPARE(m_window->getOverlayItems().size(), 3);

    // Undo takes the overlays away again, one step each.
    m_window->performUndo();
    m_window->performUndo();
    m_window->performUndo();
    QVERIFY(m_window->getOverlayItems().isEmpty());
}

void TestGuiImageOverlays::adjusterProcessingIsTheSharedOne()
{
    const QImage source = filled(9, 5, QColor(200, 100, 50));
    const QImage mine = NightConverterDialog::processImage(source, 10, 20, 30, 40, 50, 60, 70, 80, 90);
    // The struct is filled by position, so its members must stay in the order of processImage's
    // arguments. The nine values all differ, which lets a mix-up of two of them change the result.
    ilo::ImageAdjustmentSettings s{10, 20, 30, 40, 50, 60, 70, 80, 90};
    QCOMPARE(mine, ilo::adjustImage(source, s));
    QVERIFY(NightConverterDialog::processImage(QImage(), 0, 0, 0, 0, 0, 0, 0, 0, 100).isNull());
    // Use without a picture warns and writes nothing.
    QTest::mouseClick(m_window->imageAdjuster()->findChild<QPushButton *>(QStringLiteral("useButton")),
                      Qt::LeftButton);
    QCOMPARE(m_seam->messages().last().text,
             QStringLiteral("There is no processed image to save."));
}

// A size with a zero side gives "-". 400 x 300 divides by 100 to 4:3, and 1920 x 1080 by 120 to
// 16:9. 1366 x 768 only comes down to 683:384, and there the text is the quotient 1.7786 rounded
// to three decimals.
void TestGuiImageOverlays::aspectText_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("text");
    QTest::newRow("no width") << QSize(0, 100) << "-";
    QTest::newRow("4:3") << QSize(400, 300) << "4:3";
    QTest::newRow("16:9") << QSize(1920, 1080) << "16:9";
    QTest::newRow("decimal") << QSize(1366, 768) << "1.779";
}

void TestGuiImageOverlays::aspectText()
{
    QFETCH(QSize, size);
    QFETCH(QString, text);
    QCOMPARE(ImageUpdateDialog::aspectText(size), text);
}

void TestGuiImageOverlays::plainOkChangesNothing()
{
    openThreeImages();
    const QList<ImageOverlayItem *> overlays = m_window->getOverlayItems();
    // The second image is selected, not the first, so a list that simply opened on its top row
    // would fail.
    overlays.at(1)->setSelected(true);
    QString shownRow;
    // The work fills the local variable by reference. That holds because the click below does not
    // return before the dialog has closed.
    whenModal<ImageUpdateDialog>([&](ImageUpdateDialog *dialog) {
        auto *list = dialog->findChild<QListWidget *>(QStringLiteral("listWidget"));
        shownRow = list->currentItem()->text();
        clickOk(dialog);
    });
    QTest::mouseClick(button(QStringLiteral("btn_UpdateImage")), Qt::LeftButton);
    // The list opens on the selected image.
    QCOMPARE(shownRow, overlays.at(1)->projectFileName());
    QCOMPARE(m_window->undoStack()->count(), 0);
    QCOMPARE(m_window->getOverlayItems().at(1)->imageId(), overlays.at(1)->imageId());
}

void TestGuiImageOverlays::gammaEditIsOneStepAndUndoes_data()
{
    // The dialog previews a slider's change 80 ms after it stopped; what comes before that
    // (OK, another image) must still take the change.
    QTest::addColumn<QString>("after");
    QTest::newRow("preview shown, then OK") << "preview";
    // The test compares only with "preview" and "other image"; this value matches neither, so OK
    // is clicked straight after the slider moves.
    QTest::newRow("OK at once") << "ok";
    QTest::newRow("another image at once, then OK") << "other image";
}

void TestGuiImageOverlays::gammaEditIsOneStepAndUndoes()
{
    QFETCH(QString, after);
    openThreeImages();
    ImageOverlayItem *first = m_window->getOverlayItems().first();
    const QImage before = first->getImage();
    // The image id stands for the picture's content: an edit must give a new one, and an undo must
    // bring this one back.
    const quint64 idBefore = first->imageId();
    const quint64 secondId = m_window->getOverlayItems().at(1)->imageId();
    whenModal<ImageUpdateDialog>([&](ImageUpdateDialog *dialog) {
        auto *gamma = dialog->findChild<QSlider *>(QStringLiteral("slider_Gamma"));
        gamma->setValue(150);
        if (after == QLatin1String("preview")) {
            auto *preview = dialog->findChild<QLabel *>(QStringLiteral("previewLabel"));
            // A label that receives a new pixmap reports another cache key, so a changed key means
            // that the delayed preview has arrived.
            const qint64 shown = preview ? preview->pixmap().cacheKey() : 0;
            QTRY_VERIFY(!preview || preview->pixmap().cacheKey() != shown);
        } else if (after == QLatin1String("other image")) {
            // Changing the row loads the second image's settings into the same sliders. The 150
            // must be stored for the first image before that happens, or it would be lost or end
            // up on the wrong picture.
            dialog->findChild<QListWidget *>(QStringLiteral("listWidget"))->setCurrentRow(1);
            QCOMPARE(gamma->value(), 100); // the second image's own setting
        }
        clickOk(dialog);
    });
    QTest::mouseClick(button(QStringLiteral("btn_UpdateImage")), Qt::LeftButton);
    // An unchanged id shows that the gamma edit did not reach the second image, even when its row
    // was the current one at OK.
    QCOMPARE(m_window->getOverlayItems().at(1)->imageId(), secondId);
    QCOMPARE(m_window->undoStack()->count(), 1);
    QCOMPARE(m_window->undoStack()->undoText(), QStringLiteral("Update Image"));
    // Fetched again instead of reusing the earlier pointer, so the test does not depend on whether
    // an edit keeps the item object or replaces it.
    ImageOverlayItem *edited = m_window->getOverlayItems().first();
    QCOMPARE(edited->getAdjustments().gamma, 150);
    QVERIFY(edited->imageId() != idBefore);
    // The expected result is worked out from the picture as it was before the dialog, so the
    // adjustment must have been applied exactly once.
    QCOMPARE(edited->getImage(), ilo::adjustImage(before, edited->getAdjustments()));
    QCOMPARE(edited->getRect(), QRectF(0, 0, 400, 300));

    m_window->performUndo();
    ImageOverlayItem *restored = m_window->getOverlayItems().first();
    QCOMPARE(restored->imageId(), idBefore);
    // QImage's comparison also looks at the pixel format, so both sides are brought to the same
    // one and only the pixels count.
    QCOMPARE(restored->getImage().convertToFormat(QImage::Format_ARGB32),
             before.convertToFormat(QImage::Format_ARGB32));
    QCOMPARE(restored->getAdjustments().gamma, 100);
}

void TestGuiImageOverlays::cancelInTheAspectQuestionAppliesNothing()
{
    openThreeImages();
    const QString wide = m_dir->filePath(QStringLiteral("wide.png"));
    // 100 x 50 is 2:1 while every box is 4:3, so each replacement raises the aspect question.
    QVERIFY(filled(100, 50, Qt::darkGreen).save(wide));
    QList<quint64> ids;
    for (ImageOverlayItem *item : m_window->getOverlayItems())
        ids << item->imageId();
    m_seam->fileAnswers << QStringList{wide} << QStringList{wide} << QStringList{wide};
    // An answer is an index into the question's buttons: 0 keeps the box, 1 takes the new size, 2
    // cancels.
    m_seam->choiceAnswers << 0 << 2; // keep the box for one, then Cancel
    whenModal<ImageUpdateDialog>([&](ImageUpdateDialog *dialog) {
        auto *list = dialog->findChild<QListWidget *>(QStringLiteral("listWidget"));
        for (int row = 0; row < 3; ++row) {
            list->setCurrentRow(row);
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("browseButton")),
                              Qt::LeftButton);
        }
        clickOk(dialog);
    });
    QTest::mouseClick(button(QStringLiteral("btn_UpdateImage")), Qt::LeftButton);
    int questions = 0;
    for (const auto &record : m_seam->records) {
        if (record.kind == ilo::ScriptedDialogSeam::Record::Kind::ChoiceMessage) {
            ++questions;
            QCOMPARE(record.choice.title, QStringLiteral("Aspect Ratio Mismatch"));
            QCOMPARE(record.choice.buttonTexts,
                     (QStringList{"Keep current box (400 x 300)", "Use new size (100 x 50)",
                                  "Cancel"}));
        }
    }
    // Three images were replaced, but Cancel on the second question ends the round, so the third
    // is never asked.
    QCOMPARE(questions, 2);
    QCOMPARE(m_window->undoStack()->count(), 0);
    QList<quint64> after;
    // The first image counts too: its question was answered with "keep", yet the later Cancel
    // drops that replacement with the others.
    for (ImageOverlayItem *item : m_window->getOverlayItems()) {
        after << item->imageId();
        QVERIFY(item->originalImagePath().isEmpty());
    }
    QCOMPARE(after, ids);
}

void TestGuiImageOverlays::useNewSizeKeepsTheTopLeftCorner()
{
    openThreeImages();
    ImageOverlayItem *item = m_window->getOverlayItems().first();
    item->setRotationAngle(30);
    // Taken in scene coordinates of a turned item, so a resize that shifted the point the item
    // turns about would be noticed.
    const QPointF corner = item->mapToScene(item->getRect().topLeft());
    const QString wide = m_dir->filePath(QStringLiteral("wide.jpg"));
    QVERIFY(filled(1000, 500, Qt::darkRed).save(wide, "JPG"));
    const QString same = m_dir->filePath(QStringLiteral("same.png"));
    // 800 x 600 has the same 4:3 shape as the 400 x 300 box, so it can replace the picture without
    // a question; 1000 x 500 cannot.
    QVERIFY(filled(800, 600, Qt::darkBlue).save(same));
    m_seam->fileAnswers << QStringList{wide} << QStringList{same};
    m_seam->choiceAnswers << 1; // "Use new size" for the wide one; the 4:3 one is not asked
    whenModal<ImageUpdateDialog>([&](ImageUpdateDialog *dialog) {
        auto *list = dialog->findChild<QListWidget *>(QStringLiteral("listWidget"));
        for (int row = 0; row < 2; ++row) {
            list->setCurrentRow(row);
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("browseButton")),
                              Qt::LeftButton);
        }
        clickOk(dialog);
    });
    QTest::mouseClick(button(QStringLiteral("btn_UpdateImage")), Qt::LeftButton);
    QCOMPARE(m_window->undoStack()->count(), 1);
    // Two images changed in one dialog still make one step, but its text is the plural form.
    QCOMPARE(m_window->undoStack()->undoText(), QStringLiteral("Update Images"));
    const QList<ImageOverlayItem *> overlays = m_window->getOverlayItems();
    ImageOverlayItem *widened = nullptr;
    ImageOverlayItem *kept = nullptr;
    // The items are told apart by the source path the dialog recorded, not by their place in the
    // list.
    for (ImageOverlayItem *overlayItem : overlays) {
        if (overlayItem->originalImagePath() == wide)
            widened = overlayItem;
        if (overlayItem->originalImagePath() == same)
            kept = overlayItem;
    }
    QVERIFY(widened && kept);
    QCOMPARE(widened->getRect(), QRectF(0, 0, 1000, 500));
    // The replacement keeps its JPG name here, whereas the adjuster turned site.jpg into site.png.
    QCOMPARE(widened->projectFileName(), QStringLiteral("wide.jpg"));
    const QPointF now = widened->mapToScene(widened->getRect().topLeft());
    // Rotating involves rounded sines and cosines, so the corner is compared with a small
    // tolerance.
    QVERIFY(qAbs(now.x() - corner.x()) < 1e-6 && qAbs(now.y() - corner.y()) < 1e-6);
    QCOMPARE(kept->getRect(), QRectF(0, 0, 400, 300));
    // The box and the picture's pixel size are separate: the new picture has 800 x 600 pixels
    // inside an unchanged 400 x 300 box.
    QCOMPARE(kept->getImage().size(), QSize(800, 600));
}

void TestGuiImageOverlays::exportAsksForAPathFromADocument()
{
    const QString stored = m_dir->filePath(QStringLiteral("out/victim.png"));
    QVERIFY(QDir().mkpath(QFileInfo(stored).absolutePath()));
    {
        // The inner block closes the file, so its text is on disk before anything reads it back.
        QFile file(stored);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("keep me");
    }
    ilo::PatchDocument document = stageDocument(1);
    ilo::PatchOverlayItem record = overlay(1, QRectF(0, 0, 40, 30), QPointF(0, 0),
                                           pngBytes(40, 30, Qt::darkCyan));
    record.exportPath = stored;
    document.overlayItems << record;
    QVERIFY(m_window->loadPatchDocument(json(document)));
    ImageOverlayItem *item = m_window->getOverlayItems().first();

    // "Save Image" with a path from the document asks first; cancelled: nothing written.
    item->onExportRequested(item, false);
    // No answer was queued, which the seam treats as a cancelled dialog.
    QCOMPARE(m_seam->records.size(), 1);
    QCOMPARE(m_seam->records.first().file.caption, QStringLiteral("Save Image"));
    // The stored path is still used as the proposal, so the user sees the folder and name before
    // agreeing to them.
    QCOMPARE(m_seam->records.first().file.directory,
             QDir(QFileInfo(stored).absolutePath()).filePath(QStringLiteral("victim.png")));
    QCOMPARE(bytesOf(stored), QByteArray("keep me"));
    QCOMPARE(item->exportPath(), stored);

    // A name without suffix under the JPG filter becomes a JPG file.
    const QString typed = m_dir->filePath(QStringLiteral("out/shot"));
    // The second string is the filter chosen in the dialog; the first is the path as typed.
    m_seam->fileAnswers << QStringList{typed, QStringLiteral("JPG Image (*.jpg)")};
    item->onExportRequested(item, false);
    const QString jpg = typed + QStringLiteral(".jpg");
    QCOMPARE(QImageReader(jpg).format(), QByteArray("jpeg"));
    QCOMPARE(item->exportPath(), jpg);
    QCOMPARE(m_seam->messages().last().title, QStringLiteral("Image Saved"));
    QVERIFY(m_seam->messages().last().informativeText.contains(QStringLiteral("40 x 30 px")));

    // Now confirmed: "Save Image" writes there again without asking; "Save Image As..." asks.
    const int dialogs = int(m_seam->records.size());
    // Removed first, so that finding the file again proves a new write and not a leftover.
    QFile::remove(jpg);
    item->onExportRequested(item, false);
    QCOMPARE(m_seam->records.size(), dialogs + 1); // the result box only
    QVERIFY(QFileInfo::exists(jpg));
    const QString bmp = m_dir->filePath(QStringLiteral("out/plan.bmp"));
    m_seam->fileAnswers << QStringList{bmp};
    item->onExportRequested(item, true);
    // Counting from the number noted above, the next record is the result box of the silent save,
    // and the one after it is this file dialog.
    QCOMPARE(m_seam->records.at(dialogs + 1).file.caption, QStringLiteral("Save Image As"));
    // No filter was given with this answer, so the format follows from the .bmp suffix.
    QCOMPARE(QImageReader(bmp).format(), QByteArray("bmp"));
    QCOMPARE(bytesOf(stored), QByteArray("keep me"));
}

void TestGuiImageOverlays::deleteAndResetAreOneStepEach()
{
    openThreeImages();
    ImageOverlayItem *item = m_window->getOverlayItems().first();
    // Turning the item directly adds no undo step: the stack still holds only the reset when it is
    // counted below.
    item->setRotationAngle(45);
    const QPointF corner = item->mapToScene(item->getRect().topLeft());
    // Reset to the picture's size (40 x 30) keeps the top-left corner where it was.
    item->onResetSizeRequested(item);
    QCOMPARE(item->getRect(), QRectF(0, 0, 40, 30));
    const QPointF now = item->mapToScene(item->getRect().topLeft());
    QVERIFY(qAbs(now.x() - corner.x()) < 1e-6 && qAbs(now.y() - corner.y()) < 1e-6);
    QCOMPARE(m_window->undoStack()->undoText(), QStringLiteral("Reset Image Size"));
    // Already at the picture's size: no step.
    item->onResetSizeRequested(item);
    QCOMPARE(m_window->undoStack()->count(), 1);

    item->onDeleteRequested(item);
    QCOMPARE(m_window->getOverlayItems().size(), 2);
    QCOMPARE(m_window->undoStack()->undoText(), QStringLiteral("Delete Image Overlay"));
    QVERIFY(m_seam->records.isEmpty()); // no question
    m_window->performUndo();
    QCOMPARE(m_window->getOverlayItems().size(), 3);
    // The undo takes back the delete alone. The item returns to the front of the list with the 40
    // x 30 box that the earlier reset gave it.
    QCOMPARE(m_window->getOverlayItems().first()->getRect(), QRectF(0, 0, 40, 30));
}

void TestGuiImageOverlays::dialogResetAndUnreadableReplacement()
{
    openThreeImages();
    ImageOverlayItem *item = m_window->getOverlayItems().first();
    ilo::ImageAdjustmentSettings warm;
    warm.temperature = 40;
    // Gives the image a setting that is not the default, so Reset has something to change and
    // produces a pending edit.
    item->setAdjustments(warm);
    const QString notPicture = m_dir->filePath(QStringLiteral("notes.png"));
    {
        QFile file(notPicture);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The name ends in .png but the content is text, so the dialog has to try reading the file
        // instead of going by its suffix.
        file.write("not a picture");
    }
    m_seam->fileAnswers << QStringList{notPicture};
    QList<ImageUpdateDialog::PendingEdit> edits;
    QString info;
    whenModal<ImageUpdateDialog>([&](ImageUpdateDialog *dialog) {
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("browseButton")),
                          Qt::LeftButton);
        // Read between the two clicks, so the text is the answer to Browse and not something shown
        // after Reset.
        info = dialog->findChild<QLabel *>(QStringLiteral("infoLabel"))->text();
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("resetButton")),
                          Qt::LeftButton);
        // Copied out before OK, while the dialog still exists.
        edits = dialog->pendingEdits();
        clickOk(dialog);
    });
    QTest::mouseClick(button(QStringLiteral("btn_UpdateImage")), Qt::LeftButton);
    QCOMPARE(info, QStringLiteral("Could not read the selected file."));
    QCOMPARE(edits.size(), 1);
    // The unreadable file leaves no trace in the edit, which carries only the reset adjustments.
    QVERIFY(!edits.first().sourceReplaced);
    QVERIFY(edits.first().adjustments == ilo::ImageAdjustmentSettings());
    QVERIFY(m_window->getOverlayItems().first()->getAdjustments() == ilo::ImageAdjustmentSettings());
}

void TestGuiImageOverlays::adjusterExportProposesAConvertedName()
{
    const QString input = m_dir->filePath(QStringLiteral("a.b.jpg"));
    QVERIFY(filled(20, 10, Qt::gray).save(input, "JPG"));
    NightConverterDialog *adjuster = m_window->imageAdjuster();
    adjuster->setInputImagePath(input);
    adjuster->loadInitialImage();
    const QString target = m_dir->filePath(QStringLiteral("exported.jpg"));
    m_seam->fileAnswers << QStringList{target};
    QTest::mouseClick(adjuster->findChild<QPushButton *>(QStringLiteral("exportButton")),
                      Qt::LeftButton);
    // The reference points into the seam's records, so it is taken after the click, when no more
    // dialogs are added.
    const auto &request = m_seam->records.first().file;
    // The name is cut at the first dot, not the last: "a.b.jpg" becomes "a", followed by the
    // marker and today's date.
    QCOMPARE(QFileInfo(request.directory).fileName(),
             QStringLiteral("a - converted (%1).jpg")
                 .arg(QDate::currentDate().toString(QStringLiteral("dd_MM_yy"))));
    QCOMPARE(request.filter, QStringLiteral("Image File (*.jpg)"));
    QCOMPARE(adjuster->getExportedPath(), target);
    QCOMPARE(QImage(target).size(), QSize(20, 10));
    QCOMPARE(m_seam->messages().last().title, QStringLiteral("Done"));
}

// "Use This Image" cannot write its picture: the message names the file it tried (a free name
// beside the picture already there), not the taken one.
void TestGuiImageOverlays::adjusterNamesTheFileItCouldNotSave()
{
    const QString folder = m_dir->filePath(QStringLiteral("adjusted"));
    QVERIFY(QDir().mkpath(folder));
    // Takes the name that b.jpg would be converted to, so the adjuster has to move on to b_2.png.
    QVERIFY(filled(20, 10, Qt::gray).save(QDir(folder).filePath(QStringLiteral("b.png")), "PNG"));
    const QString input = m_dir->filePath(QStringLiteral("b.jpg"));
    QVERIFY(filled(20, 10, Qt::gray).save(input, "JPG"));
    NightConverterDialog *adjuster = m_window->imageAdjuster();
    adjuster->setOutputDirectory(folder);
    adjuster->setInputImagePath(input);
    adjuster->loadInitialImage();
    // Without a finished picture the button would warn that there is nothing to save and never try
    // to write.
    QTRY_VERIFY(!adjuster->adjustedImage().isNull());
    {
        // The limit lasts only for this block, so it covers the save and is gone before the checks
        // run.
        const testutil::FileSizeLimit limit(8); // no picture can be written
        // If the limit were not in force, the save would succeed and the test would say nothing
        // about the failure message.
        QVERIFY(limit.active());
        QTest::mouseClick(adjuster->findChild<QPushButton *>(QStringLiteral("useButton")),
                          Qt::LeftButton);
    }
    QVERIFY(!m_seam->messages().isEmpty());
    const QString text = m_seam->messages().last().text;
    // The path stands on a line of its own at the end of the message, so the check does not depend
    // on the wording before it.
    QVERIFY2(text.endsWith(QLatin1Char('\n') + QDir(folder).filePath(QStringLiteral("b_2.png"))),
             qPrintable(text));
    // A failed save must not leave a partial file behind under the new name.
    QVERIFY(!QFileInfo::exists(QDir(folder).filePath(QStringLiteral("b_2.png"))));
}

// Builds the QApplication and runs the private slots in the order they are declared. The class is
// defined in a .cpp file, so the generated .moc has to be included after it.
QTEST_MAIN(TestGuiImageOverlays)
#include "test_gui_imageoverlays.moc"
