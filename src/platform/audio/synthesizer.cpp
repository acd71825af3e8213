#include "platform/audio/synthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::audio {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// Sounds fade out over this at their very end, so the last sample is silence whatever rang on.
constexpr double kEndFadeSeconds = 0.005;
// Longest ring after the last note of a one-shot sound.
constexpr double kMostTailSeconds = 3.0;
constexpr float kSilence = 1e-4f;

double frequency(float midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

/// A small deterministic noise source, seeded per note, so a build gives the same bytes every time.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed * 2654435761u + 1) {}
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }

private:
    uint32_t state_;
};

/// The level of a note's envelope at time t (seconds from its start), held for `held` seconds.
float envelope(const Voice& v, double t, double held) {
    auto beforeRelease = [&](double x) {
        if (x < v.attack) return static_cast<float>(x / std::max(1e-6f, v.attack));
        const double d = x - v.attack;
        if (v.decay <= 0) return v.sustain;
        // An exponential fall that reaches the sustain level (within 1%) after `decay` seconds.
        return static_cast<float>(v.sustain + (1 - v.sustain) * std::exp(-4.6 * d / v.decay));
    };
    if (t < held) return beforeRelease(t);
    const double r = t - held;
    if (r >= v.release) return 0;
    return beforeRelease(held) * static_cast<float>(1 - r / std::max(1e-6f, v.release));
}

/// One sample of a wave at phase (in cycles) and time into the note.
float oscillate(Wave wave, double phase, double t, Noise& noise) {
    const double frac = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return static_cast<float>(std::sin(kTwoPi * phase));
        case Wave::Triangle:
            return static_cast<float>(4 * std::abs(frac - 0.5) - 1);
        case Wave::Square:
            return frac < 0.5 ? 0.6f : -0.6f;
        case Wave::Saw:
            return static_cast<float>(0.7 * (2 * frac - 1));
        case Wave::Noise:
            return noise.next();
        case Wave::Bell: {
            // Two inharmonic partials that fade at their own rates: a small metal bell.
            const double modIndex = 2.5 * std::exp(-t * 6);
            return static_cast<float>(std::sin(kTwoPi * phase + modIndex * std::sin(kTwoPi * phase * 3.5)));
        }
        case Wave::Pluck: {
            // Harmonics that die faster the higher they are, like a plucked string.
            double sum = 0;
            for (int k = 1; k <= 6; ++k) sum += std::sin(kTwoPi * phase * k) * std::exp(-t * 3.0 * k) / k;
            return static_cast<float>(sum * 0.8);
        }
        case Wave::Kick:
            return static_cast<float>(std::sin(kTwoPi * phase));
        case Wave::Snare:
            return static_cast<float>(0.7 * noise.next() + 0.3 * std::sin(kTwoPi * phase) * std::exp(-t * 30));
        case Wave::Hat:
            return noise.next();
    }
    return 0;
}

/// Adds one note of a voice to the buffer at `offset` samples.
void addNote(const Voice& v, const Voice::Note& n, double spb, int rate, uint32_t seed, std::vector<float>& out) {
    const double held = n.length * spb * v.gate;
    const double soundSeconds = held + v.release;
    const auto start = static_cast<std::size_t>(std::llround(n.start * spb * rate));
    const auto count = static_cast<std::size_t>(std::ceil(soundSeconds * rate));
    if (out.size() < start + count) out.resize(start + count, 0.0f);

    const int copies = v.detune != 0 ? 2 : 1;
    for (std::size_t p = 0; p < n.pitches.size(); ++p) {
        for (int copy = 0; copy < copies; ++copy) {
            Noise noise(seed * 31 + static_cast<uint32_t>(p * 7 + copy));
            const float midi = n.pitches[p] + static_cast<float>(12 * v.octave) + (copy ? v.detune / 100.0f : 0.0f);
            double phase = 0;
            float low = 0;  // one-pole filter state
            const double cutoff = v.wave == Wave::Hat ? 0 : v.lowpass;
            const float alpha = cutoff > 0 ? static_cast<float>(1 - std::exp(-kTwoPi * cutoff / rate)) : 1.0f;
            float high = 0, lastIn = 0;  // the hat's high-pass state
            const float gain = v.volume * n.level / static_cast<float>(copies * std::sqrt(n.pitches.size()));
            for (std::size_t i = 0; i < count; ++i) {
                const double t = static_cast<double>(i) / rate;
                double semis = v.slide * std::min(1.0, t / std::max(1e-6, n.length * spb));
                if (v.vibrato > 0) semis += v.vibrato * std::sin(kTwoPi * v.vibratoRate * t);
                double f = midi > 0 ? frequency(midi + static_cast<float>(semis)) : 200.0;
                if (v.wave == Wave::Kick) f = 45 + 110 * std::exp(-t * 35);
                phase += f / rate;
                float s = oscillate(v.wave, phase, t, noise);
                if (v.wave == Wave::Hat) {
                    high = 0.7f * (high + s - lastIn);
                    lastIn = s;
                    s = high;
                }
                low += alpha * (s - low);
                out[start + i] += low * envelope(v, t, held) * gain;
            }
        }
    }
}

