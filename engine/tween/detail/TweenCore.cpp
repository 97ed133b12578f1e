/*
 * Keeps the time of one tween and fires its callbacks. Step, for top-level tweens, and GotoTotal,
 * for nested ones, use up the delay, run Startup once and hand a position to GotoPosition, which
 * applies values and handles cycles and completion. Killing, restarting and completing raise
 * `epoch`; code that runs a callback compares it afterwards and stops if it changed.
 */
#include "engine/tween/detail/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::detail {
namespace {
// Float frame deltas summed in a double land a hair short of round durations such as 0.5 s.
constexpr double kTimeEpsilon = 1e-6;
// Caps the cycle number, as casting a double too large for int is undefined.
constexpr int kMaxLoop = std::numeric_limits<int>::max() - 1;
}  // namespace

double TweenCore::FullDuration() const {
    if (IsInfinite()) return std::numeric_limits<double>::infinity();
    return duration * loops;
}

double TweenCore::TotalDuration() const {
    return delay + FullDuration();
}

bool TweenCore::IsPlaying() const {
    if (isKilled || isComplete || isPaused) return false;
    return !parent || parent->IsPlaying();
}

float TweenCore::Eased(float p) const {
    return customEase ? customEase(p) : EvaluateEase(ease, p);
}

bool TweenCore::Fire(const std::function<void()>& callback) {
    if (!callback) return true;
    const uint32_t before = epoch;
    // The copy keeps the function alive should the callback replace it. A false result tells the
    // caller to stop at once.
    auto copy = callback;
    copy();
    return !isKilled && epoch == before;
}

bool TweenCore::Startup() {
    // Set first, so that a Complete called from OnStart does not start the tween again.
    isStarted = true;
    DoStartup();
    if (isSpeedBased && !parent) {
        // `duration` held a speed until now.
        duration = duration > 0.0 ? Distance() / duration : 0.0;
    }
    // A cycle of (next to) no length cannot repeat for ever.
    if (duration < kTimeEpsilon && IsInfinite()) loops = 1;
    return Fire(onStart);
}

void TweenCore::Step(double dt) {
    if (!IsLinkAlive()) {
        KillSilently();
        return;
    }
    if (isPaused || isComplete || isKilled) return;
    const uint32_t before = epoch;
    if (delayElapsed < delay) {
        delayElapsed += dt;
        if (delayElapsed + kTimeEpsilon < delay) return;
        // With a delay of 0.5, 0.48 elapsed and a step of 0.05, the remaining 0.03 goes into the
        // first cycle.
        dt = std::max(0.0, delayElapsed - delay);
        delayElapsed = delay;
    }
    if (!isStarted && !Startup()) return;
    if (epoch != before) return;
    GotoPosition(position + dt);
}

void TweenCore::GotoTotal(double t) {
    if (!IsLinkAlive() || isKilled) return;
    if (t < delay) {
        delayElapsed = std::max(0.0, t);
        // A sequence playing backwards can re-enter the delay; the value then returns to its
        // start.
        if (isStarted && position > 0.0) GotoPosition(0.0);
        return;
    }
    delayElapsed = delay;
    if (!isStarted && !Startup()) return;
    GotoPosition(t - delay);
}

void TweenCore::GotoPosition(double newPosition) {
    const uint32_t before = epoch;
    auto stale = [&] { return isKilled || epoch != before; };

    const double full = FullDuration();
    newPosition = std::max(0.0, newPosition);
    const bool finishes = std::isfinite(full) && newPosition + kTimeEpsilon >= full;
    int loop = 0;
    double tau = 0.0;
    if (finishes) {
        newPosition = full;
        // At the very end, floor would name a cycle that does not exist: 3 cycles of 1 s at
        // position 3 must give cycle 2 at its end, not cycle 3 at 0.
        loop = std::max(loops, 1) - 1;
        tau = duration;
    } else if (duration > 0.0) {
        const double cycles = std::floor(newPosition / duration);
        loop = static_cast<int>(std::min(cycles, static_cast<double>(kMaxLoop)));
        tau = std::clamp(newPosition - loop * duration, 0.0, duration);
    }

    if (newPosition >= position) {
        // Cycles skipped by a large step are each finished in turn: going from 0.9 to 2.3 with 1 s
        // cycles ends cycles 0 and 1, then applies cycle 2 at 0.3.
        while (completedLoops < loop) {
            ApplyAt(completedLoops, duration);
            if (stale()) return;
            ++completedLoops;
            position = completedLoops * duration;
            if (!Fire(onStepComplete)) return;
            BeginLoop(completedLoops);
            if (stale()) return;
        }
    } else {
        completedLoops = loop;
        // Lets a nested tween complete again when played forwards once more.
        isComplete = false;
    }
    position = newPosition;
    ApplyAt(loop, tau);
    if (stale() || !Fire(onUpdate)) return;
    if (!finishes || isComplete) return;

    isComplete = true;
    completedLoops = std::max(loops, 1);
    if (!Fire(onStepComplete) || !Fire(onComplete)) return;
    // Nested tweens stay alive, since their sequence may replay them.
    if (isAutoKill && !parent) Kill(false);
}

void TweenCore::Complete() {
    if (isKilled || isComplete || IsInfinite()) return;
    if (!IsLinkAlive()) {
        KillSilently();
        return;
    }
    const uint32_t mine = ++epoch;  // stops an update of this tween that is under way
    delayElapsed = delay;
    if (!isStarted && !Startup()) return;
    if (epoch != mine) return;
    GotoPosition(FullDuration());
}

void TweenCore::Kill(bool complete) {
    if (isKilled) return;
    if (complete) Complete();
    // Complete may already have auto-killed the tween; this keeps OnKill from running twice.
    if (isKilled) return;
    if (!IsLinkAlive()) {
        KillSilently();
        return;
    }
    isKilled = true;
    ++epoch;
    if (onKill) {
        auto copy = onKill;
        copy();
    }
}

void TweenCore::KillSilently() {
    isKilled = true;
    ++epoch;
}

void TweenCore::Rewind() {
    // isStarted stays set, so a replay does not run Startup or OnStart again.
    const bool hasValues = isStarted;
    position = 0.0;
    completedLoops = 0;
    isComplete = false;
    delayElapsed = 0.0;
    if (hasValues && IsLinkAlive()) RewindValues();
}

void TweenCore::Restart(bool includeDelay) {
    if (isKilled || parent) return;
    ++epoch;
    Rewind();
    // After Rewind, which zeroes the elapsed delay.
    delayElapsed = includeDelay ? 0.0 : delay;
    isPaused = false;
}

}  // namespace engine::detail
