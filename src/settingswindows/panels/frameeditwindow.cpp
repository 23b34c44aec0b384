/*
 * Builds the frame editor's rows in code and keeps them in step with one set of frame parameters.
 * Zoom, position, rotation and neon strength each have a spin box and a slider: a change in one
 * sets the other with its signals blocked, then emitParams sends the complete set. The spin boxes
 * hold the values that are sent, and the sliders are a coarser handle on them; the effect colour
 * has no input widget of its own and lives in m_effectColor. updateWidgets loads a set without
 * emitting, and resetToDefaults loads the defaults and then emits once.
 */
#include "frameeditwindow.h"

#include "panellaws.h"
#include "panelstyles.h"
#include "forms/samestylesheet.h"
#include "platform/dialogseam.h"
#include "ui_frameeditwindow.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpacerItem>

#include <algorithm>

namespace {

// In the order of the stored view mode.
const char *const kViewOptions[] = {
        QT_TRANSLATE_NOOP("FrameEditWindow", "Normal"),
        QT_TRANSLATE_NOOP("FrameEditWindow", "GrayScale"),
        QT_TRANSLATE_NOOP("FrameEditWindow", "Inverted"),
        QT_TRANSLATE_NOOP("FrameEditWindow", "Sepia"),
        QT_TRANSLATE_NOOP("FrameEditWindow", "High Contrast"),
        QT_TRANSLATE_NOOP("FrameEditWindow", "Blur"),
        QT_TRANSLATE_NOOP("FrameEditWindow", "Edge Detect"),
        QT_TRANSLATE_NOOP("FrameEditWindow", "Pixelate"),
        QT_TRANSLATE_NOOP("FrameEditWindow", "Neon Glow")};
// These are positions in kViewOptions counted from 0, so Edge Detect is 6 and Neon Glow is 8.
// Inserting or moving an option means changing them too, and it also changes the meaning of view
// modes already stored.
constexpr int kEdgeDetect = 6;
constexpr int kNeonGlow = 8;
// Position of "Repeat" in the repeater combo boxes, after "None" (0) and "Mirror" (1).
constexpr int kRepeat = 2;

} // namespace

// The order matters: applyStyles and updateDynamicUI use the row widgets, which exist only after
// setupUiProgrammatically. Title and size are set after setupUi so that they override what the
// form gives.
FrameEditWindow::FrameEditWindow(QWidget *parent, ilo::forms::Placement placement)
    : QMainWindow(parent), ui(std::make_unique<Ui::FrameEditWindow>())
{
    ilo::forms::applyPlacement(this, placement);
    ui->setupUi(this);
    setWindowTitle(QStringLiteral("(\u25D5\u203F\u25D5) ") + tr("Frame Editor"));
    resize(550, 720);
    // The window's sheet is in place before its rows are made, so each widget is styled once
    // as it is made: set over a finished tree, Qt restyles every widget in it twice, every combo
    // box's popup list included.
    applyWindowLooks();
    setupUiProgrammatically();
    applyStyles();
    updateDynamicUI();
}

// The destructor stands where the Ui class is complete, as the unique_ptr member needs that to
// delete it.
FrameEditWindow::~FrameEditWindow() = default;

