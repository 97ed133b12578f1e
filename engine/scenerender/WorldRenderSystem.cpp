/*
 * Keeps the switched-on renderers and cameras of a scene and turns them into a sorted draw list.
 * Draw takes the device size, puts down the main camera's background, gathers the renderers in
 * order and hands the list to the device with the camera's view. Joining or leaving only marks the
 * list as changed; the sorted copy is rebuilt at the next collection.
 */
#include "engine/scenerender/WorldRenderSystem.h"

#include <algorithm>
#include <climits>

#include "engine/render/DrawList.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scenerender/Camera.h"
#include "engine/scenerender/Renderer.h"

namespace engine {

// Sort keys copied out of a renderer, so comparing does not go back to the object or its
// transform.
struct WorldRenderSystem::Entry {
    DrawOrder sorting;
    float z = 0.0f;
    uint64_t sequence = 0;
    Renderer* renderer = nullptr;

    bool operator<(const Entry& o) const {
        if (sorting.layer != o.sorting.layer) return sorting.layer < o.sorting.layer;
        if (sorting.order != o.sorting.order) return sorting.order < o.sorting.order;
        // Larger z is drawn first: at equal layer and order, z 5 goes down before z 1, which then
        // covers it.
        if (z != o.z) return z > o.z;
        // Sequence numbers are unique within a system, so ties have one fixed result even though
        // std::sort is not stable.
        return sequence < o.sequence;
    }
};

WorldRenderSystem::WorldRenderSystem() : frame(std::make_unique<DrawList>()) {}

WorldRenderSystem::~WorldRenderSystem() {
    // Components outliving the system (a scene torn down out of order) must not call back.
    for (Renderer* r : renderers)
        r->system = nullptr;
    for (Camera* c : cameras)
        c->isListed = false;
}

WorldRenderSystem& WorldRenderSystem::Of(Scene& scene) {
    if (auto* system = scene.GetSystem<WorldRenderSystem>()) return *system;
    return *scene.AddSystem(std::make_unique<WorldRenderSystem>());
}

void WorldRenderSystem::SetScreenSize(Vec2 pixels) {
    // A zero or negative size is ignored and the last usable one stays.
    if (pixels.x > 0 && pixels.y > 0) screenSize = pixels;
}

Camera* WorldRenderSystem::MainCamera() const {
    for (Camera* c : cameras)
        if (c->GetGameObject().CompareTag("MainCamera")) return c;
    // With no tagged camera, the one switched on earliest among those still listed wins.
    return cameras.empty() ? nullptr : cameras.front();
}

CameraView WorldRenderSystem::MainView(Vec2 size) const {
    if (Camera* camera = MainCamera()) return camera->View(size);
    return CameraView{.position = {}, .orthographicSize = 5.0f, .screenSize = size};
}

void WorldRenderSystem::Draw(RenderDevice& device) {
    SetScreenSize(device.Size());
    frame->Clear();
    if (Camera* camera = MainCamera()) {
        // Added first and with the lowest layer and order, so it lies beneath the renderers; alpha
        // is forced to 1 whatever the camera's colour holds.
        frame->Add(ShapeDraw{.size = screenSize,
                             .pivot = {0, 0},
                             .color = camera->BackgroundColor().WithAlpha(1.0f),
                             .space = DrawSpace::Screen,
                             .sort = {INT_MIN, INT_MIN}});
    }
    CollectSorted(*frame);
    device.Draw(*frame, MainView(screenSize));
}

void WorldRenderSystem::Collect(DrawList& list) {
    list.Clear();
    CollectSorted(list);
}

void WorldRenderSystem::CollectSorted(DrawList& list) {
    // After a removal, sorted may still point at a renderer that has gone, so this rebuild must
    // come before the entries are dereferenced.
    if (isListChanged) {
        sorted.clear();
        for (Renderer* r : renderers)
            sorted.push_back({.sequence = r->enableSequence, .renderer = r});
        isListChanged = false;
    }
    // Sorting and z can change without the system being told, so they are read again on every
    // collection.
    for (Entry& e : sorted) {
        e.sorting = e.renderer->sorting;
        e.z = e.renderer->GetTransform().Position().z;
    }
    // Orders rarely change between frames, so the check usually saves the sort.
    if (!std::is_sorted(sorted.begin(), sorted.end())) std::sort(sorted.begin(), sorted.end());
    for (const Entry& e : sorted)
        e.renderer->Collect(list);
}

void WorldRenderSystem::Add(Renderer& renderer) {
    if (renderer.system == this) return;
    renderer.system = this;
    renderer.listIndex = renderers.size();
    // Switching a renderer off and on gives it a new number, so it moves behind its equals in draw
    // order.
    renderer.enableSequence = nextSequence++;
    renderers.push_back(&renderer);
    isListChanged = true;
}

void WorldRenderSystem::Remove(Renderer& renderer) {
    if (renderer.system != this) return;
    // The last renderer fills the gap, which makes removal constant time: taking A from [A, B, C]
    // leaves [C, B] with C's listIndex set to 0. If the renderer is itself the last, the
    // assignments change nothing.
    Renderer* last = renderers.back();
    renderers[renderer.listIndex] = last;
    last->listIndex = renderer.listIndex;
    renderers.pop_back();
    renderer.system = nullptr;
    isListChanged = true;
}

void WorldRenderSystem::AddCamera(Camera& camera) {
    if (camera.isListed) return;
    camera.isListed = true;
    cameras.push_back(&camera);
}

void WorldRenderSystem::RemoveCamera(Camera& camera) {
    if (!camera.isListed) return;
    camera.isListed = false;
    // Unlike the renderers, the cameras keep their order here, because MainCamera depends on it.
    std::erase(cameras, &camera);
}

}  // namespace engine
