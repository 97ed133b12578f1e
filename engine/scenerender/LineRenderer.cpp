/*
 * Holds an editable list of points and hands it to the draw list as one line, with its width,
 * colours and joins. The setters only change the stored definition; Collect reads it when drawing,
 * flattens the points to x and y, and chooses between world points and the object's own transform.
 */
#include "engine/scenerender/LineRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"

namespace engine {

LineRenderer::LineRenderer(LineRendererDef def) : Renderer(def.sorting), def(std::move(def)) {}

void LineRenderer::SetPositionCount(int count) {
    if (count < 0) count = 0;
    // Taken before the resize, while the old last point is still there: growing points A, B to
    // four gives A, B, B, B.
    Vec3 fill = def.positions.empty() ? Vec3{} : def.positions.back();
    def.positions.resize(static_cast<size_t>(count), fill);
}

Vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) return {};
    return def.positions[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vec3 position) {
    if (index < 0 || index >= PositionCount()) return;
    def.positions[static_cast<size_t>(index)] = position;
}

void LineRenderer::SetPositions(std::span<const Vec3> positions) {
    def.positions.assign(positions.begin(), positions.end());
}

void LineRenderer::Collect(DrawList& list) {
    if (def.positions.size() < 2) return;
    // Both ends must be transparent to skip the line, since one that fades out at a single end
    // still shows.
    if (def.startColor.a <= 0.0f && def.endColor.a <= 0.0f) return;
    points.clear();
    for (const Vec3& p : def.positions)
        points.push_back(p.xy());
    list.Add(LineDraw{.points = points,
                      .transform = def.useWorldSpace ? Affine2{} : GetTransform().LocalToWorld(),
                      .width = def.startWidth,
                      .endWidth = def.endWidth,
                      .color = def.startColor,
                      .endColor = def.endColor,
                      .join = def.join,
                      .cap = def.hasRoundCaps ? LineCap::Round : LineCap::Butt,
                      .isLoop = def.isLoop,
                      .sort = Sorting()});
}

}  // namespace engine
