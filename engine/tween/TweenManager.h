#pragma once
// The scene's tween system: makes tweens, sequences and delayed calls and steps them once a frame
// in the systems' Update (after routines), on scaled time unless a tween asks for real time.
// See Tween.h for the timing rules every tween follows.
//
// The ready-made tweens of a Transform are keyed on the Transform (KillTweensOf(&transform)) and
// linked to its GameObject; those of an IAlpha / IColored are keyed on that object and, when it
// is also an Object (a component), linked to it. Rotation is plain degrees: 350 to 10 turns back
// through 340 degrees, and a spin of several turns is a relative rotation.
//
// The host registers the manager when it builds a scene (TweenManager::Of(scene)); Of and Main
// add one on first use otherwise, which must not happen while the scene is stepping its systems.

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/SceneSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/PathType.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class Clock;
class IAlpha;
class IColored;
class Scene;
class Transform;
namespace detail {
class TweenCore;
}

class TweenManager : public SceneSystem {
public:
    explicit TweenManager(const Clock& clock);
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The scene's manager, added to the scene on first use.
    static TweenManager& Of(Scene& scene);
    // The running scene's manager (the shared tween clock); with no scene, one that never runs.
    static TweenManager& Main();

    // The ease of new tweens (sequences and delayed calls are linear).
    Ease defaultEase = kDefaultEase;

    // Values through a getter and a setter; link the tween (SetLink) to what the setter touches.
    Tween To(std::function<float()> getter, std::function<void(float)> setter, float end,
             float duration);
    Tween To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end,
             float duration);
    Tween To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end,
             float duration);
    Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
             float duration);

    Tween Move(Transform& transform, Vec3 end, float duration);
    Tween MoveLocal(Transform& transform, Vec3 end, float duration);
    Tween MoveX(Transform& transform, float x, float duration);
    Tween MoveY(Transform& transform, float y, float duration);
    Tween MoveLocalX(Transform& transform, float x, float duration);
    Tween MoveLocalY(Transform& transform, float y, float duration);
    // Degrees.
    Tween Rotate(Transform& transform, float degrees, float duration);
    Tween RotateLocal(Transform& transform, float degrees, float duration);
    // Local scale.
    Tween Scale(Transform& transform, Vec2 end, float duration);
    Tween Scale(Transform& transform, float end, float duration);
    Tween Fade(IAlpha& target, float alpha, float duration);
    Tween ColorTo(IColored& target, Color end, float duration);
    // Through `waypoints` in order, from wherever the object is when the tween starts, at a
    // constant speed along the path; world positions unless `isLocal`.
    Tween Path(Transform& transform, std::vector<Vec3> waypoints, float duration,
               PathType type = PathType::Linear, bool isLocal = false);

    // Calls `callback` after `seconds` of game time (real time when `isUnscaled`).
    Tween DelayedCall(float seconds, std::function<void()> callback, bool isUnscaled = false);
    Sequence CreateSequence();

    // Kills the top-level tweens with that target; returns how many.
    int KillTweensOf(const void* target, bool complete = false);
    int KillTweensOf(const IAlpha* target, bool complete = false);
    bool IsTweening(const void* target) const;
    bool IsTweening(const IAlpha* target) const;
    void KillAll(bool complete = false);
    // Live top-level tweens, sequences and delayed calls.
    size_t ActiveCount() const;

    void Update(float dt, float unscaledDt) override;
    void OnQuit() override;

private:
    Tween Add(std::shared_ptr<detail::TweenCore> core);
    // axis 0 = x, 1 = y.
    Tween MoveAxis(Transform& transform, int axis, bool isLocal, float value, float duration);
    void Compact();

    const Clock& clock;
    std::vector<std::shared_ptr<detail::TweenCore>> tweens;
    int updateDepth = 0;
};

}  // namespace engine
