#pragma once

// The small modal dialog that places the selected canvas items at a typed position and gives them
// a typed size. It only holds the four values; the patch editor reads them after OK.

#include <QDialog>

class QDoubleSpinBox;

class OffsetResizeDialog : public QDialog
{
    Q_OBJECT

public:
    explicit OffsetResizeDialog(QWidget *parent = nullptr);

    double getXPosition() const;
    double getYPosition() const;
    double getWidth() const;
    double getHeight() const;
    void setXPosition(double x);
    void setYPosition(double y);
    void setWidth(double width);
    void setHeight(double height);

private:
    QDoubleSpinBox *xSpin = nullptr;
    QDoubleSpinBox *ySpin = nullptr;
    QDoubleSpinBox *widthSpin = nullptr;
    QDoubleSpinBox *heightSpin = nullptr;
};
