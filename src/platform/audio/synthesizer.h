#pragma once
// Renders a score to sound: mono samples in -1..1.
//
// A one-shot sound starts and ends on silence. Music marked `loop` is exactly its length long, and whatever
// rings on past the end (releases, echoes) is laid over its start, so playing it again and again sounds like
// one endless piece with no seam or click.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/score.h"

namespace platform::audio {

constexpr int kSampleRate = 22050;

struct Rendered {
    std::vector<float> samples;
    bool loop = false;
};

Rendered render(const Score& score, int sampleRate = kSampleRate);

/// 16-bit mono PCM in a RIFF WAV file.
std::string encodeWav(const std::vector<float>& samples, int sampleRate = kSampleRate);

}  // namespace platform::audio
