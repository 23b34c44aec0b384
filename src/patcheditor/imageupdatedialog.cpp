/*
 * Keeps one pending edit per visited image, together with a cached source picture, and shows the
 * selected one. A slider move restarts a short timer; when it fires, captureUiIntoPending()
 * recomputes the picture from the source and refreshPreview() shows it. A move still waiting is
 * taken at once when the selection changes or OK is pressed. uiItem names the item the sliders
 * belong to, and loading keeps slider changes made by the code from starting the timer. The
 * results leave through pendingEdits().
 */
#include "imageupdatedialog.h"

#include "imageadjustmentrows.h"

#include "patch/imageadjustment.h"
#include "platform/dialogseam.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include <numeric>

namespace {

using ImageAdjustmentRows::kRows;

// Holds the item's address as a quint64, which currentItem() matches against items.
constexpr int kItemRole = Qt::UserRole;

const char *const kStyle = R"(
QDialog { background-color: rgb(40, 40, 40); }
QLabel { background: transparent; color: rgb(225, 225, 225);
         font-family: 'Arial Rounded MT','Segoe UI',Arial,sans-serif; font-size: 9pt; }
QLineEdit { background-color: rgb(0, 26, 30); color: rgb(250, 140, 42);
            border: 1px solid rgb(100, 100, 100); border-radius: 3px; padding: 4px; }
QListWidget { background-color: rgb(28, 28, 28); color: rgb(230, 230, 230);
              border: 1px solid rgb(100, 100, 100); border-radius: 3px; }
QListWidget::item:selected { background-color: rgb(240, 130, 32); color: rgb(0, 30, 39); }
QPushButton { background-color: rgb(0, 26, 30); color: rgb(240, 130, 32);
              border: 1px solid rgb(100, 100, 100); border-radius: 4px; padding: 5px 14px;
              font-weight: bold; }
QPushButton:hover { background-color: rgba(240, 130, 32, 60); }
QPushButton:pressed { background-color: rgba(240, 130, 32, 120); }
QSlider::groove:horizontal { height: 5px; background: rgb(80,80,80); border-radius: 2px; }
QSlider::handle:horizontal { background: rgb(240,130,32); width: 13px; margin: -5px 0;
                             border-radius: 6px; }
QSlider::sub-page:horizontal { background: rgba(240,130,32,140); border-radius: 2px; }
)";

} // namespace

// 1920 x 1080 has the common divisor 120 and gives "16:9". 1366 x 768 has 2, which leaves 683:384,
// over the limit of 64, so the result is "1.779". With both sides positive the divisor is at least
// 1, so neither division can be by zero.
QString ImageUpdateDialog::aspectText(const QSize &size)
{
    const int w = size.width();
    const int h = size.height();
    if (w <= 0 || h <= 0)
        return QStringLiteral("-");
    const int g = std::gcd(w, h);
    if (w / g <= 64 && h / g <= 64)
        return QStringLiteral("%1:%2").arg(w / g).arg(h / g);
    return QString::number(double(w) / double(h), 'f', 3);
}

ImageUpdateDialog::ImageUpdateDialog(const QList<ImageOverlayItem *> &itemList,
                                     ImageOverlayItem *preselect, QWidget *parent)
    : QDialog(parent), items(itemList)
{
    setWindowTitle(tr("Update Image"));
    setModal(true);
    resize(980, 620);
    // Must run before populateList(): selecting a row there calls onListSelectionChanged() at
    // once, which uses the timer, the sliders and the labels created here.
    setupUI();
    populateList(preselect);
}

ImageUpdateDialog::~ImageUpdateDialog() = default;

