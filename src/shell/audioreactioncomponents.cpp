/*
 * Owns the audio analyser and forwards its spectrum reports, as three levels or as a list of
 * bands, to Core.
 */
#include "shell/audioreactioncomponents.h"

#include "core/core.h"

AudioReactionComponents::AudioReactionComponents(Core &core, QObject *parent)
    : QObject(parent), m_core(core)
{
    m_engine = new MurmelEngine(this);
    m_engine->connectSink(this);
}

// Left to QObject's own child cleanup, the engine would outlive this class's sink part.
AudioReactionComponents::~AudioReactionComponents()
{
    // The capture ends (and no report is delivered) before the sink goes away.
    delete m_engine;
    m_engine = nullptr;
}

bool AudioReactionComponents::start()
{
    return m_engine->init();
}

void AudioReactionComponents::updateAudioSpectrum(double low, double mid, double high)
{
    m_core.updateAudioSpectrum(low, mid, high);
}

void AudioReactionComponents::updateAudioSpectrumBands(const QList<double> &bands)
{
    m_core.updateAudioSpectrumBands(bands);
}

#include "moc_audioreactioncomponents.cpp"
