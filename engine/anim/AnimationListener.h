#pragma once
// Callbacks for what happens to track entries. Any of them may be empty.

#include <functional>

namespace engine {

class TrackEntry;
struct AnimationEvent;

struct AnimationListener {
    // The entry became the one playing on its track.
    std::function<void(TrackEntry&)> OnStart;
    // A loop of the entry ended, or a non-looping entry reached its end (once).
    std::function<void(TrackEntry&)> OnComplete;
    // The entry stopped being the one playing: replaced, cleared or dropped from the queue.
    // Every entry gets exactly one; nothing is reported for it afterwards.
    std::function<void(TrackEntry&)> OnEnd;
    // The entry's playback crossed an event's time.
    std::function<void(TrackEntry&, const AnimationEvent&)> OnEvent;
};

}  // namespace engine
