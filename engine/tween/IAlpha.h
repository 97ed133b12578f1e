#pragma once

namespace engine {

// Anything with an overall opacity 0..1 that a fade can drive: sprites, UI images, canvas groups,
// skeletons. When the implementer is also an Object (a component), fades stop by themselves once
// it is destroyed.
class IAlpha {
public:
    virtual ~IAlpha() = default;
    virtual float GetAlpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

}  // namespace engine
