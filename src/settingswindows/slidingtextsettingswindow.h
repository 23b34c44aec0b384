#pragma once

// The Sliding Text window: slider rows, a font box, two combo boxes, two check boxes (one of them
// inverted) and the text itself, written at every keystroke. Every write takes the parameter lock.

#include "core/params/animationparams.h"

#include <QMainWindow>

#include <functional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFontComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QMutex;
class QSlider;

namespace ilo::settingswindows {

class SlidingTextSettingsWindow : public QMainWindow
{
    Q_OBJECT

public:
    // settings may be null (controls move, nothing is written); lock guards the writes.
    SlidingTextSettingsWindow(SlidingTextSettings *settings, QMutex *lock, const QString &title,
                              QWidget *parent = nullptr);
    ~SlidingTextSettingsWindow() override;

private:
    struct SliderRow {
        QSlider *slider = nullptr;
        QLabel *value = nullptr;
    };

    void setupUI();
    void applyStyles();
    void setParameters(SlidingTextSettings *settings, const QString &title);
    void updateUIFromSettings();
    void setupConnections();
    void write(const std::function<void(SlidingTextSettings &)> &change);

    SlidingTextSettings *m_settings = nullptr;
    QMutex *m_lock = nullptr;
    QWidget *m_content = nullptr;
    QGridLayout *m_grid = nullptr;
    QLabel *m_titleLabel = nullptr;
    SliderRow m_size, m_perpOffset, m_widthScale, m_heightScale;
    QFontComboBox *m_font = nullptr;
    QLineEdit *m_text = nullptr;
    QComboBox *m_direction = nullptr;
    QComboBox *m_screenMode = nullptr;
    QCheckBox *m_pause = nullptr;
    QCheckBox *m_colorCycle = nullptr;
    QDoubleSpinBox *m_hueSpeed = nullptr;
};

} // namespace ilo::settingswindows
