#pragma once
// The renderer calls of one GPU frame, one an item, before they are batched: what a program that
// drew the same frame straight through SDL_Renderer, with every texture and triangle ready, would
// issue. Benchmarks replay it as the limit the GPU backend is measured against.

#include <SDL2/SDL_render.h>

#include <vector>

namespace engine::detail {

struct RecordedCall {
    SDL_Texture* texture = nullptr;
    SDL_Rect clip{0, 0, -1, -1};  // a negative width: no clip
    int firstVertex = 0;
    int vertexCount = 0;
    int firstIndex = 0;
    int indexCount = 0;
};

struct DrawRecording {
    std::vector<RecordedCall> calls;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;  // into the call's own vertices
};

}  // namespace engine::detail