void ImageUpdateDialog::setupUI()
{
    setStyleSheet(QLatin1String(kStyle));
    auto *columns = new QHBoxLayout;

    auto *left = new QVBoxLayout;
    auto *title = new QLabel(tr("Images in patch"), this);
    title->setStyleSheet(QStringLiteral("color: rgb(240,130,32); font-weight: bold;"));
    left->addWidget(title);
    listWidget = new QListWidget(this);
    listWidget->setObjectName(QStringLiteral("listWidget"));
    listWidget->setMinimumWidth(190);
    left->addWidget(listWidget, 1);
    columns->addLayout(left);

    auto *right = new QVBoxLayout;
    auto *sourceRow = new QHBoxLayout;
    sourceRow->addWidget(new QLabel(tr("Source:"), this));
    sourcePathEdit = new QLineEdit(this);
    sourcePathEdit->setObjectName(QStringLiteral("sourcePathEdit"));
    sourcePathEdit->setReadOnly(true);
    sourceRow->addWidget(sourcePathEdit, 1);
    browseButton = new QPushButton(tr("Browse..."), this);
    browseButton->setObjectName(QStringLiteral("browseButton"));
    sourceRow->addWidget(browseButton);
    right->addLayout(sourceRow);

    previewLabel = new QLabel(this);
    previewLabel->setObjectName(QStringLiteral("previewLabel"));
    previewLabel->setMinimumSize(360, 240);
    previewLabel->setAlignment(Qt::AlignCenter);
    previewLabel->setStyleSheet(
        QStringLiteral("background-color: rgb(20,20,20); border: 1px solid rgb(90,90,90);"));
    right->addWidget(previewLabel, 1);

    infoLabel = new QLabel(this);
    infoLabel->setObjectName(QStringLiteral("infoLabel"));
    infoLabel->setStyleSheet(QStringLiteral(
        "color: rgb(180,180,180); font-family: 'Consolas','Courier New',monospace; font-size: 9pt;"));
    right->addWidget(infoLabel);

    auto *grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    for (size_t i = 0; i < kRows.size(); ++i) {
        const ImageAdjustmentRows::Row &row = kRows[i];
        auto *slider = new QSlider(Qt::Horizontal, this);
        slider->setObjectName(QStringLiteral("slider_%1").arg(QLatin1String(row.label)));
        slider->setRange(row.minimum, row.maximum);
        slider->setValue(row.initial);
        auto *value = new QLabel(QString::number(row.initial), this);
        value->setMinimumWidth(38);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(new QLabel(ImageAdjustmentRows::label(row), this), int(i), 0);
        grid->addWidget(slider, int(i), 1);
        grid->addWidget(value, int(i), 2);
        // The index follows kRows, and applySettingsToSliders() relies on the same order. The
        // array has nine slots, so kRows must not grow past that without it.
        sliders[i] = slider;
        valueLabels.insert(slider, value);
        // Connected only after setValue() above, because onSliderChanged() would start
        // previewTimer, which does not exist yet at this point.
        connect(slider, &QSlider::valueChanged, this, &ImageUpdateDialog::onSliderChanged);
    }
    right->addLayout(grid);

    resetButton = new QPushButton(tr("Reset Adjustments"), this);
    resetButton->setObjectName(QStringLiteral("resetButton"));
    right->addWidget(resetButton, 0, Qt::AlignRight);
    columns->addLayout(right, 1);

    auto *main = new QVBoxLayout(this);
    main->addLayout(columns, 1);
    auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    box->setObjectName(QStringLiteral("buttonBox"));
    // OK right after a slider moved still takes that change (its preview waits 80 ms).
    connect(box, &QDialogButtonBox::accepted, this, [this] {
        takeWaitingSliderEdit();
        accept();
    });
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    main->addWidget(box);

    previewTimer = new QTimer(this);
    // Each start() on a running timer begins the 80 ms again, so a drag with moves less than 80 ms
    // apart costs one image computation after the last move, not one for each step.
    previewTimer->setSingleShot(true);
    previewTimer->setInterval(80);
    connect(previewTimer, &QTimer::timeout, this, [this] {
        captureUiIntoPending();
        refreshPreview();
    });
    connect(listWidget, &QListWidget::itemSelectionChanged, this,
            &ImageUpdateDialog::onListSelectionChanged);
    connect(browseButton, &QPushButton::clicked, this, &ImageUpdateDialog::onBrowseClicked);
    connect(resetButton, &QPushButton::clicked, this, &ImageUpdateDialog::onResetClicked);
}

// Names each row by the project file name, else by the file name of the original path, else by a
// number. Setting the current row at the end also loads that item into the controls through the
// selection signal; with an empty list nothing is loaded and uiItem stays null.
void ImageUpdateDialog::populateList(ImageOverlayItem *preselect)
{
    listWidget->clear();
    int preselectRow = -1;
    for (int i = 0; i < items.size(); ++i) {
        ImageOverlayItem *item = items.at(i);
        if (!item)
            continue;
        QString text = item->projectFileName();
        if (text.isEmpty())
            text = QFileInfo(item->originalImagePath()).fileName();
        if (text.isEmpty())
            text = tr("Image %1").arg(i + 1);
        auto *row = new QListWidgetItem(text, listWidget);
        row->setData(kItemRole, QVariant::fromValue(quint64(reinterpret_cast<quintptr>(item))));
        // Null items get no row, so a row number can differ from i. With items {null, A, B} and B
        // preselected, i is 2 but the row is 1.
        if (item == preselect)
            preselectRow = listWidget->count() - 1;
    }
    if (listWidget->count() > 0)
        listWidget->setCurrentRow(preselectRow >= 0 ? preselectRow : 0);
}

