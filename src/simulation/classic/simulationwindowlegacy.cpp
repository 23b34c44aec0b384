/*
 * Builds the classic simulation window, with its menus, GL view and side panel, and passes LED
 * geometry, backgrounds and colours on to the view. The kRows table drives both the creation of
 * the sliders and onControlsChanged(), which turns their positions into the view's effect fields.
 * Incoming colours normally just repaint the view; while a clip is recording, each call also
 * renders a frame and submits it to the export session. The layout has to be built first, because
 * the session takes the audio box's player and onControlsChanged() reads the sliders.
 */
#include "simulationwindowlegacy.h"

#include "simulationglwidgetlegacy.h"
#include "simulation/export/backgroundaudiowidget.h"
#include "simulation/export/simulationexportsession.h"
#include "simulation/feed/simviewgeometry.h"
#include "simulation/nightcycle/nightcyclecontroller.h"
#include "core/util/shownnumber.h"

#include <QAction>
#include <QActionGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>
#include <cstring>

namespace {

const char *const kLegacyMenuStyle =
    "QMenu { background-color: #2b2b2b; color: white; } QMenu::item:selected { background-color: "
    "#e18210; }";

const char *const kLegacySliderStyle =
    "QSlider { background: transparent; }QSlider::groove:horizontal { height: 6px; background: "
    "#333; border-radius: 3px; }QSlider::sub-page:horizontal { background: qlineargradient(x1:0, "
    "y1:0, x2:1, y2:0, stop:0 #e18210, stop:1 #ffaa00); border-radius: 3px; "
    "}QSlider::handle:horizontal { background: #fff; border: 1px solid #5c5c5c; width: 14px; "
    "height: 14px; margin: -4px 0; border-radius: 7px; }QSlider::handle:horizontal:hover { "
    "background: #ffcc00; }";

// Chooses the text form in labelText(): Integer prints the raw slider position, the others the
// position after division.
enum class Label { Fixed1, CorePercent, Integer, Percent, Kelvin };

// One effect slider: title, range, start, the view field it sets and how its value reads.
struct SliderRow
{
    // Marked for translation in the table and translated by tr() when the row is built, so the
    // context string there must remain the class name.
    const char *title;
    int minimum;
    int maximum;
    int step;
    int start;
    // QSlider holds integers only, so the real value is position / divisor: 750 / 1000.0 gives a
    // core size of 0.75.
    double divisor;
    Label label;
    float SimulationGLWidgetLegacy::*field; // null for the integer black level
};

// The row index ties each entry to m_sliders[i] and m_values[i], and the order here is the order
// in the panel. The array has a fixed size: an entry too many does not compile, but a missing one
// would leave a zeroed row with a null title and a divisor of 0, so kSliderCount must change along
// with the table. The start positions replace the view's own defaults; gamma, for instance, starts
// at 1.7 and not at 1.0.
const std::array<SliderRow, SimulationWindowLegacy::kSliderCount> kRows = {{
    {QT_TRANSLATE_NOOP("SimulationWindowLegacy", "Bloom / Atmos"),
     0, 100, 1, 6, 10.0, Label::Fixed1, &SimulationGLWidgetLegacy::bloom},
    {QT_TRANSLATE_NOOP("SimulationWindowLegacy", "Luminous Power"),
     1, 100, 1, 11, 10.0, Label::Fixed1, &SimulationGLWidgetLegacy::luminousPower},
    {QT_TRANSLATE_NOOP("SimulationWindowLegacy", "Core Size"),
     10, 2000, 1, 750, 1000.0, Label::CorePercent, &SimulationGLWidgetLegacy::coreSize},
    {QT_TRANSLATE_NOOP("SimulationWindowLegacy", "Black Level"),
     0, 200, 1, 115, 1.0, Label::Integer, nullptr},
    {QT_TRANSLATE_NOOP("SimulationWindowLegacy", "Gamma"),
     10, 50, 1, 17, 10.0, Label::Fixed1, &SimulationGLWidgetLegacy::gamma},
    {QT_TRANSLATE_NOOP("SimulationWindowLegacy", "Diffraction Glare"),
     0, 100, 1, 11, 100.0, Label::Percent, &SimulationGLWidgetLegacy::glare},
    {QT_TRANSLATE_NOOP("SimulationWindowLegacy", "Chromatic Aberr."),
     0, 100, 1, 0, 10.0, Label::Fixed1, &SimulationGLWidgetLegacy::aberration},
    {QT_TRANSLATE_NOOP("SimulationWindowLegacy", "Vignette"),
     0, 100, 1, 35, 100.0, Label::Percent, &SimulationGLWidgetLegacy::vignette},
    {QT_TRANSLATE_NOOP("SimulationWindowLegacy", "Lens Distortion"),
     0, 100, 1, 0, 100.0, Label::Percent, &SimulationGLWidgetLegacy::distortion},
    {QT_TRANSLATE_NOOP("SimulationWindowLegacy", "Scanlines"),
     0, 100, 1, 0, 100.0, Label::Percent, &SimulationGLWidgetLegacy::scanlines},
    {QT_TRANSLATE_NOOP("SimulationWindowLegacy", "Color Temp (Kelvin)"),
     2000, 10000, 100, 6500, 1.0, Label::Kelvin, &SimulationGLWidgetLegacy::colorTemperature},
}};

QString labelText(Label label, int v, double value)
{
    switch (label) {
    case Label::Fixed1:
        return QString::number(value, 'f', 1);
    case Label::CorePercent: {
        const double pct = 100.0 * value;
        // Small cores get a decimal so that fine steps stay visible: position 10 reads "1.0%",
        // position 750 reads "75%".
        return QString::number(pct, 'f', pct < 10.0 ? 1 : 0) + QLatin1Char('%');
    }
    case Label::Integer:
        return QString::number(v);
    case Label::Percent:
        return QString::number(100.0 * value, 'f', 0) + QLatin1Char('%');
    case Label::Kelvin:
        // Six significant digits are enough to print 10000 without an exponent.
        return QString::number(value, 'g', 6) + QLatin1Char('K');
    }
    return {};
}

} // namespace

