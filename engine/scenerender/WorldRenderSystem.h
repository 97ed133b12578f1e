#pragma once
// Draws the scene's world: every live Renderer, through the main camera. Renderers and cameras
// list themselves here when switched on and leave when switched off, so a frame costs the live
// renderers plus one sort, whatever the size of the scene tree.
//
// The host draws it in its world pass and converts script coordinates with MainView:
//   app.AddDrawPass([&scene](RenderDevice& d) { WorldRenderSystem::Of(scene).Draw(d); });
// A headless run draws only for screenshots, so the host also sets the screen size once at
// start (SetScreenSize); Draw keeps it at the device's size afterwards.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/CameraView.h"
#include "engine/scene/SceneSystem.h"

namespace engine {

class Camera;
class DrawList;
class Renderer;
class RenderDevice;
class Scene;

class WorldRenderSystem final : public SceneSystem {
public:
    WorldRenderSystem();
    ~WorldRenderSystem() override;
    WorldRenderSystem(const WorldRenderSystem&) = delete;
    WorldRenderSystem& operator=(const WorldRenderSystem&) = delete;

    // The scene's system, added on first use.
    static WorldRenderSystem& Of(Scene& scene);

    // The frame size, in pixels, that cameras convert for.
    Vec2 ScreenSize() const { return screenSize; }
    void SetScreenSize(Vec2 pixels);

    // See Camera::Main.
    Camera* MainCamera() const;
    // The main camera's view at that screen size; without a camera, centre (0, 0) and size 5.
    CameraView MainView(Vec2 screenSize) const;
    CameraView MainView() const { return MainView(screenSize); }

    // The main camera's background over the whole frame, then every renderer in draw order.
    void Draw(RenderDevice& device);
    // Replaces `list` with the renderers' items in draw order (no background).
    void Collect(DrawList& list);
    size_t RendererCount() const { return renderers.size(); }

private:
    friend class Renderer;
    friend class Camera;

    struct Entry;

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void AddCamera(Camera& camera);
    void RemoveCamera(Camera& camera);
    void CollectSorted(DrawList& list);

    std::vector<Renderer*> renderers;  // unordered; Collect sorts
    std::vector<Camera*> cameras;      // in the order they were switched on
    std::vector<Entry> sorted;         // last frame's draw order, kept while nobody joins or leaves
    bool isListChanged = true;
    std::unique_ptr<DrawList> frame;
    Vec2 screenSize{540, 960};
    uint64_t nextSequence = 1;
};

}  // namespace engine
