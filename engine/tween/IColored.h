#pragma once

#include "engine/math/Color.h"
#include "engine/tween/IAlpha.h"

namespace engine {

// Anything with a colour that a tween can drive; its alpha is the colour's alpha unless the
// implementer says otherwise.
class IColored : public IAlpha {
public:
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;

    float GetAlpha() const override { return GetColor().a; }
    void SetAlpha(float alpha) override { SetColor(GetColor().WithAlpha(alpha)); }
};

}  // namespace engine
