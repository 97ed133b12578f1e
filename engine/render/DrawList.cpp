/*
 * Collects a frame's items into one array per kind. Each item also gets an entry with its sort
 * key, its place in the order of addition and its index in that array. Points, vertices and
 * indices go into shared pools, and stored lines and meshes keep offsets into them instead of the
 * caller's spans.
 */
#include "engine/render/DrawList.h"

namespace engine {

void DrawList::Clear() {
    data.entries.clear();
    data.sprites.clear();
    data.shapes.clear();
    data.lines.clear();
    data.texts.clear();
    data.meshes.clear();
    data.points.clear();
    data.vertices.clear();
    data.indices.clear();
    data.clips.clear();
}

void DrawList::AddEntry(detail::DrawKind kind, size_t index, DrawOrder sort) {
    // The entry count before the push is the item's sequence number: 0 for the first, then 1,
    // which settles ties in layer and order.
    data.entries.push_back({sort.layer, sort.order, static_cast<uint32_t>(data.entries.size()),
                            kind, static_cast<uint32_t>(index)});
}

void DrawList::Add(const SpriteDraw& item) {
    // The size before push_back is the index the new item will get, so AddEntry has to run first.
    AddEntry(detail::DrawKind::Sprite, data.sprites.size(), item.sort);
    data.sprites.push_back(item);
}

void DrawList::Add(const ShapeDraw& item) {
    AddEntry(detail::DrawKind::Shape, data.shapes.size(), item.sort);
    data.shapes.push_back(item);
}

void DrawList::Add(const LineDraw& item) {
    if (item.points.size() < 2) return;
    AddEntry(detail::DrawKind::Line, data.lines.size(), item.sort);
    detail::StoredLine& stored = data.lines.emplace_back();
    stored.def = item;
    // The caller's span may dangle after this call, so only the pool range is kept.
    stored.def.points = {};
    stored.firstPoint = static_cast<uint32_t>(data.points.size());
    stored.pointCount = static_cast<uint32_t>(item.points.size());
    data.points.insert(data.points.end(), item.points.begin(), item.points.end());
}

void DrawList::Add(const TextDraw& item) {
    if (item.text.empty()) return;
    AddEntry(detail::DrawKind::Text, data.texts.size(), item.sort);
    data.texts.push_back(item);
}

void DrawList::Add(const MeshDraw& item) {
    if (item.vertices.empty() || item.indices.size() < 3) return;
    AddEntry(detail::DrawKind::Mesh, data.meshes.size(), item.sort);
    detail::StoredMesh& stored = data.meshes.emplace_back();
    stored.def = item;
    stored.def.vertices = {};
    stored.def.indices = {};
    stored.firstVertex = static_cast<uint32_t>(data.vertices.size());
    stored.vertexCount = static_cast<uint32_t>(item.vertices.size());
    stored.firstIndex = static_cast<uint32_t>(data.indices.size());
    // Rounds down to whole triangles: 7 indices give 7 / 3 * 3 = 6. The indices are stored
    // unchanged, so they still count from the mesh's own first vertex.
    stored.indexCount = static_cast<uint32_t>(item.indices.size() / 3 * 3);
    data.vertices.insert(data.vertices.end(), item.vertices.begin(), item.vertices.end());
    data.indices.insert(data.indices.end(), item.indices.begin(),
                        item.indices.begin() + stored.indexCount);
}

int DrawList::AddClipRect(const Rect& screenPixels) {
    data.clips.push_back(screenPixels);
    return static_cast<int>(data.clips.size()) - 1;
}

}  // namespace engine
