/*
 * Builds three forms of spin boxes, each standing for one parameter struct. Data goes in through
 * updateWidgets, which fills the boxes silently, and comes out through parameterChanged, which
 * carries the whole struct read back by values. A constructor builds its boxes, loads the defaults
 * and then connects them, so setting up a panel emits nothing. What values returns has passed
 * through the boxes, so it is held to their ranges and decimals.
 */
#include "sidepanels.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

// The form must already be installed on a widget, because parentWidget supplies the box's parent
// and so its owner.
QSpinBox *intBox(QFormLayout *form, const QString &label, const char *name, int lo, int hi)
{
    auto *box = new QSpinBox(form->parentWidget());
    box->setObjectName(QLatin1String(name));
    box->setRange(lo, hi);
    form->addRow(label, box);
    return box;
}

QDoubleSpinBox *realBox(QFormLayout *form, const QString &label, const char *name, double lo,
                        double hi, double step)
{
    auto *box = new QDoubleSpinBox(form->parentWidget());
    box->setObjectName(QLatin1String(name));
    box->setRange(lo, hi);
    box->setSingleStep(step);
    // The box rounds what it is given: 0.333 is held as 0.33, and values reads back 0.33.
    box->setDecimals(2);
    form->addRow(label, box);
    return box;
}

QFormLayout *compactForm(QWidget *owner)
{
    // Passing the owner installs the layout on it, which is what lets the box helpers find their
    // parent.
    auto *form = new QFormLayout(owner);
    form->setContentsMargins(6, 4, 6, 4);
    form->setVerticalSpacing(2);
    return form;
}

} // namespace

EnhancementWindow::EnhancementWindow(QWidget *parent) : QWidget(parent)
{
    QFormLayout *form = compactForm(this);
    m_red = intBox(form, tr("Red"), "red_channel", -255, 255);
    m_green = intBox(form, tr("Green"), "green_channel", -255, 255);
    m_blue = intBox(form, tr("Blue"), "blue_channel", -255, 255);
    m_brightness = intBox(form, tr("Brightness"), "brightness", -255, 255);
    m_contrast = realBox(form, tr("Contrast"), "contrast", 0.0, 5.0, 0.05);
    m_gamma = realBox(form, tr("Gamma"), "gamma", 0.1, 5.0, 0.05);
    updateWidgets(ilo::FilterParams());
    // A change in one box emits the complete set, so a receiver can store it without merging
    // single fields.
    for (QSpinBox *box : {m_red, m_green, m_blue, m_brightness})
        connect(box, &QSpinBox::valueChanged, this, [this] { emit parameterChanged(values()); });
    for (QDoubleSpinBox *box : {m_contrast, m_gamma})
        connect(box, &QDoubleSpinBox::valueChanged, this,
                [this] { emit parameterChanged(values()); });
}

void EnhancementWindow::updateWidgets(const ilo::FilterParams &params)
{
    // The blockers last to the end of the function. Without them the first setValue would emit a
    // mix of the new red and the old other values.
    const QSignalBlocker b1(m_red), b2(m_green), b3(m_blue), b4(m_brightness), b5(m_contrast),
        b6(m_gamma);
    m_red->setValue(params.red_channel);
    m_green->setValue(params.green_channel);
    m_blue->setValue(params.blue_channel);
    m_brightness->setValue(params.brightness);
    m_contrast->setValue(params.contrast);
    m_gamma->setValue(params.gamma);
}

ilo::FilterParams EnhancementWindow::values() const
{
    // Starts from the defaults, not from what updateWidgets received; the six boxes then overwrite
    // their own fields.
    ilo::FilterParams p;
    p.red_channel = m_red->value();
    p.green_channel = m_green->value();
    p.blue_channel = m_blue->value();
    p.brightness = m_brightness->value();
    p.contrast = m_contrast->value();
    p.gamma = m_gamma->value();
    return p;
}

FrameEditWindow::FrameEditWindow(QWidget *parent) : QWidget(parent)
{
    QFormLayout *form = compactForm(this);
    m_zoom = realBox(form, tr("Zoom"), "zoom", 0.01, 20.0, 0.05);
    m_posX = realBox(form, tr("Position X"), "posX", -10.0, 10.0, 0.05);
    m_posY = realBox(form, tr("Position Y"), "posY", -10.0, 10.0, 0.05);
    m_rotate = realBox(form, tr("Rotation"), "rotate", -360.0, 360.0, 1.0);
    updateWidgets(FrameEditParams());
    for (QDoubleSpinBox *box : {m_zoom, m_posX, m_posY, m_rotate})
        connect(box, &QDoubleSpinBox::valueChanged, this,
                [this] { emit parameterChanged(values()); });
}

void FrameEditWindow::updateWidgets(const FrameEditParams &params)
{
    const QSignalBlocker b1(m_zoom), b2(m_posX), b3(m_posY), b4(m_rotate);
    // Kept whole so that values can hand back the fields that have no box.
    m_params = params;
    // A value outside the range is clamped by the box: a zoom of 25 shows as 20, and the next edit
    // of another box emits 20.
    m_zoom->setValue(params.zoom);
    m_posX->setValue(params.posX);
    m_posY->setValue(params.posY);
    m_rotate->setValue(params.rotate);
}

FrameEditParams FrameEditWindow::values() const
{
    FrameEditParams p = m_params; // fields without a control here pass through unchanged
    p.zoom = m_zoom->value();
    p.posX = m_posX->value();
    p.posY = m_posY->value();
    p.rotate = m_rotate->value();
    return p;
}

WhiteChannelWindow::WhiteChannelWindow(QWidget *parent) : QWidget(parent)
{
    QFormLayout *form = compactForm(this);
    // The boxes take whole numbers from 0 to 100; a stored 150 would show, and come back, as 100.
    m_white = intBox(form, tr("White"), "whiteValue", 0, 100);
    m_coldWhite = intBox(form, tr("Cold White"), "coldWhiteValue", 0, 100);
    m_warmWhite = intBox(form, tr("Warm White"), "warmWhiteValue", 0, 100);
    updateWidgets(ilo::WhiteChannelParams());
    for (QSpinBox *box : {m_white, m_coldWhite, m_warmWhite})
        connect(box, &QSpinBox::valueChanged, this, [this] { emit parameterChanged(values()); });
}

void WhiteChannelWindow::updateWidgets(const ilo::WhiteChannelParams &params)
{
    const QSignalBlocker b1(m_white), b2(m_coldWhite), b3(m_warmWhite);
    m_params = params;
    m_white->setValue(params.whiteValue);
    m_coldWhite->setValue(params.coldWhiteValue);
    m_warmWhite->setValue(params.warmWhiteValue);
}

ilo::WhiteChannelParams WhiteChannelWindow::values() const
{
    // Starts from the last struct shown, so fields without a box survive an edit.
    ilo::WhiteChannelParams p = m_params;
    p.whiteValue = m_white->value();
    p.coldWhiteValue = m_coldWhite->value();
    p.warmWhiteValue = m_warmWhite->value();
    return p;
}
