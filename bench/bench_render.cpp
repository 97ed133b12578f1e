// One frame of a game-like draw list (SVG sprites turned, scaled and mirrored, particles,
// thick polylines, UI panels and text) through RenderDevice, against the same items issued
// straight to SDL's software renderer with everything precomputed: textures at their drawn
// size, line and circle triangles, destination rectangles, the order. Both run in this process
// on frames of the same size. Prints ms per frame for each, how many pixels differ between the
// two frames, then ours over straight SDL as the ratio.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/render/detail/Stroke.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// Times two painters of one random but repeatable scene and compares their last frames. MakeScene
// builds the data. FillList turns it into a DrawList again on each of our frames, while Straight
// turns it into a list of SDL commands once, in its constructor, and then only replays them. Both
// sides share Camera, the sprite scale and the paint order, so a change to one side's geometry,
// colours or layers must be repeated in the other or the pixel comparison loses its meaning. main
// warms both up, times them in alternating rounds and prints the medians.
constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr float kSpritePixelsPerUnit = 100.0f;
constexpr Color kSky{0.55f, 0.8f, 0.95f, 1};

// These strings feed both painters: MakeScene writes them to files for Sprite::Load, and Straight
// rasterises them from memory. SpriteThing::design indexes this array, and MakeScene picks with i
// % 4, so the count and that modulus must change together.
const char* const kDesigns[] = {
    // ragdoll
    "<svg xmlns='http://www.w3.org/2000/svg' width='80' height='160' viewBox='0 0 80 160'>"
    "<circle cx='40' cy='24' r='20' fill='#ffd23f' stroke='#222' stroke-width='4'/>"
    "<rect x='30' y='44' width='20' height='70' rx='8' fill='#3a6df0'/>"
    "<path d='M40 110 L14 156 M40 110 L66 156' stroke='#222' stroke-width='9' "
    "stroke-linecap='round' fill='none'/></svg>",
    // coin
    "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'>"
    "<defs><radialGradient id='g'><stop offset='0' stop-color='#fff6a0'/>"
    "<stop offset='1' stop-color='#e0a000'/></radialGradient></defs>"
    "<circle cx='32' cy='32' r='29' fill='url(#g)' stroke='#9a6a00' stroke-width='4'/>"
    "<text x='32' y='42' font-size='28' text-anchor='middle'>$</text>"
    "<rect x='28' y='14' width='8' height='36' rx='3' fill='#b07800'/></svg>",
    // crate
    "<svg xmlns='http://www.w3.org/2000/svg' width='120' height='120'>"
    "<rect x='4' y='4' width='112' height='112' rx='10' fill='#c8843c' stroke='#6b3f12' "
    "stroke-width='8'/><path d='M14 14 L106 106 M106 14 L14 106' stroke='#6b3f12' "
    "stroke-width='10'/></svg>",
    // spikes
    "<svg xmlns='http://www.w3.org/2000/svg' width='160' height='48'>"
    "<path d='M0 48 L20 0 L40 48 L60 0 L80 48 L100 0 L120 48 L140 0 L160 48 Z' "
    "fill='#9aa4b0' stroke='#444c56' stroke-width='3'/></svg>",
};

struct SpriteThing {
    int design;
    Vec2 position;
    float rotation;
    Vec2 scale;
    Color color;
    int layer;
};

struct CircleThing {
    Vec2 center;
    float radius;
    Color color;
};

struct LineThing {
    std::vector<Vec2> points;
    float width;
    Color color;
};

// Unlike circles and lines, panels and texts are placed in screen pixels and bypass the camera.
struct PanelThing {
    Vec2 position;  // screen, top-left
    Vec2 size;
    float corner;
    Color color;
};

struct TextThing {
    std::string text;
    float size;
    Vec2 position;  // screen, centre
    // Width in pixels; 0 draws the text without an outline.
    float outline;
};

struct Scene {
    std::vector<Sprite> designs;
    std::vector<SpriteThing> sprites;
    std::vector<CircleThing> circles;
    std::vector<LineThing> lines;
    std::vector<PanelThing> panels;
    std::vector<TextThing> texts;
};

