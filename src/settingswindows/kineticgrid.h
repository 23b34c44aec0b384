#pragma once

// The kinetic settings grid: a scroll area with a two-column grid of labelled spin boxes under a
// title label. Row and column counters belong to the caller; each cell function places one cell
// at (row, column) and moves on, two cells per row, left then right.

#include <QString>

class QDoubleSpinBox;
class QGridLayout;
class QLabel;
class QMainWindow;
class QScrollArea;
class QSpinBox;
class QWidget;

namespace ilo::settingswindows {

// Builds the body of `window`: the scroll area (central widget), its content widget, the grid
// (spacing 10 / 8, margins 10) and an empty title label at (0, 0) over two columns.
void kineticEmbedSettingsGrid(QMainWindow *window, QScrollArea **scrollArea, QWidget **content,
                              QGridLayout **grid, QLabel **titleLabel);

void kineticAddFloatSpinBoxCell(QGridLayout *grid, int &row, int &column, const QString &label,
                                QWidget *parent, double maximum, QDoubleSpinBox **spinBox);
void kineticAddIntSpinBoxCell(QGridLayout *grid, int &row, int &column, const QString &label,
                              QWidget *parent, int minimum, int maximum, QSpinBox **spinBox);
void kineticAddAngleSpinBoxCell(QGridLayout *grid, int &row, int &column, const QString &label,
                                QWidget *parent, QDoubleSpinBox **spinBox);

// Range 0..maximum, 4 decimals, step maximum / 500 (at least 0.000001; 0.01 for maximum <= 0).
void kineticInitFloatSpinBox(QDoubleSpinBox *spinBox, double maximum);
void kineticInitIntSpinBox(QSpinBox *spinBox, int minimum, int maximum);
// Range -180..180 degrees, 2 decimals, step 1.
void kineticInitAngleSpinBox(QDoubleSpinBox *spinBox);

// The one sheet of every kinetic window: base, spin-box, check-box and button rules.
QString kineticSettingsStandardStyleSheet();

} // namespace ilo::settingswindows
