#pragma once

// Small stand-ins for the filter, frame-edit and white-channel panels of the playlist editor.
// They show the values they are given (without reporting a change) and report every edit with
// the whole struct; the full panels replace them with the same two operations.

#include "core/params/filterparams.h"
#include "core/params/frameeditparams.h"
#include "core/util/whitechannel.h"

#include <QWidget>

class QDoubleSpinBox;
class QSpinBox;

class EnhancementWindow : public QWidget
{
    Q_OBJECT

public:
    explicit EnhancementWindow(QWidget *parent = nullptr);
    void updateWidgets(const ilo::FilterParams &params);
    ilo::FilterParams values() const;

signals:
    void parameterChanged(const ilo::FilterParams &params);

private:
    QSpinBox *m_red, *m_green, *m_blue, *m_brightness;
    QDoubleSpinBox *m_contrast, *m_gamma;
};

class FrameEditWindow : public QWidget
{
    Q_OBJECT

public:
    explicit FrameEditWindow(QWidget *parent = nullptr);
    void updateWidgets(const FrameEditParams &params);
    FrameEditParams values() const;

signals:
    void parameterChanged(const FrameEditParams &params);

private:
    FrameEditParams m_params;
    QDoubleSpinBox *m_zoom, *m_posX, *m_posY, *m_rotate;
};

class WhiteChannelWindow : public QWidget
{
    Q_OBJECT

public:
    explicit WhiteChannelWindow(QWidget *parent = nullptr);
    void updateWidgets(const ilo::WhiteChannelParams &params);
    ilo::WhiteChannelParams values() const;

signals:
    void parameterChanged(const ilo::WhiteChannelParams &params);

private:
    ilo::WhiteChannelParams m_params;
    QSpinBox *m_white, *m_coldWhite, *m_warmWhite;
};