// Needs dir to exist already, because the designs are written there before being loaded.
Scene MakeScene(const fs::path& dir) {
    Scene s;
    for (size_t i = 0; i < std::size(kDesigns); ++i) {
        fs::path file = dir / ("design" + std::to_string(i) + ".svg");
        // The temporary stream closes at the end of this statement, so the file is complete on
        // disk before Sprite::Load reads it.
        std::ofstream(file) << kDesigns[i];
        s.designs.push_back(Sprite::Load(file.string()));
    }
    // The fixed seed repeats the scene from run to run with the same standard library. Adding,
    // removing or reordering a random draw changes everything generated after it.
    std::mt19937 rng(12345);
    auto uniform = [&](float lo, float hi) {
        return std::uniform_real_distribution<float>(lo, hi)(rng);
    };
    auto chance = [&](float p) { return uniform(0, 1) < p; };
    for (int i = 0; i < 150; ++i) {
        float scale = uniform(0.5f, 1.5f);
        // Braces evaluate left to right, which fixes the order of the random draws. Design cycles
        // by 4 and layer by 3, so each of the 12 pairings occurs: i = 7 gives design 3 on layer 1.
        s.sprites.push_back({i % 4,
                             {uniform(-2.6f, 2.6f), uniform(-4.8f, 4.8f)},
                             chance(0.4f) ? 0.0f : uniform(0, 360),
                             {chance(0.25f) ? -scale : scale, scale},
                             {1, 1, 1, chance(0.3f) ? 0.7f : 1.0f},
                             i % 3});
    }
    for (int i = 0; i < 60; ++i) {
        // Alpha 0.6 makes each circle blend with what lies below it, so paint order shows in the
        // result.
        s.circles.push_back({{uniform(-2.6f, 2.6f), uniform(-4.8f, 4.8f)},
                             uniform(0.05f, 0.2f),
                             {uniform(0.5f, 1), uniform(0.3f, 1), uniform(0, 0.5f), 0.6f}});
    }
    // Six sine waves of 16 points each, running from x = -2.5 to 2.45. The base height rises from
    // -3.5 to 3.0, and lines with odd i are translucent.
    for (int i = 0; i < 6; ++i) {
        LineThing line{{}, 0.12f, {1, 1, 1, i % 2 ? 0.6f : 1.0f}};
        for (int k = 0; k < 16; ++k)
            line.points.push_back({-2.5f + k * 0.33f, -3.5f + i * 1.3f + std::sin(k * 0.9f + i)});
        s.lines.push_back(line);
    }
    for (int i = 0; i < 4; ++i)
        s.panels.push_back({{30, 30.0f + i * 70}, {480, 56}, 18, {0, 0, 0, 0.45f}});
    // The first four texts sit at the panel centres: the first panel starts at (30, 30) and
    // measures 480 by 56, so its centre is (270, 58).
    s.texts = {{"Level 12", 40, {270, 58}, 3},
               {"Coins 1250", 28, {270, 128}, 0},
               {"Swipe to fling!", 32, {270, 198}, 2},
               {"Hint x3  Power x1", 24, {270, 268}, 0},
               {"Skip", 30, {100, 900}, 0},
               {"Next", 30, {440, 900}, 0}};
    return s;
}

// Both painters take their view from here, so they map world positions to the same pixels.
CameraView Camera() {
    return {.position = {}, .orthographicSize = 5, .screenSize = {kWidth, kHeight}};
}

// ---- ours -------------------------------------------------------------------------------------

