#pragma once

// The white channel panel: how the white, cold-white and warm-white channels get their values
// (automatic from the colour by a function, or a fixed level), smart control with its threshold
// and "send only white". It keeps no copy: updateWidgets shows (never emits), and every change of
// a control emits the whole struct. The signal takes a non-const reference, so its connections
// are direct ones.

#include "core/util/whitechannel.h"
#include "forms/placement.h"

#include <QMainWindow>

#include <memory>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QSlider;

namespace Ui {
class WhiteChannelWindow;
}

class WhiteChannelWindow : public QMainWindow
{
    Q_OBJECT

public:
    // A window of its own, or a page of `parent` (forms/placement.h).
    explicit WhiteChannelWindow(QWidget *parent = nullptr,
                                ilo::forms::Placement placement = ilo::forms::Placement::Window);
    ~WhiteChannelWindow() override;

    void updateWidgets(const ilo::WhiteChannelParams &params);

signals:
    void parameterChanged(ilo::WhiteChannelParams &params);

public slots:
    void updateUIState();
    void emitParams();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // One automatic-mode page: its check box, function list, factor row and level row.
    struct Page {
        QCheckBox *automatic;
        QComboBox *function;
        QLabel *factorLabel;
        QSlider *factorSlider;
        QDoubleSpinBox *factorSpin;
        QLabel *levelName;
        QSlider *levelSlider;
        QLabel *levelValue;
    };
    void bindFactorPair(QSlider *slider, QDoubleSpinBox *spin);
    static void applyVisibility(const Page &page);
    static void selectFunction(QComboBox *combo, int value);

    std::unique_ptr<Ui::WhiteChannelWindow> ui;
    bool m_updating = false;
    Page m_pages[3];
};
