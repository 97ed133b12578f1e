/*
 * Computes how many pixels one canvas unit covers, from the screen size and a reference
 * resolution. The static ScaleFor does the arithmetic, and the member overload feeds it the stored
 * settings. Awake and the setters keep those settings in range.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

CanvasScaler::CanvasScaler(CanvasScalerDef d) : def(d) {
    def.matchWidthOrHeight = std::clamp(def.matchWidthOrHeight, 0.0f, 1.0f);
}

void CanvasScaler::Awake() {
    std::string who = "CanvasScaler '" + GetGameObject().Path() + "'";
    Vec2 r = def.referenceResolution;
    if (r.x <= 0 || r.y <= 0) {
        LogError(who + ": referenceResolution " + std::to_string(r.x) + "x" + std::to_string(r.y) +
                 " is not positive; using 1080x1920");
        // Both axes are replaced even when one is bad, taken from a default-constructed def so the
        // fallback matches the declared default.
        def.referenceResolution = CanvasScalerDef{}.referenceResolution;
    }
    if (def.matchWidthOrHeight < 0 || def.matchWidthOrHeight > 1) {
        LogError(who + ": matchWidthOrHeight " + std::to_string(def.matchWidthOrHeight) +
                 " is outside 0..1; clamping it");
        def.matchWidthOrHeight = std::clamp(def.matchWidthOrHeight, 0.0f, 1.0f);
    }
}

float CanvasScaler::ScaleFor(Vec2 screen, Vec2 reference, float match) {
    // Keeps zero and negative sizes away from the logarithms, and the result usable as a divisor.
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1.0f;
    // In double so that a pure width or height match is exactly the plain ratio.
    double t = std::clamp(static_cast<double>(match), 0.0, 1.0);
    double logWidth = std::log(static_cast<double>(screen.x) / reference.x);
    double logHeight = std::log(static_cast<double>(screen.y) / reference.y);
    // Blending logs makes a match of 0.5 the geometric mean: ratios of 2 across and 0.5 down give
    // 1, where a plain average would give 1.25.
    return static_cast<float>(std::exp(logWidth + (logHeight - logWidth) * t));
}

float CanvasScaler::ScaleFor(Vec2 screen) const {
    return ScaleFor(screen, def.referenceResolution, def.matchWidthOrHeight);
}

void CanvasScaler::SetReferenceResolution(Vec2 resolution) {
    // One bad axis rejects the whole size; a valid x is not kept on its own.
    if (resolution.x <= 0 || resolution.y <= 0) {
        LogError("CanvasScaler '" + GetGameObject().Path() + "': referenceResolution " +
                 std::to_string(resolution.x) + "x" + std::to_string(resolution.y) +
                 " is not positive; keeping the old one");
        return;
    }
    def.referenceResolution = resolution;
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    def.matchWidthOrHeight = std::clamp(match, 0.0f, 1.0f);
}

}  // namespace engine