void FillList(const Scene& s, DrawList& list) {
    // The list is reused from frame to frame; without this the items of earlier frames would be
    // drawn again.
    list.Clear();
    for (const SpriteThing& t : s.sprites) {
        const Sprite& sprite = s.designs[t.design];
        // Size is the unscaled size in world units: an 80 by 160 drawing becomes 0.8 by 1.6, and
        // the transform then applies the scale. Straight::AddSprite repeats this division.
        list.Add(SpriteDraw{.sprite = sprite,
                            .transform = Affine2::FromTRS(t.position, t.rotation, t.scale),
                            .size = sprite.NativeSize() / kSpritePixelsPerUnit,
                            .color = t.color,
                            .sort = {.layer = t.layer}});
    }
    // Sprites use layers 0 to 2, so circles at 3, lines at 4, panels at 10 and texts at 11 paint
    // over them in that order. Straight gets the same order from the sequence of its loops.
    for (const CircleThing& c : s.circles) {
        ShapeDraw shape = ShapeDraw::Circle(c.center, c.radius, c.color);
        shape.sort.layer = 3;
        list.Add(shape);
    }
    for (const LineThing& l : s.lines)
        list.Add(LineDraw{.points = l.points, .width = l.width, .color = l.color, .sort = {4}});
    // A zero pivot makes the position the panel's top-left corner, which is how PanelThing stores
    // it.
    for (const PanelThing& p : s.panels) {
        list.Add(ShapeDraw{.kind = ShapeKind::RoundedRect,
                           .transform = Affine2::FromTRS(p.position, 0, {1, 1}),
                           .size = p.size,
                           .pivot = {0, 0},
                           .cornerRadius = p.corner,
                           .color = p.color,
                           .space = DrawSpace::Screen,
                           .sort = {.layer = 10}});
    }
    // The outline colour is repeated as a literal in Straight::AddText; keep the two equal.
    for (const TextThing& t : s.texts) {
        list.Add(TextDraw{.text = t.text,
                          .size = t.size,
                          .transform = Affine2::FromTRS(t.position, 0, {1, 1}),
                          .outlineWidth = t.outline,
                          .outlineColor = {0.6f, 0.1f, 0.1f, 1},
                          .space = DrawSpace::Screen,
                          .sort = {.layer = 11}});
    }
}

// ---- straight SDL -----------------------------------------------------------------------------

