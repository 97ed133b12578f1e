#pragma once
// Where frames are drawn: a window or an offscreen picture (see RenderTarget). A frame is
// BeginFrame, any number of Draw calls (each list sorted on its own, later lists on top), then
// EndFrame, which shows it in the window. ReadPixels and SavePNG give the last frame exactly as
// the window shows it; a GPU window keeps no copy of its frames, so there call CaptureNextFrame
// before drawing the frame to read. Only this module talks to SDL for drawing.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/CameraView.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderDeviceDef.h"
#include "engine/render/RenderStats.h"

namespace engine {

class DrawList;
namespace detail {
struct DrawRecording;
}

class RenderDevice {
public:
    // A window that cannot be opened logs one line and falls back to offscreen.
    explicit RenderDevice(const RenderDeviceDef& def = {});
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    bool IsWindow() const;
    // True when frames go through an accelerated renderer rather than the software reference.
    bool IsGpu() const;
    // The frame's size in pixels; in a window it follows the window's drawable size.
    int Width() const;
    int Height() const;
    Vec2 Size() const;
    // Drawable pixels per window unit (2 on a typical high-DPI screen): pointer events come in
    // window units.
    Vec2 PixelScale() const;
    // Offscreen: new pixel size. Window: new window size in window units.
    void Resize(int width, int height);

    // Frames are opaque: the clear colour's alpha is ignored.
    void BeginFrame(Color clear = kBlack);
    void Draw(const DrawList& list, const CameraView& camera);
    // A camera that shows the whole frame at the default size; for lists of screen items only.
    void Draw(const DrawList& list);
    // Shows the frame. A window draws a frame only when it differs from the one it shows (the
    // lists are kept until then); returns false when it left the frame as it was.
    bool EndFrame();
    // The window's content was lost (uncovered, say): the next frame is drawn whatever it holds.
    void InvalidateFrame();
    // How often the window's screen refreshes, in frames a second (60 when it does not say).
    int RefreshRate() const;

    // Keeps a copy of the next frame for ReadPixels and SavePNG (the software path always has one).
    void CaptureNextFrame();
    PixelBuffer ReadPixels() const;
    // Logs and returns false when the file cannot be written.
    bool SavePNG(const std::string& file) const;

    // Benchmarks, GPU windows only: each frame drawn from now on leaves its renderer calls, item by
    // item, in a new recording at the end of `into` (null stops); ReplayFrame issues one such
    // recording straight to SDL and shows it. Its textures are the caches': replay it before they
    // evict them.
    void RecordFrames(std::vector<detail::DrawRecording>* into);
    void ReplayFrame(const detail::DrawRecording& frame, Color clear);

    void SetSpriteCacheLimit(size_t bytes);
    RenderStats Stats() const;
    void ResetStats();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace engine