// Creates the scroll area and grid, then the rows, and connects the signals last, so the starting
// values set while the rows are made do not emit parameters. m_grid must exist before any create
// method runs, because each takes its parent widget from it.
void FrameEditWindow::setupUiProgrammatically()
{
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("frameEditScrollArea"));
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *content = new QWidget(scroll);
    content->setObjectName(QStringLiteral("frameEditContent"));
    m_grid = new QGridLayout(content);
    m_grid->setSpacing(15);
    m_grid->setContentsMargins(20, 20, 20, 20);
    // Spare width is shared 1:1:4, so most of it goes to the sliders.
    m_grid->setColumnStretch(0, 1);
    m_grid->setColumnStretch(1, 1);
    m_grid->setColumnStretch(2, 4);
    scroll->setWidget(content);
    setCentralWidget(scroll); // the form's empty central widget goes with it

    createStandardRow(0, tr("Zoom"), m_zoomLabel, m_zoomSpin, m_zoomSlider, 1.0, 0.5, 10.0,
                      QStringLiteral("x"));
    createStandardRow(1, tr("Position Y"), m_posYLabel, m_posYSpin, m_posYSlider, 0.0, -1.0, 1.0,
                      QString());
    createStandardRow(2, tr("Position X"), m_posXLabel, m_posXSpin, m_posXSlider, 0.0, -1.0, 1.0,
                      QString());
    createStandardRow(3, tr("Rotate"), m_rotateLabel, m_rotateSpin, m_rotateSlider, 0.0, -180.0,
                      180.0, QString(QChar(0x00B0)));
    // Rows 4 and 7 hold the separators; row numbers are fixed by hand, so a new row means
    // renumbering those below it.
    addSeparator(4);
    createRepeaterRow(5, tr("X Repeater"), m_repXLabel, m_repXCombo, m_repXSlider);
    createRepeaterRow(6, tr("Y Repeater"), m_repYLabel, m_repYCombo, m_repYSlider);
    addSeparator(7);
    createViewOptionRow(8);
    createNeonIntensityRow(9);

    m_resetButton = new QPushButton(tr("Reset All"), content);
    m_resetButton->setObjectName(QStringLiteral("btnResetAll"));
    m_resetButton->setCursor(Qt::PointingHandCursor);
    m_resetButton->setToolTip(ilo::panels::resetToolTip());
    m_resetButton->setStyleSheet(
        ilo::panels::resetButtonStyle(0, QStringLiteral(" padding: 6px 12px;")));
    m_grid->addWidget(m_resetButton, 10, 0, 1, 2);
    // The expanding spacer under the last row takes the spare height, which keeps the rows
    // together at the top in a tall window.
    m_grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 11, 0);

    m_zoomSpin->setObjectName(QStringLiteral("spinZoom"));
    m_zoomSlider->setObjectName(QStringLiteral("sliderZoom"));
    m_posYSpin->setObjectName(QStringLiteral("spinPosY"));
    m_posYSlider->setObjectName(QStringLiteral("sliderPosY"));
    m_posXSpin->setObjectName(QStringLiteral("spinPosX"));
    m_posXSlider->setObjectName(QStringLiteral("sliderPosX"));
    m_rotateSpin->setObjectName(QStringLiteral("spinRotate"));
    m_rotateSlider->setObjectName(QStringLiteral("sliderRotate"));
    m_repXCombo->setObjectName(QStringLiteral("cboxRepX"));
    m_repXSlider->setObjectName(QStringLiteral("sliderRepX"));
    m_repYCombo->setObjectName(QStringLiteral("cboxRepY"));
    m_repYSlider->setObjectName(QStringLiteral("sliderRepY"));

    // A slider reports each step while it is dragged, so the owner receives a full parameter set
    // for every step and not just on release.
    connect(m_zoomSlider, &QSlider::valueChanged, this, &FrameEditWindow::onZoomSliderChanged);
    connect(m_zoomSpin, &QDoubleSpinBox::valueChanged, this, &FrameEditWindow::onZoomSpinChanged);
    connect(m_posYSlider, &QSlider::valueChanged, this, &FrameEditWindow::onPosYSliderChanged);
    connect(m_posYSpin, &QDoubleSpinBox::valueChanged, this, &FrameEditWindow::onPosYSpinChanged);
    connect(m_posXSlider, &QSlider::valueChanged, this, &FrameEditWindow::onPosXSliderChanged);
    connect(m_posXSpin, &QDoubleSpinBox::valueChanged, this, &FrameEditWindow::onPosXSpinChanged);
    connect(m_rotateSlider, &QSlider::valueChanged, this,
            &FrameEditWindow::onRotateSliderChanged);
    connect(m_rotateSpin, &QDoubleSpinBox::valueChanged, this,
            &FrameEditWindow::onRotateSpinChanged);
    connect(m_repXCombo, &QComboBox::currentIndexChanged, this,
            &FrameEditWindow::onRepXTypeChanged);
    connect(m_repXSlider, &QSlider::valueChanged, this, &FrameEditWindow::onRepXSliderChanged);
    connect(m_repYCombo, &QComboBox::currentIndexChanged, this,
            &FrameEditWindow::onRepYTypeChanged);
    connect(m_repYSlider, &QSlider::valueChanged, this, &FrameEditWindow::onRepYSliderChanged);
    connect(m_viewCombo, &QComboBox::currentIndexChanged, this,
            &FrameEditWindow::onViewOptionChanged);
    connect(m_colorButton, &QPushButton::clicked, this, &FrameEditWindow::onColorButtonClicked);
    connect(m_neonSlider, &QSlider::valueChanged, this, &FrameEditWindow::onNeonSliderChanged);
    connect(m_neonSpin, &QDoubleSpinBox::valueChanged, this, &FrameEditWindow::onNeonSpinChanged);
    connect(m_resetButton, &QPushButton::clicked, this, &FrameEditWindow::resetToDefaults);
}

