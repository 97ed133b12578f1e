#pragma once
// A named moment in an animation, with the values authored for it.

#include <string>

namespace engine {

struct AnimationEvent {
    std::string Name;
    float Time = 0.0f;  // seconds from the animation's start
    int IntValue = 0;
    float FloatValue = 0.0f;
    std::string StringValue;
};

}  // namespace engine
