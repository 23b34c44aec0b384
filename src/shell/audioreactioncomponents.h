#pragma once

// The program's system-audio analysis: one loopback analyser for the whole run, whose reports
// become Core's smoothed audio levels, the levels audio-reactive scene sides receive. Audio-type
// sides always take them; other sides take them while Core's audio reaction is on.

#include "engine/audio/murmelengine.h"

#include <QObject>

class Core;

class AudioReactionComponents : public QObject, private AudioSpectrumSink
{
    Q_OBJECT

public:
    // Connects the analyser to Core's levels; nothing is captured before start().
    AudioReactionComponents(Core &core, QObject *parent = nullptr);
    ~AudioReactionComponents() override;

    // Starts capturing the sound the computer plays. False without a sound server: the levels
    // then stay 0 and nothing is reported to the user.
    bool start();

    MurmelEngine *engine() const { return m_engine; }

private:
    // Reports arrive on this object's (the GUI) thread.
    void updateAudioSpectrum(double low, double mid, double high) override;
    void updateAudioSpectrumBands(const QList<double> &bands) override;

    Core &m_core;
    MurmelEngine *m_engine = nullptr;
};
