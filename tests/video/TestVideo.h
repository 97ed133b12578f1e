#pragma once
// Small test videos written with FFmpeg's encoders: frame i is one solid colour, Palette(i), so a
// test can tell from any pixel which frame is shown.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace videotest {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
};

enum class Codec { Mpeg4, Mjpeg };

struct VideoSpec {
    int width = 32;
    int height = 24;
    int framesPerSecond = 10;
    int frameCount = 10;
    Codec codec = Codec::Mpeg4;
};

// The colour of frame `index` (the palette repeats every 8 frames).
Rgb Palette(int index);
// The palette entry nearest to `rgb`: which frame a decoded pixel came from, modulo 8.
int NearestPaletteIndex(Rgb rgb);
// The container follows the file's extension (.avi, .mp4, .mkv). Throws when FFmpeg fails.
void WriteVideo(const std::filesystem::path& file, const VideoSpec& spec = {});
// Frame i painted by `paint(i, rgb)`: width * height pixels, 3 bytes each, rows top to bottom.
// `quality` is the encoder's quantiser, 2 (best) to 31 (smallest).
void WriteVideo(const std::filesystem::path& file, const VideoSpec& spec,
                const std::function<void(int frame, std::vector<uint8_t>& rgb)>& paint,
                int quality = 2);

}  // namespace videotest
