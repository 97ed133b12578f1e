#pragma once
// What a DrawList holds, read by the renderer. Variable-length data (line points, mesh
// vertices) lives in shared arrays so that a frame's list reuses its memory.

#include <cstdint>
#include <vector>

#include "engine/render/LineDraw.h"
#include "engine/render/MeshDraw.h"
#include "engine/render/Rect.h"
#include "engine/render/ShapeDraw.h"
#include "engine/render/SpriteDraw.h"
#include "engine/render/TextDraw.h"

namespace engine::detail {

enum class DrawKind : uint8_t { Sprite, Shape, Line, Text, Mesh };

struct DrawEntry {
    int layer = 0;
    int order = 0;
    uint32_t sequence = 0;
    DrawKind kind = DrawKind::Sprite;
    uint32_t index = 0;  // into the vector of that kind
};

struct StoredLine {
    LineDraw def;  // def.points is empty; the points are pointCount from firstPoint
    uint32_t firstPoint = 0;
    uint32_t pointCount = 0;
};

struct StoredMesh {
    MeshDraw def;  // def.vertices and def.indices are empty
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

struct DrawListData {
    std::vector<DrawEntry> entries;
    std::vector<SpriteDraw> sprites;
    std::vector<ShapeDraw> shapes;
    std::vector<StoredLine> lines;
    std::vector<TextDraw> texts;
    std::vector<StoredMesh> meshes;
    std::vector<Vec2> points;
    std::vector<MeshVertex> vertices;
    std::vector<uint16_t> indices;
    std::vector<Rect> clips;
};

}  // namespace engine::detail
