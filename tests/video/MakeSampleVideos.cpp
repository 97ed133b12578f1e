// Writes the two promotion videos that scripts/dev-services.py serves: square test patterns
// made for this project (scrolling stripes, a bouncing ball, a progress bar), one per made-up
// game, so cross promotion can be tried without any outside file.
//
//   make_sample_videos OUTPUT_DIR     writes game1.mp4 and game2.mp4

#include <cmath>
#include <cstdio>

#include "tests/video/TestVideo.h"

namespace {

using videotest::Rgb;

struct Look {
    Rgb background, stripe, ball, bar;
};

void Paint(const Look& look, const videotest::VideoSpec& spec, int frame,
           std::vector<uint8_t>& rgb) {
    const int w = spec.width, h = spec.height;
    const float t = static_cast<float>(frame) / static_cast<float>(spec.frameCount);
    const float ballX = w * (0.2f + 0.6f * t);
    const float ballY = h * (0.75f - 0.5f * std::fabs(std::sin(t * 3.14159f * 3.0f)));
    const float radius = w * 0.12f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Rgb c = ((x + frame * 4) / 40) % 2 ? look.stripe : look.background;
            const float dx = x - ballX, dy = y - ballY;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d < radius + 4) c = {43, 45, 66};
            if (d < radius) c = look.ball;
            if (y > h - 22 && y < h - 8 && x > 10 && x < 10 + (w - 20) * t) c = look.bar;
            uint8_t* p = &rgb[(static_cast<size_t>(y) * w + x) * 3];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
        }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sample_videos OUTPUT_DIR\n");
        return 2;
    }
    const videotest::VideoSpec spec{
        .width = 240, .height = 240, .framesPerSecond = 20, .frameCount = 60};
    const Look looks[] = {
        {{255, 201, 60}, {239, 111, 108}, {111, 183, 255}, {43, 45, 66}},
        {{123, 211, 137}, {58, 110, 165}, {255, 201, 60}, {255, 255, 255}},
    };
    for (int game = 0; game < 2; ++game) {
        const std::filesystem::path file =
            std::filesystem::path(argv[1]) / ("game" + std::to_string(game + 1) + ".mp4");
        videotest::WriteVideo(
            file, spec,
            [&](int frame, std::vector<uint8_t>& rgb) { Paint(looks[game], spec, frame, rgb); },
            24);
        std::printf("%s\n", file.c_str());
    }
    return 0;
}
