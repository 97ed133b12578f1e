/*
 * Turns an entry's raw clocks into a position inside the animation and a fade fraction, computed
 * on demand without changing the entry.
 */
#include "engine/anim/TrackEntry.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animation.h"

namespace engine {

float TrackEntry::Duration() const {
    return animation ? animation->Duration : 0.0f;
}

float TrackEntry::AnimationTime() const {
    double duration = Duration();
    if (duration <= 0) return 0.0f;
    // A 2 s loop after 5 s gives 1 s.
    if (Loop) return static_cast<float>(std::fmod(trackTime, duration));
    return static_cast<float>(std::min(trackTime, duration));
}

float TrackEntry::MixProgress() const {
    if (!mixingFrom || MixDuration <= 0) return 1.0f;
    return static_cast<float>(std::min(1.0, mixTime / MixDuration));
}

}  // namespace engine
