/*
 * Turns the positions of the colour filter panel's sliders into one filter value and back. Moving
 * a slider runs its slot and then emitParams, which reads all six sliders, refreshes their value
 * labels through the two convert methods and emits a single filter. In the other direction
 * updateWidgets puts a filter on sliders and labels with signals blocked, so showing values is not
 * taken for an edit. The laws between position and value come from ilo::panels, while the slider
 * ranges are read from the sliders themselves, so offeredRange follows any change to those ranges.
 */
#include "enhancementwindow.h"

#include "panellaws.h"
#include "panelstyles.h"
#include "ui_enhancementwindow.h"

#include "core/util/shownnumber.h"

#include <QGridLayout>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// A contrast or gamma factor as its label shows it; one that counts as 1 shows as 1.
QString factorText(double factor)
{
    return ilo::shownNumber(ilo::panels::filterFactorShownAsOne(factor) ? 1.0 : factor, 2);
}

} // namespace

EnhancementWindow::EnhancementWindow(QWidget *parent, ilo::forms::Placement placement)
    : QMainWindow(parent), ui(std::make_unique<Ui::EnhancementWindow>())
{
    ilo::forms::applyPlacement(this, placement);
    ui->setupUi(this);
    // The form's "1.0" is no number of the interface's language.
    ui->lbl_ContValue->setText(factorText(1.0));
    ui->lbl_GammaValue->setText(factorText(1.0));

    // The form's widgets go into a grid: value label over slider over name label per column;
    // the wide right margin leaves room for the reset button.
    auto *grid = new QGridLayout(ui->centralwidget);
    // The right margin of 32 holds the 24 pixel reset button, its distance of 4 from the edge and
    // 4 more between button and grid.
    grid->setContentsMargins(3, 5, 32, 5);
    grid->setHorizontalSpacing(2); // the longer names of some languages still fit beside the button
    grid->setVerticalSpacing(4);
    const struct {
        QLabel *value;
        QSlider *slider;
        QLabel *name;
    } columns[] = {{ui->lbl_RedValue, ui->sld_Red, ui->label},
                   {ui->lbl_GreenValue, ui->sld_Green, ui->label_2},
                   {ui->lbl_BlueValue, ui->sld_Blue, ui->label_3},
                   {ui->lbl_BrightValue, ui->sld_Brightness, ui->label_4},
                   {ui->lbl_ContValue, ui->sld_Contrast, ui->label_5},
                   {ui->lbl_GammaValue, ui->sld_Gamma, ui->label_6}};
    int column = 0;
    for (const auto &c : columns) {
        grid->addWidget(c.value, 0, column, Qt::AlignHCenter);
        grid->addWidget(c.slider, 1, column, Qt::AlignHCenter);
        grid->addWidget(c.name, 2, column, Qt::AlignHCenter);
        // Equal minimum and maximum widths keep each slider at 54 pixels; a wider window only adds
        // space around it.
        c.slider->setMinimumWidth(54);
        c.slider->setMaximumWidth(54);
        c.slider->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        grid->setColumnStretch(column, 1);
        ++column;
    }
    // All spare height goes to the slider row, so the labels stay close to the slider ends.
    grid->setRowStretch(1, 1);

    // The button is not part of the grid, so no layout places it; resizeEvent does.
    m_reset = new QPushButton(QString(QChar(0x21BA)), ui->centralwidget);
    m_reset->setObjectName(QStringLiteral("btn_Reset"));
    m_reset->setFixedSize(24, 24);
    m_reset->setToolTip(ilo::panels::resetToolTip());
    m_reset->setCursor(Qt::PointingHandCursor);
    m_reset->setStyleSheet(ilo::panels::resetButtonStyle(12));
    connect(m_reset, &QPushButton::clicked, this, &EnhancementWindow::resetToDefaults);
    m_reset->raise();
}

// Defined here because the unique_ptr needs the complete Ui class to delete it, and the header
// only declares that class.
EnhancementWindow::~EnhancementWindow() = default;

// Keeps the reset button in the top right corner. With a central widget 400 wide it goes to x =
// 400 - 24 - 4 = 372.
void EnhancementWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    m_reset->move(ui->centralwidget->width() - m_reset->width() - 4, 4);
    m_reset->raise();
}

// The slider pointer only selects the label to refresh. For a slider that is none of these four,
// no label changes, but the converted value is still returned.
int EnhancementWindow::convertIntValue(int value, QSlider *slider)
{
    const int result = ilo::panels::filterOffsetFromSlider(value);
    QLabel *label = slider == ui->sld_Red          ? ui->lbl_RedValue
                    : slider == ui->sld_Green      ? ui->lbl_GreenValue
                    : slider == ui->sld_Blue       ? ui->lbl_BlueValue
                    : slider == ui->sld_Brightness ? ui->lbl_BrightValue
                                                   : nullptr;
    if (label)
        label->setText(QString::number(result));
    return result;
}

