/*
 * Works out the channel count, sample rate and length of a sound from its headers alone.
 * ReadClipFile checks the leading magic bytes and hands the buffer to ReadWav or ReadOgg, which
 * fill a ClipFile through the little-endian readers. Each failure goes through Fail, which returns
 * a fresh ClipFile with only the error set, so half-read values never reach the caller.
 */
#include "engine/audio/detail/ClipFile.h"

#include <cstring>

namespace engine::detail {
namespace {

// Assembles the value byte by byte, so p needs no alignment and the host's byte order does not
// matter. The caller checks the bounds.
uint32_t U16(const uint8_t* p) {
    return p[0] | (p[1] << 8);
}
uint32_t U32(const uint8_t* p) {
    return U16(p) | (U16(p + 2) << 16);
}
uint64_t U64(const uint8_t* p) {
    return U32(p) | (static_cast<uint64_t>(U32(p + 4)) << 32);
}

ClipFile Fail(const char* why) {
    ClipFile f;
    f.error = why;
    return f;
}

// Must pass before a duration is computed: it keeps sampleRate from being zero in the division.
bool Plausible(const ClipFile& f) {
    return f.channels >= 1 && f.channels <= 8 && f.sampleRate >= 1000 && f.sampleRate <= 384000;
}

ClipFile ReadWav(const uint8_t* data, size_t size) {
    ClipFile f;
    uint32_t blockAlign = 0;
    bool hasFormat = false;
    // The chunks start after the 12-byte RIFF header, whose presence ReadClipFile has already
    // checked.
    size_t at = 12;
    while (at + 8 <= size) {
        const uint8_t* chunk = data + at;
        uint64_t length = U32(chunk + 4);
        const uint8_t* body = chunk + 8;
        // Cannot wrap, because the loop condition guarantees at + 8 <= size.
        size_t available = size - at - 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (length < 16 || available < 16) return Fail("fmt chunk too short");
            uint32_t format = U16(body);
            if (format != 1 && format != 3 && format != 0xFFFE)
                return Fail("not PCM or float samples");
            f.channels = static_cast<int>(U16(body + 2));
            f.sampleRate = static_cast<int>(U32(body + 4));
            blockAlign = U16(body + 12);
            hasFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!hasFormat) return Fail("data before fmt chunk");
            if (!Plausible(f) || blockAlign == 0) return Fail("bad channel count or sample rate");
            // A truncated file plays what it has, as decoders do.
            uint64_t bytes = length < available ? length : available;
            // The integer division drops an incomplete last frame: 176402 bytes at blockAlign 4
            // and 44100 Hz give 44100 frames, so 1.0 second.
            f.duration = static_cast<double>(bytes / blockAlign) / f.sampleRate;
            return f;
        }
        // Chunks are padded to an even size: a length of 5 advances by 8 + 5 + 1 = 14 bytes.
        at += 8 + length + (length & 1);
    }
    return Fail(hasFormat ? "no data chunk" : "no fmt chunk");
}

ClipFile ReadOgg(const uint8_t* data, size_t size) {
    // First page: 27-byte header, segment table, then the Vorbis identification packet.
    if (size < 28) return Fail("truncated Ogg page");
    size_t segments = data[26];
    // The segment table holds one byte per segment, so one segment puts the packet at offset 28.
    size_t packet = 27 + segments;
    if (packet + 16 > size || data[packet] != 1 || std::memcmp(data + packet + 1, "vorbis", 6))
        return Fail("no Vorbis identification header");
    ClipFile f;
    f.channels = data[packet + 11];
    f.sampleRate = static_cast<int>(U32(data + packet + 12));
    if (!Plausible(f)) return Fail("bad channel count or sample rate");
    // The last page's granule position is the stream's length in samples.
    for (size_t at = size - 27; at > 0; --at) {
        // The scan starts 27 bytes before the end, so a whole page header fits and the position at
        // offset 6 stays in bounds.
        if (std::memcmp(data + at, "OggS", 4) == 0) {
            uint64_t samples = U64(data + at + 6);
            if (samples == ~0ull) return Fail("last Ogg page has no position");
            f.duration = static_cast<double>(samples) / f.sampleRate;
            return f;
        }
    }
    return Fail("no last Ogg page");
}

}  // namespace

ClipFile ReadClipFile(const uint8_t* data, size_t size) {
    if (size >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WAVE", 4) == 0)
        return ReadWav(data, size);
    if (size >= 4 && std::memcmp(data, "OggS", 4) == 0) return ReadOgg(data, size);
    return Fail("neither WAVE nor Ogg Vorbis");
}

}  // namespace engine::detail