// The label, spin box and slider arguments are references to the member pointers, which this
// method fills. The slider starts at 50 whatever start is, so both controls agree at first only if
// the row's law maps start to 50.
void FrameEditWindow::createStandardRow(int row, const QString &text, QLabel *&label,
                                        QDoubleSpinBox *&spin, QSlider *&slider, double start,
                                        double minimum, double maximum, const QString &suffix)
{
    QWidget *content = m_grid->parentWidget();
    label = new QLabel(text, content);
    spin = new QDoubleSpinBox(content);
    // The range comes before the value because setValue clamps to the range in force, and a new
    // spin box has 0 to 99.99.
    spin->setRange(minimum, maximum);
    spin->setValue(start);
    spin->setSingleStep(0.1);
    spin->setSuffix(suffix);
    // Two decimals also limit what is sent: the spin box rounds a value it is given, so 0.333 is
    // held and emitted as 0.33.
    spin->setDecimals(2);
    spin->setAlignment(Qt::AlignCenter);
    slider = new QSlider(Qt::Horizontal, content);
    slider->setRange(0, 100);
    slider->setValue(50);
    m_grid->addWidget(label, row, 0);
    m_grid->addWidget(spin, row, 1);
    m_grid->addWidget(slider, row, 2);
}

// The count runs from 1 to 10 and starts disabled, matching the initial type "None";
// setRepeaterCount enables it once "Repeat" is chosen.
void FrameEditWindow::createRepeaterRow(int row, const QString &text, QLabel *&label,
                                        QComboBox *&combo, QSlider *&slider)
{
    QWidget *content = m_grid->parentWidget();
    label = new QLabel(text, content);
    combo = new QComboBox(content);
    combo->addItems({tr("None"), tr("Mirror"), tr("Repeat")});
    combo->setCurrentIndex(0);
    // Styled at once: a combo box keeps the smallest size it first measured (in the font it
    // had before its bold look) until its style changes.
    combo->ensurePolished();
    slider = new QSlider(Qt::Horizontal, content);
    slider->setRange(1, 10);
    slider->setValue(1);
    slider->setEnabled(false);
    updateSliderStyle(slider, false);
    m_grid->addWidget(label, row, 0);
    m_grid->addWidget(combo, row, 1);
    m_grid->addWidget(slider, row, 2);
}

// The colour button shares this row and starts hidden, since the first option, Normal, has no use
// for it. It must exist before updateColorButtonStyle is called, which writes to it directly.
void FrameEditWindow::createViewOptionRow(int row)
{
    QWidget *content = m_grid->parentWidget();
    m_viewLabel = new QLabel(tr("View Options"), content);
    m_viewCombo = new QComboBox(content);
    m_viewCombo->setObjectName(QStringLiteral("cboxView"));
    // The table holds source texts that are only marked for translation; tr looks them up here, in
    // the class context "FrameEditWindow" that the marks name.
    for (const char *option : kViewOptions)
        m_viewCombo->addItem(tr(option));
    m_viewCombo->setCurrentIndex(0);
    // Polished early for the same reason as the repeater combo boxes.
    m_viewCombo->ensurePolished();
    m_colorButton = new QPushButton(tr("Effect Color"), content);
    m_colorButton->setObjectName(QStringLiteral("btnEffectColor"));
    m_colorButton->setCursor(Qt::PointingHandCursor);
    m_colorButton->hide();
    updateColorButtonStyle();
    m_grid->addWidget(m_viewLabel, row, 0);
    m_grid->addWidget(m_viewCombo, row, 1);
    m_grid->addWidget(m_colorButton, row, 2);
}

