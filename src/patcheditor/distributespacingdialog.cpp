/*
 * Builds a modal dialog in which a slider and a spin box edit one gap between 0 and 2000. The
 * change handler of each control writes the other and then emits gapChanged, while the shared
 * syncing flag keeps that write from being handled as a second change. gap() reads the spin box,
 * since the slider holds whole numbers only.
 */
#include "distributespacingdialog.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

DistributeSpacingDialog::DistributeSpacingDialog(Qt::Orientation orientation, double initialGap,
                                                 QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(orientation == Qt::Horizontal ? tr("Distribute Horizontally")
                                                 : tr("Distribute Vertically"));
    setModal(true);
    setMinimumWidth(360);
    setStyleSheet(QStringLiteral(
        "QDialog { background-color: rgb(50, 50, 50); }"
        "QLabel { background: transparent; color: white; font: 9pt \"Arial Rounded MT\"; }"
        "QDoubleSpinBox { background-color: rgb(0, 26, 30); color: white; "
        "border: 1px solid rgb(100, 100, 100); border-radius: 3px; padding: 3px; }"
        "QPushButton { background-color: rgb(60, 60, 60); color: white; "
        "border: 1px solid rgba(240, 130, 32, 120); border-radius: 4px; padding: 5px 15px; }"
        "QPushButton:hover { background-color: rgb(225, 70, 16); }"
        "QSlider::groove:horizontal { height: 5px; background: rgb(80, 80, 80); "
        "border-radius: 2px; }"
        "QSlider::handle:horizontal { background: rgb(240, 130, 32); width: 14px; "
        "margin: -5px 0; border-radius: 7px; }"
        "QSlider::sub-page:horizontal { background: rgba(240, 130, 32, 140); "
        "border-radius: 2px; }"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Spacing between items:"), this));
    auto *row = new QHBoxLayout();
    slider = new QSlider(Qt::Horizontal, this);
    slider->setObjectName(QStringLiteral("slider"));
    slider->setRange(0, 2000);
    spinBox = new QDoubleSpinBox(this);
    spinBox->setObjectName(QStringLiteral("spinBox"));
    spinBox->setRange(0, 2000);
    spinBox->setDecimals(2);
    spinBox->setSingleStep(1);
    // Typing 125 then reports one change when the entry is finished, not 1, 12 and 125 in turn.
    spinBox->setKeyboardTracking(false);
    const double start = std::clamp(initialGap, 0.0, 2000.0);
    // Both values are set before the handlers are connected, so opening the dialog emits no
    // gapChanged and the rounded slider value cannot overwrite the decimals: a start of 12.4 stays
    // 12.4 beside a slider at 12.
    spinBox->setValue(start);
    slider->setValue(int(std::lround(start)));
    row->addWidget(slider, 1);
    row->addWidget(spinBox, 0);
    layout->addLayout(row);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(slider, &QSlider::valueChanged, this, [this](int value) {
        if (syncing)
            return;
        // setValue runs the other handler before it returns, so the flag has to be up around the
        // call.
        syncing = true;
        spinBox->setValue(value);
        syncing = false;
        emit gapChanged(value);
    });
    connect(spinBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            [this](double value) {
                if (syncing)
                    return;
                syncing = true;
                // Without the flag, entering 12.4 could move the slider to 12, whose handler would
                // write 12 back into the spin box. The signal below carries the unrounded value.
                slider->setValue(int(std::lround(value)));
                syncing = false;
                emit gapChanged(value);
            });
}

double DistributeSpacingDialog::gap() const
{
    return spinBox ? spinBox->value() : 0.0;
}

#include "moc_distributespacingdialog.cpp"
