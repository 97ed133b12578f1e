#pragma once
// Reads what the audio system needs to know about a sound file without decoding it, so the
// silent mode keeps the same durations as a real device.

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine::detail {

struct ClipFile {
    int sampleRate = 0;     // Hz
    int channels = 0;       // 1 mono, 2 stereo
    double duration = 0.0;  // seconds
    std::string error;      // empty when the file is usable
};

// RIFF/WAVE (PCM or float) and Ogg Vorbis; anything else gives an error.
ClipFile ReadClipFile(const uint8_t* data, size_t size);

}  // namespace engine::detail
