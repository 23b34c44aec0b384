/*
 * Keeps one kiss_fftr configuration and output buffer for repeated transforms; each transform()
 * overwrites the bins returned before.
 */
#include "realfft.h"

#include <kiss_fftr.h>

// transform() lets kiss_fftr write straight into m_output through a cast pointer.
static_assert(sizeof(kiss_fft_cpx) == sizeof(std::complex<float>),
              "kiss_fft_cpx must have the layout of std::complex<float>");

RealFft::RealFft(int size)
    : m_size(size)
    , m_config(kiss_fftr_alloc(size, 0, nullptr, nullptr))
    , m_output(static_cast<size_t>(size / 2 + 1))
{
}

RealFft::~RealFft()
{
    kiss_fftr_free(m_config);
}

const std::vector<std::complex<float>> &RealFft::transform(const float *samples)
{
    kiss_fftr(static_cast<kiss_fftr_cfg>(m_config), samples,
              reinterpret_cast<kiss_fft_cpx *>(m_output.data()));
    return m_output;
}
