#pragma once
// Small helpers the trap animators and the cannon share: one-shot animation listeners and the
// trap sounds.

#include <functional>

#include "engine/assets/AssetPath.h"

namespace engine {
class SkeletonAnimation;
class TrackEntry;
struct AnimationEvent;
}  // namespace engine

namespace TrapAnimation {

// Calls `action` for the next animation that completes on `anim`, whichever it is, then stops
// listening.
void OnNextCompletion(engine::SkeletonAnimation& anim,
                      std::function<void(engine::TrackEntry&)> action);
// The same for the next animation event.
void OnNextEvent(engine::SkeletonAnimation& anim,
                 std::function<void(engine::TrackEntry&, const engine::AnimationEvent&)> action);

// Plays `clip` through the sound controller (which honours the sound switch); nothing for an
// empty clip or without a controller.
void PlaySound(const engine::AssetPath& clip);

}  // namespace TrapAnimation
