#pragma once

// The colour filter panel of a scene side or playlist block: six vertical sliders over one
// filter (red, green, blue and brightness offsets, contrast and gamma). It keeps no copy: the
// owner shows values with updateWidgets (which never emits), and every change of a slider, or a
// reset, emits the whole filter rebuilt from the sliders.

#include "core/params/filterparams.h"
#include "core/params/valuerange.h"
#include "forms/placement.h"

#include <QMainWindow>

#include <memory>
#include <optional>

class QPushButton;
class QSlider;

namespace Ui {
class EnhancementWindow;
}

class EnhancementWindow : public QMainWindow
{
    Q_OBJECT

public:
    // A window of its own, or a page of `parent` (forms/placement.h).
    explicit EnhancementWindow(QWidget *parent = nullptr,
                               ilo::forms::Placement placement = ilo::forms::Placement::Window);
    ~EnhancementWindow() override;

    void updateWidgets(ilo::FilterParams params);
    // What the slider of the filter field `name` ("red_channel" ... "gamma") lets a user set it
    // to, read from the slider; nullopt for any other name.
    std::optional<ilo::ValueRange> offeredRange(const QString &name) const;
    QPushButton *resetButton() const { return m_reset; }

signals:
    void parameterChanged(const ilo::FilterParams &params);

public slots:
    void resetToDefaults();
    // Snap a slider value to the field value and refresh that slider's value label.
    int convertIntValue(int value, QSlider *slider);
    double convertDoubleValue(int value, QSlider *slider);

private slots:
    // Connected by object name.
    void on_sld_Red_valueChanged(int);
    void on_sld_Green_valueChanged(int);
    void on_sld_Blue_valueChanged(int);
    void on_sld_Brightness_valueChanged(int);
    void on_sld_Contrast_valueChanged(int);
    void on_sld_Gamma_valueChanged(int);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void emitParams();

    std::unique_ptr<Ui::EnhancementWindow> ui;
    QPushButton *m_reset = nullptr;
};
