#pragma once

// The tool that measures the period table: pick an animation, scrub through its frames at 60
// frames per second, watch the difference to the first frame, and save the frame at which the
// picture returns to its start (or mark the animation "Dynamic" or "Kaotic").

#include "animation/ianimation.h"
#include "core/core.h"

#include <QDialog>
#include <QImage>
#include <QList>

#include <memory>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSlider;
class QSpinBox;

class PeriodInspectorWindow : public QDialog
{
    Q_OBJECT

public:
    PeriodInspectorWindow(Core *core, QWidget *parent = nullptr);
    ~PeriodInspectorWindow() override;

    // Mean absolute difference of red, green and blue over all pixels (alpha ignored), 0..255;
    // 255 when the sizes differ.
    static double calculateMAE(const QImage &a, const QImage &b);

    // The table file the save button writes; by default manual_animation_periods.csv in the
    // current working directory.
    QString periodFilePath() const { return m_periodFilePath; }
    void setPeriodFilePath(const QString &path) { m_periodFilePath = path; }

    static constexpr int kMaxFrame = 1800;
    static constexpr int kPreviewSize = 300;

private slots:
    void onAnimationSelected(int row);
    void onSliderMoved(int frame);
    void onSaveClicked();

private:
    void setupUI();
    void setStatus(const QString &text, const char *background);
    QImage renderAt(int frame);
    const Core::AnimationPreset *presetAt(int row) const;

    QListWidget *animationList = nullptr;
    QLabel *previewLabel = nullptr;
    QSlider *frameSlider = nullptr;
    QSpinBox *frameSpin = nullptr;
    QComboBox *modeCombo = nullptr;
    QPushButton *saveButton = nullptr;
    QLabel *frameLabel = nullptr;
    QLabel *statusLabel = nullptr;
    std::unique_ptr<IAnimation> animation;
    QImage referenceFrame;
    Core *core = nullptr;
    // The listed presets, in list order, by id: a preset is looked up in the library again
    // whenever it is used, since the library may change while the window is open.
    QList<QUuid> presets;
    double maxDiff = 0.0;

    QString m_periodFilePath;
};
