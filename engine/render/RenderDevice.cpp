#include "engine/render/RenderDevice.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/detail/DrawListHash.h"
#include "engine/render/detail/DrawRecording.h"
#include "engine/render/detail/Painter.h"

namespace engine {
namespace {

// A frame is opaque: SDL's fast blenders round the destination alpha down a little, and an
// alpha channel would make screenshots slightly see-through where sprites were blended.
constexpr Uint32 kCanvasFormat = SDL_PIXELFORMAT_RGB888;

}  // namespace

// Software: every frame is drawn by SDL's software renderer into `canvas`; a window only shows
// a copy of it, which keeps windowed and headless pixels identical and makes ReadPixels exact.
// GPU: the painter draws straight on the window's accelerated renderer and nothing is read back
// unless a capture was asked for.
// A window keeps a frame's lists until EndFrame and draws them only when the frame's hash differs
// from the shown one: a still menu then costs neither drawing nor presenting. Offscreen frames
// draw as they come, so headless runs do exactly what they always did.
struct RenderDevice::Impl {
    RenderDeviceDef def;
    bool hasVideo = false;
    bool isGpu = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* windowRenderer = nullptr;
    SDL_Texture* windowTexture = nullptr;
    SDL_Surface* canvas = nullptr;
    SDL_Renderer* canvasRenderer = nullptr;
    std::unique_ptr<detail::Painter> painter;
    RenderStats stats;
    size_t spriteCacheBytes = 0;
    int width = 0;
    int height = 0;
    bool isCaptureRequested = false;
    PixelBuffer captured;  // GPU only: the last captured frame

    struct QueuedDraw {
        detail::DrawListData list;
        CameraView camera;
    };
    std::vector<QueuedDraw> queue;  // window only; entries past `queued` keep their memory
    size_t queued = 0;
    Color clearColor;
    detail::FrameHash frameHash;
    std::optional<uint64_t> shownHash;
    std::vector<detail::DrawRecording>* recordings = nullptr;

    ~Impl() {
        // The canvas goes first because windowTexture must be destroyed before windowRenderer,
        // which would otherwise free it and leave the pointer dangling. The video subsystem goes
        // last, after its window.
        DestroyCanvas();
        if (windowRenderer != nullptr) SDL_DestroyRenderer(windowRenderer);
        if (window != nullptr) SDL_DestroyWindow(window);
        if (hasVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // The renderer the painter draws with.
    SDL_Renderer* Target() const { return isGpu ? windowRenderer : canvasRenderer; }

    bool OpenWindow() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
        hasVideo = true;
        Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (def.isResizable ? SDL_WINDOW_RESIZABLE : 0);
        // Two-dimensional drawing tests no depth: a tall screen's depth and stencil buffers
        // would only take memory (6 MiB at 1080x2340 on Mesa).
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
        window = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  def.width, def.height, flags);
        if (window == nullptr) return false;
        Uint32 vsync = def.isVsync ? SDL_RENDERER_PRESENTVSYNC : 0;
        if (def.backend == RenderBackend::Gpu) {
            windowRenderer = CreateAcceleratedRenderer(vsync);
            isGpu = windowRenderer != nullptr;
            if (!isGpu) {
                LogInfo(std::string("No accelerated OpenGL renderer (") + SDL_GetError() +
                        "); drawing the window in software");
            }
        }
        if (windowRenderer == nullptr) windowRenderer = SDL_CreateRenderer(window, -1, vsync);
        return windowRenderer != nullptr;
    }

    // Only OpenGL and GLES2 count: SDL would otherwise hand back its own software renderer
    // under an accelerated name on some systems.
    SDL_Renderer* CreateAcceleratedRenderer(Uint32 vsync) {
        // Asking for a driver by index turns SDL's command batching off unless it is asked for;
        // only this renderer asks, so the software ones work exactly as before.
        const char* batching = SDL_GetHint(SDL_HINT_RENDER_BATCHING);
        std::string previous = batching ? batching : "";
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_Renderer* made = nullptr;
        for (const char* wanted : {"opengl", "opengles2"}) {
            for (int i = 0; i < SDL_GetNumRenderDrivers() && made == nullptr; ++i) {
                SDL_RendererInfo info;
                if (SDL_GetRenderDriverInfo(i, &info) != 0 || std::strcmp(info.name, wanted) != 0)
                    continue;
                made = SDL_CreateRenderer(window, i, SDL_RENDERER_ACCELERATED | vsync);
            }
        }
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, batching ? previous.c_str() : nullptr);
        return made;
    }