// Gives null when the list has no current row. The stored address is only compared, and the
// pointer returned comes from items itself.
ImageOverlayItem *ImageUpdateDialog::currentItem() const
{
    const QListWidgetItem *row = listWidget->currentItem();
    if (!row)
        return nullptr;
    const auto pointer = quintptr(row->data(kItemRole).toULongLong());
    for (ImageOverlayItem *item : items) {
        if (reinterpret_cast<quintptr>(item) == pointer)
            return item;
    }
    return nullptr;
}

// Creates the edit on first use from the item's present state, so an item that was merely looked
// at compares equal in pendingEdits(). The item must not be null. The reference points into the
// hash, and a later call for another item may insert and make it invalid.
ImageUpdateDialog::PendingEdit &ImageUpdateDialog::editFor(ImageOverlayItem *item)
{
    auto it = edits.find(item);
    if (it == edits.end()) {
        PendingEdit edit;
        edit.item = item;
        edit.image = item->getImage();
        edit.sourceSize = item->getImage().size();
        edit.adjustments = item->getAdjustments();
        it = edits.insert(item, edit);
    }
    return *it;
}

void ImageUpdateDialog::onListSelectionChanged()
{
    // Has to come first: loading the new item overwrites the sliders, and the waiting change of
    // the previous item would be lost.
    takeWaitingSliderEdit();
    loadSelectedIntoUi();
}

// An active timer is the sign that the sliders hold a change not yet in the edit. Stopping it
// prevents the same change from being computed a second time; with an idle timer nothing is
// recomputed.
void ImageUpdateDialog::takeWaitingSliderEdit()
{
    if (!previewTimer->isActive())
        return;
    previewTimer->stop();
    captureUiIntoPending();
}

void ImageUpdateDialog::loadSelectedIntoUi()
{
    ImageOverlayItem *item = currentItem();
    if (!item)
        return;
    loading = true;
    PendingEdit &edit = editFor(item);
    // The source is decoded once per item and then reused. If there is no path or the file can't
    // be read, the item's own image serves as the source, so adjusting still works from there.
    if (!sourceImages.contains(item)) {
        const QString path = edit.sourceReplaced ? edit.sourcePath : item->originalImagePath();
        QImage source;
        if (!path.isEmpty())
            source = QImage(path);
        if (source.isNull())
            source = item->getImage();
        sourceImages.insert(item, source);
    }
    const QString shown = edit.sourceReplaced ? edit.sourcePath : item->originalImagePath();
    sourcePathEdit->setText(shown);
    sourcePathEdit->setToolTip(shown);
    applySettingsToSliders(edit.adjustments);
    // Set only once the sliders show this item's values, since captureUiIntoPending() stores the
    // sliders under uiItem.
    uiItem = item;
    loading = false;
    refreshPreview();
}

ilo::ImageAdjustmentSettings ImageUpdateDialog::settingsFromSliders() const
{
    return ImageAdjustmentRows::settingsOf(sliders);
}

// Callers set loading around this, otherwise each changed slider would start the preview timer.
// The label is written here too because setValue() emits no signal when the value stays the same,
// and it takes value() back from the slider, which has clamped it to its range.
void ImageUpdateDialog::applySettingsToSliders(const ilo::ImageAdjustmentSettings &s)
{
    const ImageAdjustmentRows::Values values = ImageAdjustmentRows::valuesOf(s);
    for (size_t i = 0; i < sliders.size(); ++i) {
        sliders[i]->setValue(values[i]);
        valueLabels.value(sliders[i])->setText(QString::number(sliders[i]->value()));
    }
}

// Finds its label through sender(), so it works only when called by a slider's signal. The label
// follows even while loading is set; only the timer is held back.
void ImageUpdateDialog::onSliderChanged(int value)
{
    auto *slider = qobject_cast<QSlider *>(sender());
    if (QLabel *label = valueLabels.value(slider))
        label->setText(QString::number(value));
    if (!loading)
        previewTimer->start();
}

