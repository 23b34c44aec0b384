#pragma once

// The small non-modal dialog of the distribute buttons: a slider and a spin box for the gap
// between neighbouring units; every change by the user is reported once.

#include <QDialog>

class QDoubleSpinBox;
class QSlider;

class DistributeSpacingDialog : public QDialog
{
    Q_OBJECT

public:
    DistributeSpacingDialog(Qt::Orientation orientation, double initialGap,
                            QWidget *parent = nullptr);
    double gap() const;

signals:
    void gapChanged(double gap);

private:
    QSlider *slider = nullptr;
    QDoubleSpinBox *spinBox = nullptr;
    bool syncing = false;
};
