#pragma once
// A thick polyline through a list of positions that game code may change every frame (the hint
// path grows its tip this way). Positions are world points, or points in the object's own space
// when useWorldSpace is off. Width and colour run from the first point to the last.

#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/LineDraw.h"
#include "engine/scenerender/Renderer.h"

namespace engine {

struct LineRendererDef {
    std::vector<Vec3> positions;  // z is kept for game code and not drawn
    bool useWorldSpace = true;
    float startWidth = 0.1f;  // world units, not scaled by the transform
    float endWidth = 0.1f;
    Color startColor = kWhite;
    Color endColor = kWhite;
    bool isLoop = false;  // joins the last point back to the first
    bool hasRoundCaps = false;
    LineJoin join = LineJoin::Round;
    DrawOrder sorting;
};

class LineRenderer final : public Renderer {
public:
    explicit LineRenderer(LineRendererDef def = {});

    int PositionCount() const { return static_cast<int>(def.positions.size()); }
    // Growing adds copies of the last position (the origin for an empty line).
    void SetPositionCount(int count);
    // Out of range: the origin for reads; writes are ignored.
    Vec3 GetPosition(int index) const;
    void SetPosition(int index, Vec3 position);
    const std::vector<Vec3>& Positions() const { return def.positions; }
    void SetPositions(std::span<const Vec3> positions);

    bool UseWorldSpace() const { return def.useWorldSpace; }
    void SetUseWorldSpace(bool world) { def.useWorldSpace = world; }
    float StartWidth() const { return def.startWidth; }
    float EndWidth() const { return def.endWidth; }
    void SetWidth(float start, float end) {
        def.startWidth = start;
        def.endWidth = end;
    }
    Color StartColor() const { return def.startColor; }
    Color EndColor() const { return def.endColor; }
    void SetColors(Color start, Color end) {
        def.startColor = start;
        def.endColor = end;
    }
    bool IsLoop() const { return def.isLoop; }
    void SetLoop(bool loop) { def.isLoop = loop; }
    bool HasRoundCaps() const { return def.hasRoundCaps; }
    void SetRoundCaps(bool round) { def.hasRoundCaps = round; }

private:
    friend struct detail::SceneRenderInternals;
    void Collect(DrawList& list) override;

    LineRendererDef def;
    std::vector<Vec2> points;  // reused each frame
};

}  // namespace engine
