// Background images in the patch editor: adding one through the Image Adjuster, the image
// registry, the callbacks of every image item (each change one undo step), export, and the
// "Update Image" flow with its aspect question.

#include "patchwindow.h"

#include "imageoverlayitem.h"
#include "imageupdatedialog.h"
#include "ledgraphview.h"
#include "leditem.h"
#include "nightconverterdialog.h"
#include "ui_patchwindow.h"

#include "patch/imagefiles.h"
#include "platform/dialogseam.h"

#include <QDir>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTimer>

#include <cmath>

namespace {

// Puts background images into the patch scene and carries out what their item menus and the update
// dialog ask for. An image from the converter dialog becomes an ImageOverlayItem with a registry
// id and a set of callbacks, and those callbacks lead back into the handlers here. Handlers that
// change an item open a PatchUndoScope before the change, so the change falls inside one named
// step. Export and update both go through the dialog seam, and a path counts as confirmed once the
// user has exported to it. Resizes share one helper that keeps the image's top left corner in
// place.
const QString kFontFamily = QStringLiteral("'Arial Rounded MT','Segoe UI',Arial,sans-serif");

// The two-string arg call fills %1 and %2 in one pass, and the number then takes %3, the lowest
// marker left. With "6px 16px" and 150 the button rule reads "padding: 6px 16px" and "min-width:
// 150px".
QString boxStyle(const QString &padding, int minimumWidth)
{
    return QStringLiteral(
               "QMessageBox { background-color: rgb(34,34,34); border: 2px solid rgb(240,130,32); }"
               "QMessageBox QLabel { background: transparent; color: rgb(220,220,220);"
               " font-family: %1; font-size: 10pt; }"
               "QMessageBox QFrame, QMessageBox QWidget { background: transparent; }"
               "QMessageBox QPushButton { background-color: rgb(0,26,30); color: rgb(240,130,32);"
               " font-family: %1; font-size: 10pt; font-weight: bold;"
               " border: 1px solid rgb(100,100,100); border-radius: 5px; padding: %2;"
               " min-width: %3px; }"
               "QMessageBox QPushButton:hover { background-color: rgba(240,130,32,60); }")
        .arg(kFontFamily, padding)
        .arg(minimumWidth);
}

// Text and extra are inserted as HTML, so a caller passing user data has to escape it first. All
// four values go in with one arg call, so a percent sign followed by a digit inside the text is
// not taken for a marker.
QString headline(const QString &colour, const QString &text, const QString &extra = QString())
{
    return QStringLiteral("<div style=\"font-family:%1;\"><p style=\"font-size:13pt;"
                          " font-weight:bold; color:%2; margin:0 0 10px 0;\">%3</p>%4</div>")
        .arg(kFontFamily, colour, text, extra);
}

// Builds one table row per pair, label left and value right. Values may carry markup such as bold
// tags and are not escaped here; that is why the export box escapes file and folder names before
// it passes them.
QString infoTable(const QList<std::pair<QString, QString>> &rows)
{
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\" style=\"font-family:"
                                  "'Consolas','Courier New',monospace; font-size:9pt;\">");
    for (const auto &[label, value] : rows)
        html += QStringLiteral("<tr><td style=\"color:#8C8C8C;\">%1&nbsp;&nbsp;</td>"
                               "<td style=\"color:#FFFFFF;\">%2</td></tr>")
                    .arg(label, value);
    return html + QStringLiteral("</table>");
}

} // namespace

// ---------------------------------------------------------------- lists and registry

QList<ImageOverlayItem *> PatchWindow::getOverlayItems() const
{
    QList<ImageOverlayItem *> out;
    if (!scene)
        return out;
    // Descending order puts the topmost item first. The scene also holds items of other kinds, so
    // the cast picks out the images.
    for (QGraphicsItem *item : scene->items(Qt::DescendingOrder)) {
        if (auto *overlay = dynamic_cast<ImageOverlayItem *>(item))
            out.append(overlay);
    }
    return out;
}

