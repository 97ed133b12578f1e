/*
 * Holds the settings of a text outline, its colour and distance; it has no drawing code of its own
 * and asks for no updates.
 */
#pragma once
// An outline around the Text on the same object.

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

namespace detail {
struct UIRegistration;
}

struct OutlineDef {
    Color effectColor{0, 0, 0, 0.5f};
    float effectDistance = 1.0f;  // canvas units
};

class Outline final : public Component {
public:
    explicit Outline(OutlineDef def = {}) : def(def) {}

    Color EffectColor() const { return def.effectColor; }
    void SetEffectColor(Color color) { def.effectColor = color; }
    float EffectDistance() const { return def.effectDistance; }
    // A negative distance is stored as 0: -2 becomes 0, while 1.5 stays 1.5.
    void SetEffectDistance(float distance) { def.effectDistance = distance < 0 ? 0 : distance; }

    bool WantsUpdates() const override { return false; }

private:
    friend struct detail::UIRegistration;
    OutlineDef def;
};

}  // namespace engine
