#pragma once
// Plays a skeleton's animations on numbered tracks and poses a Skeleton from them.
//
// Each track plays one entry at a time and may have entries queued after it. A new entry
// cross-fades from the one it replaced over its MixDuration (DefaultMix unless changed). In
// Apply, tracks are applied in ascending order, each over the result of the ones below it with
// its entry's Alpha, so a higher track overrides what it animates and leaves the rest alone.
//
// Apply owns the bone poses and slot colours: it starts from the setup pose every time. Slot
// attachments change only where an animation keys them, so an attachment set by hand (a hat)
// stays until an animation switches that slot.
//
// Listeners (the entry's, then the state's, in the order they were added) are called only from
// Update, after every track has advanced, in the order things happened in time. They may call
// anything on the state, including SetAnimation, AddAnimation, ClearTrack and RemoveListener:
// an entry that a listener ends reports nothing more from that step besides its End.
//
// Same data and the same sequence of calls give the same poses and notifications: there is no
// clock and no randomness in here.

#include <memory>
#include <string_view>

#include "engine/anim/AnimationListener.h"
#include "engine/anim/TrackEntry.h"

namespace engine {

class Skeleton;
struct SkeletonData;

class AnimationState {
public:
    static constexpr int kMaxTracks = 16;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    float TimeScale = 1.0f;   // multiplies every Update's delta; below 0 counts as 0
    float DefaultMix = 0.0f;  // MixDuration given to new entries, seconds

    // Replaces what the track plays (and drops its queue). An unknown name is logged and plays
    // as a zero-length animation of that name: it completes on its first update.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    // Queues after the track's last entry; see TrackEntry::Delay for when it starts.
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view name, bool loop,
                                             float delay);
    // Fades the track out to the setup pose over mixDuration, then clears it.
    std::shared_ptr<TrackEntry> SetEmptyAnimation(int track, float mixDuration);
    std::shared_ptr<TrackEntry> AddEmptyAnimation(int track, float mixDuration, float delay);
    // At once, without a fade.
    void ClearTrack(int track);
    void ClearTracks();
    // The entry playing on the track, or null.
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;

    // Advances every track by dt seconds (times TimeScale), then calls the listeners.
    void Update(float dt);
    // Poses the skeleton; it must be made from the same data as this state.
    void Apply(Skeleton& skeleton);

    // Returns an id for RemoveListener.
    int AddListener(AnimationListener listener);
    void RemoveListener(int id);

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace engine