QList<ImageOverlayItem *> PatchWindow::getSelectedOverlayItems() const
{
    QList<ImageOverlayItem *> out;
    if (!scene)
        return out;
    // Qt gives selected items in no particular order, so callers cannot read stacking from this
    // list.
    for (QGraphicsItem *item : scene->selectedItems()) {
        if (auto *overlay = dynamic_cast<ImageOverlayItem *>(item))
            out.append(overlay);
    }
    return out;
}

// Ids only count up, and an updated image gets a new id instead of replacing the old entry. An id
// handed out earlier therefore still leads to the picture it was given for. QImage shares its
// pixels, so the entry does not copy them.
quint64 PatchWindow::registerOverlayImage(const QImage &image)
{
    const quint64 id = nextImageId++;
    imageRegistry.insert(id, image);
    return id;
}

// ---------------------------------------------------------------- adding

void PatchWindow::on_btn_AddImage_clicked()
{
    // The dialog is shown without waiting for a result. The finished picture arrives later through
    // onImageReady, which then asks this same dialog for the paths and settings.
    nightConverterDialog->setOutputDirectory(core ? core->patchFolderPath(true) : QString());
    nightConverterDialog->show();
    nightConverterDialog->raise();
}

void PatchWindow::onImageReady(const QImage &image)
{
    ilo::PatchUndoScope scope(m_history.get(), QStringLiteral("Add Image Overlay"));
    if (!scene || image.isNull())
        return;
    auto *item = new ImageOverlayItem(image);
    item->setImageId(registerOverlayImage(image));
    item->setSnapSettings(snapEnabled, gridSize);
    // Registered before the item enters the scene, so no user action can reach an item that has no
    // handlers yet.
    registerOverlayItemCallbacks(item);
    item->setRect(QRectF(0, 0, image.width(), image.height()));
    const QWidget *viewport = ui->graphicsView->viewport();
    // Mapping the viewport's centre through the view takes scroll and zoom into account, so the
    // image appears where the user is looking.
    item->setPos(ui->graphicsView->mapToScene(viewport->rect().center()));
    scene->addItem(item);
    item->bringToFront();

    const QString finalPath = nightConverterDialog->getFinalImagePath();
    item->setProjectFileName(QFileInfo(finalPath).fileName());
    item->setOriginalImagePath(nightConverterDialog->getInputImagePath());
    item->setAdjustments(nightConverterDialog->getFinalSettings());
    item->setExportPath(nightConverterDialog->getExportedPath());
    // A path the image was already exported to in the dialog counts as confirmed, so a later plain
    // export writes there without asking again.
    if (!item->exportPath().isEmpty())
        m_confirmedExportPaths.insert(item->exportPath());
    if (core) {
        core->patchImagePath = finalPath;
        core->patchImageOriginalPath = nightConverterDialog->getInputImagePath();
    }
    adoptOverlayImagesIntoProject(QString());
    // Read back from core after the adoption step instead of reusing finalPath, so the field shows
    // the path core holds at that point.
    ui->txt_ImageLocation->setText(core ? core->patchImagePath : finalPath);
}

// ---------------------------------------------------------------- item callbacks

