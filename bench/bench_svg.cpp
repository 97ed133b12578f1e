// SVG sprites drawn through RenderDevice's raster cache against rasterising them for every draw
// (IMG_LoadSizedSVG_RW, texture upload, copy, release), both on SDL's software renderer at the
// same frame size. Also a scene whose sprites grow slowly (0.3% a frame), which the size buckets
// keep from rasterising every frame. Prints ms per frame and rasterisations per frame, then the
// cached frame over the uncached one as the ratio.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// Draws the same 40 placed sprites in two ways. The cached lambda sends them through RenderDevice,
// and the uncached one rasterises, uploads and frees each sprite every time. Both start with one
// untimed frame, are then timed in alternating rounds and compared by median. A final run enlarges
// the sprites frame by frame and counts how often the device had to rasterise again; it comes last
// so that its extra sizes do not disturb the steady timing.
constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kSprites = 40;

// Used both as files for Sprite::Load and directly from memory by the uncached path. Layout
// chooses with i % 2, so a new design needs a new modulus there.
const char* const kDesigns[] = {
    "<svg xmlns='http://www.w3.org/2000/svg' width='80' height='160' viewBox='0 0 80 160'>"
    "<circle cx='40' cy='24' r='20' fill='#ffd23f' stroke='#222' stroke-width='4'/>"
    "<rect x='30' y='44' width='20' height='70' rx='8' fill='#3a6df0'/>"
    "<path d='M40 110 L14 156 M40 110 L66 156' stroke='#222' stroke-width='9' "
    "stroke-linecap='round' fill='none'/></svg>",
    "<svg xmlns='http://www.w3.org/2000/svg' width='120' height='120'>"
    "<rect x='4' y='4' width='112' height='112' rx='10' fill='#c8843c' stroke='#6b3f12' "
    "stroke-width='8'/><path d='M14 14 L106 106 M106 14 L14 106' stroke='#6b3f12' "
    "stroke-width='10'/></svg>",
};

struct Placed {
    int design;
    Vec2 center;  // pixels
    float scale;
};

// Five columns and eight rows. For i = 7 this gives design 1 at (270, 175) with scale 0.85. Since
// i % 10 also fixes i % 2, the 40 sprites share only ten pairs of design and scale, which gives a
// cache something to reuse.
std::vector<Placed> Layout() {
    std::vector<Placed> placed;
    for (int i = 0; i < kSprites; ++i)
        placed.push_back(
            {i % 2, {60.0f + (i % 5) * 105, 60.0f + (i / 5) * 115}, 0.5f + 0.05f * (i % 10)});
    return placed;
}

// Passes the frame number to the callback, which the growing run needs to work out its scale.
template <typename F>
double MsPerFrame(F&& frame, int frames) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i)
        frame(i);
    std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / frames;
}

// With five rounds this takes index 2, the true middle. The vector must not be empty.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main() {
    fs::path dir = fs::temp_directory_path() / ("bench_svg-" + std::to_string(getpid()));
    fs::create_directories(dir);
    {
        std::vector<Sprite> designs;
        for (size_t i = 0; i < std::size(kDesigns); ++i) {
            fs::path file = dir / ("design" + std::to_string(i) + ".svg");
            // The stream is a temporary and closes here, so the load below sees the whole file.
            std::ofstream(file) << kDesigns[i];
            designs.push_back(Sprite::Load(file.string()));
        }
        const std::vector<Placed> placed = Layout();

        RenderDevice device(RenderDeviceDef{.width = kWidth, .height = kHeight});
        DrawList list;
        // A growth of 1 repeats the same frame; other values multiply each sprite's scale about
        // its centre. Positions and sizes are pixels in screen space, so no camera is passed.
        auto cached = [&](float growth) {
            list.Clear();
            for (const Placed& p : placed) {
                const Sprite& s = designs[p.design];
                float scale = p.scale * growth;
                list.Add(SpriteDraw{.sprite = s,
                                    .transform = Affine2::FromTRS(p.center, 0, {scale, scale}),
                                    .size = s.NativeSize(),
                                    .space = DrawSpace::Screen});
            }
            device.BeginFrame(kWhite);
            device.Draw(list);
            device.EndFrame();
        };

        // The renderer draws into this surface, which therefore has to be freed after it.
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        auto uncached = [&] {
            SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
            SDL_RenderClear(renderer);
            for (const Placed& p : placed) {
                Vec2 native = designs[p.design].NativeSize();
                // Rounds to whole pixels so that the raster is copied without scaling: an 80 by
                // 160 drawing at 0.6 becomes 48 by 96.
                int w = static_cast<int>(std::lround(native.x * p.scale));
                int h = static_cast<int>(std::lround(native.y * p.scale));
                const char* svg = kDesigns[p.design];
                // Reads the literal in place; the stream is closed by hand because the loader
                // leaves it open.
                SDL_RWops* rw = SDL_RWFromConstMem(svg, static_cast<int>(std::strlen(svg)));
                SDL_Surface* raster = IMG_LoadSizedSVG_RW(rw, w, h);
                SDL_RWclose(rw);
                SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, raster);
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
                // Turns the centre into a top-left corner on whole pixels, rounding halves up.
                SDL_FRect dst{std::floor(p.center.x - w / 2.0f + 0.5f),
                              std::floor(p.center.y - h / 2.0f + 0.5f), static_cast<float>(w),
                              static_cast<float>(h)};
                SDL_RenderCopyF(renderer, texture, nullptr, &dst);
                SDL_DestroyTexture(texture);
                SDL_FreeSurface(raster);
            }
            // Makes SDL carry out any queued drawing before the clock is read.
            SDL_RenderFlush(renderer);
        };

        // Lets the device make its rasters before the timing starts.
        cached(1.0f);
        uncached();
        std::vector<double> cachedMs, uncachedMs;
        // The slower uncached path gets 5 frames a round against 20; MsPerFrame divides by the
        // count, so the figures stay comparable.
        for (int round = 0; round < 5; ++round) {
            cachedMs.push_back(MsPerFrame([&](int) { cached(1.0f); }, 20));
            uncachedMs.push_back(MsPerFrame([&](int) { uncached(); }, 5));
        }

        constexpr int kGrowingFrames = 120;
        // Drops the rasterisations counted so far, leaving only those of the growing frames.
        device.ResetStats();
        // Growth starts at 1 in frame 0 and reaches about 1.43 in frame 119.
        double growingMs = MsPerFrame(
            [&](int i) { cached(std::pow(1.003f, static_cast<float>(i))); }, kGrowingFrames);
        // The cast comes before the division; with integers, 60 rasterisations over 120 frames
        // would give 0 instead of 0.5.
        double rastersPerFrame =
            static_cast<double>(device.Stats().svgRasterisations) / kGrowingFrames;

        double a = Median(cachedMs);
        double b = Median(uncachedMs);
        std::printf("sprites per frame: %d\n", kSprites);
        std::printf("rasterising every draw ms/frame: %.3f\n", b);
        std::printf("cached ms/frame: %.3f\n", a);
        std::printf("cached, growing 0.3%%/frame ms/frame: %.3f\n", growingMs);
        std::printf("cached, growing: rasterisations/frame: %.3f\n", rastersPerFrame);
        std::printf("ratio: %.3f\n", a / b);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // The inner block has ended, so the sprites loaded from these files are gone.
    fs::remove_all(dir);
    return 0;
}
