#pragma once
// A handle to a running tween, sequence or delayed call, made by TweenManager. Handles are weak:
// once the tween is killed (or has completed and auto-killed) every call on it does nothing and
// the queries read false. Setters return the handle so they chain:
//
//   tweens.Scale(container, 1.0f, 0.5f).SetEase(Ease::OutExpo).OnComplete(showComplete);
//
// Timing rules:
// - a tween made during a frame starts counting in the next frame's tween update;
// - the delay runs once, before the first cycle; a To tween reads its start value when the delay
//   is over (a From tween sets its start value at once);
// - reaching the end sets the exact end value; a yoyo with an even loop count ends on the start;
// - callbacks run in this order: OnStart (once, after the delay), OnUpdate (each step),
//   OnStepComplete (each cycle), OnComplete, OnKill (auto-kill after completion, or Kill);
// - a tween linked to an object (all the ready-made ones are) is killed without callbacks once
//   the object is destroyed and never touches it again;
// - callbacks may kill, restart or complete any tween, themselves included, and make new ones.
// A tween nested in a sequence is driven by it: control its sequence instead.

#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

class Object;
class TweenManager;
class Sequence;
namespace detail {
class TweenCore;
}

class Tween {
public:
    Tween() = default;

    // Settings; the ones marked "before start" have no effect once the tween has started.
    Tween& SetEase(Ease ease);
    // A custom curve (an authored animation curve): progress 0..1 in, eased progress out.
    Tween& SetEase(std::function<float(float)> curve);
    // Seconds before the first cycle (before start).
    Tween& SetDelay(float seconds);
    // `count` cycles in all; -1 for ever; 0 counts as 1.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // The end value is an offset from the start value (before start).
    Tween& SetRelative(bool isRelative = true);
    // Plays from the given value to the current one, jumping to the given value now;
    // `isRelative`: the given value is an offset from the current one. Value tweens only.
    Tween& From(bool isRelative = false);
    // The duration given at creation is a speed in units per second (before start).
    Tween& SetSpeedBased(bool isSpeedBased = true);
    // Runs on real time, ignoring the time scale.
    Tween& SetUnscaled(bool isUnscaled = true);
    // The key for TweenManager::KillTweensOf and IsTweening.
    Tween& SetTarget(const void* target);
    // Killed, silently, once `object` is destroyed; also the target unless one is set.
    Tween& SetLink(const Object& object);
    // false: stays alive after completing, so that it can be restarted (killed only by Kill).
    Tween& SetAutoKill(bool isAutoKill);

    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnStepComplete(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    // `complete`: jump to the end first (OnComplete runs); endless loops cannot complete.
    void Kill(bool complete = false);
    void Complete();
    void Pause();
    void Play();
    void TogglePause();
    // Back to the start value and playing from the beginning (with the delay unless told).
    void Restart(bool includeDelay = true);

    // Not killed.
    bool IsActive() const;
    // Active, not paused and not complete.
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds of one cycle or of all cycles (-1 for ever), without the delay.
    float Duration(bool includeLoops = true) const;
    // Seconds played since the delay ended.
    float Elapsed() const;
    int CompletedLoops() const;

    friend bool operator==(const Tween& a, const Tween& b);

protected:
    explicit Tween(std::weak_ptr<detail::TweenCore> core) : core(std::move(core)) {}
    std::shared_ptr<detail::TweenCore> Lock() const;
    // The core unless it is killed or nested: the ones a handle may control.
    std::shared_ptr<detail::TweenCore> Controllable() const;

private:
    friend class TweenManager;
    friend class Sequence;

    std::weak_ptr<detail::TweenCore> core;
};

}  // namespace engine