void PatchWindow::registerOverlayItemCallbacks(ImageOverlayItem *item)
{
    // Each callback captures the window and passes on the item it is called with. Only the
    // interaction callback commits a step itself; the others leave that to the handler they call.
    if (!item)
        return;
    // The item has already been moved or resized when this runs, so there is no change left to
    // wrap in a scope and the step is committed afterwards. An interaction that reports no change
    // leaves no step.
    item->onInteractionFinished = [this](bool changed) {
        if (changed)
            commitUndoStep(QStringLiteral("Edit Image Overlay"));
    };
    item->onLockToggleRequested = [this](ImageOverlayItem *target) {
        handleOverlayLockToggled(target);
    };
    item->onZOrderRequested = [this](ImageOverlayItem *target, bool toFront) {
        handleOverlayZOrderChanged(target, toFront);
    };
    item->onTransparencyToggleRequested = [this](ImageOverlayItem *target) {
        handleOverlayTransparencyToggled(target);
    };
    item->onDeleteRequested = [this](ImageOverlayItem *target) {
        handleOverlayDeleteRequested(target);
    };
    item->onOffsetResizeRequested = [this](ImageOverlayItem *target) {
        // The offset dialog is opened without naming an item, so the target is first made the sole
        // selection. A target that is already selected keeps the others selected with it.
        if (target && !target->isSelected() && scene) {
            scene->clearSelection();
            target->setSelected(true);
        }
        openOffsetResizeDialog();
    };
    item->onResetSizeRequested = [this](ImageOverlayItem *target) {
        handleOverlayResetOriginalSize(target);
    };
    item->onExportRequested = [this](ImageOverlayItem *target, bool saveAs) {
        handleOverlayExport(target, saveAs);
    };
}

void PatchWindow::handleOverlayLockToggled(ImageOverlayItem *item)
{
    if (!item)
        return;
    // Read before the change, because both the step's name and the new state derive from it: a
    // locked image gives "Unlock Image" and ends unlocked.
    const bool wasLocked = item->isLocked();
    ilo::PatchUndoScope scope(m_history.get(), wasLocked ? QStringLiteral("Unlock Image")
                                                         : QStringLiteral("Lock Image"));
    item->setLocked(!wasLocked);
}

void PatchWindow::handleOverlayZOrderChanged(ImageOverlayItem *item, bool toFront)
{
    if (!item)
        return;
    ilo::PatchUndoScope scope(m_history.get(), toFront ? QStringLiteral("Bring Image to Front")
                                                       : QStringLiteral("Send Image to Back"));
    if (toFront)
        item->bringToFront();
    else
        item->sendToBack();
}

void PatchWindow::handleOverlayTransparencyToggled(ImageOverlayItem *item)
{
    if (!item)
        return;
    // The old state names the step by its result: a transparent image becomes opaque under "Image
    // Opaque".
    const bool was = item->isTransparent();
    ilo::PatchUndoScope scope(m_history.get(), was ? QStringLiteral("Image Opaque")
                                                   : QStringLiteral("Image Transparent"));
    item->setTransparent(!was);
}

void PatchWindow::handleOverlayDeleteRequested(ImageOverlayItem *item)
{
    if (!item || !scene)
        return;
    ilo::PatchUndoScope scope(m_history.get(), QStringLiteral("Delete Image Overlay"));
    // The item outlives its removal until the timer fires. Clearing these callbacks keeps it from
    // asking the window for edits or a second deletion in that time.
    item->onInteractionFinished = nullptr;
    item->onLockToggleRequested = nullptr;
    item->onZOrderRequested = nullptr;
    item->onTransparencyToggleRequested = nullptr;
    item->onDeleteRequested = nullptr;
    // After removeItem the scene no longer owns the item, so this handler is responsible for
    // deleting it.
    scene->removeItem(item);
    // The item may still be inside its own menu handler: it goes on the next turn.
    QTimer::singleShot(0, this, [item] { delete item; });
    updateSelectionBoundingFrame();
}

// Resizes the item and then moves it back by however far its top left corner drifted in the scene.
// The drift is measured, not assumed, so it does not matter what caused it. A corner at (100, 50)
// before and (90, 55) after gives a move of (10, -5).
void PatchWindow::moveKeepingTopLeft(ImageOverlayItem *item, const QSizeF &size)
{
    const QPointF before = item->mapToScene(item->getRect().topLeft());
    // The new box starts at the item's own origin whatever the old one started at; the move below
    // makes up for that difference too.
    item->setRect(QRectF(QPointF(0, 0), size));
    const QPointF after = item->mapToScene(item->getRect().topLeft());
    if (before != after)
        item->moveBy(before.x() - after.x(), before.y() - after.y());
}

