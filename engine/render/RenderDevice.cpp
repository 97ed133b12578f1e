/*
 * Draws frames into a surface in memory and, in window mode, uploads the finished surface to a
 * texture and presents it. A frame is BeginFrame, any number of Draw calls, then EndFrame.
 * BeginFrame comes first because it may replace the canvas and its painter to match the window's
 * pixel size. The canvas keeps its pixels after EndFrame, so ReadPixels and SavePNG can follow it.
 * Without a window the device works offscreen, and without a canvas renderer drawing does nothing.
 */
#include "engine/render/RenderDevice.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/detail/Painter.h"

namespace engine {
namespace {

// A frame is opaque: SDL's fast blenders round the destination alpha down a little, and an
// alpha channel would make screenshots slightly see-through where sprites were blended.
constexpr Uint32 kCanvasFormat = SDL_PIXELFORMAT_RGB888;

}  // namespace

// Every frame is drawn by SDL's software renderer into `canvas`; a window only shows a copy of
// it. That keeps windowed and headless pixels identical and makes ReadPixels exact.
struct RenderDevice::Impl {
    RenderDeviceDef def;
    // Set while we hold SDL's video subsystem, so that each successful init is matched by one
    // quit.
    bool hasVideo = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* windowRenderer = nullptr;
    // Belongs to windowRenderer and has the canvas's size; null when offscreen.
    SDL_Texture* windowTexture = nullptr;
    SDL_Surface* canvas = nullptr;
    SDL_Renderer* canvasRenderer = nullptr;
    std::unique_ptr<detail::Painter> painter;
    RenderStats stats;
    // The current limit, kept apart from `def` because SetSpriteCacheLimit can change it and each
    // new painter has to start with it.
    size_t spriteCacheBytes = 0;

