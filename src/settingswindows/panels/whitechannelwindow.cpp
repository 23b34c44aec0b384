/*
 * Turns the controls of three white channels and the smart settings into one parameter struct and
 * back. A user's change updates the control's partner, label or visibility where it has one, then
 * reaches emitParams, which rebuilds the whole struct from the controls. updateWidgets goes the
 * other way with m_updating set, so the same handlers run but nothing is emitted. The m_pages
 * table gives the three channels one set of rules for binding, visibility and layout; it must be
 * filled after setupUi and before the loops that use it.
 */
#include "whitechannelwindow.h"

#include "panellaws.h"
#include "ui_whitechannelwindow.h"

#include <QSignalBlocker>

#include <algorithm>

namespace {

// The function boxes' items, translated where the boxes are filled.
const char *const kWhiteItems[] = {
    QT_TRANSLATE_NOOP("WhiteChannelWindow", "None"),
    QT_TRANSLATE_NOOP("WhiteChannelWindow", "Luma"),
    QT_TRANSLATE_NOOP("WhiteChannelWindow", "Average"),
    QT_TRANSLATE_NOOP("WhiteChannelWindow", "Median"),
    QT_TRANSLATE_NOOP("WhiteChannelWindow", "Min RGB"),
    QT_TRANSLATE_NOOP("WhiteChannelWindow", "Saturation-Luminance")};
// A text's place in the array becomes its item data and the function number sent out, so
// reordering the texts changes what a choice means.
const char *const kColdItems[] = {
    QT_TRANSLATE_NOOP("WhiteChannelWindow", "None"),
    QT_TRANSLATE_NOOP("WhiteChannelWindow", "Minimum Channel (B)"),
    QT_TRANSLATE_NOOP("WhiteChannelWindow", "Blue Weight"),
    QT_TRANSLATE_NOOP("WhiteChannelWindow", "Blue Channel"),
    QT_TRANSLATE_NOOP("WhiteChannelWindow", "Cool Tint"),
    QT_TRANSLATE_NOOP("WhiteChannelWindow", "Saturation-Luminance")};
const char *const kWarmItems[] = {
    QT_TRANSLATE_NOOP("WhiteChannelWindow", "None"),
    QT_TRANSLATE_NOOP("WhiteChannelWindow", "Minimum Channel (R)"),
    QT_TRANSLATE_NOOP("WhiteChannelWindow", "Red Weight"),
    QT_TRANSLATE_NOOP("WhiteChannelWindow", "Red Channel"),
    QT_TRANSLATE_NOOP("WhiteChannelWindow", "Warm Tint"),
    QT_TRANSLATE_NOOP("WhiteChannelWindow", "Saturation-Luminance")};

// Gives -1 when nothing is chosen, since toInt alone would give 0, which is the data of "None".
int currentData(const QComboBox *combo)
{
    const QVariant data = combo->currentData();
    return data.isValid() ? data.toInt() : -1;
}

} // namespace

WhiteChannelWindow::WhiteChannelWindow(QWidget *parent, ilo::forms::Placement placement)
    : QMainWindow(parent), ui(std::make_unique<Ui::WhiteChannelWindow>())
{
    ilo::forms::applyPlacement(this, placement);
    ui->setupUi(this);
    m_updating = false;
    // Each initialiser runs in the same order: check box, function box, factor label, slider and
    // spin box, then level name, slider and value label. Two labels or two sliders swapped would
    // still compile.
    m_pages[0] = {ui->chbox_EnableAutoWhite, ui->cbox_ChannelFunction_White,
                  ui->lbl_HSV_SL_white,      ui->sld_HSV_SL_white,
                  ui->sbox_HSV_SL_white,     ui->lbl_Level_white,
                  ui->sld_Level_white,       ui->lbl_Level_white_2};
    m_pages[1] = {ui->chbox_EnableAutoColdW, ui->cbox_ChannelFunction_Cold,
                  ui->lbl_HSV_SL_coldwhite,  ui->sld_HSV_SL_coldwhite,
                  ui->sbox_HSV_SL_coldwhite, ui->lbl_Level_coldwhite,
                  ui->sld_Level_coldwhite,   ui->lbl_Level_coldwhite_2};
    m_pages[2] = {ui->chbox_EnableAutoWarmW, ui->cbox_ChannelFunction_Warm,
                  ui->lbl_HSV_SL_warmwhite,  ui->sld_HSV_SL_warmwhite,
                  ui->sbox_HSV_SL_warmwhite, ui->lbl_Level_warmwhite,
                  ui->sld_Level_warmwhite,   ui->lbl_Level_warmwhite_2};

    // The panel's own item texts, each carrying its function number.
    const char *const *items[] = {kWhiteItems, kColdItems, kWarmItems};
    for (int p = 0; p < 3; ++p) {
        QComboBox *combo = m_pages[p].function;
        const QSignalBlocker block(combo);
        combo->clear();
        for (int i = 0; i < 6; ++i)
            combo->addItem(tr(items[p][i]), i);
    }

    for (const Page &page : m_pages)
        bindFactorPair(page.factorSlider, page.factorSpin);
    bindFactorPair(ui->smartThreshold, ui->sbox_HSV_SL_smartsettings);

    for (const Page &page : m_pages) {
        page.levelSlider->setRange(0, 255);
        // A slider whose value the new range leaves alone sends no signal, so the first text is
        // set by hand.
        page.levelValue->setText(QString::number(page.levelSlider->value()));
        QLabel *value = page.levelValue;
        connect(page.levelSlider, &QSlider::valueChanged, this, [this, value](int v) {
            value->setText(QString::number(v));
            emitParams();
        });
    }

    for (const Page &page : m_pages) {
        // The rows are shown or hidden before emitParams, so a listener finds the page in its new
        // state. The page is captured by value: refilling m_pages later would not reach these
        // handlers.
        const auto rule = [this, page] {
            applyVisibility(page);
            emitParams();
        };
        connect(page.automatic, &QCheckBox::toggled, this, rule);
        connect(page.function, &QComboBox::currentIndexChanged, this, rule);
        applyVisibility(page);
    }

    connect(ui->chbox_Smartsettings, &QCheckBox::toggled, this,
            &WhiteChannelWindow::updateUIState);
    connect(ui->chbox_OnlyWhite, &QCheckBox::toggled, this, &WhiteChannelWindow::emitParams);
    updateUIState();
}

