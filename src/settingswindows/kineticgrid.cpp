/*
 * Lays out the shared grid and fills it one labelled spin box at a time. Each add function creates
 * its box, has the matching init function set range and step, and passes it to one placing helper,
 * which advances the caller's row and column. The grid must be embedded first, and the same two
 * counters must go through every add call, or cells land on top of each other.
 */
#include "kineticgrid.h"

#include "stylesheet.h"

#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace ilo::settingswindows {

namespace {

// Stacks the label over the box in a layout of its own, so a pair takes up a single grid cell.
// Adding that layout to the grid also gives the box its place in the content widget.
void placeCell(QGridLayout *grid, int &row, int &column, const QString &label, QWidget *parent,
               QWidget *spinBox)
{
    spinBox->setMinimumHeight(24);
    spinBox->setMinimumWidth(90);
    auto *box = new QVBoxLayout;
    box->setSpacing(3);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(new QLabel(label, parent));
    box->addWidget(spinBox);
    grid->addLayout(box, row, column, 1, 1);
    // Starting at (1, 0), the first cell moves the counters to (1, 1) and the second to (2, 0).
    // After an odd number of cells, column is left at 1 and row still names the half-filled row.
    if (++column > 1) {
        column = 0;
        ++row;
    }
}

} // namespace

void kineticEmbedSettingsGrid(QMainWindow *window, QScrollArea **scrollArea, QWidget **content,
                              QGridLayout **grid, QLabel **titleLabel)
{
    auto *area = new QScrollArea(window);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setFrameShape(QFrame::NoFrame);
    window->setCentralWidget(area);
    auto *widget = new QWidget;
    area->setWidget(widget);
    auto *layout = new QGridLayout(widget);
    layout->setHorizontalSpacing(10);
    layout->setVerticalSpacing(8);
    layout->setContentsMargins(10, 10, 10, 10);
    auto *title = new QLabel(window);
    // The title fills row 0 across both columns, so a caller's cells have to start at row 1.
    layout->addWidget(title, 0, 0, 1, 2);
    *scrollArea = area;
    *content = widget;
    *grid = layout;
    *titleLabel = title;
}

void kineticInitFloatSpinBox(QDoubleSpinBox *spinBox, double maximum)
{
    spinBox->setRange(0.0, maximum);
    spinBox->setDecimals(4);
    // A maximum of 10 gives a step of 0.02. The lower bound keeps a tiny maximum from producing a
    // step close to zero, and a maximum of zero or less never reaches the division.
    spinBox->setSingleStep(maximum <= 0.0 ? 0.01 : std::max(maximum / 500.0, 0.000001));
}

void kineticInitIntSpinBox(QSpinBox *spinBox, int minimum, int maximum)
{
    spinBox->setRange(minimum, maximum);
    spinBox->setSingleStep(1);
}

void kineticInitAngleSpinBox(QDoubleSpinBox *spinBox)
{
    spinBox->setRange(-180.0, 180.0);
    spinBox->setDecimals(2);
    spinBox->setSingleStep(1.0);
}

void kineticAddFloatSpinBoxCell(QGridLayout *grid, int &row, int &column, const QString &label,
                                QWidget *parent, double maximum, QDoubleSpinBox **spinBox)
{
    auto *box = new QDoubleSpinBox(parent);
    kineticInitFloatSpinBox(box, maximum);
    // The box is configured before it is placed, and the caller gets its pointer only to fill and
    // connect it, since the parent widget owns it.
    placeCell(grid, row, column, label, parent, box);
    *spinBox = box;
}

void kineticAddIntSpinBoxCell(QGridLayout *grid, int &row, int &column, const QString &label,
                              QWidget *parent, int minimum, int maximum, QSpinBox **spinBox)
{
    auto *box = new QSpinBox(parent);
    kineticInitIntSpinBox(box, minimum, maximum);
    placeCell(grid, row, column, label, parent, box);
    *spinBox = box;
}

void kineticAddAngleSpinBoxCell(QGridLayout *grid, int &row, int &column, const QString &label,
                                QWidget *parent, QDoubleSpinBox **spinBox)
{
    auto *box = new QDoubleSpinBox(parent);
    kineticInitAngleSpinBox(box);
    placeCell(grid, row, column, label, parent, box);
    *spinBox = box;
}

QString kineticSettingsStandardStyleSheet()
{
    return composeStyleSheet(baseRules() + spinBoxRules() + checkBoxRules() + buttonRules());
}

} // namespace ilo::settingswindows
