/*
 * Keeps a slider, a spin box and one gain of the borrowed settings in step for each of three rows.
 * A move of either control reaches a slot that finds the row by sender, sets the partner silently
 * and stores the gain under the lock. In the other direction, updateUI copies the settings into
 * the controls, and a reset writes defaults and then goes through updateUI. Construction leaves
 * the controls at the form's values, so updateUI has to be called to show the settings.
 */
#include "audioreactionwindow.h"

#include "panellaws.h"
#include "panelstyles.h"
#include "ui_audioreactionwindow.h"

#include <QMutexLocker>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

AudioReactionWindow::AudioReactionWindow(ilo::ReactionSettings *settings, QWidget *parent,
                                         QMutex *lock, ilo::forms::Placement placement)
    : QMainWindow(parent),
      ui(std::make_unique<Ui::AudioReactionWindow>()),
      m_settings(settings),
      m_lock(lock)
{
    ilo::forms::applyPlacement(this, placement);
    ui->setupUi(this);
    // setupUi creates the controls, so the rows can be filled only after it; the slots, the range
    // and the layout all work through them.
    m_rows[0] = {ui->sld_LowIntensity, ui->sBox_LowIntenstiy, &ilo::ReactionSettings::bassGain};
    m_rows[1] = {ui->sld_MidIntensity, ui->sBox_MidIntenstiy, &ilo::ReactionSettings::midGain};
    m_rows[2] = {ui->sld_HighIntensity, ui->sBox_HighIntensity,
                 &ilo::ReactionSettings::trebleGain};

    m_reset = new QPushButton(tr("Reset"), ui->centralwidget);
    m_reset->setObjectName(QStringLiteral("btn_Reset"));
    m_reset->setGeometry(315, 118, 70, 20);
    m_reset->setToolTip(ilo::panels::resetToolTip());
    m_reset->setCursor(Qt::PointingHandCursor);
    m_reset->setStyleSheet(ilo::panels::resetButtonStyle(10));
    connect(m_reset, &QPushButton::clicked, this, &AudioReactionWindow::resetToDefaults);

    for (const Row &row : m_rows) {
        connect(row.slider, &QSlider::valueChanged, this,
                &AudioReactionWindow::onSliderValueChanged);
        connect(row.spin, &QDoubleSpinBox::valueChanged, this,
                &AudioReactionWindow::onSpinBoxValueChanged);
    }
}

// Defined here, where the form class is complete: the header merely forward-declares it, and
// unique_ptr needs the full type to delete it.
AudioReactionWindow::~AudioReactionWindow() = default;

ilo::ValueRange AudioReactionWindow::offeredGainRange() const
{
    ilo::ValueRange range;
    // The first row replaces the default range, whose bounds would otherwise be merged into the
    // result.
    bool first = true;
    for (const Row &row : m_rows) {
        ilo::ValueRange control;
        control.minimum = ilo::panels::gainFromSlider(row.slider->minimum());
        control.maximum = ilo::panels::gainFromSlider(row.slider->maximum());
        ilo::ValueRange typed;
        typed.minimum = row.spin->minimum();
        typed.maximum = row.spin->maximum();
        control.unite(typed);
        if (first)
            range = control;
        else
            range.unite(control);
        first = false;
    }
    return range;
}

const AudioReactionWindow::Row *AudioReactionWindow::rowOf(const QObject *control) const
{
    // A null control, which sender() gives when a slot is called directly, matches no row, so the
    // slots then store nothing.
    for (const Row &row : m_rows) {
        if (row.slider == control || row.spin == control)
            return &row;
    }
    return nullptr;
}

void AudioReactionWindow::store(double ilo::ReactionSettings::*gain, double value)
{
    if (!m_settings)
        return;
    // QMutexLocker does nothing when the lock is null.
    QMutexLocker lock(m_lock);
    m_settings->*gain = value;
}

// The partner control is set with its signals blocked, so it cannot write its own (truncated)
// reading back: the gain stored is the one of the control the user moved.
void AudioReactionWindow::onSliderValueChanged(int position)
{
    const Row *row = rowOf(sender());
    if (!row)
        return;
    const double gain = ilo::panels::gainFromSlider(position);
    {
        const QSignalBlocker block(row->spin);
        row->spin->setValue(gain);
    }
    store(row->gain, gain);
}

void AudioReactionWindow::onSpinBoxValueChanged(double gain)
{
    const Row *row = rowOf(sender());
    if (!row)
        return;
    {
        const QSignalBlocker block(row->slider);
        row->slider->setValue(ilo::panels::gainToSliderTyped(gain));
    }
    store(row->gain, gain);
}

void AudioReactionWindow::updateUI()
{
    if (!m_settings)
        return;
    // The lock is held for the copy alone, not while the controls are being set.
    ilo::ReactionSettings shown;
    {
        QMutexLocker lock(m_lock);
        shown = *m_settings;
    }
    for (const Row &row : m_rows) {
        const QSignalBlocker blockSpin(row.spin);
        const QSignalBlocker blockSlider(row.slider);
        row.spin->setValue(shown.*row.gain);
        row.slider->setValue(ilo::panels::gainToSliderShown(shown.*row.gain));
    }
}

void AudioReactionWindow::resetToDefaults()
{
    if (!m_settings)
        return;
    {
        // Released before updateUI, which takes the same non-recursive mutex and would deadlock if
        // it were still held.
        QMutexLocker lock(m_lock);
        *m_settings = ilo::ReactionSettings();
    }
    updateUI();
}

void AudioReactionWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // The right-hand controls keep a 10-pixel margin: in a 395-pixel window the 70-pixel reset
    // button goes to x = 315.
    const int w = width();
    for (QWidget *right : {static_cast<QWidget *>(ui->sBox_LowIntenstiy),
                           static_cast<QWidget *>(ui->sBox_MidIntenstiy),
                           static_cast<QWidget *>(ui->sBox_HighIntensity),
                           static_cast<QWidget *>(m_reset)})
        right->move(std::max(0, w - 10 - right->width()), right->y());
    // Has to follow the moves above, since each slider ends 9 pixels left of its spin box: a spin
    // box at 315 and a slider at 100 give a width of 206.
    for (const Row &row : m_rows)
        row.slider->resize(std::max(40, row.spin->x() - row.slider->x() - 9),
                           row.slider->height());
}

#include "moc_audioreactionwindow.cpp"
