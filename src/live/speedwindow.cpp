/*
 * Connects two sliders to the speed values of a scene's two sides and a pair of check boxes to the
 * audio flag in Core. Slider movement goes through a cubic curve, is rounded to tenths, shown in
 * the label and written to that side's target. In the other direction, updateTargetSpeed reads the
 * stored factors and places the sliders through the inverse curve. A failed read leaves the side
 * disabled at the neutral factor.
 */
#include "speedwindow.h"

#include "ui_speedwindow.h"

#include "core/core.h"
#include "core/util/switchpair.h"
#include "core/util/shownnumber.h"

#include <QPixmap>
#include <QResizeEvent>

#include <cmath>

SpeedWindow::SpeedWindow(Core *core, QWidget *parent)
    : QMainWindow(parent), ui(new Ui::SpeedWindow), core(core)
{
    ui->setupUi(this);
    m_logo = QPixmap(QStringLiteral(":/icons/logo-banner.png"));
    showLogo();
    // Without a Core the switch starts as off, and later clicks leave the audio flag alone.
    const bool on = core && core->audioReactive.load();
    QCheckBox *ticked = on ? ui->cbox_AudioMixEnable : ui->cbox_AudioMixDisable;
    ticked->setChecked(true);
    Core::changeEnableSwitchStyleSheet(ticked, ui->cbox_AudioMixEnable, ui->cbox_AudioMixDisable);
    connect(ui->cbox_AudioMixEnable, &QCheckBox::clicked, this,
            &SpeedWindow::onCboxAudioEnableClicked);
    connect(ui->cbox_AudioMixDisable, &QCheckBox::clicked, this,
            &SpeedWindow::onCboxAudioEnableClicked);
    // Two empty targets put both sides into their disabled state until a scene is bound.
    updateTargetSpeed({}, {});
}

SpeedWindow::~SpeedWindow()
{
    delete ui;
}

double SpeedWindow::calculateSpeedFactor(int value)
{
    if (value >= -2 && value <= 2)
        return 1.0;
    // The cube makes the curve flat near the middle and steep at the ends: 50 gives 1 + 9 * 0.125
    // = 2.125, and 100 gives 10.
    if (value > 2)
        return 1.0 + 9.0 * std::pow(value / 100.0, 3);
    // Dividing by -100 makes the base positive: -50 gives 1 - 0.9 * 0.125 = 0.8875, and -100 gives
    // 0.1.
    return 1.0 - 0.9 * std::pow(value / -100.0, 3);
}

double SpeedWindow::quantisedSpeedFactor(int value)
{
    // 2.125 becomes 2.1 and 0.8875 becomes 0.9.
    return std::round(calculateSpeedFactor(value) * 10.0) / 10.0;
}

int SpeedWindow::sliderValueForFactor(double s)
{
    double t = 0.0;
    int k = 0;
    if (s >= 1.0) {
        t = (s - 1.0) / 9.0;
        k = 100;
    } else {
        t = (1.0 - s) / 0.9;
        k = -100;
    }
    // Undoes the cube and drops the fraction: factor 2.0 gives t = 0.111, a cube root of 0.4807
    // and position 48, which quantisedSpeedFactor turns back into 2.0. The max guards against a
    // negative t.
    return int(k * std::cbrt(std::max(0.0, t)));
}

ilo::ValueRange SpeedWindow::offeredRange() const
{
    ilo::ValueRange range;
    range.minimum = quantisedSpeedFactor(ui->sld_SpeedLeft->minimum());
    range.maximum = quantisedSpeedFactor(ui->sld_SpeedLeft->maximum());
    ilo::ValueRange right;
    right.minimum = quantisedSpeedFactor(ui->sld_SpeedRight->minimum());
    right.maximum = quantisedSpeedFactor(ui->sld_SpeedRight->maximum());
    // Covers both sliders, even if their ends were set differently.
    range.unite(right);
    return range;
}