WhiteChannelWindow::~WhiteChannelWindow() = default;

// Keeps a 0..100 slider and a 0.00..1.00 spin box on the same value. Each side sets the other with
// signals blocked, so one change emits once and cannot bounce back.
void WhiteChannelWindow::bindFactorPair(QSlider *slider, QDoubleSpinBox *spin)
{
    spin->setRange(0.0, 1.0);
    spin->setDecimals(2);
    spin->setSingleStep(0.01);
    slider->setRange(ilo::panels::whiteFactorToSlider(spin->minimum()),
                     ilo::panels::whiteFactorToSlider(spin->maximum()));
    spin->setValue(1.0);
    slider->setValue(100);
    connect(slider, &QSlider::valueChanged, this, [this, spin](int s) {
        {
            const QSignalBlocker block(spin);
            spin->setValue(s / 100.0);
        }
        emitParams();
    });
    connect(spin, &QDoubleSpinBox::valueChanged, this, [this, slider](double x) {
        {
            const QSignalBlocker block(slider);
            // Rounding matters here: 0.57 * 100 is just under 57, and truncation would put the
            // slider at 56.
            slider->setValue(ilo::panels::whiteFactorToSlider(x));
        }
        emitParams();
    });
}

// Hidden controls keep their values, and emitParams still sends them. With the automatic box
// checked and item 5 chosen, the function and factor rows show and the level row hides; unchecked,
// only the level row shows.
void WhiteChannelWindow::applyVisibility(const Page &page)
{
    const ilo::panels::WhitePageVisibility shown =
        ilo::panels::whitePageVisibility(page.automatic->isChecked(), currentData(page.function));
    page.function->setVisible(shown.function);
    page.factorLabel->setVisible(shown.factor);
    page.factorSlider->setVisible(shown.factor);
    page.factorSpin->setVisible(shown.factor);
    page.levelName->setVisible(shown.level);
    page.levelSlider->setVisible(shown.level);
    page.levelValue->setVisible(shown.level);
}

void WhiteChannelWindow::updateUIState()
{
    const bool smart = ui->chbox_Smartsettings->isChecked();
    ui->lbl_HSV_SL_smartsettings->setVisible(smart);
    ui->smartThreshold->setVisible(smart);
    ui->sbox_HSV_SL_smartsettings->setVisible(smart);
    emitParams();
}

