/*
 * Implements the handle through which callers set up and control a tween. The handle holds only a
 * weak reference, so it does not keep the tween alive, and each call locks it first and does
 * nothing, or returns a neutral value, once the core is gone. Setters go through Lock with their
 * own conditions, while playback controls go through Controllable, which also refuses killed
 * tweens and those inside a sequence.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/detail/TweenCore.h"

namespace engine {

std::shared_ptr<detail::TweenCore> Tween::Lock() const {
    return core.lock();
}

// A tween with a parent is driven by its sequence, so pausing, killing or restarting it alone is
// ignored.
std::shared_ptr<detail::TweenCore> Tween::Controllable() const {
    auto c = core.lock();
    return c && !c->isKilled && !c->parent ? c : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto c = Lock()) {
        c->ease = ease;
        // Dropped so that an earlier custom curve does not linger beside the named one just
        // chosen.
        c->customEase = nullptr;
    }
    return *this;
}

Tween& Tween::SetEase(std::function<float(float)> curve) {
    if (auto c = Lock()) c->customEase = std::move(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Ignored once the tween has started or joined a sequence; negative and NaN delays become 0.
    if (auto c = Lock(); c && !c->isStarted && !c->parent)
        c->delay = seconds > 0.0f ? seconds : 0.0;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (auto c = Lock(); c && !c->parent) {
        // Any negative count is stored as -1, and 0 becomes a single run: -5 gives -1, 0 gives 1,
        // 3 stays 3.
        c->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::SetRelative(bool isRelative) {
    if (auto c = Lock(); c && !c->isStarted) c->isRelative = isRelative;
    return *this;
}

Tween& Tween::From(bool isRelative) {
    if (auto c = Lock(); c && !c->isKilled) c->ApplyFrom(isRelative);
    return *this;
}

Tween& Tween::SetSpeedBased(bool isSpeedBased) {
    if (auto c = Lock(); c && !c->isStarted && !c->parent) c->isSpeedBased = isSpeedBased;
    return *this;
}

Tween& Tween::SetUnscaled(bool isUnscaled) {
    if (auto c = Lock()) c->isUnscaled = isUnscaled;
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    if (auto c = Lock()) c->target = target;
    return *this;
}

Tween& Tween::SetLink(const Object& object) {
    if (auto c = Lock()) {
        c->link = object.Life();
        // The linked object also becomes the target, unless one was set earlier; a later SetTarget
        // still replaces it.
        if (!c->target) c->target = &object;
    }
    return *this;
}

Tween& Tween::SetAutoKill(bool isAutoKill) {
    if (auto c = Lock()) c->isAutoKill = isAutoKill;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (auto c = Lock()) c->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto c = Lock()) c->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (auto c = Lock()) c->onStepComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto c = Lock()) c->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (auto c = Lock()) c->onKill = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (auto c = Controllable()) c->Kill(complete);
}

void Tween::Complete() {
    if (auto c = Controllable()) c->Complete();
}

void Tween::Pause() {
    if (auto c = Controllable()) c->isPaused = true;
}

void Tween::Play() {
    if (auto c = Controllable()) c->isPaused = false;
}

void Tween::TogglePause() {
    if (auto c = Controllable()) c->isPaused = !c->isPaused;
}

void Tween::Restart(bool includeDelay) {
    if (auto c = Controllable()) c->Restart(includeDelay);
}

// Climbs through the parents, since a tween whose enclosing sequence was killed counts as inactive
// even if its own flag is not set.
bool Tween::IsActive() const {
    auto c = Lock();
    if (!c) return false;
    for (const detail::TweenCore* p = c.get(); p; p = p->parent)
        if (p->isKilled) return false;
    return true;
}

bool Tween::IsPlaying() const {
    auto c = Lock();
    return c && c->IsPlaying();
}

bool Tween::IsComplete() const {
    auto c = Lock();
    // A tween that completed and was then killed reports false.
    return c && !c->isKilled && c->isComplete;
}

// Returns 0 for a tween that no longer exists and -1 for endless loops, so callers must check for
// -1 before doing arithmetic with the result.
float Tween::Duration(bool includeLoops) const {
    auto c = Lock();
    if (!c) return 0.0f;
    if (!includeLoops) return static_cast<float>(c->duration);
    return c->IsInfinite() ? -1.0f : static_cast<float>(c->FullDuration());
}

float Tween::Elapsed() const {
    auto c = Lock();
    return c ? static_cast<float>(c->position) : 0.0f;
}

int Tween::CompletedLoops() const {
    auto c = Lock();
    return c ? c->completedLoops : 0;
}

bool operator==(const Tween& a, const Tween& b) {
    // Compares ownership instead of locked pointers, so two handles to one tween stay equal after
    // it is gone and handles to different dead tweens stay different. Two empty handles are equal.
    return !a.core.owner_before(b.core) && !b.core.owner_before(a.core);
}

}  // namespace engine