void SpeedWindow::onSliderChanged(int value, bool left)
{
    const double factor = quantisedSpeedFactor(value);
    (left ? ui->lbl_SpeedValLeft : ui->lbl_SpeedValRight)
        ->setText(ilo::shownNumber(factor, 1));
    const SpeedTarget &target = left ? leftTarget : rightTarget;
    if (target.isBound())
        target.write(factor);
}

void SpeedWindow::on_sld_SpeedLeft_valueChanged(int value)
{
    onSliderChanged(value, true);
}

void SpeedWindow::on_sld_SpeedRight_valueChanged(int value)
{
    onSliderChanged(value, false);
}

void SpeedWindow::bindSide(const SpeedTarget &target, bool left)
{
    QSlider *slider = left ? ui->sld_SpeedLeft : ui->sld_SpeedRight;
    QLabel *label = left ? ui->lbl_SpeedValLeft : ui->lbl_SpeedValRight;
    // A bound target can still read nothing when its scene or preset has gone, and is then treated
    // like an unbound one.
    const std::optional<double> value = target.isBound() ? target.read() : std::nullopt;
    if (value) {
        slider->setEnabled(true);
        // Without the blocker, placing the slider would run onSliderChanged and write the rounded
        // factor back: a stored 2.04 lands on position 48 and would become 2.0 just by being
        // shown.
        const QSignalBlocker block(slider);
        slider->setValue(sliderValueForFactor(*value));
        label->setText(ilo::shownNumber(*value, 1));
    } else {
        slider->setEnabled(false);
        slider->setValue(0);
        label->setText(ilo::shownNumber(1.0, 1));
    }
}

void SpeedWindow::updateTargetSpeed(SpeedTarget left, SpeedTarget right)
{
    // The members are replaced before the sliders are touched, so a slider signal during binding
    // reaches the new targets and not those of the previous scene.
    leftTarget = std::move(left);
    rightTarget = std::move(right);
    bindSide(leftTarget, true);
    bindSide(rightTarget, false);
}

void SpeedWindow::onCboxAudioEnableClicked(bool)
{
    if (!core)
        return;
    // Both check boxes share this slot, so sender() tells which one was clicked.
    core->audioReactive = Core::changeEnableSwitchStyleSheet(sender(), ui->cbox_AudioMixEnable,
                                                             ui->cbox_AudioMixDisable);
}

void SpeedWindow::resizeEvent(QResizeEvent *event)
{
    const int w = event->size().width();
    const double k = w / 471.0;
    ui->lbl_SpeedValRight->move(w - 59, ui->lbl_SpeedValRight->y());
    ui->sld_SpeedRight->move(w - 58, ui->sld_SpeedRight->y());
    ui->lbl_SpeedTextRight->move(w - 56, ui->lbl_SpeedTextRight->y());
    // The label is centred first because both check boxes take their position from its new x.
    ui->lbl_AC_Left->move((w - ui->lbl_AC_Left->width()) / 2, ui->lbl_AC_Left->y());
    ui->cbox_AudioMixDisable->move(ui->lbl_AC_Left->x() + 6, ui->cbox_AudioMixDisable->y());
    ui->cbox_AudioMixEnable->move(ui->lbl_AC_Left->x() + 36, ui->cbox_AudioMixDisable->y());
    ui->lbl_Logo->setGeometry(int(70 * k), ui->lbl_Logo->y(), int(321 * k),
                              ui->lbl_Logo->height());
    // The logo is scaled again after its label has its new geometry, since showLogo measures that
    // label.
    showLogo();
}

void SpeedWindow::showLogo()
{
    // As large as the strip allows, in the picture's own proportions.
    if (m_logo.isNull())
        return;
    const qreal ratio = ui->lbl_Logo->devicePixelRatioF();
    // Scaled in device pixels: at a ratio of 2 a strip 321 wide gets up to 642 pixels, and the
    // ratio set below brings it back to 321 on screen.
    QPixmap shown = m_logo.scaled(ui->lbl_Logo->contentsRect().size() * ratio, Qt::KeepAspectRatio,
                                  Qt::SmoothTransformation);
    shown.setDevicePixelRatio(ratio);
    ui->lbl_Logo->setPixmap(shown);
}

#include "moc_speedwindow.cpp"
