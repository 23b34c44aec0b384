#pragma once

// The audio reaction panel of a scene side: three gains (low, mid, high) with which the side's
// animations receive the audio levels. It writes the gains straight into the settings it was
// given (under the lock it was given, which the render pass takes when it copies the gains);
// it has no signal. updateUI shows the settings without writing them back.

#include "core/params/animationparams.h"
#include "core/params/valuerange.h"
#include "forms/placement.h"

#include <QMainWindow>

#include <memory>

class QDoubleSpinBox;
class QMutex;
class QPushButton;
class QSlider;

namespace Ui {
class AudioReactionWindow;
}

class AudioReactionWindow : public QMainWindow
{
    Q_OBJECT

public:
    // `settings` and `lock` are borrowed and must outlive the panel; either may be null.
    // A window of its own, or a page of `parent` (forms/placement.h).
    AudioReactionWindow(ilo::ReactionSettings *settings, QWidget *parent = nullptr,
                        QMutex *lock = nullptr, ilo::forms::Placement placement = ilo::forms::Placement::Window);
    ~AudioReactionWindow() override;

    void updateUI();
    // What the slider and the spin box of a gain let a user set it to together (the three
    // gains share one range), read from the controls.
    ilo::ValueRange offeredGainRange() const;
    QPushButton *resetButton() const { return m_reset; }

public slots:
    void resetToDefaults();
    void onSliderValueChanged(int position);
    void onSpinBoxValueChanged(double gain);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Row {
        QSlider *slider;
        QDoubleSpinBox *spin;
        double ilo::ReactionSettings::*gain;
    };
    const Row *rowOf(const QObject *control) const;
    void store(double ilo::ReactionSettings::*gain, double value);

    std::unique_ptr<Ui::AudioReactionWindow> ui;
    ilo::ReactionSettings *m_settings;
    QMutex *m_lock;
    QPushButton *m_reset = nullptr;
    Row m_rows[3];
};