// Writes to uiItem rather than the selection: when the user goes from A to B with a change
// waiting, the list already names B while the sliders still hold A's values. The picture is
// computed from the cached source each time, so repeated adjustments don't add up. Without a
// source only the adjustments are stored; if the processing returns a null image, the plain source
// is used.
void ImageUpdateDialog::captureUiIntoPending()
{
    ImageOverlayItem *item = uiItem ? uiItem : currentItem();
    if (!item)
        return;
    PendingEdit &edit = editFor(item);
    edit.adjustments = settingsFromSliders();
    const QImage source = sourceImages.value(item);
    if (source.isNull())
        return;
    const QImage processed = ilo::adjustImage(source, edit.adjustments);
    edit.image = processed.isNull() ? source : processed;
    edit.sourceSize = source.size();
}

void ImageUpdateDialog::refreshPreview()
{
    ImageOverlayItem *item = currentItem();
    if (!item)
        return;
    PendingEdit *edit = &editFor(item);
    if (edit->image.isNull()) {
        captureUiIntoPending();
        // Looked up again because captureUiIntoPending() may have inserted an edit for another
        // item, which can move the entries of the hash.
        edit = &editFor(item);
    }
    if (edit->image.isNull()) {
        previewLabel->setPixmap(QPixmap());
        previewLabel->setText(tr("No preview"));
    } else {
        previewLabel->setPixmap(QPixmap::fromImage(edit->image).scaled(
            previewLabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    // The box is the item's size on the canvas, rounded to whole units (199.6 becomes 200), so its
    // ratio can be compared with that of the source.
    const QSize box(qRound(item->getRect().width()), qRound(item->getRect().height()));
    QString info = tr("Item box: %1 x %2  (%3)      Source: %4 x %5  (%6)")
                       .arg(box.width())
                       .arg(box.height())
                       .arg(aspectText(box))
                       .arg(edit->sourceSize.width())
                       .arg(edit->sourceSize.height())
                       .arg(aspectText(edit->sourceSize));
    if (edit->sourceReplaced)
        info += tr("      [source replaced]");
    if (sourcePathEdit->text().isEmpty())
        info += tr("      [no source file - use Browse]");
    infoLabel->setText(info);
}

// Puts default settings on the sliders and captures them right away instead of through the timer,
// which loading keeps from starting. A replaced source stays replaced, as only the adjustments are
// reset.
void ImageUpdateDialog::onResetClicked()
{
    loading = true;
    applySettingsToSliders(ilo::ImageAdjustmentSettings());
    loading = false;
    captureUiIntoPending();
    refreshPreview();
}

void ImageUpdateDialog::onBrowseClicked()
{
    ImageOverlayItem *item = currentItem();
    if (!item)
        return;
    ilo::DialogSeam::FileRequest request;
    request.parent = this;
    request.caption = tr("Select Replacement Image");
    request.filter = tr("Images (*.png *.jpg *.jpeg *.bmp *.tif *.tiff);;All Files (*)");
    const QString path = ilo::dialogs().openFileName(request);
    if (path.isEmpty())
        return;
    // Decoded before anything is stored, so a cancelled dialog or an unreadable file leaves the
    // edit and the cached source as they were.
    const QImage picture(path);
    if (picture.isNull()) {
        infoLabel->setText(tr("Could not read the selected file."));
        return;
    }
    PendingEdit &edit = editFor(item);
    edit.sourcePath = path;
    edit.sourceReplaced = true;
    // Overwrites the cached original, so the capture below applies the current slider values to
    // the new picture.
    sourceImages.insert(item, picture);
    sourcePathEdit->setText(path);
    sourcePathEdit->setToolTip(path);
    captureUiIntoPending();
    refreshPreview();
}

// Compares with the item's adjustments at the time of the call: a slider moved away and back again
// yields no edit, while a replaced source always counts. The order is that of the hash, not that
// of the list.
QList<ImageUpdateDialog::PendingEdit> ImageUpdateDialog::pendingEdits() const
{
    QList<PendingEdit> out;
    for (auto it = edits.cbegin(); it != edits.cend(); ++it) {
        const PendingEdit &edit = it.value();
        if (!edit.item)
            continue;
        if (edit.adjustments != edit.item->getAdjustments() || edit.sourceReplaced)
            out.append(edit);
    }
    return out;
}

#include "moc_imageupdatedialog.cpp"