void addEcho(const Voice& v, double spb, int rate, std::vector<float>& dry) {
    const auto delay = static_cast<std::size_t>(std::llround(v.echo * spb * rate));
    if (delay == 0) return;
    // Room for the repeats to die away below hearing.
    const int repeats = v.feedback > 0 ? static_cast<int>(std::ceil(std::log(kSilence) / std::log(v.feedback))) : 1;
    dry.resize(dry.size() + delay * static_cast<std::size_t>(std::min(repeats, 12)), 0.0f);
    for (std::size_t i = delay; i < dry.size(); ++i) dry[i] += dry[i - delay] * v.feedback;
}

}  // namespace

Rendered render(const Score& score, int rate) {
    const double spb = score.secondsPerBeat();
    std::vector<float> mix;
    uint32_t seed = 1;
    for (const Voice& v : score.voices) {
        std::vector<float> voice;
        for (const auto& n : v.notes) addNote(v, n, spb, rate, seed++, voice);
        if (v.echo > 0) addEcho(v, spb, rate, voice);
        if (mix.size() < voice.size()) mix.resize(voice.size(), 0.0f);
        for (std::size_t i = 0; i < voice.size(); ++i) mix[i] += voice[i];
    }

    Rendered out;
    out.loop = score.loop;
    if (score.loop) {
        // Whatever rings past the loop's end is laid over its start: the buffer is then one period of the
        // endless piece.
        const auto period = static_cast<std::size_t>(std::llround(score.beats() * spb * rate));
        out.samples.assign(std::max<std::size_t>(1, period), 0.0f);
        for (std::size_t i = 0; i < mix.size(); ++i) out.samples[i % out.samples.size()] += mix[i];
    } else {
        const auto noteEnd = static_cast<std::size_t>(std::llround(score.beats() * spb * rate));
        std::size_t end = std::min(mix.size(), noteEnd + static_cast<std::size_t>(kMostTailSeconds * rate));
        while (end > noteEnd && std::abs(mix[end - 1]) < kSilence) --end;
        out.samples.assign(mix.begin(), mix.begin() + static_cast<std::ptrdiff_t>(std::min(end, mix.size())));
        const auto fade = std::min(out.samples.size(), static_cast<std::size_t>(kEndFadeSeconds * rate));
        for (std::size_t i = 0; i < fade; ++i)
            out.samples[out.samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
    // Keeps the loudest moment clear of clipping without changing how the score balances its voices.
    float peak = 0;
    for (float s : out.samples) peak = std::max(peak, std::abs(s));
    if (peak > 0.95f)
        for (float& s : out.samples) s *= 0.95f / peak;
    return out;
}

std::string encodeWav(const std::vector<float>& samples, int rate) {
    std::string out;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&](uint16_t v) {
        out.push_back(static_cast<char>(v & 0xff));
        out.push_back(static_cast<char>(v >> 8));
    };
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out += "RIFF";
    u32(36 + dataBytes);
    out += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate * 2));
    u16(2);
    u16(16);
    out += "data";
    u32(dataBytes);
    for (float s : samples) {
        const auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        u16(static_cast<uint16_t>(v));
    }
    return out;
}

}  // namespace platform::audio
