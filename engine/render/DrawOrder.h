#pragma once

namespace engine {

// Items draw by layer, then order, then the order they were added; lower first (further back).
struct DrawOrder {
    int layer = 0;
    int order = 0;
};

// A draw item's clip rectangle index (from DrawList::AddClipRect); this value means no clipping.
constexpr int kNoClip = -1;

}  // namespace engine