// Builds the row that only Neon Glow shows. The slider's start of 20 fits the spin box's 1.0 on an
// even scale from 0.5 to 3.0: 0.5 + 0.20 * 2.5 = 1.0.
void FrameEditWindow::createNeonIntensityRow(int row)
{
    QWidget *content = m_grid->parentWidget();
    m_neonLabel = new QLabel(tr("Neon Effect"), content);
    m_neonSpin = new QDoubleSpinBox(content);
    m_neonSpin->setObjectName(QStringLiteral("spinNeon"));
    m_neonSpin->setRange(0.5, 3.0);
    m_neonSpin->setValue(1.0);
    m_neonSpin->setSingleStep(0.1);
    m_neonSpin->setDecimals(2);
    m_neonSpin->setAlignment(Qt::AlignCenter);
    m_neonSlider = new QSlider(Qt::Horizontal, content);
    m_neonSlider->setObjectName(QStringLiteral("sliderNeon"));
    m_neonSlider->setRange(0, 100);
    m_neonSlider->setValue(20);
    m_neonLabel->hide();
    m_neonSpin->hide();
    m_neonSlider->hide();
    updateSliderStyle(m_neonSlider, true);
    m_grid->addWidget(m_neonLabel, row, 0);
    m_grid->addWidget(m_neonSpin, row, 1);
    m_grid->addWidget(m_neonSlider, row, 2);
}

void FrameEditWindow::addSeparator(int row)
{
    auto *line = new QFrame(m_grid->parentWidget());
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setStyleSheet(QStringLiteral("background-color: rgba(150, 150, 150, 100); "
                                       "margin-top: 10px; margin-bottom: 10px;"));
    // Spans all three columns, so the line runs the full width of the grid.
    m_grid->addWidget(line, row, 0, 1, 3);
}

// Sets the other control of a pair without its valueChanged. If that signal got through, the
// partner would convert the value back and could shift the control the user is moving, and the
// parameters would be emitted twice for one change. The blocker restores the former signal state
// when the function returns.
void FrameEditWindow::setPartner(QDoubleSpinBox *spin, double value)
{
    const QSignalBlocker block(spin);
    spin->setValue(value);
}

// QSlider clamps the position to its own range, so the spin box handlers can pass on the law's
// result as it is.
void FrameEditWindow::setPartner(QSlider *slider, int position)
{
    const QSignalBlocker block(slider);
    slider->setValue(position);
}

void FrameEditWindow::onZoomSliderChanged(int position)
{
    // The floor equals the spin box's minimum. Slider positions whose law gives less than 0.5
    // therefore all send a zoom of 0.5, while the slider stays where the user put it.
    setPartner(m_zoomSpin, std::max(0.5, ilo::panels::zoomFromSlider(position)));
    emitParams();
}

// From 0.50 to 10.00 the spin box has 951 values but the slider only 101 positions, so many zooms
// share a position. The typed zoom is kept because emitParams reads the spin box and not the
// slider.
void FrameEditWindow::onZoomSpinChanged(double value)
{
    setPartner(m_zoomSlider, ilo::panels::zoomToSlider(value));
    emitParams();
}

void FrameEditWindow::onPosYSliderChanged(int position)
{
    setPartner(m_posYSpin, ilo::panels::positionFromSlider(position));
    emitParams();
}

void FrameEditWindow::onPosYSpinChanged(double value)
{
    setPartner(m_posYSlider, ilo::panels::positionToSlider(value));
    emitParams();
}

void FrameEditWindow::onPosXSliderChanged(int position)
{
    setPartner(m_posXSpin, ilo::panels::positionFromSlider(position));
    emitParams();
}

void FrameEditWindow::onPosXSpinChanged(double value)
{
    setPartner(m_posXSlider, ilo::panels::positionToSlider(value));
    emitParams();
}

