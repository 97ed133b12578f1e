#pragma once
// A bone's transform relative to its parent bone.

namespace engine {

struct BonePose {
    float X = 0.0f;
    float Y = 0.0f;
    float Rotation = 0.0f;  // degrees, counter-clockwise
    float ScaleX = 1.0f;
    float ScaleY = 1.0f;

    constexpr bool operator==(const BonePose&) const = default;
};

}  // namespace engine
