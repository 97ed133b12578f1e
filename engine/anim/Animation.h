#pragma once
// One named animation of a skeleton: keyframed bone and slot timelines and events.
//
// Bone values are relative to the bone's setup pose: a rotate key adds degrees to the setup
// rotation, a translate key adds to the setup position, a scale key multiplies the setup scale.
// Slot colours and attachments are absolute. Keys are sorted by time; before the first key a
// number timeline holds the first value, after the last key the last value.

#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/AnimationEvent.h"

namespace engine {

struct Animation {
    enum class Property { Rotate, Translate, Scale, Color };

    struct Key {
        float Time = 0.0f;
        // Rotate: {degrees}; translate and scale: {x, y}; colour: {r, g, b, a}.
        float Values[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        AnimationCurve Curve;  // towards the next key
    };

    struct Timeline {
        Property Type = Property::Rotate;
        int Target = 0;  // bone index, or slot index for colour
        std::vector<Key> Keys;
    };

    struct AttachmentKey {
        float Time = 0.0f;
        std::string Name;  // empty hides the slot
    };

    struct AttachmentTimeline {
        int Slot = 0;
        std::vector<AttachmentKey> Keys;
    };

    std::string Name;
    float Duration = 0.0f;  // seconds; one loop
    std::vector<Timeline> Timelines;
    std::vector<AttachmentTimeline> AttachmentTimelines;
    std::vector<AnimationEvent> Events;  // sorted by time
};

}  // namespace engine
