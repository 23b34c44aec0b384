#pragma once

// Writes 32-bit float stereo WAV files at 44100 Hz for the audio tests.

#include <QFile>
#include <QString>
#include <QtEndian>

#include <cmath>
#include <functional>
#include <vector>

namespace wavfile {

// sample(frame, channel) gives each sample value.
inline bool writeFloatStereo(const QString &path, int frames,
                             const std::function<float(int, int)> &sample)
{
    QByteArray data;
    data.reserve(44 + frames * 8);
    auto u32 = [&data](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        data.append(b, 4);
    };
    auto u16 = [&data](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        data.append(b, 2);
    };
    const quint32 dataBytes = quint32(frames) * 8;
    data.append("RIFF", 4);
    u32(36 + dataBytes);
    data.append("WAVE", 4);
    data.append("fmt ", 4);
    u32(16);
    u16(3);         // IEEE float
    u16(2);         // channels
    u32(44100);     // sample rate
    u32(44100 * 8); // byte rate
    u16(8);         // block align
    u16(32);        // bits per sample
    data.append("data", 4);
    u32(dataBytes);
    for (int f = 0; f < frames; ++f) {
        for (int c = 0; c < 2; ++c) {
            const float v = sample(f, c);
            quint32 bits;
            std::memcpy(&bits, &v, 4);
            u32(bits);
        }
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

inline bool writeTone(const QString &path, double seconds, double frequency, double amplitude = 0.5)
{
    return writeFloatStereo(path, int(std::lround(seconds * 44100)), [=](int f, int) {
        return float(amplitude * std::sin(2.0 * M_PI * frequency * f / 44100.0));
    });
}

} // namespace wavfile
