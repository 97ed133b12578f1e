/*
 * Offers one-shot listeners on a skeleton animation, plus a checked way to play a trap's sound.
 * Each listener removes itself on its first call and then runs the given action.
 */
#include "gameplay/TrapAnimation.h"

#include <memory>

#include "audio/SoundController.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/scenerender/SkeletonAnimation.h"

namespace TrapAnimation {

void OnNextCompletion(engine::SkeletonAnimation& anim,
                      std::function<void(engine::TrackEntry&)> action) {
    // The id is known only once AddListener returns, but the callback needs it, so both share it
    // through a pointer.
    auto id = std::make_shared<int>(0);
    engine::Ref<engine::SkeletonAnimation> owner(&anim);
    *id = anim.AddListener(
        {.OnComplete = [owner, id, action = std::move(action)](engine::TrackEntry& entry) {
            // Removed before the action runs, so an action that replays the animation is not
            // called again by it.
            if (engine::SkeletonAnimation* a = owner.Get()) a->RemoveListener(*id);
            action(entry);
        }});
}

// The first event of whatever kind uses up the listener, so the action itself has to look at the
// event's content.
void OnNextEvent(engine::SkeletonAnimation& anim,
                 std::function<void(engine::TrackEntry&, const engine::AnimationEvent&)> action) {
    auto id = std::make_shared<int>(0);
    engine::Ref<engine::SkeletonAnimation> owner(&anim);
    *id = anim.AddListener(
        {.OnEvent = [owner, id, action = std::move(action)](engine::TrackEntry& entry,
                                                            const engine::AnimationEvent& event) {
            if (engine::SkeletonAnimation* a = owner.Get()) a->RemoveListener(*id);
            action(entry, event);
        }});
}

void PlaySound(const engine::AssetPath& clip) {
    if (clip.IsEmpty() || !SoundController::instance) return;
    SoundController::instance->PlayAudioClip(clip);
}

}  // namespace TrapAnimation