SDL_Color ToSdl(Color c) {
    // Clamping comes first because a value outside 0 to 255 would wrap in the cast. An alpha of
    // 0.45 becomes 114.75 and rounds to 115.
    auto ch = [](float v) {
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
    };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

// Rounds halves upwards on both sides of zero: 2.5 gives 3 and -0.5 gives 0, where std::round
// would give -1.
float Snap(float v) {
    return std::floor(v + 0.5f);
}

// One recorded SDL call. Copy uses the texture, colour, rectangles, angle and flip; Geometry uses
// the vertices and indices, with colour stored per vertex. The texture is borrowed from
// Straight::textures.
struct Command {
    enum Kind { Copy, Fill, Geometry } kind;
    SDL_Texture* texture = nullptr;
    SDL_Color color{};
    SDL_Rect src{};
    SDL_FRect dst{};
    double angle = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

// Owns the surface, the renderer and the textures through raw pointers and frees them in its
// destructor, so an instance must not be copied. Everything costly happens in the constructor,
// outside the timed frames.
class Straight {
public:
    explicit Straight(const Scene& s) {
        // The software renderer draws straight into this surface, so the surface must outlive it.
        // The format has no alpha channel, which is why DifferingPixels compares only colour.
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        CameraView cam = Camera();
        // Scales lengths such as widths and radii; positions go through WorldToScreen instead.
        float ppu = PixelsPerUnit(cam);
        // Items in the order the draw list sorts them: sprites by layer, then the rest.
        for (int layer = 0; layer < 3; ++layer)
            for (const SpriteThing& t : s.sprites)
                if (t.layer == layer) AddSprite(s, t, cam, ppu);
        // Commands are replayed front to back, so the order of these loops is the paint order.
        for (const CircleThing& c : s.circles)
            AddCircle(c, cam, ppu);
        for (const LineThing& l : s.lines)
            AddLine(l, cam, ppu);
        for (const PanelThing& p : s.panels)
            AddPanel(p);
        // Needs TTF_Init to have run, which main does first. The size given here does not matter,
        // since AddText sets the size for each item.
        TTF_Font* face = TTF_OpenFont(Font::Default().Name().c_str(), 40);
        for (const TextThing& t : s.texts)
            AddText(t, face);
        // The face can go now: the rendered texts already live in textures.
        TTF_CloseFont(face);
    }

    // Textures belong to the renderer and the renderer draws into the surface, so they are
    // released in that order. Destroying the renderer first would leave the texture pointers
    // dangling.
    ~Straight() {
        for (SDL_Texture* t : textures)
            SDL_DestroyTexture(t);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    // Replays the commands without computing any geometry, so its time is close to the cost of SDL
    // alone.
    void Frame() {
        SDL_Color c = ToSdl(kSky);
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, 255);
        SDL_RenderClear(renderer);
        for (const Command& cmd : commands) {
            switch (cmd.kind) {
                case Command::Copy:
                    // Tint and alpha are state of the texture, and sprites with the same raster
                    // share one. Both are set before each copy, or a sprite at alpha 0.7 would
                    // fade the next one that should be opaque.
                    SDL_SetTextureColorMod(cmd.texture, cmd.color.r, cmd.color.g, cmd.color.b);
                    SDL_SetTextureAlphaMod(cmd.texture, cmd.color.a);
                    // A null centre turns the sprite about the middle of its destination
                    // rectangle, which is the sprite's own position.
                    SDL_RenderCopyExF(renderer, cmd.texture, &cmd.src, &cmd.dst, cmd.angle, nullptr,
                                      cmd.flip);
                    break;
                case Command::Fill:
                    SDL_SetRenderDrawColor(renderer, cmd.color.r, cmd.color.g, cmd.color.b,
                                           cmd.color.a);
                    SDL_RenderFillRectF(renderer, &cmd.dst);
                    break;
                case Command::Geometry:
                    SDL_RenderGeometry(renderer, cmd.texture, cmd.vertices.data(),
                                       static_cast<int>(cmd.vertices.size()), cmd.indices.data(),
                                       static_cast<int>(cmd.indices.size()));
                    break;
            }
        }
        // SDL may queue render calls. Flushing makes the drawing fall inside the measured time and
        // puts the pixels in the surface before they are compared.
        SDL_RenderFlush(renderer);
    }

    // Public so that main can hand it to DifferingPixels; it stays owned by this object.
    SDL_Surface* surface = nullptr;

private:
    // Takes over the surface and frees it, so callers must read its size beforehand. The returned
    // texture stays valid until the destructor runs.
    SDL_Texture* Keep(SDL_Surface* s) {
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
        SDL_FreeSurface(s);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        textures.push_back(t);
        return t;
    }

    // Rasterises at the drawn size so that the copy needs no scaling. At 96 pixels per unit, a 120
    // pixel crate at scale 0.5 is 57.6 pixels wide and snaps to 58. Mirroring is left to the flip,
    // hence the absolute scale.
    void AddSprite(const Scene& s, const SpriteThing& t, const CameraView& cam, float ppu) {
        Vec2 native = s.designs[t.design].NativeSize();
        float w = Snap(native.x / kSpritePixelsPerUnit * std::fabs(t.scale.x) * ppu);
        float h = Snap(native.y / kSpritePixelsPerUnit * std::fabs(t.scale.y) * ppu);
        auto key = std::make_tuple(t.design, static_cast<int>(w), static_cast<int>(h));
        // The lookup inserts a null entry for a new key, and assigning through the reference fills
        // it in. Sprites of equal design and rounded size then share one raster, mirrored or not.
        SDL_Texture*& texture = rasters[key];
        if (texture == nullptr) {
            // The stream reads the literal in place without copying it. Loading does not close the
            // stream, so it is closed explicitly afterwards.
            SDL_RWops* rw = SDL_RWFromConstMem(kDesigns[t.design],
                                               static_cast<int>(std::strlen(kDesigns[t.design])));
            texture = Keep(IMG_LoadSizedSVG_RW(rw, static_cast<int>(w), static_cast<int>(h)));
            SDL_RWclose(rw);
        }
        Command cmd{Command::Copy};
        cmd.texture = texture;
        cmd.color = ToSdl(t.color);
        // The source covers the raster's real size, so the whole image is copied even if the
        // loader's rounding differs from w and h.
        SDL_QueryTexture(texture, nullptr, nullptr, &cmd.src.w, &cmd.src.h);
        Vec2 c = WorldToScreen(cam, t.position);
        // The corner is snapped rather than the centre, which keeps an unrotated sprite on whole
        // pixels: centre 100.3 with width 57 gives 71.8, so the left edge is 72.
        cmd.dst = {Snap(c.x - w / 2), Snap(c.y - h / 2), w, h};
        // SDL turns clockwise for positive angles, the scene counter-clockwise.
        cmd.angle = -t.rotation;
        cmd.flip = t.scale.x < 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
        commands.push_back(std::move(cmd));
    }

    // Builds triangles from the centre to each outline edge, so the centre must see the whole
    // outline, as it does in any convex shape. The modulus closes the ring: with 8 points the last
    // triangle is 0, 8, 1.
    void AddFan(const std::vector<Vec2>& outline, Vec2 center, Color color) {
        Command cmd{Command::Geometry};
        SDL_Color c = ToSdl(color);
        cmd.vertices.push_back({{Snap(center.x), Snap(center.y)}, c, {}});
        for (Vec2 p : outline)
            cmd.vertices.push_back({{Snap(p.x), Snap(p.y)}, c, {}});
        int n = static_cast<int>(outline.size());
        for (int i = 0; i < n; ++i)
            cmd.indices.insert(cmd.indices.end(), {0, 1 + i, 1 + (i + 1) % n});
        commands.push_back(std::move(cmd));
    }

    void AddCircle(const CircleThing& c, const CameraView& cam, float ppu) {
        float r = c.radius * ppu;
        // Picks enough segments that no chord strays more than 0.3 pixels from the circle. For r =
        // 10, acos(0.97) is about 0.245 and pi over that is 12.8, so 13 segments. A radius below
        // 0.15 pixels would put acos outside its domain.
        int n = std::clamp(static_cast<int>(std::ceil(std::numbers::pi / std::acos(1 - 0.3f / r))),
                           8, 256);
        Vec2 center = WorldToScreen(cam, c.center);
        std::vector<Vec2> outline;
        for (int i = 0; i < n; ++i) {
            // Stops one step short of the full turn, because AddFan joins the last point to the
            // first.
            float a = 2 * std::numbers::pi_v<float> * i / n;
            outline.push_back(center + Vec2{std::cos(a), std::sin(a)} * r);
        }
        AddFan(outline, center, c.color);
    }

    // Points are converted to pixels before tessellation, so the width must be in pixels too. The
    // engine's own tessellator is used, but only once here, which keeps its cost out of the
    // straight SDL timing.
    void AddLine(const LineThing& l, const CameraView& cam, float ppu) {
        std::vector<Vec2> points;
        for (Vec2 p : l.points)
            points.push_back(WorldToScreen(cam, p));
        std::vector<detail::StrokeVertex> v;
        Command cmd{Command::Geometry};
        detail::TessellateStroke(points, {.startWidth = l.width * ppu, .endWidth = l.width * ppu},
                                 v, cmd.indices);
        SDL_Color c = ToSdl(l.color);
        // Vertices are copied in the tessellator's order, so the indices it wrote remain valid.
        for (const auto& sv : v)
            cmd.vertices.push_back({{Snap(sv.position.x), Snap(sv.position.y)}, c, {}});
        commands.push_back(std::move(cmd));
    }

    // The corner radius must not exceed half the shorter side, or the arc centres would cross
    // over. For 480 by 56 with radius 18 they lie 222 and 10 pixels from the middle.
    void AddPanel(const PanelThing& p) {
        std::vector<Vec2> outline;
        Vec2 center = p.position + p.size * 0.5f;
        Vec2 inner = p.size * 0.5f - Vec2{p.corner, p.corner};
        const Vec2 corners[4] = {
            {inner.x, inner.y}, {-inner.x, inner.y}, {-inner.x, -inner.y}, {inner.x, -inner.y}};
        // Each corner adds 9 points over a quarter turn, both ends included, so the straight sides
        // appear as the edges between one arc and the next. The corners are listed in the order in
        // which the angle passes them.
        for (int c = 0; c < 4; ++c)
            for (int i = 0; i <= 8; ++i) {
                float a = std::numbers::pi_v<float> / 2 * (c + i / 8.0f);
                outline.push_back(center + corners[c] + Vec2{std::cos(a), std::sin(a)} * p.corner);
            }
        AddFan(outline, center, p.color);
    }

    void AddText(const TextThing& t, TTF_Font* face) {
        TTF_SetFontSize(face, static_cast<int>(t.size));
        int outline = static_cast<int>(t.outline);
        auto place = [&](SDL_Surface* s, SDL_Color color, int grow) {
            Command cmd{Command::Copy};
            cmd.color = color;
            cmd.src = {0, 0, s->w, s->h};
            cmd.dst = {Snap(t.position.x - s->w / 2.0f) - grow + outline,
                       Snap(t.position.y - s->h / 2.0f) - grow + outline, static_cast<float>(s->w),
                       static_cast<float>(s->h)};
            // Comes after the rectangles are filled in, because Keep frees the surface they are
            // measured from.
            cmd.texture = Keep(s);
            commands.push_back(std::move(cmd));
        };
        // The outline is recorded first so that the fill is painted over it. Both are rendered
        // white, since the colour modulation in Frame multiplies and can turn white into any tint.
        if (outline > 0) {
            TTF_SetFontOutline(face, outline);
            place(TTF_RenderUTF8_Blended(face, t.text.c_str(), {255, 255, 255, 255}),
                  ToSdl({0.6f, 0.1f, 0.1f, 1}), outline);
            // The outline is state of the shared face; left set, it would also thicken the fill
            // and the texts that follow.
            TTF_SetFontOutline(face, 0);
        }
        place(TTF_RenderUTF8_Blended(face, t.text.c_str(), {255, 255, 255, 255}),
              {255, 255, 255, 255}, 0);
    }

    SDL_Renderer* renderer = nullptr;
    std::vector<Command> commands;
    // Owns each texture that Keep makes; commands and rasters only point into it.
    std::vector<SDL_Texture*> textures;
    // Keyed by design, width and height in pixels.
    std::map<std::tuple<int, int, int>, SDL_Texture*> rasters;
};

// ---- timing -----------------------------------------------------------------------------------

template <typename F>
double MsPerFrame(F&& frame, int frames) {
    // A steady clock is not moved by system time changes. The result is the mean over the batch.
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i)
        frame();
    std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / frames;
}

// Sorts its own copy. With seven rounds it picks index 3, so a single disturbed round does not
// move the result; an empty vector is not allowed.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Converts the SDL surface to the RGBA byte order of our buffer, which must have the same
// dimensions. A pixel counts once if red, green or blue differs by more than 8: a difference of 8
// passes, 9 does not.
int DifferingPixels(const PixelBuffer& ours, SDL_Surface* straight) {
    std::vector<uint8_t> rgba(static_cast<size_t>(kWidth) * kHeight * 4);
    SDL_ConvertPixels(kWidth, kHeight, straight->format->format, straight->pixels, straight->pitch,
                      SDL_PIXELFORMAT_RGBA32, rgba.data(), kWidth * 4);
    int n = 0;
    for (size_t i = 0; i < rgba.size(); i += 4) {
        bool isSame = true;
        for (int k = 0; k < 3; ++k)
            isSame &= std::abs(rgba[i + k] - ours.rgba[i + k]) <= 8;
        n += isSame ? 0 : 1;
    }
    return n;
}

}  // namespace

