/*
 * Sound clips are reduced to single numbers that a test can compare with limits. The spectral
 * measures share one path: the clip is cut into half-overlapping frames, the quiet ones are
 * dropped, and each remaining frame goes through Power before its bins are summed. DominantHz
 * transforms one chosen frame instead, while FundamentalHz and LoudestAt work on the samples
 * directly. Nothing is kept between calls, and sums run in double so that long clips do not lose
 * small samples to rounding.
 */
#include "tests/support/ClipAnalysis.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace ClipAnalysis {
namespace {

// Must stay a power of two: the bit reversal and the doubling passes in Power rely on it.
constexpr std::size_t kFrame = 1024;

// Power spectrum of one Hann-windowed frame (bins 1 to kFrame/2, skipping DC), by a plain FFT.
std::vector<double> Power(const std::vector<float>& s, std::size_t first) {
    std::vector<std::complex<double>> x(kFrame);
    for (std::size_t i = 0; i < kFrame; ++i) {
        // The window falls to zero at both ends, so a tone that does not fit a whole number of
        // periods leaks less into distant bins.
        const double w = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / (kFrame - 1));
        // Samples past the end of the clip count as silence, so a frame may start near the end or
        // even beyond it.
        x[i] = first + i < s.size() ? s[first + i] * w : 0.0;
    }
    // Reorders the input by reversed index bits, as the in-place passes below expect. j counts
    // with its carry running down from the top bit: i = 1, 2, 3 gives j = 512, 256, 768. Swapping
    // only when i < j keeps a pair from being swapped back.
    for (std::size_t i = 1, j = 0; i < kFrame; ++i) {
        std::size_t bit = kFrame >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(x[i], x[j]);
    }
    // Each pass joins neighbouring transforms of len / 2 points into one of len points, so the
    // order from small to large matters.
    for (std::size_t len = 2; len <= kFrame; len <<= 1) {
        const std::complex<double> step = std::polar(1.0, -2.0 * std::numbers::pi / static_cast<double>(len));
        for (std::size_t i = 0; i < kFrame; i += len) {
            std::complex<double> w = 1.0;
            for (std::size_t k = 0; k < len / 2; ++k, w *= step) {
                const auto a = x[i + k], b = x[i + k + len / 2] * w;
                x[i + k] = a + b;
                x[i + k + len / 2] = a - b;
            }
        }
    }
    std::vector<double> p(kFrame / 2);
    // Entry 0 holds bin 1, the shift that BinHz undoes. The tiny floor keeps the logarithm in
    // Flatness finite and its divisor above zero for silence.
    for (std::size_t k = 1; k <= kFrame / 2; ++k) p[k - 1] = std::norm(x[k]) + 1e-12;
    return p;
}

double Energy(const std::vector<float>& s, std::size_t first) {
    double e = 0.0;
    for (std::size_t i = first; i < std::min(s.size(), first + kFrame); ++i) e += double(s[i]) * s[i];
    return e;
}

// Start samples of frames (half overlapping) holding at least a tenth of the loudest frame's energy.
std::vector<std::size_t> LoudFrames(const std::vector<float>& s) {
    std::vector<std::size_t> starts;
    // 2048 samples give starts 0, 512 and 1024. The max gives a short or empty clip one start at
    // 0, padded by Power.
    for (std::size_t f = 0; f + kFrame / 2 < std::max(s.size(), kFrame); f += kFrame / 2) starts.push_back(f);
    double loudest = 0.0;
    for (std::size_t f : starts) loudest = std::max(loudest, Energy(s, f));
    // The comparison is strict, so a wholly silent clip keeps all its frames; Flatness then
    // returns 1, as its bins are all equal.
    std::erase_if(starts, [&](std::size_t f) { return Energy(s, f) < loudest * 0.1; });
    return starts;
}

// Takes an index into Power's result, not a bin number: at 48000 Hz index 0 is 46.875 Hz and index
// 511 is 24000 Hz.
double BinHz(std::size_t bin, int rate) { return static_cast<double>(bin + 1) * rate / kFrame; }

}  // namespace

float Peak(const std::vector<float>& s) {
    float p = 0.0f;
    for (float v : s) p = std::max(p, std::abs(v));
    return p;
}

float Rms(const std::vector<float>& s) {
    if (s.empty()) return 0.0f;
    double e = 0.0;
    for (float v : s) e += double(v) * v;
    return static_cast<float>(std::sqrt(e / static_cast<double>(s.size())));
}

// The rate is not needed, since a ratio of two means over the bins does not depend on their width
// in Hz.
float Flatness(const std::vector<float>& s, int) {
    const auto frames = LoudFrames(s);
    double sum = 0.0;
    for (std::size_t f : frames) {
        const auto p = Power(s, f);
        double logSum = 0.0, linSum = 0.0;
        for (double v : p) {
            logSum += std::log(v);
            linSum += v;
        }
        const double n = static_cast<double>(p.size());
        sum += std::exp(logSum / n) / (linSum / n);
    }
    return frames.empty() ? 0.0f : static_cast<float>(sum / static_cast<double>(frames.size()));
}