void PatchWindow::handleOverlayResetOriginalSize(ImageOverlayItem *item)
{
    if (!item)
        return;
    const QSize size = item->getImage().size();
    // A null or empty picture has no original size to return to, and a zero box would make the
    // item vanish.
    if (size.isEmpty())
        return;
    const QRectF box = item->getRect();
    // Sizes are stored as doubles, so they are compared with a tolerance. An image already at its
    // pixel size returns before the undo scope opens.
    if (qFuzzyCompare(box.width(), double(size.width()))
        && qFuzzyCompare(box.height(), double(size.height())))
        return;
    ilo::PatchUndoScope scope(m_history.get(), QStringLiteral("Reset Image Size"));
    moveKeepingTopLeft(item, QSizeF(size));
    updateSelectionBoundingFrame();
}

// ---------------------------------------------------------------- export

void PatchWindow::handleOverlayExport(ImageOverlayItem *item, bool saveAs)
{
    if (!item)
        return;
    const QImage &image = item->getImage();
    if (image.isNull()) {
        Core::ShowMessage(tr("This image has no content to export."));
        return;
    }
    QString path = item->exportPath();
    // A path read from a document was never chosen here: the user confirms it first.
    if (saveAs || path.isEmpty() || !m_confirmedExportPaths.contains(path)) {
        // The proposed name falls through three sources: the last export path, the project file,
        // then the original image. An image with no export path and the project file "stage.bmp"
        // is offered as "stage.png"; with none of the three it becomes "patch_image.png".
        QString base = QFileInfo(path).completeBaseName();
        if (base.isEmpty())
            base = QFileInfo(item->projectFileName()).completeBaseName();
        if (base.isEmpty())
            base = QFileInfo(item->originalImagePath()).completeBaseName();
        if (base.isEmpty())
            base = QStringLiteral("patch_image");
        QString folder = path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
        // A folder that is missing on this machine, as can happen with a path from a document,
        // gives way to the user's Pictures folder.
        if (folder.isEmpty() || !QFileInfo(folder).isDir())
            folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);

        const QString png = tr("PNG Image (*.png)");
        const QString jpeg = tr("JPEG Image (*.jpeg)");
        const QString jpg = tr("JPG Image (*.jpg)");
        const QString suffix = QFileInfo(path).suffix().toLower();
        QString selected = suffix == QLatin1String("jpeg") ? jpeg
                           : suffix == QLatin1String("jpg") ? jpg
                                                            : png;
        ilo::DialogSeam::FileRequest request;
        request.parent = this;
        request.caption = saveAs ? tr("Save Image As") : tr("Save Image");
        request.directory = QDir(folder).filePath(base + QStringLiteral(".png"));
        request.filter = QStringList{png, jpeg, jpg}.join(QStringLiteral(";;"));
        // The dialog gets a pointer to the chosen filter, which sets the first choice and brings
        // back the user's pick. The variable has to live until the extension is decided below.
        request.selectedFilter = &selected;
        QString chosen = ilo::dialogs().saveFileName(request);
        if (chosen.isEmpty())
            return;
        // A typed suffix wins over the filter. Only a bare name gets one added: "logo" with the
        // JPG filter becomes "logo.jpg", while "logo.png" stays as typed.
        if (QFileInfo(chosen).suffix().isEmpty()) {
            const QString extension = selected == jpeg  ? QStringLiteral("jpeg")
                                      : selected == jpg ? QStringLiteral("jpg")
                                                        : QStringLiteral("png");
            chosen += QLatin1Char('.') + extension;
        }
        path = chosen;
    }

    // The suffix chooses the encoder, so "photo.jpg" is written as "JPG". A path without a suffix
    // falls back to PNG.
    QByteArray format = QFileInfo(path).suffix().toUpper().toLatin1();
    if (format.isEmpty())
        format = "PNG";
    bool saved = false;
    {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // The guard sits in its own block so that the normal cursor is back before the result box
        // opens, and it also runs if saving throws.
        auto restore = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
        saved = ilo::saveImageFile(image, path, format);
    }
    // A failed save leaves the item's earlier path and the confirmed set as they were, so the next
    // plain export does not go silently to the failed location.
    if (saved) {
        item->setExportPath(path);
        m_confirmedExportPaths.insert(path);
    }

    const QFileInfo file(path);
    ilo::DialogSeam::Message box;
    box.parent = this;
    box.icon = saved ? ilo::DialogSeam::Icon::Information : ilo::DialogSeam::Icon::Warning;
    box.title = saved ? tr("Image Saved") : tr("Save Failed");
    box.text = headline(saved ? QStringLiteral("#5FD36B") : QStringLiteral("#F08220"),
                        saved ? tr("The image was saved successfully.")
                              : tr("The image could not be saved."));
    box.informativeText = infoTable(
        {{tr("File"), QStringLiteral("<b>%1</b>").arg(file.fileName().toHtmlEscaped())},
         {tr("Folder"), QDir::toNativeSeparators(file.absolutePath()).toHtmlEscaped()},
         {tr("Size"), tr("%3 x %4 px").arg(image.width()).arg(image.height())}});
    box.buttons = ilo::DialogSeam::Ok;
    // Shown for success and failure alike, with the file and folder tried, so the user can see
    // where a failed save was aimed.
    ilo::dialogs().message(box);
}