// Every slider other than contrast is treated as gamma here, so passing one of the four offset
// sliders would overwrite the gamma label.
double EnhancementWindow::convertDoubleValue(int value, QSlider *slider)
{
    const double result = ilo::panels::filterFactorFromSlider(value);
    QLabel *label = slider == ui->sld_Contrast ? ui->lbl_ContValue : ui->lbl_GammaValue;
    label->setText(QString::number(result, 'g', 6));
    return result;
}

// Looks the name up in a table that pairs each filter field with its slider and its law, then
// converts the two ends of the slider. A new filter field needs a row here as well as a line in
// emitParams and updateWidgets.
std::optional<ilo::ValueRange> EnhancementWindow::offeredRange(const QString &name) const
{
    const struct {
        const char *name;
        const QSlider *slider;
        bool factor;
    } sliders[] = {{"red_channel", ui->sld_Red, false},     {"green_channel", ui->sld_Green, false},
                   {"blue_channel", ui->sld_Blue, false},   {"brightness", ui->sld_Brightness, false},
                   {"contrast", ui->sld_Contrast, true},    {"gamma", ui->sld_Gamma, true}};
    for (const auto &s : sliders) {
        if (name != QLatin1String(s.name))
            continue;
        // Both laws keep the order of the positions, so the ends give the range.
        const auto law = [&s](int position) {
            // The cast gives both branches the same type, as ValueRange is filled from one lambda
            // for offsets and factors alike.
            return s.factor ? ilo::panels::filterFactorFromSlider(position)
                            : double(ilo::panels::filterOffsetFromSlider(position));
        };
        ilo::ValueRange range;
        range.minimum = law(s.slider->minimum());
        range.maximum = law(s.slider->maximum());
        return range;
    }
    return std::nullopt;
}

// Rebuilds the whole filter from the sliders, not only the field that moved. A value shown by
// updateWidgets that its slider cannot hold is therefore replaced by the slider's own value as
// soon as any slider moves.
void EnhancementWindow::emitParams()
{
    ilo::FilterParams params;
    params.red_channel = convertIntValue(ui->sld_Red->value(), ui->sld_Red);
    params.green_channel = convertIntValue(ui->sld_Green->value(), ui->sld_Green);
    params.blue_channel = convertIntValue(ui->sld_Blue->value(), ui->sld_Blue);
    params.brightness = convertIntValue(ui->sld_Brightness->value(), ui->sld_Brightness);
    params.contrast = convertDoubleValue(ui->sld_Contrast->value(), ui->sld_Contrast);
    params.gamma = convertDoubleValue(ui->sld_Gamma->value(), ui->sld_Gamma);
    emit parameterChanged(params);
}

// setupUi connects this slot through its name, made of the slider's object name and the signal;
// renaming either side alone breaks the link without a compile error. The argument is unused
// because emitParams reads the sliders itself.
void EnhancementWindow::on_sld_Red_valueChanged(int)
{
    emitParams();
}

void EnhancementWindow::on_sld_Green_valueChanged(int)
{
    emitParams();
}

void EnhancementWindow::on_sld_Blue_valueChanged(int)
{
    emitParams();
}

void EnhancementWindow::on_sld_Brightness_valueChanged(int)
{
    emitParams();
}

void EnhancementWindow::on_sld_Contrast_valueChanged(int)
{
    emitParams();
}

void EnhancementWindow::on_sld_Gamma_valueChanged(int)
{
    emitParams();
}

// Without the blockers the first setValue would run emitParams and send a filter that mixes the
// new value with the old positions of the other sliders.
void EnhancementWindow::updateWidgets(ilo::FilterParams params)
{
    const QSignalBlocker red(ui->sld_Red), green(ui->sld_Green), blue(ui->sld_Blue),
        bright(ui->sld_Brightness), contrast(ui->sld_Contrast), gamma(ui->sld_Gamma);
    ui->sld_Red->setValue(params.red_channel);
    ui->sld_Green->setValue(params.green_channel);
    ui->sld_Blue->setValue(params.blue_channel);
    ui->sld_Brightness->setValue(params.brightness);
    ui->sld_Contrast->setValue(ilo::panels::filterFactorToSlider(params.contrast));
    ui->sld_Gamma->setValue(ilo::panels::filterFactorToSlider(params.gamma));
    // The integer labels show the field itself, unsnapped and unclamped.
    ui->lbl_RedValue->setText(QString::number(params.red_channel));
    ui->lbl_GreenValue->setText(QString::number(params.green_channel));
    ui->lbl_BlueValue->setText(QString::number(params.blue_channel));
    ui->lbl_BrightValue->setText(QString::number(params.brightness));
    ui->lbl_ContValue->setText(factorText(params.contrast));
    ui->lbl_GammaValue->setText(factorText(params.gamma));
}

// Emits the default filter itself instead of calling emitParams, so the defaults reach the owner
// without a trip through slider positions.
void EnhancementWindow::resetToDefaults()
{
    const ilo::FilterParams defaults;
    updateWidgets(defaults);
    emit parameterChanged(defaults);
}

#include "moc_enhancementwindow.cpp"
