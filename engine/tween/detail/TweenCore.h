#pragma once
// The timing shared by every tween, sequence and delayed call; private to engine/tween.
//
// A tween's timeline: `delay`, then `loops` cycles of `duration` (loops < 0: for ever). Position
// counts from the end of the delay. Subclasses apply the value of cycle `loop` at time `tau`
// (0..duration) in ApplyAt; everything else (callbacks, loops, completion) lives here.
//
// Callbacks may kill, restart or complete the tween that calls them; `epoch` changes whenever that
// happens, and the code that fired the callback stops at once when it sees the change.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine::detail {

class TweenCore {
public:
    explicit TweenCore(int64_t bornFrame) : bornFrame(bornFrame) {}
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Settings.
    Ease ease = kDefaultEase;
    std::function<float(float)> customEase;
    double delay = 0.0;
    double duration = 0.0;  // one cycle, seconds (units per second while speed-based, until start)
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool isRelative = false;
    bool isSpeedBased = false;
    bool isUnscaled = false;
    bool isAutoKill = true;
    const void* target = nullptr;
    std::shared_ptr<LifeToken> link;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // State.
    int64_t bornFrame;
    double delayElapsed = 0.0;
    double position = 0.0;
    int completedLoops = 0;
    bool isStarted = false;
    bool isComplete = false;
    bool isPaused = false;
    bool isKilled = false;
    TweenCore* parent = nullptr;  // the sequence this one is nested in
    uint32_t epoch = 0;

    bool IsLinkAlive() const { return !link || link->alive; }
    bool IsInfinite() const { return loops < 0; }
    double FullDuration() const;   // all cycles, without the delay; infinity when looping for ever
    double TotalDuration() const;  // with the delay, as a sequence lays it out
    bool IsPlaying() const;

    // One frame of a top-level tween.
    void Step(double dt);
    // Drives a nested tween to time `t` of its own timeline (delay included).
    void GotoTotal(double t);
    void Complete();
    void Kill(bool complete);
    void KillSilently();
    void Restart(bool includeDelay);
    // Back to the start value with nothing fired; the timeline restarts.
    void Rewind();

    // A From tween jumps to its start value at once; only value tweens have one.
    virtual void ApplyFrom(bool /*isRelativeFrom*/) {}

protected:
    float Eased(float p) const;
    // Calls a copy of `callback` (it may replace itself); false once the caller must stop.
    bool Fire(const std::function<void()>& callback);

    // Captures start values; speed-based tweens report the distance they will travel.
    virtual void DoStartup() {}
    virtual double Distance() const { return 0.0; }
    virtual void ApplyAt(int /*loop*/, double /*tau*/) {}
    // Start values back in place without callbacks (sequences rewind their children).
    virtual void RewindValues() { ApplyAt(0, 0.0); }
    // A new cycle begins (sequences that restart rewind their children here).
    virtual void BeginLoop(int /*loop*/) {}

private:
    bool Startup();
    void GotoPosition(double newPosition);
};

}  // namespace engine::detail