// ---------------------------------------------------------------- update

void PatchWindow::on_btn_UpdateImage_clicked()
{
    const QList<ImageOverlayItem *> overlays = getOverlayItems();
    if (overlays.isEmpty()) {
        Core::ShowMessage(tr("There is no image in the patch to update."));
        return;
    }
    const QList<ImageOverlayItem *> selected = getSelectedOverlayItems();
    QList<ImageUpdateDialog::PendingEdit> edits;
    {
        // The first selected image is offered as the dialog's starting point. The block copies the
        // edits out and ends the dialog's life before any aspect question appears.
        ImageUpdateDialog dialog(overlays, selected.isEmpty() ? nullptr : selected.first(), this);
        dialog.setObjectName(QStringLiteral("imageUpdateDialog"));
        if (dialog.exec() != QDialog::Accepted)
            return;
        edits = dialog.pendingEdits();
    }
    if (edits.isEmpty())
        return;

    // Answers are gathered for every edit before the first item is touched. That is what lets
    // Cancel leave the whole patch unchanged.
    struct ResolvedEdit {
        ImageUpdateDialog::PendingEdit edit;
        bool useNewSize = false;
    };
    QList<ResolvedEdit> resolved;
    for (const ImageUpdateDialog::PendingEdit &edit : edits) {
        if (!edit.item || edit.image.isNull())
            continue;
        ResolvedEdit entry{edit, false};
        const QSize box(qRound(edit.item->getRect().width()),
                        qRound(edit.item->getRect().height()));
        const QSize fresh = edit.image.size();
        // Only a replaced source can raise the question; changed adjustments alone do not. The
        // height checks prevent a division by zero. A 1920 x 1080 box (1.7778) and a 1366 x 768
        // image (1.7786) differ by less than 0.001 and pass as equal, while 1024 x 768 (1.3333)
        // brings up the question.
        const bool differ = edit.sourceReplaced && box.height() > 0 && fresh.height() > 0
                            && std::abs(double(box.width()) / box.height()
                                        - double(fresh.width()) / fresh.height())
                                   > 0.001;
        if (differ) {
            ilo::DialogSeam::ChoiceMessage question;
            question.parent = this;
            question.icon = ilo::DialogSeam::Icon::Question;
            question.title = tr("Aspect Ratio Mismatch");
            question.text = headline(
                QStringLiteral("#F08220"), tr("The new image has a different aspect ratio"),
                QStringLiteral("<p style=\"font-size:10pt; color:#DCDCDC; margin:0 0 10px 0;\">"
                               "%1</p>")
                    .arg(tr("Choose how the replacement should fit into the existing image "
                            "box.")));
            const QString aspect = QStringLiteral("&nbsp;&nbsp;<span style=\"color:#F08220;\">"
                                                  "%1</span>");
            question.informativeText = infoTable(
                {{tr("Current box"), tr("<b>%1 x %2</b>").arg(box.width()).arg(box.height())
                                         + aspect.arg(ImageUpdateDialog::aspectText(box))},
                 {tr("New image"), tr("<b>%4 x %5</b>").arg(fresh.width()).arg(fresh.height())
                                       + aspect.arg(ImageUpdateDialog::aspectText(fresh))}});
            question.buttonTexts = {
                tr("Keep current box (%1 x %2)").arg(box.width()).arg(box.height()),
                tr("Use new size (%1 x %2)").arg(fresh.width()).arg(fresh.height()),
                tr("Cancel")};
            question.defaultIndex = 0;
            // Escape counts as button 2, Cancel. The answer is the button's index: 0 keeps the
            // box, 1 takes the new size.
            question.escapeIndex = 2;
            question.styleSheet = boxStyle(QStringLiteral("6px 16px"), 150);
            const int answer = ilo::dialogs().choiceMessage(question);
            if (answer == 1)
                entry.useNewSize = true;
            else if (answer != 0)
                return; // Cancel abandons every edit, the ones resolved before included
        }
        resolved.append(entry);
    }
    if (resolved.isEmpty())
        return;

    // The list is taken again because the scene may have changed while the dialogs were open. An
    // item no longer in it is passed over by comparing its address, without using the item.
    const QList<ImageOverlayItem *> alive = getOverlayItems();
    ilo::PatchUndoScope scope(m_history.get(), resolved.size() == 1
                                                   ? QStringLiteral("Update Image")
                                                   : QStringLiteral("Update Images"));
    for (const ResolvedEdit &entry : resolved) {
        ImageOverlayItem *item = entry.edit.item;
        if (!item || !alive.contains(item))
            continue;
        item->setAdjustments(entry.edit.adjustments);
        // An edit that changed only adjustments keeps the recorded source and file name.
        if (entry.edit.sourceReplaced && !entry.edit.sourcePath.isEmpty()) {
            item->setOriginalImagePath(entry.edit.sourcePath);
            item->setProjectFileName(QFileInfo(entry.edit.sourcePath).fileName());
        }
        item->setImage(entry.edit.image);
        // The new picture gets its own id, so the entry under the old id keeps the former pixels.
        item->setImageId(registerOverlayImage(entry.edit.image));
        // Without this choice nothing here resizes the item, and the replacement is fitted to the
        // existing box.
        if (entry.useNewSize)
            moveKeepingTopLeft(item, QSizeF(entry.edit.image.size()));
    }
    updateSelectionBoundingFrame();
}

// ---------------------------------------------------------------- fixtures in view

void PatchWindow::centerFixtureInViewIfOversized(LedItem *item, const QRectF &sceneRectBefore)
{
    if (!item || !ui->graphicsView || !ui->graphicsView->viewport())
        return;
    // Mapping the viewport gives a polygon in scene coordinates; its bounding rectangle is the
    // area on screen.
    const QRectF visible =
        ui->graphicsView->mapToScene(ui->graphicsView->viewport()->rect()).boundingRect();
    if (!visible.isValid())
        return;
    const QRectF after = item->mapToScene(item->getRect()).boundingRect();
    // Leaves the fixture alone only if it was wholly visible before and still is. An invalid
    // earlier rectangle counts as not visible, so the fixture is centred.
    if (sceneRectBefore.isValid() && visible.contains(sceneRectBefore) && visible.contains(after))
        return;
    // Moves the fixture's middle to the middle of the view. With the view centred on (400, 300)
    // and the fixture on (700, 300) the shift is (-300, 0).
    const QPointF shift = visible.center() - item->mapToScene(item->getRect().center());
    if (!shift.isNull())
        item->moveBy(shift.x(), shift.y());
}
