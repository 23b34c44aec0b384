#pragma once

// The colour panel of a scene side: the side's colour targets by label, the chosen target's
// colour in three channel boxes and a preview strip, the colour disc to pick from, a random pick
// and a list of saved swatches (in memory only). Every change is written straight to the chosen
// target; the panel has no signal. A target is a pair of calls (ColorTarget) that finds the
// colour again at each use, so the panel never holds an address into shared state.

#include "colortarget.h"
#include "forms/placement.h"

#include <QColor>
#include <QList>
#include <QMainWindow>
#include <QString>

#include <optional>

class ColorPaletteLabel;

namespace Ui {
class SceneProfileWindow;
}

class SceneProfileWindow : public QMainWindow
{
    Q_OBJECT

public:
    using ColorTarget = ilo::settingswindows::ColorTarget;

    // A window of its own, or a page of `parent` (forms/placement.h).
    explicit SceneProfileWindow(QWidget *parent = nullptr,
                                ilo::forms::Placement placement = ilo::forms::Placement::Window);
    ~SceneProfileWindow() override;

    // Shows a colour in the channel boxes and the preview without writing it anywhere.
    void updateUI(const QColor &color);
    QPoint getRandomColorPoint();

    ColorPaletteLabel *colorDisc() const { return m_disc; }
    Ui::SceneProfileWindow *form() const { return ui; }
    const QList<QColor> &savedColors() const { return m_savedColors; }
    int currentTargetIndex() const { return m_current; }
    qsizetype targetCount() const { return m_targets.size(); }

public slots:
    // Replaces the targets; labels and targets correspond by index. Selects the first target
    // (showing its colour) or, without targets, shows black.
    void updateTargetColors(const QList<QString> &labels, const QList<ColorTarget> &targets);
    void onTargetColorChanged(int index);
    void onColorSelected(const QColor &color);
    void onChSpinboxValueChanged(int value);

private slots:
    // Connected by object name.
    void on_cbox_protocol_currentIndexChanged(int index);
    void on_btn_SaveColor_clicked();
    void on_btn_RemoveColor_clicked();
    void on_btn_RemoveAllColors_clicked();
    void on_btn_RandomColor_clicked();

private:
    const ColorTarget *currentTarget() const;
    std::optional<QColor> currentColor() const;
    void showPreview(const QColor &color);

    Ui::SceneProfileWindow *ui = nullptr;
    ColorPaletteLabel *m_disc = nullptr;
    QList<ColorTarget> m_targets;
    int m_current = -1;
    QList<QColor> m_savedColors;
};
