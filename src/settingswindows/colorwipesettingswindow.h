#pragma once

// The Color Wipe window: the single-layer options, and a layer editor that shows one group of
// controls per layer while multi-layer mode is on.

#include "core/params/settings_basic.h"
#include "offeredranges.h"

#include <QMainWindow>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QLabel;
class QMutex;
class QScrollArea;
class QSpinBox;
class QVBoxLayout;

namespace ilo::settingswindows {

class ColorWipeSettingsWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The most layers the editor shows and appends, whatever count a file holds.
    static constexpr int kMaxLayers = 20;
    // The longest wait between two wipes the window offers, in seconds.
    static constexpr double kMaxWaitSeconds = 10.0;

    // What the window's controls let a user set the settings' own fields to, from the same
    // constants and lists the window sets its controls with.
    static FieldOffers offers();

    // `settings` may be null; `lock` (may be null) guards every write and every append.
    ColorWipeSettingsWindow(ColorWipeSettings *settings, QMutex *lock, const QString &title,
                            QWidget *parent = nullptr);
    ~ColorWipeSettingsWindow() override;

private:
    void setupUI();
    void applyStyles();
    void setParameters(ColorWipeSettings *settings, const QString &title);
    void updateUIFromSettings();
    void setupConnections();
    void rebuildDynamicUI();
    template<class F> void write(F &&change);

    ColorWipeSettings *m_settings = nullptr;
    QMutex *m_lock = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_content = nullptr;
    QGridLayout *m_grid = nullptr;
    QLabel *m_titleLabel = nullptr;
    QCheckBox *m_multiLayerCheck = nullptr;
    QSpinBox *m_layerCountSpin = nullptr;
    QWidget *m_singlePanel = nullptr;
    QComboBox *m_directionCombo = nullptr;
    QDoubleSpinBox *m_waitTimeSpin = nullptr;
    QCheckBox *m_lockCheck = nullptr;
    QCheckBox *m_randomColorCheck = nullptr;
    QWidget *m_layerPanel = nullptr;
    QVBoxLayout *m_layerLayout = nullptr;
};

} // namespace ilo::settingswindows
