#pragma once
// Base of every component that draws into the world: sprites, lines, particles, text and
// skeletons. A renderer is listed with the scene's WorldRenderSystem while it is enabled on an
// active object, so a frame visits the live renderers only, never the whole scene tree.
//
// Draw order: sorting layer, then sorting order (both lower = further back), then the world z
// of the object (larger = further from the camera, drawn first), then the order the renderers
// were switched on.

#include <cstdint>

#include "engine/render/DrawOrder.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawList;
class WorldRenderSystem;

namespace detail {
struct SceneRenderInternals;
}

class Renderer : public Component {
public:
    int SortingLayer() const { return sorting.layer; }
    void SetSortingLayer(int layer) { sorting.layer = layer; }
    int SortingOrder() const { return sorting.order; }
    void SetSortingOrder(int order) { sorting.order = order; }
    DrawOrder Sorting() const { return sorting; }

    // Subclasses that override these call them first.
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

protected:
    explicit Renderer(DrawOrder sorting) : sorting(sorting) {}
    // Adds this frame's items to `list`, each with Sorting().
    virtual void Collect(DrawList& list) = 0;

private:
    friend class WorldRenderSystem;
    friend struct detail::SceneRenderInternals;

    DrawOrder sorting;
    WorldRenderSystem* system = nullptr;  // set while listed
    size_t listIndex = 0;
    uint64_t enableSequence = 0;
};

}  // namespace engine