    ~Impl() {
        // The canvas goes first because windowTexture must be destroyed before windowRenderer,
        // which would otherwise free it and leave the pointer dangling. The video subsystem goes
        // last, after its window.
        DestroyCanvas();
        if (windowRenderer != nullptr) SDL_DestroyRenderer(windowRenderer);
        if (window != nullptr) SDL_DestroyWindow(window);
        if (hasVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // On false, whatever was already opened stays in the members; the caller cleans up with
    // CloseWindow.
    bool OpenWindow() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
        hasVideo = true;
        Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (def.isResizable ? SDL_WINDOW_RESIZABLE : 0);
        window = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  def.width, def.height, flags);
        if (window == nullptr) return false;
        windowRenderer =
            SDL_CreateRenderer(window, -1, def.isVsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        return windowRenderer != nullptr;
    }

    void CloseWindow() {
        if (windowRenderer != nullptr) SDL_DestroyRenderer(windowRenderer);
        if (window != nullptr) SDL_DestroyWindow(window);
        // Nulling the pointers makes IsWindow report false and keeps the destructor from releasing
        // them again.
        windowRenderer = nullptr;
        window = nullptr;
        if (hasVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        hasVideo = false;
    }

    void DestroyCanvas() {
        // The painter's cached textures belong to canvasRenderer, and that renderer draws into
        // `canvas`, so they are released in this order.
        painter.reset();
        if (windowTexture != nullptr) SDL_DestroyTexture(windowTexture);
        if (canvasRenderer != nullptr) SDL_DestroyRenderer(canvasRenderer);
        if (canvas != nullptr) SDL_FreeSurface(canvas);
        windowTexture = nullptr;
        canvasRenderer = nullptr;
        canvas = nullptr;
    }

    // The caches hold textures of the old renderer, so they go with it; resizing is rare.
    void CreateCanvas(int width, int height) {
        DestroyCanvas();
        width = std::max(width, 1);
        height = std::max(height, 1);
        canvas = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kCanvasFormat);
        if (canvas == nullptr) {
            LogError(std::string("Could not create a ") + std::to_string(width) + "x" +
                     std::to_string(height) + " frame: " + SDL_GetError());
            return;
        }
        canvasRenderer = SDL_CreateSoftwareRenderer(canvas);
        if (canvasRenderer == nullptr) {
            LogError(std::string("Could not create the software renderer: ") + SDL_GetError());
            return;
        }
        painter = std::make_unique<detail::Painter>(canvasRenderer, spriteCacheBytes,
                                                    def.textCacheBytes, stats);
        if (windowRenderer != nullptr) {
            // The texture shares the canvas's format and size, so EndFrame can upload the rows
            // without converting or scaling.
            windowTexture = SDL_CreateTexture(windowRenderer, kCanvasFormat,
                                              SDL_TEXTUREACCESS_STREAMING, width, height);
        }
    }

    int Width() const { return canvas ? canvas->w : 0; }
    int Height() const { return canvas ? canvas->h : 0; }

    void FollowWindowSize() {
        if (windowRenderer == nullptr) return;
        int w = 0;
        int h = 0;
        SDL_GetRendererOutputSize(windowRenderer, &w, &h);
        // A size of zero keeps the old canvas. An unchanged size must not get through, since
        // rebuilding the canvas would throw the caches away every frame.
        if (w > 0 && h > 0 && (w != Width() || h != Height())) CreateCanvas(w, h);
    }
};

RenderDevice::RenderDevice(const RenderDeviceDef& def) : impl(std::make_unique<Impl>()) {
    impl->def = def;
    impl->spriteCacheBytes = def.spriteCacheBytes;
    int width = def.width;
    int height = def.height;
    if (def.target == RenderTarget::Window) {
        if (impl->OpenWindow()) {
            // On a high-DPI display the output has more pixels than the window has units: a
            // 540x960 window at scale 2 gets a 1080x1920 canvas.
            SDL_GetRendererOutputSize(impl->windowRenderer, &width, &height);
        } else {
            // The message is read before CloseWindow, whose SDL calls could replace it.
            LogError(std::string("Could not open a window (") + SDL_GetError() +
                     "); drawing offscreen");
            impl->CloseWindow();
        }
    }
    impl->CreateCanvas(width, height);
}

RenderDevice::~RenderDevice() = default;

bool RenderDevice::IsWindow() const {
    return impl->window != nullptr;
}
int RenderDevice::Width() const {
    return impl->Width();
}
int RenderDevice::Height() const {
    return impl->Height();
}
Vec2 RenderDevice::Size() const {
    return {static_cast<float>(Width()), static_cast<float>(Height())};
}

Vec2 RenderDevice::PixelScale() const {
    if (impl->window == nullptr) return {1, 1};
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(impl->window, &w, &h);
    if (w <= 0 || h <= 0) return {1, 1};
    // Canvas pixels per window unit, for example 1080 / 540 = 2 on a high-DPI display. Offscreen
    // it is 1.
    return {static_cast<float>(Width()) / w, static_cast<float>(Height()) / h};
}

void RenderDevice::Resize(int width, int height) {
    if (impl->window != nullptr) {
        SDL_SetWindowSize(impl->window, width, height);
        impl->FollowWindowSize();
    } else if (width != Width() || height != Height()) {
        impl->CreateCanvas(width, height);
    }
}

void RenderDevice::BeginFrame(Color clear) {
    impl->FollowWindowSize();
    SDL_Renderer* r = impl->canvasRenderer;
    if (r == nullptr) return;
    auto channel = [](float v) {
        // Clamped first because a value outside 0..1 would not fit in 8 bits; 0.5 becomes 127.5
        // and rounds to 128.
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawColor(r, channel(clear.r), channel(clear.g), channel(clear.b),
                           channel(clear.a));
    SDL_RenderClear(r);
}

void RenderDevice::Draw(const DrawList& list, const CameraView& camera) {
    if (impl->painter) impl->painter->Draw(list.Data(), camera);
}

void RenderDevice::Draw(const DrawList& list) {
    // Half the canvas height as the camera size makes one world unit one pixel: 960 / (2 * 480) =
    // 1. World items then have their origin at the screen centre, with y up.
    Draw(list,
         CameraView{.position = {}, .orthographicSize = Height() * 0.5f, .screenSize = Size()});
}

void RenderDevice::EndFrame() {
    ++impl->stats.frames;
    if (impl->canvasRenderer == nullptr) return;
    // SDL may queue draw commands, so they are flushed before the surface's pixels are read
    // directly.
    SDL_RenderFlush(impl->canvasRenderer);
    if (impl->windowTexture == nullptr) return;
    SDL_Surface* canvas = impl->canvas;
    SDL_UpdateTexture(impl->windowTexture, nullptr, canvas->pixels, canvas->pitch);
    SDL_RenderCopy(impl->windowRenderer, impl->windowTexture, nullptr, nullptr);
    SDL_RenderPresent(impl->windowRenderer);
}

PixelBuffer RenderDevice::ReadPixels() const {
    PixelBuffer out;
    SDL_Surface* canvas = impl->canvas;
    if (canvas == nullptr || impl->canvasRenderer == nullptr) return out;
    SDL_RenderFlush(impl->canvasRenderer);
    out.width = canvas->w;
    out.height = canvas->h;
    out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
    // Rows are read using the surface's pitch, which may include padding, and written tightly
    // packed at width * 4 bytes. RGBA32 means R, G, B, A in byte order on any platform, and alpha
    // comes out as 255 because the canvas has none.
    SDL_ConvertPixels(canvas->w, canvas->h, canvas->format->format, canvas->pixels, canvas->pitch,
                      SDL_PIXELFORMAT_RGBA32, out.rgba.data(), out.width * 4);
    return out;
}

bool RenderDevice::SavePNG(const std::string& file) const {
    if (impl->canvas == nullptr || impl->canvasRenderer == nullptr) {
        LogError("Could not write screenshot " + file + ": there is no frame");
        return false;
    }
    SDL_RenderFlush(impl->canvasRenderer);
    if (IMG_SavePNG(impl->canvas, file.c_str()) != 0) {
        LogError("Could not write screenshot " + file + " (" + IMG_GetError() + ")");
        return false;
    }
    return true;
}

void RenderDevice::SetSpriteCacheLimit(size_t bytes) {
    // Stored even when there is no painter, so that the next CreateCanvas applies it.
    impl->spriteCacheBytes = bytes;
    if (impl->painter) impl->painter->SetSpriteCacheLimit(bytes);
}

RenderStats RenderDevice::Stats() const {
    return impl->stats;
}

void RenderDevice::ResetStats() {
    impl->stats = {};
    if (impl->painter) impl->painter->UpdateCacheStats();
}

}  // namespace engine