SimulationWindowLegacy::SimulationWindowLegacy(Core *c, QWidget *parent)
    : AbstractSimulationWindow(parent)
    , core(c)
{
    buildLayout();
    createExportSession();
    // The sliders got their start values before their signals were connected, so those values are
    // pushed to the view once here.
    onControlsChanged();
}

// Deleting the session in the destructor body means it goes while glView and the audio box still
// exist; child widgets are destroyed only afterwards.
SimulationWindowLegacy::~SimulationWindowLegacy()
{
    // The export session ends a running encoder and releases the render thread.
    delete m_export;
    // updateWithLedColors() tests this pointer before using the session.
    m_export = nullptr;
}

void SimulationWindowLegacy::buildLayout()
{
    setWindowTitle(tr("LED Simulation"));
    resize(1280, 800);

    menuBarWidget = new QMenuBar(this);
    menuBarWidget->setStyleSheet(QStringLiteral(
        "QMenuBar { background-color: #2b2b2b; color: white; } QMenuBar::item:selected { "
        "background-color: #e18210; }"));
    exportMenu = menuBarWidget->addMenu(tr("Export"));
    recordAction = exportMenu->addAction(tr("Record / Export"));
    connect(recordAction, &QAction::triggered, this, &SimulationWindowLegacy::onSaveVideoTriggered);
    versionMenu = menuBarWidget->addMenu(tr("Version"));
    auto *versions = new QActionGroup(this);
    // Checking one version unchecks the other; classic starts checked because this is the classic
    // window.
    versions->setExclusive(true);
    realisticAction = versionMenu->addAction(tr("Realistic (New)"));
    realisticAction->setCheckable(true);
    classicAction = versionMenu->addAction(tr("Classic (Legacy)"));
    classicAction->setCheckable(true);
    classicAction->setChecked(true);
    versions->addAction(realisticAction);
    versions->addAction(classicAction);
    // triggered comes from the user's choice and not from setChecked(), so the setup above
    // requests no switch.
    connect(realisticAction, &QAction::triggered, this,
            [this]() { emit switchVersionRequested(false); });
    exportMenu->setStyleSheet(QLatin1String(kLegacyMenuStyle));
    versionMenu->setStyleSheet(QLatin1String(kLegacyMenuStyle));
    setMenuBar(menuBarWidget);

    centralArea = new QWidget(this);
    centralArea->setStyleSheet(QStringLiteral("background-color: #101010;"));
    auto *row = new QHBoxLayout(centralArea);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    auto *side = new QWidget(centralArea);
    side->setStyleSheet(QStringLiteral("background-color: #2b2b2b; border-left: 2px solid #111;"));
    auto *sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(10, 10, 10, 10);
    sideLayout->setSpacing(5);

    glView = new SimulationGLWidgetLegacy(centralArea);

    nightCycle = new NightCycleController(core, this, this);
    sideLayout->addWidget(nightCycle->createUiBlock());
    backgroundAudioBox = new BackgroundAudioWidget(this, nullptr);
    sideLayout->addWidget(backgroundAudioBox);
    auto *line = new QFrame(side);
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QStringLiteral("background-color: #3a3a3a; max-height: 1px; border: none;"));
    sideLayout->addWidget(line);

    // Each pass builds a title above a slider with its value label, and stores both widgets under
    // the row's index for onControlsChanged(). The value labels stay empty until that method first
    // runs.
    for (size_t i = 0; i < kRows.size(); ++i) {
        const SliderRow &spec = kRows[i];
        auto *rowWidget = new QWidget(side);
        auto *rowLayout = new QVBoxLayout(rowWidget);
        rowLayout->setContentsMargins(0, 5, 0, 5);
        rowLayout->setSpacing(2);
        auto *title = new QLabel(tr(spec.title), rowWidget);
        title->setStyleSheet(QStringLiteral("color: #cccccc; font-weight: bold; font-size: 11px;"));
        rowLayout->addWidget(title);
        auto *sliderRow = new QHBoxLayout;
        auto *slider = new QSlider(Qt::Horizontal, rowWidget);
        slider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        slider->setRange(spec.minimum, spec.maximum);
        slider->setSingleStep(spec.step);
        slider->setValue(spec.start);
        slider->setStyleSheet(QLatin1String(kLegacySliderStyle));
        auto *value = new QLabel(rowWidget);
        value->setFixedWidth(40);
        value->setStyleSheet(QStringLiteral("color: #e18210; font-weight: bold;"));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        sliderRow->addWidget(slider);
        sliderRow->addWidget(value);
        rowLayout->addLayout(sliderRow);
        sideLayout->addWidget(rowWidget);
        m_sliders[i] = slider;
        m_values[i] = value;
    }
    sideLayout->addStretch();
    renderTimeLabel = new QLabel(tr("Render: 0.00 ms"), side);
    renderTimeLabel->setStyleSheet(QStringLiteral("color: #777; font-size: 10px; margin-top: 10px;"));
    renderTimeLabel->setAlignment(Qt::AlignCenter);
    sideLayout->addWidget(renderTimeLabel);

    // Stretch 1 to 4 gives the panel about a fifth of the width, 256 of 1280 pixels, unless its
    // contents need more.
    row->addWidget(side, 1);
    row->addWidget(glView, 4);
    setCentralWidget(centralArea);

    // Connected only after the loop has filled every slot: onControlsChanged() reads all sliders,
    // so a signal during construction would meet unset pointers.
    for (QSlider *slider : m_sliders)
        connect(slider, &QSlider::valueChanged, this, &SimulationWindowLegacy::onControlsChanged);
    connect(glView, &SimulationGLWidgetLegacy::frameRendered, this, [this](double ms) {
        renderTimeLabel->setText(tr("Render: %1 ms").arg(ilo::shownNumber(ms, 2)));
    });
    connect(nightCycle, &NightCycleController::backgroundChanged, glView,
            &SimulationGLWidgetLegacy::setBackground);
    // Puts the day picture back once the night cycle ends. If none was composed, the view's
    // background is left as it is.
    connect(nightCycle, &NightCycleController::deactivated, this, [this]() {
        if (!dayBackground.isNull())
            glView->setBackground(dayBackground);
    });
    // Holds back repaints of the view while the controller is busy; Qt schedules a repaint itself
    // when updates are enabled again.
    connect(nightCycle, &NightCycleController::busyChanged, this,
            [this](bool busy) { glView->setUpdatesEnabled(!busy); });
}

