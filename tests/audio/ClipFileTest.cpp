/*
 * Feeds byte strings built in memory to ReadClipFile and checks the sample rate, channel count,
 * duration and error it returns. WAV input comes from the shared Wav helper, and OggPage and
 * VorbisId assemble small Ogg streams by hand. The error text is empty for a file that could be
 * read and non-empty for each rejected one.
 */
#include <gtest/gtest.h>

#include <string>

#include "AudioTestFiles.h"
#include "engine/audio/detail/ClipFile.h"

using engine::detail::ClipFile;
using engine::detail::ReadClipFile;

namespace {

ClipFile Read(const std::string& bytes) {
    return ReadClipFile(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

// An Ogg page header with `granule`, holding one packet of `packet`.
std::string OggPage(uint64_t granule, const std::string& packet) {
    std::string s = "OggS";
    // Appended as single characters because a zero byte inside a string literal would end it
    // early.
    s += '\0';
    s += '\0';
    for (int i = 0; i < 8; ++i)
        s += static_cast<char>((granule >> (8 * i)) & 0xFF);
    s.append(12, '\0');  // serial, sequence, checksum
    s += '\1';
    // One segment holds the whole packet and its length must fit one byte, so packets have to stay
    // below 255 bytes; in Ogg a value of 255 means the packet continues.
    s += static_cast<char>(packet.size());
    return s + packet;
}

std::string VorbisId(int channels, uint32_t rate) {
    std::string p = "\1vorbis";
    p.append(4, '\0');
    p += static_cast<char>(channels);
    for (int i = 0; i < 4; ++i)
        p += static_cast<char>((rate >> (8 * i)) & 0xFF);
    p.append(15, '\0');
    return p;
}

TEST(ClipFile, ReadsDurationOfWaveAndVorbis) {
    ClipFile wav = Read(audiotest::Wav(1.5, 22050, 2));
    EXPECT_EQ(wav.error, "");
    EXPECT_EQ(wav.sampleRate, 22050);
    EXPECT_EQ(wav.channels, 2);
    EXPECT_NEAR(wav.duration, 1.5, 1e-6);

    // The duration comes from the last page's granule: 88200 / 44100 = 2 s. The 50 filler bytes
    // belong to no page, so the reader has to get past them to find it.
    std::string ogg = OggPage(0, VorbisId(1, 44100)) + std::string(50, 'x') +
                      OggPage(88200, std::string(10, 'y'));
    ClipFile vorbis = Read(ogg);
    EXPECT_EQ(vorbis.error, "");
    EXPECT_EQ(vorbis.sampleRate, 44100);
    EXPECT_NEAR(vorbis.duration, 2.0, 1e-9);
}

TEST(ClipFile, TruncatedWaveDataPlaysWhatIsThere) {
    std::string wav = audiotest::Wav(1.0, 22050);
    // The full file is 44 + 44100 bytes; half of that plus 22 is 22094, which keeps the header and
    // 22050 data bytes, or 0.5 s. The header still claims the full second.
    wav.resize(wav.size() / 2 + 22);
    EXPECT_NEAR(Read(wav).duration, 0.5, 1e-3);
}

TEST(ClipFile, RejectsMalformedFiles) {
    std::string wav = audiotest::Wav(0.1);
    // The helper's layout is 12 bytes of RIFF header, the fmt chunk up to 36, then the data chunk.
    // The format tag is at offset 20 and the channel count at 22.
    std::string noData = wav.substr(0, 36);
    std::string zeroChannels = wav;
    zeroChannels[22] = 0;
    std::string compressed = wav;
    compressed[20] = 2;  // ADPCM
    std::string noFmt = wav.substr(0, 12) + wav.substr(36);
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"text", "hello, this is not a sound"},
        {"no data chunk", noData},
        {"no fmt chunk", noFmt},
        {"zero channels", zeroChannels},
        {"compressed samples", compressed},
        {"Ogg without Vorbis", OggPage(0, "\1opus") + OggPage(100, "z")},
        {"Ogg cut inside its first page", std::string("OggS\0\0", 6)},
        {"Vorbis with no sample rate", OggPage(0, VorbisId(1, 0)) + OggPage(100, "z")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NE(Read(c.bytes).error, "");
    }
}

}  // namespace
