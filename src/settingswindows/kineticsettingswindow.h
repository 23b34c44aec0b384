#pragma once

// The kinetic settings windows: a two-column grid of labelled spin boxes (kineticgrid.h), one per
// numeric shape parameter, under a title label. All 24 share this class; each is one entry of
// the kinetic table (windowtables_kinetic.cpp).

#include "settingsrows.h"

#include <QMainWindow>

#include <vector>

class QAbstractSpinBox;
class QGridLayout;
class QLabel;
class QScrollArea;

namespace ilo::settingswindows {

struct KineticCellLook {
    enum Kind { Float, Int, Angle };
    Kind kind = Float;
    QString label;
    QByteArray key;
    double minimum = 0.0;
    double maximum = 10.0;
    bool narrowed = false; // a float cell from `minimum` with two decimals ("Ball size:")
};

// A cell of any struct's kinetic window.
struct KineticCellTable : KineticCellLook {
    Binding field;
};

// A cell over a member of S; the type only keeps a cell in the window of its own struct.
template<class S> struct KineticCell : KineticCellTable {
};

struct BoundKineticCell : KineticCellLook {
    std::function<double()> read;      // empty without settings
    std::function<void(double)> write; // empty without settings
};

class KineticSettingsWindow : public QMainWindow
{
public:
    // `lock` (may be null) guards every write; cells without settings show their defaults and
    // write nothing.
    KineticSettingsWindow(const char *className, const QString &windowTitle,
                          std::vector<BoundKineticCell> cells, QMutex *lock, const QString &title,
                          QWidget *parent = nullptr);
    ~KineticSettingsWindow() override;

private:
    void setupUI(const std::vector<BoundKineticCell> &cells, QMutex *lock, const QString &title);
    void applyStyles();

    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_content = nullptr;
    QLabel *m_titleLabel = nullptr;
    QGridLayout *m_grid = nullptr;
    std::vector<QAbstractSpinBox *> m_spinBoxes;
};

} // namespace ilo::settingswindows