// On an even scale, 100 slider steps over 360 degrees are 3.6 degrees each; finer angles need the
// spin box.
void FrameEditWindow::onRotateSliderChanged(int position)
{
    setPartner(m_rotateSpin, ilo::panels::rotationFromSlider(position));
    emitParams();
}

void FrameEditWindow::onRotateSpinChanged(double value)
{
    setPartner(m_rotateSlider, ilo::panels::rotationToSlider(value));
    emitParams();
}

// Switching away from "Repeat" disables the count but leaves its value. emitParams sends that
// value with every type, and it is still there when "Repeat" is chosen again.
void FrameEditWindow::setRepeaterCount(QComboBox *type, QSlider *count)
{
    const bool active = type->currentIndex() == kRepeat;
    count->setEnabled(active);
    updateSliderStyle(count, active);
}

void FrameEditWindow::onRepXTypeChanged(int)
{
    setRepeaterCount(m_repXCombo, m_repXSlider);
    emitParams();
}

// The repeater count has no spin box to keep in step, so the slider itself is the value and only
// the emit is needed.
void FrameEditWindow::onRepXSliderChanged(int)
{
    emitParams();
}

void FrameEditWindow::onRepYTypeChanged(int)
{
    setRepeaterCount(m_repYCombo, m_repYSlider);
    emitParams();
}

void FrameEditWindow::onRepYSliderChanged(int)
{
    emitParams();
}

// The signal can be ignored for its argument because both calls read the combo box, which already
// holds the new index.
void FrameEditWindow::onViewOptionChanged(int)
{
    updateDynamicUI();
    emitParams();
}

void FrameEditWindow::onColorButtonClicked()
{
    ilo::DialogSeam::ColorRequest request;
    request.parent = this;
    request.title = tr("Select Effect Color");
    request.initial = m_effectColor;
    const std::optional<QColor> chosen = ilo::dialogs().colorChoice(request);
    // A cancelled or invalid choice ends here: the colour stays as it was and nothing is emitted.
    if (!chosen || !chosen->isValid())
        return;
    m_effectColor = *chosen;
    updateColorButtonStyle();
    emitParams();
}

void FrameEditWindow::onNeonSliderChanged(int position)
{
    setPartner(m_neonSpin, ilo::panels::neonFromSlider(position));
    emitParams();
}

void FrameEditWindow::onNeonSpinChanged(double value)
{
    setPartner(m_neonSlider, ilo::panels::neonToSlider(value));
    emitParams();
}

// Shows only the controls the chosen view option uses: index 6 shows the colour button, 8 the
// button and the neon row, 3 none of them. It has to be called by hand after a change made with
// the combo box's signals blocked, as updateWidgets does.
void FrameEditWindow::updateDynamicUI()
{
    const int option = m_viewCombo->currentIndex();
    m_colorButton->setVisible(option == kEdgeDetect || option == kNeonGlow);
    const bool neon = option == kNeonGlow;
    m_neonLabel->setVisible(neon);
    m_neonSpin->setVisible(neon);
    m_neonSlider->setVisible(neon);
}

// Collects every control, including hidden and disabled ones, so the neon strength and colour are
// sent in each view mode. Combo box positions are sent as the stored numbers; reordering their
// items would change what saved values mean.
void FrameEditWindow::emitParams()
{
    FrameEditParams params;
    params.zoom = m_zoomSpin->value();
    params.posX = m_posXSpin->value();
    params.posY = m_posYSpin->value();
    params.rotate = m_rotateSpin->value();
    params.repX_type = m_repXCombo->currentIndex();
    params.repX_val = m_repXSlider->value();
    params.repY_type = m_repYCombo->currentIndex();
    params.repY_val = m_repYSlider->value();
    params.viewOption = m_viewCombo->currentIndex();
    params.customColor = m_effectColor;
    params.neonIntensity = m_neonSpin->value();
    emit parameterChanged(params);
}