float Tonality(const std::vector<float>& s, int) {
    double tonal = 0.0, total = 0.0;
    for (std::size_t f : LoudFrames(s)) {
        const auto p = Power(s, f);
        for (std::size_t k = 1; k + 1 < p.size(); ++k) {
            total += p[k];
            if (p[k] < p[k - 1] || p[k] < p[k + 1]) continue;
            std::vector<double> around;
            // Takes up to nine bins on each side, without the candidate and its direct neighbours,
            // where the window spreads a tone's own power. Even at the edges of the loop eight
            // bins remain, so the median below exists.
            for (std::size_t j = k >= 9 ? k - 9 : 0; j < std::min(p.size(), k + 10); ++j)
                if (j + 1 < k || j > k + 1) around.push_back(p[j]);
            std::nth_element(around.begin(), around.begin() + static_cast<long>(around.size() / 2), around.end());
            // A peak counts only when it stands 20 times above the local median, which a few other
            // strong bins nearby hardly move.
            if (p[k] > 20.0 * around[around.size() / 2]) tonal += p[k - 1] + p[k] + p[k + 1];
        }
    }
    return total > 0.0 ? static_cast<float>(tonal / total) : 0.0f;
}

float CentroidHz(const std::vector<float>& s, int rate) {
    double weighted = 0.0, total = 0.0;
    for (std::size_t f : LoudFrames(s)) {
        const auto p = Power(s, f);
        for (std::size_t k = 0; k < p.size(); ++k) {
            weighted += p[k] * BinHz(k, rate);
            total += p[k];
        }
    }
    return total > 0.0 ? static_cast<float>(weighted / total) : 0.0f;
}

float DominantHz(const std::vector<float>& s, int rate, float fromSeconds, float toSeconds) {
    const auto centre = static_cast<std::size_t>((fromSeconds + toSeconds) * 0.5f * static_cast<float>(rate));
    // The frame is centred on the middle of the range, whatever the range's length: 0.5 to 1.5 s
    // at 48000 Hz starts at sample 47488. Near the clip's start it is held at 0.
    const std::size_t first = centre > kFrame / 2 ? centre - kFrame / 2 : 0;
    const auto p = Power(s, first);
    const auto best = std::max_element(p.begin(), p.end()) - p.begin();
    return static_cast<float>(BinHz(static_cast<std::size_t>(best), rate));
}

float FundamentalHz(const std::vector<float>& s, int rate, float fromSeconds, float toSeconds) {
    const auto first = static_cast<std::size_t>(std::max(0.0f, fromSeconds) * static_cast<float>(rate));
    const auto last = std::min(s.size(), static_cast<std::size_t>(toSeconds * static_cast<float>(rate)));
    // The pitch limits become lags in samples: 48 to 800 at 48000 Hz. A range that does not exceed
    // the longest lag returns 0.
    const auto minLag = static_cast<std::size_t>(rate / 1000), maxLag = static_cast<std::size_t>(rate / 60);
    if (last <= first + maxLag) return 0.0f;
    double best = 0.0;
    std::size_t bestLag = 0;
    for (std::size_t lag = minLag; lag <= maxLag; ++lag) {
        double c = 0.0, e = 0.0;
        for (std::size_t i = first; i + lag < last; ++i) {
            c += double(s[i]) * s[i + lag];
            e += double(s[i + lag]) * s[i + lag];
        }
        // Only the lagged side is normalised, so r ranks the lags against each other and is not
        // bounded by 1. Silence scores 0, never beats the initial best and ends as 0 Hz.
        const double r = e > 0.0 ? c / std::sqrt(e) : 0.0;
        // The first lag close to the best one is the period; its multiples correlate as well.
        if (r > best * 1.1) {
            best = r;
            bestLag = lag;
        }
    }
    return bestLag ? static_cast<float>(rate) / static_cast<float>(bestLag) : 0.0f;
}

float LoudestAt(const std::vector<float>& s, int rate) {
    const auto window = static_cast<std::size_t>(rate / 50);
    // Starting below zero lets the first window win even in silence. A clip shorter than one
    // window leaves the result at 0, and equal windows keep the earliest.
    double best = -1.0;
    std::size_t at = 0;
    for (std::size_t f = 0; f + window <= s.size(); f += window / 2) {
        double e = 0.0;
        for (std::size_t i = f; i < f + window; ++i) e += double(s[i]) * s[i];
        if (e > best) {
            best = e;
            at = f + window / 2;
        }
    }
    return static_cast<float>(at) / static_cast<float>(rate);
}

}  // namespace ClipAnalysis