int main() {
    // The process id keeps simultaneous runs out of each other's files.
    fs::path dir = fs::temp_directory_path() / ("bench_render-" + std::to_string(getpid()));
    fs::create_directories(dir);
    TTF_Init();
    {
        Scene scene = MakeScene(dir);
        RenderDevice device(RenderDeviceDef{.width = kWidth, .height = kHeight});
        DrawList list;
        CameraView camera = Camera();
        auto ours = [&] {
            // Filling the list is timed as well, because it is part of what each of our frames
            // costs.
            FillList(scene, list);
            device.BeginFrame(kSky);
            device.Draw(list, camera);
            device.EndFrame();
        };
        Straight straight(scene);
        auto bare = [&] { straight.Frame(); };

        // Warm-up frames, so that caches filled by the first draws are not charged to the timed
        // rounds.
        for (int i = 0; i < 5; ++i)
            ours(), bare();
        std::vector<double> oursMs, bareMs;
        // Alternating the two spreads changes in machine speed over both. Each side gets 7 rounds
        // of 20 frames.
        for (int round = 0; round < 7; ++round) {
            oursMs.push_back(MsPerFrame(ours, 20));
            bareMs.push_back(MsPerFrame(bare, 20));
        }
        double a = Median(oursMs);
        double b = Median(bareMs);
        // Compares the last frame each side drew; the scene does not change, so any frame would
        // look the same.
        int differing = DifferingPixels(device.ReadPixels(), straight.surface);
        std::printf("frame: %dx%d, %zu items\n", kWidth, kHeight, list.Count());
        std::printf("ours ms/frame: %.3f\n", a);
        std::printf("straight SDL ms/frame: %.3f\n", b);
        std::printf("pixels differing from straight SDL: %.2f%%\n",
                    100.0 * differing / (kWidth * kHeight));
        std::printf("ratio: %.3f\n", a / b);
    }
    // Runs after the inner block has destroyed the sprites and the device that were using these
    // files.
    fs::remove_all(dir);
    return 0;
}