void WhiteChannelWindow::emitParams()
{
    // Setting the controls one by one in updateWidgets fires many handlers, and without this check
    // they would send structs half old and half new.
    if (m_updating)
        return;
    ilo::WhiteChannelParams params;
    params.whiteValue = ui->sld_Level_white->value();
    params.coldWhiteValue = ui->sld_Level_coldwhite->value();
    params.warmWhiteValue = ui->sld_Level_warmwhite->value();
    params.isOnlyWhite = ui->chbox_OnlyWhite->isChecked();
    params.isSmartSettings = ui->chbox_Smartsettings->isChecked();
    params.isAutoWhite = ui->chbox_EnableAutoWhite->isChecked();
    params.isAutoColdWhite = ui->chbox_EnableAutoColdW->isChecked();
    params.isAutoWarmWhite = ui->chbox_EnableAutoWarmW->isChecked();
    // A list without a current item gives 0, as an empty item data converts.
    params.whiteFunction = ilo::WhiteChannelFunction(
        ui->cbox_ChannelFunction_White->currentData().toInt());
    params.coldWhiteFunction = ilo::ColdWhiteChannelFunction(
        ui->cbox_ChannelFunction_Cold->currentData().toInt());
    params.warmWhiteFunction = ilo::WarmWhiteChannelFunction(
        ui->cbox_ChannelFunction_Warm->currentData().toInt());
    params.hsv_sl_white_val = ui->sbox_HSV_SL_white->value();
    params.hsv_sl_cwhite_val = ui->sbox_HSV_SL_coldwhite->value();
    params.hsv_sl_wwhite_val = ui->sbox_HSV_SL_warmwhite->value();
    params.smartThreshold = ui->sbox_HSV_SL_smartsettings->value();
    emit parameterChanged(params);
}

// findData returns -1 for a number the list lacks, which clears the choice: the page then counts
// as having no function, and the next emitParams sends 0.
void WhiteChannelWindow::selectFunction(QComboBox *combo, int value)
{
    combo->setCurrentIndex(combo->findData(value, Qt::UserRole, Qt::MatchExactly));
}

void WhiteChannelWindow::updateWidgets(const ilo::WhiteChannelParams &params)
{
    // A flag is used rather than signal blockers because the handlers must still run: setting a
    // factor spin box to 0.4 moves its slider to 40. Returning before the flag is cleared would
    // leave the panel silent.
    m_updating = true;
    ui->sld_Level_white->setValue(params.whiteValue);
    ui->sld_Level_coldwhite->setValue(params.coldWhiteValue);
    ui->sld_Level_warmwhite->setValue(params.warmWhiteValue);
    ui->chbox_OnlyWhite->setChecked(params.isOnlyWhite);
    ui->chbox_Smartsettings->setChecked(params.isSmartSettings);
    ui->chbox_EnableAutoWhite->setChecked(params.isAutoWhite);
    ui->chbox_EnableAutoColdW->setChecked(params.isAutoColdWhite);
    ui->chbox_EnableAutoWarmW->setChecked(params.isAutoWarmWhite);
    selectFunction(ui->cbox_ChannelFunction_White, int(params.whiteFunction));
    selectFunction(ui->cbox_ChannelFunction_Cold, int(params.coldWhiteFunction));
    selectFunction(ui->cbox_ChannelFunction_Warm, int(params.warmWhiteFunction));
    ui->sbox_HSV_SL_white->setValue(params.hsv_sl_white_val);
    ui->sbox_HSV_SL_coldwhite->setValue(params.hsv_sl_cwhite_val);
    ui->sbox_HSV_SL_warmwhite->setValue(params.hsv_sl_wwhite_val);
    ui->sbox_HSV_SL_smartsettings->setValue(params.smartThreshold);
    // A value equal to what a control shows already runs no handler: every label and
    // visibility is refreshed here as well.
    for (const Page &page : m_pages) {
        // The text comes from the slider, not from params, because the slider clamps to 0..255: a
        // level of 300 shows as 255.
        page.levelValue->setText(QString::number(page.levelSlider->value()));
        applyVisibility(page);
    }
    ui->lbl_HSV_SL_smartsettings->setVisible(params.isSmartSettings);
    ui->smartThreshold->setVisible(params.isSmartSettings);
    ui->sbox_HSV_SL_smartsettings->setVisible(params.isSmartSettings);
    m_updating = false;
}

void WhiteChannelWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    const int w = width();
    const int h = height();
    ui->tab_whiteChannel->setGeometry(0, 10, std::max(1, w - 10), std::max(1, h - 20));
    const auto follow = [](QSlider *slider, QWidget *partner) {
        // Stretches the slider to end 9 pixels short of its partner, but never under 40 wide. With
        // w = 400 a spin box 60 wide moves to 319, and a slider at x = 100 becomes 210 wide.
        slider->resize(std::max(40, partner->x() - slider->x() - 9), slider->height());
    };
    for (const Page &page : m_pages) {
        // The partners move first because follow reads their new x; the other order would size the
        // sliders for the previous width.
        page.factorSpin->move(std::max(0, w - 21 - page.factorSpin->width()),
                              page.factorSpin->y());
        page.levelValue->move(std::max(0, w - 20 - page.levelValue->width()),
                              page.levelValue->y());
        follow(page.factorSlider, page.factorSpin);
        follow(page.levelSlider, page.levelValue);
    }
    QDoubleSpinBox *threshold = ui->sbox_HSV_SL_smartsettings;
    threshold->move(std::max(0, w - 21 - threshold->width()), threshold->y());
    follow(ui->smartThreshold, threshold);
}

#include "moc_whitechannelwindow.cpp"