    void CloseWindow() {
        if (windowRenderer != nullptr) SDL_DestroyRenderer(windowRenderer);
        if (window != nullptr) SDL_DestroyWindow(window);
        windowRenderer = nullptr;
        window = nullptr;
        isGpu = false;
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

    // What earlier frames left is kept up to a budget that grows with the screen: enough to
    // come back to the last screen without rasterising it again, not every screen seen lately.
    size_t SpriteCacheLimit() const {
        constexpr size_t kLeastBytes = 16u << 20;
        if (spriteCacheBytes != 0) return spriteCacheBytes;
        return std::max(kLeastBytes, static_cast<size_t>(width) * height * 4 * 2);
    }

    void MakePainter() {
        painter = std::make_unique<detail::Painter>(
            Target(), isGpu,
            detail::Painter::CacheLimits{SpriteCacheLimit(), def.textCacheBytes,
                                         def.cacheIdleFrames},
            stats);
    }

    // The caches hold textures of the old renderer, so they go with it; resizing is rare.
    void CreateCanvas(int w, int h) {
        DestroyCanvas();
        width = std::max(w, 1);
        height = std::max(h, 1);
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
        MakePainter();
        if (windowRenderer != nullptr) {
            windowTexture = SDL_CreateTexture(windowRenderer, kCanvasFormat,
                                              SDL_TEXTUREACCESS_STREAMING, width, height);
        }
    }

    int Width() const { return Target() ? width : 0; }
    int Height() const { return Target() ? height : 0; }

    // A GPU window's drawable simply changes size: its textures stay valid.
    void FollowWindowSize() {
        if (windowRenderer == nullptr) return;
        int w = 0;
        int h = 0;
        SDL_GetRendererOutputSize(windowRenderer, &w, &h);
        if (w <= 0 || h <= 0 || (w == width && h == height)) return;
        if (isGpu) {
            width = w;
            height = h;
            if (painter) painter->SetSpriteCacheLimit(SpriteCacheLimit());
        } else {
            CreateCanvas(w, h);
        }
    }

    void Clear(Color clear) {
        SDL_Renderer* r = Target();
        auto channel = [](float v) {
            return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
        };
        SDL_RenderSetClipRect(r, nullptr);
        SDL_SetRenderDrawColor(r, channel(clear.r), channel(clear.g), channel(clear.b), 255);
        SDL_RenderClear(r);
    }

    void Capture() {
        captured = {};
        captured.width = width;
        captured.height = height;
        captured.rgba.resize(static_cast<size_t>(width) * height * 4);
        if (SDL_RenderReadPixels(windowRenderer, nullptr, SDL_PIXELFORMAT_RGBA32,
                                 captured.rgba.data(), width * 4) != 0) {
            LogError(std::string("Could not read the frame back: ") + SDL_GetError());
            captured = {};
            return;
        }
        // The frame is opaque; blending may leave the back buffer's alpha a step below full.
        for (size_t i = 3; i < captured.rgba.size(); i += 4)
            captured.rgba[i] = 255;
    }
};

RenderDevice::RenderDevice(const RenderDeviceDef& def) : impl(std::make_unique<Impl>()) {
    impl->def = def;
    impl->spriteCacheBytes = def.spriteCacheBytes;
    int width = def.width;
    int height = def.height;
    if (def.target == RenderTarget::Window) {
        if (impl->OpenWindow()) {
            SDL_GetRendererOutputSize(impl->windowRenderer, &width, &height);
        } else {
            LogError(std::string("Could not open a window (") + SDL_GetError() +
                     "); drawing offscreen");
            impl->CloseWindow();
        }
    }
    if (impl->isGpu) {
        impl->width = std::max(width, 1);
        impl->height = std::max(height, 1);
        impl->MakePainter();
    } else {
        impl->CreateCanvas(width, height);
    }
}

RenderDevice::~RenderDevice() = default;

bool RenderDevice::IsWindow() const {
    return impl->window != nullptr;
}
bool RenderDevice::IsGpu() const {
    return impl->isGpu;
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
    if (impl->Target() == nullptr) return;
    if (impl->window == nullptr) {
        impl->Clear(clear);
        if (impl->painter) impl->painter->BeginFrame();
        return;
    }
    impl->clearColor = clear;
    impl->queued = 0;
    const float shorter = static_cast<float>(std::min(Width(), Height()));
    impl->frameHash = detail::FrameHash(std::max(
        1.0f, std::floor(shorter / static_cast<float>(std::max(impl->def.stillnessWidth, 1)))));
    impl->frameHash.Add(clear, Width(), Height());
}

void RenderDevice::Draw(const DrawList& list, const CameraView& camera) {
    if (!impl->painter) return;
    if (impl->window == nullptr) {
        impl->painter->Draw(list.Data(), camera);
        return;
    }
    impl->frameHash.Add(list.Data(), camera);
    if (impl->queued == impl->queue.size()) impl->queue.emplace_back();
    Impl::QueuedDraw& slot = impl->queue[impl->queued++];
    slot.list = list.Data();
    slot.camera = camera;
}

void RenderDevice::Draw(const DrawList& list) {
    // Half the canvas height as the camera size makes one world unit one pixel: 960 / (2 * 480) =
    // 1. World items then have their origin at the screen centre, with y up.
    Draw(list,
         CameraView{.position = {}, .orthographicSize = Height() * 0.5f, .screenSize = Size()});
}

bool RenderDevice::EndFrame() {
    ++impl->stats.frames;
    if (impl->window != nullptr && impl->painter) {
        uint64_t hash = impl->frameHash.Value();
        if (!impl->isCaptureRequested && impl->shownHash == hash) {
            ++impl->stats.unchangedFrames;
            return false;
        }
        impl->shownHash = hash;
        impl->Clear(impl->clearColor);
        bool isRecorded = impl->isGpu && impl->recordings != nullptr;
        if (isRecorded) impl->painter->Record(&impl->recordings->emplace_back());
        impl->painter->BeginFrame();
        for (size_t i = 0; i < impl->queued; ++i)
            impl->painter->Draw(impl->queue[i].list, impl->queue[i].camera);
        if (isRecorded) impl->painter->Record(nullptr);
        // A sprite still settling into its size is redrawn until it has its own raster.
        if (impl->painter->IsStandInDrawn()) impl->shownHash.reset();
    }
    if (impl->isGpu) {
        if (impl->isCaptureRequested) impl->Capture();
        impl->isCaptureRequested = false;
        SDL_RenderPresent(impl->windowRenderer);
        return true;
    }
    impl->isCaptureRequested = false;
    if (impl->canvasRenderer == nullptr) return true;
    SDL_RenderFlush(impl->canvasRenderer);
    if (impl->windowTexture == nullptr) return true;
    SDL_Surface* canvas = impl->canvas;
    SDL_UpdateTexture(impl->windowTexture, nullptr, canvas->pixels, canvas->pitch);
    SDL_RenderCopy(impl->windowRenderer, impl->windowTexture, nullptr, nullptr);
    SDL_RenderPresent(impl->windowRenderer);
    return true;
}

void RenderDevice::InvalidateFrame() {
    impl->shownHash.reset();
}

int RenderDevice::RefreshRate() const {
    constexpr int kDefault = 60;
    if (impl->window == nullptr) return kDefault;
    SDL_DisplayMode mode;
    if (SDL_GetWindowDisplayMode(impl->window, &mode) != 0 || mode.refresh_rate <= 0)
        return kDefault;
    return mode.refresh_rate;
}

void RenderDevice::CaptureNextFrame() {
    impl->isCaptureRequested = true;
}

PixelBuffer RenderDevice::ReadPixels() const {
    if (impl->isGpu) return impl->captured;
    PixelBuffer out;
    SDL_Surface* canvas = impl->canvas;
    if (canvas == nullptr || impl->canvasRenderer == nullptr) return out;
    SDL_RenderFlush(impl->canvasRenderer);
    out.width = canvas->w;
    out.height = canvas->h;
    out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
    SDL_ConvertPixels(canvas->w, canvas->h, canvas->format->format, canvas->pixels, canvas->pitch,
                      SDL_PIXELFORMAT_RGBA32, out.rgba.data(), out.width * 4);
    return out;
}

bool RenderDevice::SavePNG(const std::string& file) const {
    SDL_Surface* picture = impl->canvas;
    SDL_Surface* copy = nullptr;
    if (impl->isGpu) {
        PixelBuffer& shot = impl->captured;
        if (!shot.rgba.empty()) {
            copy = SDL_CreateRGBSurfaceWithFormatFrom(shot.rgba.data(), shot.width, shot.height, 32,
                                                      shot.width * 4, SDL_PIXELFORMAT_RGBA32);
        }
        picture = copy;
    } else if (impl->canvasRenderer != nullptr) {
        SDL_RenderFlush(impl->canvasRenderer);
    } else {
        picture = nullptr;
    }
    if (picture == nullptr) {
        LogError("Could not write screenshot " + file + ": there is no frame");
        return false;
    }
    bool isWritten = IMG_SavePNG(picture, file.c_str()) == 0;
    if (!isWritten) LogError("Could not write screenshot " + file + " (" + IMG_GetError() + ")");
    if (copy != nullptr) SDL_FreeSurface(copy);
    return isWritten;
}

void RenderDevice::RecordFrames(std::vector<detail::DrawRecording>* into) {
    impl->recordings = into;
}

void RenderDevice::ReplayFrame(const detail::DrawRecording& frame, Color clear) {
    if (!impl->isGpu) return;
    impl->Clear(clear);
    SDL_Renderer* r = impl->windowRenderer;
    SDL_Rect clip{0, 0, -1, -1};
    for (const detail::RecordedCall& call : frame.calls) {
        if (call.clip.w != clip.w || call.clip.h != clip.h || call.clip.x != clip.x ||
            call.clip.y != clip.y) {
            clip = call.clip;
            SDL_RenderSetClipRect(r, clip.w < 0 ? nullptr : &clip);
        }
        SDL_RenderGeometry(r, call.texture, &frame.vertices[call.firstVertex], call.vertexCount,
                           &frame.indices[call.firstIndex], call.indexCount);
    }
    SDL_RenderSetClipRect(r, nullptr);
    SDL_RenderPresent(r);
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
