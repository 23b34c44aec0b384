/*
 * Runs the dialog for finding animation periods by eye and by measure. Selecting a row creates the
 * animation and keeps its frame 0 as the reference. Each move of the slider or the spin box then
 * renders that frame, compares it with the reference and reports the difference or a match. Saving
 * writes the chosen frame number or mode word for the selected preset to the period table; a match
 * is only a hint and is not needed for saving.
 */
#include "periodinspectorwindow.h"

#include "animation/animationfactory.h"
#include "periodtablewriter.h"
#include "platform/dialogseam.h"
#include "platform/filemessages.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

namespace {

// One sixtieth of a second, so frame 60 is rendered at time 1.
constexpr double kSecondsPerFrame = 0.016666666666666666;

QString statusStyle(const char *background)
{
    return QStringLiteral("background-color: %1; color: white; font-weight: bold; padding: 10px;")
            .arg(QLatin1String(background));
}

} // namespace

PeriodInspectorWindow::PeriodInspectorWindow(Core *core, QWidget *parent)
    : QDialog(parent)
    , core(core)
    , m_periodFilePath(QDir::current().filePath(QStringLiteral("manual_animation_periods.csv")))
{
    setWindowTitle(tr("Animation Period Inspector"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(800, 500);
    setupUI();

    // This is the constructor parameter, which hides the member of the same name. Without a core
    // the list stays empty.
    if (core) {
        QList<const Core::AnimationPreset *> roots;
        for (const auto &entry : core->presetLibrary) {
            const Core::AnimationPreset *preset = entry.second.get();
            if (preset && preset->isRoot && preset->type != 1)
                roots << preset;
        }
        // Presets with equal names keep the order in which the library gave them.
        std::stable_sort(roots.begin(), roots.end(),
                         [](const Core::AnimationPreset *a, const Core::AnimationPreset *b) {
                             return a->name < b->name;
                         });
        // Both lists are filled in the same pass, so a row of the list widget is also the index
        // into presets.
        for (const Core::AnimationPreset *preset : std::as_const(roots)) {
            presets << preset->id;
            animationList->addItem(preset->name);
        }
    }

    connect(animationList, &QListWidget::currentRowChanged, this,
            &PeriodInspectorWindow::onAnimationSelected);
    connect(frameSlider, &QSlider::valueChanged, this, &PeriodInspectorWindow::onSliderMoved);
    // Slider and spin box drive each other. The loop ends because setValue emits nothing when the
    // value is unchanged.
    connect(frameSlider, &QSlider::valueChanged, frameSpin, &QSpinBox::setValue);
    connect(frameSpin, &QSpinBox::valueChanged, frameSlider, &QSlider::setValue);
    connect(saveButton, &QPushButton::clicked, this, &PeriodInspectorWindow::onSaveClicked);

    // The signals are connected by now, so selecting the first row also creates its animation and
    // shows its first frame.
    if (animationList->count() > 0)
        animationList->setCurrentRow(0);
}

PeriodInspectorWindow::~PeriodInspectorWindow() = default;

void PeriodInspectorWindow::setupUI()
{
    auto *layout = new QHBoxLayout(this);
    auto *splitter = new QSplitter(Qt::Horizontal, this);
    layout->addWidget(splitter);

    animationList = new QListWidget(splitter);
    splitter->addWidget(animationList);

    auto *right = new QWidget(splitter);
    auto *column = new QVBoxLayout(right);

    previewLabel = new QLabel(right);
    previewLabel->setFixedSize(kPreviewSize, kPreviewSize);
    previewLabel->setStyleSheet(
            QStringLiteral("background-color: black; border: 1px solid gray;"));
    previewLabel->setAlignment(Qt::AlignCenter);
    column->addWidget(previewLabel, 0, Qt::AlignCenter);

    frameLabel = new QLabel(tr("Frame: 0"), right);
    column->addWidget(frameLabel);

    auto *sliderRow = new QHBoxLayout;
    frameSlider = new QSlider(Qt::Horizontal, right);
    // The spin box below has the same range; with a narrower one it would clamp a value and push
    // it back to the slider. The last frame, 1800, lies at 30 seconds.
    frameSlider->setRange(0, kMaxFrame);
    frameSlider->setTickInterval(100);
    frameSlider->setTickPosition(QSlider::TicksBelow);
    frameSpin = new QSpinBox(right);
    frameSpin->setRange(0, kMaxFrame);
    frameSpin->setFixedWidth(70);
    sliderRow->addWidget(frameSlider);
    sliderRow->addWidget(frameSpin);
    column->addLayout(sliderRow);

    auto *saveRow = new QHBoxLayout;
    modeCombo = new QComboBox(right);
    // The item data is the word written into the period table ("Kaotic" is the file's own spelling).
    modeCombo->addItem(tr("Frame Number"), QStringLiteral("Frame Number"));
    modeCombo->addItem(tr("Dynamic"), QStringLiteral("Dynamic"));
    modeCombo->addItem(tr("Chaotic"), QStringLiteral("Kaotic"));
    saveButton = new QPushButton(tr("Save"), right);
    saveRow->addWidget(modeCombo);
    saveRow->addWidget(saveButton);
    column->addLayout(saveRow);

    statusLabel = new QLabel(tr("NO MATCH"), right);
    statusLabel->setAlignment(Qt::AlignCenter);
    statusLabel->setStyleSheet(statusStyle("gray"));
    column->addWidget(statusLabel);
    column->addStretch();

    splitter->addWidget(right);
    splitter->setSizes({200, 600});
}

// Gives null without a core, for a row outside the list (such as -1 for no selection), or when the
// preset has since left the library. Callers must check, and should not keep the pointer.
const Core::AnimationPreset *PeriodInspectorWindow::presetAt(int row) const
{
    if (!core || row < 0 || row >= presets.size())
        return nullptr;
    const auto it = core->presetLibrary.find(presets.at(row));
    return it == core->presetLibrary.end() ? nullptr : it->second.get();
}

void PeriodInspectorWindow::setStatus(const QString &text, const char *background)
{
    statusLabel->setText(text);
    statusLabel->setStyleSheet(statusStyle(background));
}

// Needs a non-null animation. Default audio data and a scale of 1 keep sound and fading out of the
// comparison, so frames differ by time alone.
QImage PeriodInspectorWindow::renderAt(int frame)
{
    return animation->renderFrame(QSize(kPreviewSize, kPreviewSize), frame * kSecondsPerFrame,
                                  1.0, AudioFrameData());
}

void PeriodInspectorWindow::onAnimationSelected(int row)
{
    const Core::AnimationPreset *preset = presetAt(row);
    if (!preset)
        return;

    // The animation runs with the default settings of its type, not the preset's settings.
    Core::AnimationParams params;
    params.type = preset->type;
    // Replaces and destroys the previous animation. The result may be null, which the slider and
    // save handlers check.
    animation = AnimationFactory::createAnimation(params);

    // The largest difference belongs to one animation; a value left from the last one could cause
    // an early match.
    maxDiff = 0.0;
    {
        // Without the blockers, resetting the slider would call onSliderMoved before the new
        // reference frame exists. They also cut the link between the two controls, so both are set
        // here.
        const QSignalBlocker sliderBlocker(frameSlider);
        const QSignalBlocker spinBlocker(frameSpin);
        frameSlider->setValue(0);
        frameSpin->setValue(0);
    }

    if (animation) {
        referenceFrame = renderAt(0);
        previewLabel->setPixmap(QPixmap::fromImage(referenceFrame));
        frameLabel->setText(tr("Frame: 0"));
        setStatus(tr("INITIAL FRAME"), "blue");
    } else {
        referenceFrame = QImage();
        previewLabel->clear();
        setStatus(tr("INVALID ANIMATION"), "gray");
    }
}

void PeriodInspectorWindow::onSliderMoved(int frame)
{
    if (!animation)
        return;
    frameLabel->setText(tr("Frame: %1").arg(frame));
    const QImage image = renderAt(frame);
    previewLabel->setPixmap(QPixmap::fromImage(image));
    // Frame 0 is the reference itself, so it is neither compared nor counted as a match.
    if (frame == 0) {
        setStatus(tr("INITIAL FRAME"), "blue");
        return;
    }
    const double diff = calculateMAE(referenceFrame, image);
    // Covers only the frames visited since the animation was selected, because nothing is rendered
    // between slider positions.
    maxDiff = std::max(maxDiff, diff);
    // A match needs the picture to have moved away first. A difference of 0.4 at frame 120 matches
    // if an earlier frame reached 35, but a slow start whose differences are all 0.4 does not.
    // Jumping straight to the repeating frame shows a plain difference for the same reason.
    if (frame > 2 && diff < 1.0 && maxDiff > 2.0)
        setStatus(tr("MATCH FOUND at Frame %1!").arg(frame), "green");
    else
        setStatus(tr("Diff: %1").arg(diff, 0, 'f', 2), "red");
}

double PeriodInspectorWindow::calculateMAE(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return 255.0;
    // The sizes are equal here, so both images are null; returning now avoids dividing by zero
    // below.
    if (a.isNull())
        return 0.0;
    // Compare the stored 32-bit pixels; other formats are brought to 32-bit ARGB first.
    auto as32 = [](const QImage &image) {
        // These three formats store red, green and blue at the same places in a 32-bit pixel, so
        // QRgb can read them directly. Premultiplied values are compared as stored.
        switch (image.format()) {
        case QImage::Format_ARGB32:
        case QImage::Format_ARGB32_Premultiplied:
        case QImage::Format_RGB32:
            return image;
        default:
            return image.convertToFormat(QImage::Format_ARGB32);
        }
    };
    const QImage first = as32(a);
    const QImage second = as32(b);
    // A pixel adds up to 765, so a 64-bit sum leaves ample room for large images.
    quint64 total = 0;
    for (int y = 0; y < first.height(); ++y) {
        const auto *p = reinterpret_cast<const QRgb *>(first.constScanLine(y));
        const auto *q = reinterpret_cast<const QRgb *>(second.constScanLine(y));
        for (int x = 0; x < first.width(); ++x) {
            total += quint64(std::abs(qRed(p[x]) - qRed(q[x])) + std::abs(qGreen(p[x]) - qGreen(q[x]))
                             + std::abs(qBlue(p[x]) - qBlue(q[x])));
        }
    }
    // Averages over the three channels too: if only red differs, by 30 in every pixel, the result
    // is 10.
    return double(total) / (3.0 * double(first.width()) * double(first.height()));
}

// Builds the record as id, name and value, and writes it. A failure shows a message and leaves the
// button as it was; success marks the button for one second.
void PeriodInspectorWindow::onSaveClicked()
{
    const Core::AnimationPreset *preset = presetAt(animationList->currentRow());
    if (!animation || !preset)
        return;

    // The id without braces is also the key that finds an earlier row of this preset, so changing
    // its form would append a second row instead of replacing the first.
    const QString id = preset->id.toString(QUuid::WithoutBraces);
    const QString mode = modeCombo->currentData().toString();
    // Frame 240 is saved as "240" in frame number mode; in the other modes the item's data word
    // takes its place and the spin box is ignored.
    const QString value =
        mode == QLatin1String("Frame Number") ? QString::number(frameSpin->value()) : mode;
    const QString record = id + QLatin1Char(',') + preset->name + QLatin1Char(',') + value;

    QString reason;
    if (!ilo::writePeriodRecord(m_periodFilePath, id, record, &reason)) {
        ilo::DialogSeam::Message message;
        message.parent = this;
        message.icon = ilo::DialogSeam::Icon::Critical;
        message.title = tr("Error");
        message.text = tr("The period file could not be written:\n%1")
                           .arg(QDir::toNativeSeparators(m_periodFilePath));
        message.informativeText = ilo::fileReasonLine(reason);
        ilo::dialogs().message(message);
        return;
    }

    saveButton->setText(tr("Saved"));
    saveButton->setStyleSheet(
            QStringLiteral("background-color: green; color: white; font-weight: bold;"));
    // With the button as context, the call is dropped if the window closes and deletes the button
    // within the second.
    QTimer::singleShot(1000, saveButton, [button = saveButton] {
        button->setText(PeriodInspectorWindow::tr("Save"));
        button->setStyleSheet(QString());
    });
}

#include "moc_periodinspectorwindow.cpp"
