#pragma once
// A short silent WAV, so that sound clips read as real ones with or without an audio device.

#include <cstdint>
#include <string>

inline std::string silentWav() {
    const uint32_t samples = 64, rate = 22050, dataBytes = samples * 2;
    std::string w = "RIFF";
    auto put32 = [&](uint32_t v) { w.append(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [&](uint16_t v) { w.append(reinterpret_cast<const char*>(&v), 2); };
    put32(36 + dataBytes);
    w += "WAVEfmt ";
    put32(16), put16(1), put16(1), put32(rate), put32(rate * 2), put16(2), put16(16);
    w += "data";
    put32(dataBytes);
    w.append(dataBytes, '\0');
    return w;
}
