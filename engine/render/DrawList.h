#pragma once
// The items to draw in one frame, filled by the scene's renderers and drawn by
// RenderDevice::Draw in order of layer, order and then addition. Clear it each frame; it keeps
// its memory.

#include <cstddef>

#include "engine/render/detail/DrawListData.h"

namespace engine {

class DrawList {
public:
    void Clear();
    void Add(const SpriteDraw& item);
    void Add(const ShapeDraw& item);
    void Add(const LineDraw& item);
    void Add(const TextDraw& item);
    void Add(const MeshDraw& item);
    // A clip rectangle in screen pixels for items' `clip` field; valid until Clear.
    int AddClipRect(const Rect& screenPixels);

    size_t Count() const { return data.entries.size(); }
    bool IsEmpty() const { return data.entries.empty(); }

    // For the renderer.
    const detail::DrawListData& Data() const { return data; }

private:
    void AddEntry(detail::DrawKind kind, size_t index, DrawOrder sort);
    detail::DrawListData data;
};

}  // namespace engine
