#pragma once
// A dimming layer fades between clear and the colour its image was authored with, so the layout
// alone says how dark a backdrop is. The owner takes the colour when it wakes, before any fade
// has changed it.

#include "engine/math/Color.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
}

class DimFade {
public:
    DimFade() = default;
    explicit DimFade(engine::Image* image);

    // The authored colour at alpha 0, where a fade in starts.
    void Clear() const;
    // Up to the authored alpha; an empty tween without an image.
    engine::Tween FadeIn(float duration) const;

private:
    engine::Image* image = nullptr;
    engine::Color authored;
};