// Loads a parameter set with all paired controls, combo boxes and counts blocked, so no handler
// runs and nothing is emitted. Since the handlers are silent, this method does their side work
// itself: slider positions, the repeater counts' state, the button colour and, at the end, the
// visible controls.
void FrameEditWindow::updateWidgets(const FrameEditParams &params)
{
    {
        const QSignalBlocker b1(m_zoomSpin), b2(m_zoomSlider), b3(m_posYSpin), b4(m_posYSlider),
            b5(m_posXSpin), b6(m_posXSlider), b7(m_rotateSpin), b8(m_rotateSlider),
            b9(m_repXCombo), b10(m_repXSlider), b11(m_repYCombo), b12(m_repYSlider),
            b13(m_viewCombo), b14(m_neonSpin), b15(m_neonSlider);
        // The floored zoom feeds both the spin box and the slider further down, so a stored 0.2
        // shows as 0.5 on both.
        const double zoom = std::max(0.5, params.zoom);
        m_zoomSpin->setValue(zoom);
        m_posYSpin->setValue(params.posY);
        m_posXSpin->setValue(params.posX);
        m_rotateSpin->setValue(params.rotate);
        m_repXCombo->setCurrentIndex(params.repX_type);
        m_repXSlider->setValue(params.repX_val);
        m_repYCombo->setCurrentIndex(params.repY_type);
        m_repYSlider->setValue(params.repY_val);
        // Does the work of setRepeaterCount from the given types, because the combo boxes cannot
        // trigger it while blocked.
        for (const auto &[type, count] : {std::pair{params.repX_type, m_repXSlider},
                                          std::pair{params.repY_type, m_repYSlider}}) {
            count->setEnabled(type == kRepeat);
            updateSliderStyle(count, type == kRepeat);
        }
        m_viewCombo->setCurrentIndex(params.viewOption);
        m_effectColor = params.customColor;
        updateColorButtonStyle();
        m_neonSpin->setValue(params.neonIntensity);
        // A stored value outside a spin box's range may map beyond the slider's ends; a result of
        // 130 becomes 100 and -20 becomes 0.
        const auto bounded = [](int s) { return std::clamp(s, 0, 100); };
        m_zoomSlider->setValue(bounded(ilo::panels::zoomToSlider(zoom)));
        m_posYSlider->setValue(bounded(ilo::panels::positionToSlider(params.posY)));
        m_posXSlider->setValue(bounded(ilo::panels::positionToSlider(params.posX)));
        m_rotateSlider->setValue(bounded(ilo::panels::rotationToSlider(params.rotate)));
        m_neonSlider->setValue(bounded(ilo::panels::neonToSlider(params.neonIntensity)));
    }
    updateDynamicUI();
}

// updateWidgets is silent, so the explicit emit is what tells the owner. It sends what the
// controls now hold, in a single signal for the whole reset.
void FrameEditWindow::resetToDefaults()
{
    updateWidgets(FrameEditParams());
    emitParams();
}

void FrameEditWindow::updateColorButtonStyle()
{
    // Picks a text colour that reads well on the button. qGray weighs the channels as (11r + 16g +
    // 5b) / 32: pure red gives 87 and white text, yellow gives 215 and black text.
    const QString text = qGray(m_effectColor.rgb()) <= 128 ? QStringLiteral("white")
                                                           : QStringLiteral("black");
    // HexRgb leaves out the alpha channel, so the button always shows the colour opaque, while
    // m_effectColor keeps its alpha and is emitted with it.
    m_colorButton->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; color: %2; "
                       "border: 1px solid rgb(150, 150, 150); border-radius: 3px; "
                       "font-weight: bold; padding: 5px; }"
                       "QPushButton:hover { border: 1px solid white; }")
            .arg(m_effectColor.name(QColor::HexRgb), text));
    m_colorButton->setText(tr("Effect Color"));
}

