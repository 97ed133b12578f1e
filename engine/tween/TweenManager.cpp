/*
 * Makes tweens and drives them. Each making method wraps a getter and setter, a path, a wait or a
 * timeline in a shared core; Add stamps it with the current frame, puts it in the one list that
 * owns it and returns a weak handle. Update steps that list by index, because callbacks may append
 * to it, and erases dead cores only once the outermost update is over. Killing just marks a core,
 * so a pointer held further up the call stack stays valid meanwhile. Cores nested in a sequence
 * are skipped, since the sequence drives them.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/time/Clock.h"
#include "engine/tween/IAlpha.h"
#include "engine/tween/IColored.h"
#include "engine/tween/detail/PathTween.h"
#include "engine/tween/detail/SequenceCore.h"
#include "engine/tween/detail/TweenCore.h"
#include "engine/tween/detail/ValueTween.h"

namespace engine {
namespace {

// Interfaces are keyed on the whole object, so that a key made from the component and one made
// from its IAlpha side match.
const void* KeyOf(const IAlpha* target) {
    // A dynamic_cast to void yields the address of the most derived object, while the IAlpha part
    // may sit at another address inside it. Null gives null.
    return dynamic_cast<const void*>(target);
}

template <typename T>
std::shared_ptr<detail::TweenCore> MakeValue(int64_t frame, std::function<T()> getter,
                                             std::function<void(T)> setter, T end, float duration) {
    // Callers pass 0 as the frame, because Add overwrites bornFrame.
    auto core =
        std::make_shared<detail::ValueTween<T>>(frame, std::move(getter), std::move(setter), end);
    // A negative duration becomes 0, which makes the tween finish on its first step after the
    // delay.
    core->duration = std::max(duration, 0.0f);
    return core;
}

}  // namespace

TweenManager::TweenManager(const Clock& clock) : clock(clock) {}

TweenManager::~TweenManager() = default;

TweenManager& TweenManager::Of(Scene& scene) {
    if (auto* manager = scene.GetSystem<TweenManager>()) return *manager;
    // The scene's own clock is passed on, so that bornFrame and the frame Update compares it with
    // come from the same counter.
    return *scene.AddSystem(std::make_unique<TweenManager>(scene.GetClock()));
}

TweenManager& TweenManager::Main() {
    if (Scene* scene = Scene::Current()) return Of(*scene);
    // Declared before the manager, which keeps a reference to it: statics are destroyed in reverse
    // order, so the clock outlives its user.
    static Clock idleClock;
    static TweenManager idle(idleClock);
    return idle;
}

Tween TweenManager::Add(std::shared_ptr<detail::TweenCore> core) {
    core->bornFrame = clock.FrameCount();
    // An ease equal to kDefaultEase counts as not chosen and takes the manager's default now;
    // changing defaultEase later leaves existing tweens as they are.
    if (core->ease == kDefaultEase) core->ease = defaultEase;
    // Taken before the move below, which leaves `core` null.
    std::weak_ptr<detail::TweenCore> weak = core;
    tweens.push_back(std::move(core));
    return Tween(std::move(weak));
}

Tween TweenManager::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                       float duration) {
    return Add(MakeValue<float>(0, std::move(getter), std::move(setter), end, duration));
}

Tween TweenManager::To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end,
                       float duration) {
    return Add(MakeValue<Vec2>(0, std::move(getter), std::move(setter), end, duration));
}

Tween TweenManager::To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end,
                       float duration) {
    return Add(MakeValue<Vec3>(0, std::move(getter), std::move(setter), end, duration));
}

Tween TweenManager::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                       float duration) {
    return Add(MakeValue<Color>(0, std::move(getter), std::move(setter), end, duration));
}

namespace {
// SetLink may set the linked object as the key, so SetTarget comes after it to make the Transform
// the key. The reference returned is to the caller's local handle; callers return it by value.
Tween& OnTransform(Tween& tween, Transform& transform) {
    return tween.SetLink(transform.GetGameObject()).SetTarget(&transform);
}
}  // namespace

Tween TweenManager::Move(Transform& transform, Vec3 end, float duration) {
    // The lambdas keep this raw pointer beyond the call. The link set by OnTransform is what stops
    // them from using it once the GameObject is destroyed.
    Transform* t = &transform;
    Tween tween =
        To([t] { return t->Position(); }, [t](Vec3 p) { t->SetPosition(p); }, end, duration);
    return OnTransform(tween, transform);
}

Tween TweenManager::MoveLocal(Transform& transform, Vec3 end, float duration) {
    Transform* t = &transform;
    Tween tween = To([t] { return t->LocalPosition(); }, [t](Vec3 p) { t->SetLocalPosition(p); },
                     end, duration);
    return OnTransform(tween, transform);
}

// One axis of the world or local position; the other two components stay where they are.
Tween TweenManager::MoveAxis(Transform& transform, int axis, bool isLocal, float value,
                             float duration) {
    Transform* t = &transform;
    // Captures by value and is itself copied into both lambdas below, since they outlive this
    // call.
    auto read = [t, isLocal] { return isLocal ? t->LocalPosition() : t->Position(); };
    Tween tween = To([read, axis] { return axis == 0 ? read().x : read().y; },
                     [t, read, axis, isLocal](float v) {
                         // Read afresh at each step, so that an x and a y tween can run together:
                         // at (2, 7) an x step to 3 writes (3, 7), with whatever y the other tween
                         // set last.
                         Vec3 p = read();
                         (axis == 0 ? p.x : p.y) = v;
                         if (isLocal) {
                             t->SetLocalPosition(p);
                         } else {
                             t->SetPosition(p);
                         }
                     },
                     value, duration);
    return OnTransform(tween, transform);
}

Tween TweenManager::MoveX(Transform& transform, float x, float duration) {
    return MoveAxis(transform, 0, false, x, duration);
}

Tween TweenManager::MoveY(Transform& transform, float y, float duration) {
    return MoveAxis(transform, 1, false, y, duration);
}

Tween TweenManager::MoveLocalX(Transform& transform, float x, float duration) {
    return MoveAxis(transform, 0, true, x, duration);
}

Tween TweenManager::MoveLocalY(Transform& transform, float y, float duration) {
    return MoveAxis(transform, 1, true, y, duration);
}

Tween TweenManager::Rotate(Transform& transform, float degrees, float duration) {
    Transform* t = &transform;
    Tween tween =
        To([t] { return t->Rotation(); }, [t](float r) { t->SetRotation(r); }, degrees, duration);
    return OnTransform(tween, transform);
}

Tween TweenManager::RotateLocal(Transform& transform, float degrees, float duration) {
    Transform* t = &transform;
    Tween tween = To([t] { return t->LocalRotation(); }, [t](float r) { t->SetLocalRotation(r); },
                     degrees, duration);
    return OnTransform(tween, transform);
}

Tween TweenManager::Scale(Transform& transform, Vec2 end, float duration) {
    Transform* t = &transform;
    Tween tween =
        To([t] { return t->LocalScale(); }, [t](Vec2 s) { t->SetLocalScale(s); }, end, duration);
    return OnTransform(tween, transform);
}

Tween TweenManager::Scale(Transform& transform, float end, float duration) {
    return Scale(transform, Vec2{end, end}, duration);
}

Tween TweenManager::Fade(IAlpha& target, float alpha, float duration) {
    IAlpha* a = &target;
    Tween tween =
        To([a] { return a->GetAlpha(); }, [a](float v) { a->SetAlpha(v); }, alpha, duration);
    // A target that is not an Object gets no link here; the caller must then kill the tween before
    // the target goes, as the lambdas hold a raw pointer to it.
    if (const auto* object = dynamic_cast<const Object*>(a)) tween.SetLink(*object);
    return tween.SetTarget(KeyOf(a));
}

Tween TweenManager::ColorTo(IColored& target, Color end, float duration) {
    IColored* c = &target;
    Tween tween =
        To([c] { return c->GetColor(); }, [c](Color v) { c->SetColor(v); }, end, duration);
    if (const auto* object = dynamic_cast<const Object*>(c)) tween.SetLink(*object);
    // The key is made the same way as in Fade, so one KillTweensOf call on the object stops both
    // its fades and its color tweens.
    return tween.SetTarget(KeyOf(c));
}

Tween TweenManager::Path(Transform& transform, std::vector<Vec3> waypoints, float duration,
                         PathType type, bool isLocal) {
    // Only stores the waypoints. The path is measured in DoStartup, after the delay, so the object
    // may still be moved until then.
    auto core =
        std::make_shared<detail::PathTween>(0, transform, std::move(waypoints), type, isLocal);
    core->duration = std::max(duration, 0.0f);
    Tween tween = Add(std::move(core));
    return OnTransform(tween, transform);
}

Tween TweenManager::DelayedCall(float seconds, std::function<void()> callback, bool isUnscaled) {
    auto core = std::make_shared<detail::TweenCore>(0);
    // The wait is the duration of a plain core, so reaching its end fires the callback as
    // onComplete. With 0 or fewer seconds it fires in the next frame's update, not inside this
    // call.
    core->duration = std::max(seconds, 0.0f);
    core->ease = Ease::Linear;
    core->isUnscaled = isUnscaled;
    core->onComplete = std::move(callback);
    return Add(std::move(core));
}

Sequence TweenManager::CreateSequence() {
    // An empty sequence has duration 0 and would finish on its first step; the bornFrame check in
    // Update leaves the caller the rest of this frame to fill it.
    Tween tween = Add(std::make_shared<detail::SequenceCore>(0));
    return Sequence(tween.core);
}

int TweenManager::KillTweensOf(const void* target, bool complete) {
    int killed = 0;
    // Tweens made by the callbacks fired here are left alone.
    const size_t count = tweens.size();
    for (size_t i = 0; i < count; ++i) {
        // Indexed anew on each pass, because a callback may append a tween and reallocate the
        // list.
        detail::TweenCore* core = tweens[i].get();
        if (core->isKilled || core->parent || core->target != target) continue;
        core->Kill(complete);
        ++killed;
    }
    return killed;
}

int TweenManager::KillTweensOf(const IAlpha* target, bool complete) {
    return KillTweensOf(KeyOf(target), complete);
}

bool TweenManager::IsTweening(const void* target) const {
    return std::any_of(tweens.begin(), tweens.end(), [target](const auto& core) {
        // A tween whose object is gone stays unkilled until its next step notices, hence the link
        // test. Paused tweens and completed ones kept alive still count as tweening.
        return !core->isKilled && !core->parent && core->target == target && core->IsLinkAlive();
    });
}

bool TweenManager::IsTweening(const IAlpha* target) const {
    return IsTweening(KeyOf(target));
}

// Goes through Kill, so OnKill runs for tweens with a living link, unlike in OnQuit. Tweens made
// by those callbacks lie beyond `count` and survive.
void TweenManager::KillAll(bool complete) {
    const size_t count = tweens.size();
    for (size_t i = 0; i < count; ++i) {
        detail::TweenCore* core = tweens[i].get();
        if (!core->isKilled && !core->parent) core->Kill(complete);
    }
}

size_t TweenManager::ActiveCount() const {
    // Paused tweens and completed ones that are kept alive are counted too.
    return static_cast<size_t>(std::count_if(tweens.begin(), tweens.end(), [](const auto& core) {
        return !core->isKilled && !core->parent;
    }));
}

void TweenManager::Update(float dt, float unscaledDt) {
    // A depth rather than a flag: an Update called from a callback must not compact the list while
    // the outer loop is still indexing it.
    ++updateDepth;
    const int64_t frame = clock.FrameCount();
    // Tweens made during this update were born this frame and wait for the next one.
    for (size_t i = 0; i < tweens.size(); ++i) {
        // Stays valid if a callback appends to the list: reallocation moves the shared pointers,
        // not the cores.
        detail::TweenCore* core = tweens[i].get();
        if (core->isKilled || core->parent || core->bornFrame == frame) continue;
        core->Step(core->isUnscaled ? unscaledDt : dt);
    }
    --updateDepth;
    if (updateDepth == 0) Compact();
}

void TweenManager::Compact() {
    // A nested core leaves this list but lives on, because its sequence holds a shared pointer of
    // its own.
    std::erase_if(tweens, [](const auto& core) { return core->isKilled || core->parent; });
}

void TweenManager::OnQuit() {
    // Objects are about to go; nothing may fire on them any more.
    for (auto& core : tweens)
        core->KillSilently();
    // During an update the list must stay, as the loop still uses one of its cores; the Compact at
    // the end of that update removes the killed ones.
    if (updateDepth == 0) tweens.clear();
}

}  // namespace engine
