/*
 * Lets the user load a picture, tune it with sliders and either hand the result back to the caller
 * or export it. The picture is kept in loaded and is not altered; each run computes adjusted from
 * it again with the present slider values, so adjustments do not pile up. The preview is a scaled
 * copy, while Use and Export write adjusted itself. Slider moves reach processAndDisplay through a
 * short timer, and loading a picture calls it directly. A caller that opens the dialog with a
 * picture sets inputImagePath before loadInitialImage.
 */
#include "nightconverterdialog.h"

#include "imageadjustmentrows.h"

#include "patch/imageadjustment.h"
#include "patch/imagefiles.h"
#include "platform/dialogseam.h"
#include "platform/filemessages.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

namespace {

using ImageAdjustmentRows::kRows;

// Set on the dialog and so inherited by its child widgets. The negative margin lets the slider
// handle stand out above and below the 4px groove.
const char *const kStyle = R"(
QDialog { background-color: #2c2c2c; font-family: "Arial Rounded MT"; }
QGroupBox { background: transparent; border: 1px solid #555; border-radius: 5px; margin-top: 10px;
            color: #f08220; font-weight: bold; }
QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; }
QLabel { color: white; font-weight: bold; background: transparent; }
QLineEdit { background-color: #1a1a1a; color: #f08220; border: 1px solid #555; border-radius: 3px;
            padding: 4px; }
QPushButton { background-color: #383838; color: white; font-weight: bold; border: 1px solid #f08220;
              border-radius: 5px; padding: 8px; }
QPushButton:hover { background-color: #555; }
QPushButton:pressed { background-color: #666; border-color: #ff9d40; }
QSlider::groove:horizontal { height: 4px; background: #444; border: 1px solid #555; border-radius: 2px; }
QSlider::sub-page:horizontal { background: #f08220; border-radius: 2px; }
QSlider::handle:horizontal { background: #f08220; width: 24px; margin: -10px 0; border-radius: 6px; }
)";

} // namespace

// The buttons are created in setupUI, so it has to come before the connections.
NightConverterDialog::NightConverterDialog(QWidget *parent) : QDialog(parent)
{
    setupUI();
    debounceTimer = new QTimer(this);
    // Each slider move restarts the 50 ms, so a drag costs one run at its end: moves at 0, 20 and
    // 40 ms lead to a single run at about 90 ms.
    debounceTimer->setSingleShot(true);
    debounceTimer->setInterval(50);
    connect(debounceTimer, &QTimer::timeout, this, &NightConverterDialog::processAndDisplay);
    connect(browseButton, &QPushButton::clicked, this, &NightConverterDialog::onBrowseClicked);
    connect(useButton, &QPushButton::clicked, this, &NightConverterDialog::onUseImageClicked);
    connect(exportButton, &QPushButton::clicked, this, &NightConverterDialog::onExportClicked);
}

void NightConverterDialog::setupUI()
{
    setWindowTitle(tr("Image Adjuster"));
    resize(1100, 700);
    setStyleSheet(QLatin1String(kStyle));

    auto *main = new QVBoxLayout(this);
    auto *content = new QHBoxLayout;
    auto *left = new QVBoxLayout;

    auto *pathRow = new QHBoxLayout;
    pathRow->addWidget(new QLabel(tr("Image Path:"), this));
    pathEdit = new QLineEdit(this);
    pathEdit->setObjectName(QStringLiteral("pathEdit"));
    pathEdit->setReadOnly(true);
    pathRow->addWidget(pathEdit, 1);
    browseButton = new QPushButton(tr("Browse"), this);
    browseButton->setObjectName(QStringLiteral("browseButton"));
    pathRow->addWidget(browseButton);
    left->addLayout(pathRow);

    auto *group = new QGroupBox(tr("Image Adjustments"), this);
    auto *groupLayout = new QVBoxLayout(group);
    // One line for each entry of kRows. The index ties sliders, valueLabels and kRows together,
    // and applySettings relies on the same order in the values it gets from valuesOf.
    for (size_t i = 0; i < kRows.size(); ++i) {
        const ImageAdjustmentRows::Row &row = kRows[i];
        auto *line = new QHBoxLayout;
        auto *name = new QLabel(ImageAdjustmentRows::label(row), group);
        name->setFixedWidth(90);
        auto *slider = new QSlider(Qt::Horizontal, group);
        // Built from the untranslated label, so the name stays the same in each language.
        slider->setObjectName(QStringLiteral("slider_%1").arg(QLatin1String(row.label)));
        // The range goes first because setValue clamps to it: under QSlider's default of 0 to 99
        // an initial value below 0 would end up as 0.
        slider->setRange(row.minimum, row.maximum);
        // Set before valueChanged is connected: the lambda below starts debounceTimer, which the
        // constructor creates only after setupUI.
        slider->setValue(row.initial);
        auto *value = new QLabel(QString::number(row.initial), group);
        value->setFixedWidth(35);
        line->addWidget(name);
        line->addWidget(slider, 1);
        line->addWidget(value);
        groupLayout->addLayout(line);
        sliders[i] = slider;
        valueLabels[i] = value;
        connect(slider, &QSlider::valueChanged, this, [this, value](int v) {
            value->setText(QString::number(v));
            debounceTimer->start();
        });
    }
    left->addWidget(group);
    left->addStretch();
    content->addLayout(left, 1);

    previewLabel = new QLabel(tr("Please select an image."), this);
    previewLabel->setObjectName(QStringLiteral("previewLabel"));
    previewLabel->setMinimumSize(400, 300);
    previewLabel->setAlignment(Qt::AlignCenter);
    previewLabel->setStyleSheet(QStringLiteral("background-color: black; border: 1px solid #555;"));
    content->addWidget(previewLabel, 2);
    main->addLayout(content);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    exportButton = new QPushButton(tr("Export Image"), this);
    exportButton->setObjectName(QStringLiteral("exportButton"));
    useButton = new QPushButton(tr("Use This Image"), this);
    useButton->setObjectName(QStringLiteral("useButton"));
    buttons->addWidget(exportButton);
    buttons->addWidget(useButton);
    main->addLayout(buttons);
}

// Just stores the folder; it is created when Use This Image needs it.
void NightConverterDialog::setOutputDirectory(const QString &folder)
{
    outputFolder = folder;
}

// Each slider that really moves starts the timer, so the preview follows without a call here.
// Values outside a slider's range are clamped by the slider.
void NightConverterDialog::applySettings(const ilo::ImageAdjustmentSettings &settings)
{
    const ImageAdjustmentRows::Values values = ImageAdjustmentRows::valuesOf(settings);
    for (size_t i = 0; i < sliders.size(); ++i)
        sliders[i]->setValue(values[i]);
}

ilo::ImageAdjustmentSettings NightConverterDialog::getFinalSettings() const
{
    return ImageAdjustmentRows::settingsOf(sliders);
}

// Uses no state of the dialog and passes straight on to ilo::adjustImage. All nine settings are
// ints, so a swapped pair would compile and silently give a different picture.
QImage NightConverterDialog::processImage(const QImage &source, int brightness, int contrast,
                                          int saturation, int temperature, int tint,
                                          int highlights, int shadows, int vibrance, int gamma)
{
    return ilo::adjustImage(source, brightness, contrast, saturation, temperature, tint,
                            highlights, shadows, vibrance, gamma);
}

// The sliders work before a picture is loaded, so the timer can fire with nothing to process. When
// the adjustment fails, the old preview stays but adjusted is null, and Use and Export then answer
// with a warning.
void NightConverterDialog::processAndDisplay()
{
    if (loaded.isNull())
        return;
    adjusted = ilo::adjustImage(loaded, getFinalSettings());
    if (adjusted.isNull())
        return;
    // Only the preview is scaled: a 1600 x 900 picture in an 800 x 600 label is drawn at 800 x
    // 450.
    previewLabel->setPixmap(QPixmap::fromImage(adjusted).scaled(
        previewLabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// The critical flag changes the icon alone; title and button are the same for both kinds.
void NightConverterDialog::showWarning(const QString &text, bool critical)
{
    ilo::DialogSeam::Message message;
    message.parent = this;
    message.icon = critical ? ilo::DialogSeam::Icon::Critical : ilo::DialogSeam::Icon::Warning;
    message.title = tr("Error");
    message.text = text;
    message.buttons = ilo::DialogSeam::Ok;
    ilo::dialogs().message(message);
}

// Does nothing while inputImagePath is empty. When the file cannot be read, the preview text
// replaces the old picture and both output buttons are disabled until a later load succeeds.
void NightConverterDialog::loadInitialImage(const ilo::ImageAdjustmentSettings &settings)
{
    if (inputImagePath.isEmpty())
        return;
    pathEdit->setText(inputImagePath);
    loaded = QImage(inputImagePath);
    // Dropped before the check, so that a failed load cannot leave the previous picture's result
    // to be saved under the new path.
    adjusted = QImage();
    if (loaded.isNull()) {
        previewLabel->setText(tr("Please select an image."));
        useButton->setEnabled(false);
        exportButton->setEnabled(false);
        showWarning(tr("The image could not be loaded."));
        return;
    }
    applySettings(settings);
    useButton->setEnabled(true);
    exportButton->setEnabled(true);
    // Called directly, since the timer starts only when a slider moves: with settings equal to the
    // present ones the new picture would otherwise be neither shown nor ready to save.
    processAndDisplay();
}

void NightConverterDialog::onBrowseClicked()
{
    ilo::DialogSeam::FileRequest request;
    request.parent = this;
    request.caption = tr("Select Image");
    request.filter = tr("Image Files (*.png *.jpg *.jpeg *.bmp)");
    const QString path = ilo::dialogs().openFileName(request);
    if (path.isEmpty())
        return;
    // A file that is no picture is told once; the picture shown before stays.
    QString reason;
    // Tried before inputImagePath is changed, so a bad choice leaves the path, the sliders and the
    // current result as they were.
    if (ilo::readImageFile(path, &reason).isNull()) {
        ilo::showFileProblem(this, tr("Select Image"), tr("The image could not be opened."),
                             path, reason);
        return;
    }
    inputImagePath = path;
    // Default settings, so a newly chosen picture does not inherit the slider positions of the one
    // before.
    loadInitialImage(ilo::ImageAdjustmentSettings());
}

// Saves the result as a PNG, records its path and closes the dialog as accepted. On a failed save
// the dialog stays open and finalImagePath keeps its earlier value.
void NightConverterDialog::onUseImageClicked()
{
    if (adjusted.isNull()) {
        showWarning(tr("There is no processed image to save."));
        return;
    }
    QString folder = outputFolder;
    // mkpath also succeeds for a folder that already exists, so the temporary folder is used only
    // when none was set or it cannot be created.
    if (folder.isEmpty() || !QDir().mkpath(folder))
        folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    // baseName stops at the first dot: night.photo.jpg gives night, and a name that begins with a
    // dot gives an empty base, which needs the replacement below.
    QString base = QFileInfo(inputImagePath).baseName();
    if (base.isEmpty())
        base = QStringLiteral("patch_image");
    // A free name: an existing picture (another overlay's, or the input itself) stays as it is.
    const QString path = ilo::freeFilePath(folder, base, QStringLiteral("png"));
    if (path.isEmpty() || !ilo::saveImageFile(adjusted, path, "PNG")) {
        // The file that was tried (a free name beside the taken ones), or the folder when no
        // free name was found.
        showWarning(tr("The processed image could not be saved:") + QLatin1Char('\n')
                    + QDir::toNativeSeparators(path.isEmpty() ? folder : path));
        return;
    }
    // Set before the signal and accept(), so whoever reacts to either can already read the path.
    finalImagePath = path;
    emit useThisImageClicked(adjusted);
    accept();
}

// Unlike Use This Image, this lets the user choose the file and leaves the dialog open, so the
// same picture can be adjusted and exported again.
void NightConverterDialog::onExportClicked()
{
    if (adjusted.isNull()) {
        showWarning(tr("There is no processed image to export."));
        return;
    }
    const QFileInfo input(inputImagePath);
    QString base = input.baseName();
    QString suffix = input.suffix();
    if (base.isEmpty()) {
        base = QStringLiteral("untitled");
        suffix = QStringLiteral("png");
    }
    // For house.jpg the proposal is "house - converted (dd_MM_yy).jpg" in the pictures folder,
    // with today's day, month and two-digit year filled in. All three parts go into one arg()
    // call: in chained calls a file name containing %2 would itself be taken for a placeholder.
    const QString proposed =
        QDir(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation))
            .filePath(QStringLiteral("%1 - converted (%2).%3")
                          .arg(base, QDate::currentDate().toString(QStringLiteral("dd_MM_yy")),
                               suffix));
    ilo::DialogSeam::FileRequest request;
    request.parent = this;
    request.caption = tr("Save Image at Original Scale");
    request.directory = proposed;
    request.filter = tr("Image File (*.%1)").arg(suffix);
    const QString path = ilo::dialogs().saveFileName(request);
    // An empty path means the user cancelled, which is no error and gets no message.
    if (path.isEmpty())
        return;
    if (!ilo::saveImageFile(adjusted, path)) {
        showWarning(tr("An error occurred while saving the file. Check the write permissions."),
                    true);
        return;
    }
    // Recorded only after the file was written, so a cancelled or failed export keeps the earlier
    // path.
    exportedPath = path;
    ilo::DialogSeam::Message message;
    message.parent = this;
    message.icon = ilo::DialogSeam::Icon::Information;
    message.title = tr("Done");
    message.text = tr("The image was exported:") + QLatin1Char('\n') + path;
    message.buttons = ilo::DialogSeam::Ok;
    ilo::dialogs().message(message);
}

#include "moc_nightconverterdialog.cpp"
