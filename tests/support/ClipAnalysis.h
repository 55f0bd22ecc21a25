#pragma once
#include <cstddef>
#include <vector>

// Measures of a sound that can be checked without listening: loudness, how noisy or tonal it is,
// where its energy sits and which way its pitch goes.
namespace ClipAnalysis {

float Peak(const std::vector<float>& samples);
// Root mean square over the whole clip.
float Rms(const std::vector<float>& samples);
// Spectral flatness (geometric over arithmetic mean of the power spectrum), averaged over the
// clip's louder frames: near 0 for a clean tone, towards 0.5 and above for noise.
float Flatness(const std::vector<float>& samples, int rate);
// The share of the spectrum's power in sharp peaks (a tone and its harmonics), over the louder
// frames: near 1 for notes, low for noise.
float Tonality(const std::vector<float>& samples, int rate);
// The power-weighted mean frequency in Hz over the louder frames.
float CentroidHz(const std::vector<float>& samples, int rate);
// The strongest frequency in Hz between `fromSeconds` and `toSeconds` (one frame there).
float DominantHz(const std::vector<float>& samples, int rate, float fromSeconds, float toSeconds);
// The pitch in Hz between `fromSeconds` and `toSeconds`, by autocorrelation (60 to 1000 Hz):
// unlike the strongest frequency, it is not fooled by a voice's resonances.
float FundamentalHz(const std::vector<float>& samples, int rate, float fromSeconds, float toSeconds);
// The seconds of the loudest 20 ms window's centre.
float LoudestAt(const std::vector<float>& samples, int rate);

}  // namespace ClipAnalysis