// The two sheets are static, so each is built once and shared by all sliders. The inactive one is
// grey without the orange filled part, which makes a disabled repeater count recognisable.
void FrameEditWindow::updateSliderStyle(QSlider *slider, bool active)
{
    static const QString kActive = QStringLiteral(
        "QSlider::groove:horizontal { height: 4px; background: qlineargradient(x1:0, y1:0, "
        "x2:1, y2:0, stop:0 rgb(200, 200, 200), stop:1 rgb(80, 80, 80)); }"
        "QSlider::sub-page:horizontal { background: rgb(240, 130, 32); }"
        "QSlider::handle:horizontal { width: 30px; height: 12px; margin: -6px 0; "
        "border-image: url(:/icons/arayuz-ses-butonu-ilo.png) 0 0 0 0 stretch stretch; }"
        "QSlider::handle:horizontal:hover { border: 1px solid rgba(240, 130, 32, 190); }");
    static const QString kInactive = QStringLiteral(
        "QSlider::groove:horizontal { height: 4px; background: rgb(60, 60, 60); }"
        "QSlider::sub-page:horizontal { background: rgb(80, 80, 80); }"
        "QSlider::handle:horizontal { width: 30px; height: 12px; margin: -4px 0; "
        "background: rgb(100, 100, 100); border-radius: 4px; }");
    ilo::forms::setStyleSheetWhenChanged(slider, active ? kActive : kInactive);
}

// Sliders, separators and the two push buttons are not covered here; they carry sheets of their
// own, which take precedence over the window's.
void FrameEditWindow::applyWindowLooks()
{
    // One sheet on the window carries the looks of its labels, spin boxes and combo boxes: a
    // sheet of their own on each would parse and polish every one of them again. The selectors
    // name each kind under a widget, so they outweigh the window's rule for every widget, as a
    // widget's own sheet did; each declares what a widget's own sheet declared.
    setStyleSheet(QStringLiteral(
        "QMainWindow, QWidget { background-color: rgb(40,40,40); color: white; }"
        "QScrollArea { border: none; background: transparent; }"
        "QWidget QLabel { color: white; }"
        "QWidget QDoubleSpinBox { background-color: rgb(0, 26, 30); color: rgb(250, 140, 42); "
        "font-weight: bold; border: 1px solid rgb(100, 100, 100); border-radius: 3px; "
        "padding: 2px; }"
        "QWidget QDoubleSpinBox::up-button, QWidget QDoubleSpinBox::down-button { "
        "background-color: black; width: 16px; }"
        "QWidget QDoubleSpinBox::up-button:hover, QWidget QDoubleSpinBox::down-button:hover { "
        "background-color: rgb(255, 150, 50); }"
        "QWidget QDoubleSpinBox::up-button:pressed, QWidget QDoubleSpinBox::down-button:pressed { "
        "background-color: rgb(225, 110, 10); }"
        "QWidget QDoubleSpinBox::up-arrow { image: url(:/icons/UpDSpinBoxIcon.png); width: 10px; "
        "height: 10px; }"
        "QWidget QDoubleSpinBox::down-arrow { image: url(:/icons/DownDSpinBoxIcon.png); "
        "width: 10px; height: 10px; }"
        "QWidget QComboBox { background-color: rgb(0, 26, 30); color: rgb(250, 140, 42); "
        "font-weight: bold; border: 1px solid rgb(100, 100, 100); border-radius: 3px; "
        "padding: 3px; }"
        "QWidget QComboBox QAbstractItemView { background-color: black; color: white; "
        "border: 1px solid rgb(240, 130, 32); selection-background-color: rgb(240, 130, 32); "
        "selection-color: rgb(0, 30, 39); }"
        "QWidget QComboBox::drop-down { background-color: rgb(0, 50, 59); width: 20px; }"
        "QWidget QComboBox::down-arrow { image: url(:/icons/DownDSpinBoxIcon.png); }"));
}

// Works on the widgets found at the time of the call, so labels or spin boxes added later would
// miss the font and the fixed width.
void FrameEditWindow::applyStyles()
{
    QFont font(QStringLiteral("Arial Rounded MT"), 10);
    font.setBold(true);
    for (QLabel *label : findChildren<QLabel *>())
        label->setFont(font);
    for (QDoubleSpinBox *spin : findChildren<QDoubleSpinBox *>())
        spin->setFixedWidth(67);
    // The two repeater sliders are left out because their look depends on the repeater type;
    // styling them here would show them as active while they are disabled.
    for (QSlider *slider : {m_zoomSlider, m_posYSlider, m_posXSlider, m_rotateSlider, m_neonSlider})
        updateSliderStyle(slider, true);
}

#include "moc_frameeditwindow.cpp"
