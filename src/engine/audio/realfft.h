#pragma once

#include <complex>
#include <vector>

// Real-input FFT of a fixed size (a power of two) with its configuration kept for the object's
// lifetime. Not thread-safe: one object per analysing thread.
class RealFft
{
public:
    explicit RealFft(int size);
    ~RealFft();
    RealFft(const RealFft &) = delete;
    RealFft &operator=(const RealFft &) = delete;

    int size() const { return m_size; }

    // Transforms size() samples; the result holds size() / 2 + 1 bins.
    const std::vector<std::complex<float>> &transform(const float *samples);

private:
    int m_size;
    void *m_config = nullptr; // kiss_fftr_cfg
    std::vector<std::complex<float>> m_output;
};