// Reads all sliders again whichever one moved, so the view's fields and the value labels always
// match the whole panel.
void SimulationWindowLegacy::onControlsChanged()
{
    for (size_t i = 0; i < kRows.size(); ++i) {
        const SliderRow &spec = kRows[i];
        const int v = m_sliders[i]->value();
        // The divisor is a double, so no fraction is lost: bloom position 6 gives 0.6.
        const double value = v / spec.divisor;
        // The black level is an int in the view, which a pointer to a float member cannot address;
        // its row carries null and is set by name.
        if (spec.field)
            glView->*spec.field = float(value);
        else
            glView->blackLevel = v;
        m_values[i]->setText(labelText(spec.label, v, value));
    }
    glView->noise = 0.0f; // film grain is not offered here
    glView->update();
}

// The rectangle should be the one given to setBackgroundOverlays(), since LEDs and background
// picture share the view's coordinates. No repaint is requested here; the new geometry shows with
// the next one.
void SimulationWindowLegacy::setLedGeometry(const QList<QPolygonF> &polygons,
                                            const QRectF &sceneRect)
{
    const SimViewLeds leds = mapLedsToSimView(polygons, sceneRect);
    glView->setLedData(leds.polygons, leds.centres);
}

// Paints the layers into one picture covering sceneRect at the view's scale, later images over
// earlier ones, with black wherever none reaches. Returns a null image if either side rounds to
// zero or less.
QImage SimulationWindowLegacy::composeBackgroundRaw(const QList<QImage> &images,
                                                    const QList<QRectF> &rects,
                                                    const QList<double> &rotations,
                                                    const QRectF &sceneRect)
{
    const double k = simViewScale(sceneRect);
    // Rounded to whole pixels: a 400.4 × 300 rectangle at a scale of 2 gives 801 × 600.
    const QSize size(int(std::lround(sceneRect.width() * k)),
                     int(std::lround(sceneRect.height() * k)));
    if (size.isEmpty())
        return QImage();
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // QTransform applies the call made last first: a point is moved by the rectangle's corner,
    // then scaled. With left = 100 and k = 2, x = 150 becomes (150 - 100) * 2 = 100.
    QTransform toScene;
    toScene.scale(k, k);
    toScene.translate(-sceneRect.left(), -sceneRect.top());
    // Stops at the shorter of images and rects. A missing rotation entry means the image is drawn
    // upright.
    for (qsizetype i = 0; i < images.size() && i < rects.size(); ++i) {
        const QRectF target = toScene.mapRect(rects.at(i));
        const QPointF c = target.center();
        painter.save();
        // Moving the origin to the centre and back makes the image turn about its own middle, in
        // degrees. save() and restore() keep one image's rotation from carrying over to the next.
        painter.translate(c);
        if (i < rotations.size())
            painter.rotate(rotations.at(i));
        painter.translate(-c);
        painter.drawImage(target, images.at(i));
        painter.restore();
    }
    return picture;
}

