#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>
#include <span>
#include <vector>

// What a sound is like, for telling sounds apart without listening: how its energy spreads over the spectrum (in
// bands a third of an octave or so wide), how its level moves over its length, and how long it is. Two effects whose
// fingerprints lie close would be heard as the same sound. Its loudness is the level while it sounds, with the bass
// that a phone's speaker and the ear hardly carry taken out, so that a low thud and a high chime compare fairly.
namespace SoundAnalysis {

struct SoundFingerprint {
    static constexpr int BandCount = 24;
    static constexpr int EnvelopePoints = 40;
    static constexpr double LowestBand = 40;
    static constexpr double HighestBand = 16000;

    std::array<double, BandCount> bands{};          // shares of the energy, adding up to 1
    std::array<double, EnvelopePoints> envelope{};  // level over the length, loudest 1
    double seconds = 0;
    double peak = 0;
    double loudness = 0;  // RMS of the parts within 30 dB of the loudest, below 200 Hz fading out

    // 0 for the same sound; the spectra's and the envelopes' differences (each 0..2 and 0..1) plus the
    // difference of the lengths in octaves.
    [[nodiscard]] double DistanceTo(const SoundFingerprint& other) const {
        double spectrum = 0;
        for (int i = 0; i < BandCount; ++i) spectrum += std::abs(bands[i] - other.bands[i]);
        double shape = 0;
        for (int i = 0; i < EnvelopePoints; ++i) shape += std::abs(envelope[i] - other.envelope[i]);
        return spectrum + shape / EnvelopePoints + std::abs(std::log2(seconds / other.seconds));
    }
};

namespace Detail {
inline void Fft(std::vector<std::complex<double>>& values) {
    size_t n = values.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(values[i], values[j]);
    }
    for (size_t length = 2; length <= n; length <<= 1) {
        double angle = -2 * std::numbers::pi / static_cast<double>(length);
        std::complex<double> unit(std::cos(angle), std::sin(angle));
        for (size_t start = 0; start < n; start += length) {
            std::complex<double> w(1);
            for (size_t k = 0; k < length / 2; ++k) {
                std::complex<double> even = values[start + k];
                std::complex<double> odd = values[start + k + length / 2] * w;
                values[start + k] = even + odd;
                values[start + k + length / 2] = even - odd;
                w *= unit;
            }
        }
    }
}

// Two one-pole high-pass stages at 200 Hz, then the RMS of the 5 ms steps within 30 dB of the loudest.
inline double MeasureLoudness(std::span<const float> samples, double sampleRate) {
    constexpr double Corner = 200;
    double smoothing = 1 / (1 + 2 * std::numbers::pi * Corner / sampleRate);
    std::vector<double> filtered(samples.begin(), samples.end());
    for (int stage = 0; stage < 2; ++stage) {
        double previousIn = 0;
        double previousOut = 0;
        for (double& value : filtered) {
            double out = smoothing * (previousOut + value - previousIn);
            previousIn = value;
            previousOut = out;
            value = out;
        }
    }
    size_t step = static_cast<size_t>(0.005 * sampleRate);
    std::vector<double> powers;
    for (size_t start = 0; start < filtered.size(); start += step) {
        size_t end = std::min(filtered.size(), start + step);
        double sum = 0;
        for (size_t i = start; i < end; ++i) sum += filtered[i] * filtered[i];
        powers.push_back(sum / static_cast<double>(end - start));
    }
    if (powers.empty()) return 0;
    double loudest = *std::ranges::max_element(powers);
    double sum = 0;
    int counted = 0;
    for (double power : powers) {
        if (power < loudest * 0.001) continue;
        sum += power;
        ++counted;
    }
    return counted > 0 ? std::sqrt(sum / counted) : 0;
}

}  // namespace Detail

[[nodiscard]] inline SoundFingerprint TakeFingerprint(std::span<const float> samples, double sampleRate) {
    constexpr size_t Frame = 2048;
    constexpr size_t Hop = 1024;
    SoundFingerprint print;
    print.seconds = static_cast<double>(samples.size()) / sampleRate;
    for (float sample : samples) print.peak = std::max(print.peak, static_cast<double>(std::abs(sample)));

    std::vector<double> power(Frame / 2, 0.0);
    std::vector<std::complex<double>> buffer(Frame);
    for (size_t start = 0; start < std::max<size_t>(samples.size(), 1); start += Hop) {
        for (size_t i = 0; i < Frame; ++i) {
            double window = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / Frame);
            buffer[i] = start + i < samples.size() ? samples[start + i] * window : 0.0;
        }
        Detail::Fft(buffer);
        for (size_t bin = 1; bin < Frame / 2; ++bin) power[bin] += std::norm(buffer[bin]);
    }
    double total = 0;
    double ratio =
        std::pow(SoundFingerprint::HighestBand / SoundFingerprint::LowestBand, 1.0 / SoundFingerprint::BandCount);
    for (size_t bin = 1; bin < Frame / 2; ++bin) {
        double frequency = static_cast<double>(bin) * sampleRate / Frame;
        total += power[bin];
        int band = frequency < SoundFingerprint::LowestBand
                       ? 0
                       : static_cast<int>(std::log(frequency / SoundFingerprint::LowestBand) / std::log(ratio));
        print.bands[static_cast<size_t>(std::clamp(band, 0, SoundFingerprint::BandCount - 1))] += power[bin];
    }
    if (total > 0) {
        for (double& band : print.bands) band /= total;
    }

    print.loudness = Detail::MeasureLoudness(samples, sampleRate);

    // Level in 5 ms steps, then read at even points over the length.
    size_t step = static_cast<size_t>(0.005 * sampleRate);
    std::vector<double> levels;
    for (size_t start = 0; start < samples.size(); start += step) {
        double sum = 0;
        size_t end = std::min(samples.size(), start + step);
        for (size_t i = start; i < end; ++i) sum += static_cast<double>(samples[i]) * samples[i];
        levels.push_back(std::sqrt(sum / static_cast<double>(end - start)));
    }
    double loudest = levels.empty() ? 0 : *std::ranges::max_element(levels);
    for (int point = 0; point < SoundFingerprint::EnvelopePoints && !levels.empty(); ++point) {
        size_t at = static_cast<size_t>(point) * (levels.size() - 1) / (SoundFingerprint::EnvelopePoints - 1);
        print.envelope[static_cast<size_t>(point)] = loudest > 0 ? levels[at] / loudest : 0;
    }
    return print;
}

}  // namespace SoundAnalysis
