#pragma once
// One animation put on a track of an AnimationState, playing or queued.
//
// The public settings may be changed at any time; set them right after SetAnimation /
// AddAnimation to have them from the start. An entry stays valid (readable, inert) after it ended.

#include <functional>
#include <memory>
#include <string>

namespace engine {

struct Animation;
struct AnimationEvent;

class TrackEntry {
public:
    bool Loop = false;
    float TimeScale = 1.0f;    // multiplies the state's time scale; 0 pauses, below 0 counts as 0
    float MixDuration = 0.0f;  // seconds to cross-fade from the entry it replaced; 0 cuts
    float Alpha = 1.0f;        // 0..1: how much this track overrides the tracks below it
    // Queued entries only: seconds after the previous entry's next completion (a loop end, or the
    // end of a non-looping entry) at which this one starts; may be negative to start earlier.
    // On an empty track: seconds from the AddAnimation call.
    float Delay = 0.0f;

    // Entry-level listeners, called before the state's own listeners.
    std::function<void(TrackEntry&)> OnStart;
    std::function<void(TrackEntry&)> OnComplete;
    std::function<void(TrackEntry&)> OnEnd;
    std::function<void(TrackEntry&, const AnimationEvent&)> OnEvent;

    // The requested name, also when the skeleton has no such animation.
    const std::string& AnimationName() const { return name; }
    int TrackIndex() const { return track; }
    // Empty entries (SetEmptyAnimation) fade the track back to the setup pose.
    bool IsEmpty() const { return isEmpty; }
    bool IsStarted() const { return isStarted; }
    bool IsEnded() const { return isEnded; }
    // Seconds played, after TimeScale; grows past the end of a non-looping entry.
    float TrackTime() const { return static_cast<float>(trackTime); }
    // Where in the animation it is: wrapped for loops, held at the end otherwise.
    float AnimationTime() const;
    float Duration() const;
    int CompleteCount() const { return completeCount; }
    // 0..1 progress of the cross-fade from the replaced entry; 1 when not fading.
    float MixProgress() const;

private:
    friend class AnimationState;

    const Animation* animation = nullptr;
    std::string name;
    int track = 0;
    double trackTime = 0.0;
    double mixTime = 0.0;
    double queuedAt = 0.0;  // the previous entry's track time when this one was queued
    std::shared_ptr<TrackEntry> mixingFrom;
    int completeCount = 0;
    bool isEmpty = false;
    bool isStarted = false;
    bool isEnded = false;
    bool hasAdvanced = false;
};

}  // namespace engine