// The composed picture is kept in dayBackground so that it can return after the night cycle, while
// the controller receives the separate layers and their placement.
void SimulationWindowLegacy::setBackgroundOverlays(const QList<QImage> &images,
                                                   const QList<QRectF> &rects,
                                                   const QList<double> &rotations,
                                                   const QRectF &sceneRect)
{
    dayBackground = composeBackgroundRaw(images, rects, rotations, sceneRect);
    glView->setBackground(dayBackground);
    nightCycle->setOverlayContext(images, rects, rotations, sceneRect);
}

// Called with each new set of colours. During a clip, one call yields one submitted frame, so the
// caller's pace determines the number of frames. A list of the wrong length is ignored by the
// view, and the frame then shows the previous colours.
void SimulationWindowLegacy::updateWithLedColors(const QList<QColor> &colors)
{
    if (!m_export || !m_export->clipRecording()) {
        glView->updateColors(colors);
        return;
    }
    // One exported frame: top row first, so the encoder needs no flip.
    glView->updateColors(colors);
    // Effect time follows the frame count and not a clock, so slow rendering does not change the
    // grain or scanline motion: frame 40 is at 2.0.
    const float t = 0.05f * float(m_export->clipFrameCount());
    const QSize size = m_export->exportSize();
    const QImage image = glView->grabFrameForExport(size.width(), size.height(), t);
    QByteArray pixels = m_export->takeFrameBuffer();
    if (!image.isNull() && image.size() == size) {
        // Four bytes per pixel, 8294400 for 1920 × 1080. The cast comes first so that the product
        // is computed in qsizetype and not in int.
        pixels.resize(qsizetype(size.width()) * size.height() * 4);
        const qsizetype row = qsizetype(size.width()) * 4;
        // Copying row by row drops any padding at the end of the image's lines; constScanLine()
        // avoids detaching the picture.
        for (int y = 0; y < size.height(); ++y)
            memcpy(pixels.data() + y * row, image.constScanLine(y), size_t(row));
    } else {
        pixels.clear();
    }
    // Also reached after a failed grab, with an empty buffer, so every buffer taken from the
    // session is handed back.
    m_export->submitFrame(pixels);
}

void SimulationWindowLegacy::createExportSession()
{
    SimulationExportSession::Hooks hooks;
    // Tells the session that no night cycle is available for export from this window.
    hooks.nightCycleAvailable = []() { return false; };
    m_export = new SimulationExportSession(core, this, backgroundAudioBox->mediaPlayer(), false,
                                           std::move(hooks));
    m_export->setSharedAudioBox(backgroundAudioBox);
    // Signals are chained directly to the base class's own, so listeners need to know only the
    // window.
    connect(m_export, &SimulationExportSession::recordingStarted, this,
            &AbstractSimulationWindow::recordingStarted);
    connect(m_export, &SimulationExportSession::recordingFinished, this,
            &AbstractSimulationWindow::recordingFinished);
}

void SimulationWindowLegacy::onSaveVideoTriggered()
{
    m_export->openDialog();
}

void SimulationWindowLegacy::hideEvent(QHideEvent *event)
{
    // Without this the background audio would go on playing from a hidden window.
    if (backgroundAudioBox)
        backgroundAudioBox->stop();
    AbstractSimulationWindow::hideEvent(event);
}

#include "moc_simulationwindowlegacy.cpp"
