#pragma once
// Sound files for the audio tests, written byte by byte.

#include <cstdint>
#include <string>

namespace audiotest {

// A 16-bit PCM WAVE file of silence.
inline std::string Wav(double seconds, int rate = 22050, int channels = 1) {
    auto u16 = [](std::string& s, uint32_t v) {
        s += static_cast<char>(v & 0xFF);
        s += static_cast<char>((v >> 8) & 0xFF);
    };
    auto u32 = [&](std::string& s, uint32_t v) {
        u16(s, v & 0xFFFF);
        u16(s, v >> 16);
    };
    uint32_t block = 2u * static_cast<uint32_t>(channels);
    uint32_t bytes = static_cast<uint32_t>(seconds * rate) * block;
    std::string s = "RIFF";
    u32(s, 36 + bytes);
    s += "WAVEfmt ";
    u32(s, 16);
    u16(s, 1);
    u16(s, static_cast<uint32_t>(channels));
    u32(s, static_cast<uint32_t>(rate));
    u32(s, static_cast<uint32_t>(rate) * block);
    u16(s, block);
    u16(s, 16);
    s += "data";
    u32(s, bytes);
    s.append(bytes, '\0');
    return s;
}

}  // namespace audiotest
