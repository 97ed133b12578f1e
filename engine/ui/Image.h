#pragma once
// A picture in a UI rect: a sprite by resource path (or one made at run time) tinted by its
// colour, or, without a sprite, a plain or rounded rectangle in that colour.
//
// Filled images show only `fillAmount` (0..1) of themselves: Horizontal from the left (origin
// 0) or the right (1); Vertical from the bottom (0) or the top (1); Radial360 as a pie sweeping
// from the bottom (0), right (1), top (2) or left (3), clockwise unless told otherwise.
// preserveAspect fits a simple image's sprite inside the rect without stretching it.

#include "engine/assets/AssetPath.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace detail {
struct UIRegistration;
}

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

struct ImageDef {
    AssetPath sprite;  // empty: no picture
    Color color = kWhite;
    bool isRaycastTarget = true;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;       // see above
    float fillAmount = 1.0f;  // 0..1
    bool isFillClockwise = true;
    bool isPreservingAspect = false;
    float cornerRadius = 0.0f;  // canvas units; rounds an image without a sprite
};

class Image final : public Graphic {
public:
    explicit Image(ImageDef def = {});

    Color GetColor() const override { return def.color; }
    void SetColor(Color color) override { def.color = color; }
    bool IsRaycastTarget() const override { return def.isRaycastTarget; }
    void SetRaycastTarget(bool isTarget) override { def.isRaycastTarget = isTarget; }

    const AssetPath& SpritePath() const { return def.sprite; }
    // A missing file is logged once and draws as a plain rectangle.
    void SetSprite(AssetPath path);
    // A sprite made at run time (or copied from another image); clears the path.
    void SetSprite(Sprite sprite);
    // The picture drawn; empty without one.
    Sprite GetSprite() const;

    ImageType Type() const { return def.type; }
    void SetType(ImageType type) { def.type = type; }
    FillMethod GetFillMethod() const { return def.fillMethod; }
    void SetFillMethod(FillMethod method) { def.fillMethod = method; }
    int FillOrigin() const { return def.fillOrigin; }
    void SetFillOrigin(int origin) { def.fillOrigin = origin; }
    float FillAmount() const { return def.fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    bool IsFillClockwise() const { return def.isFillClockwise; }
    void SetFillClockwise(bool clockwise) { def.isFillClockwise = clockwise; }
    bool IsPreservingAspect() const { return def.isPreservingAspect; }
    void SetPreservingAspect(bool preserving) { def.isPreservingAspect = preserving; }
    float CornerRadius() const { return def.cornerRadius; }
    void SetCornerRadius(float radius) { def.cornerRadius = radius < 0 ? 0 : radius; }

    // The sprite's own size in pixels (its SVG size); nothing changes without a sprite.
    Vec2 NativeSize() const;
    // Makes the rect the sprite's own size, one canvas unit per pixel, with the anchors joined
    // at their current minimum.
    void SetNativeSize();

    void Draw(const UIDrawContext& context) override;
    // Authored values out of range are logged and replaced.
    void Awake() override;

private:
    friend struct detail::UIRegistration;

    void DrawRadial(const UIDrawContext& context, const Sprite& picture, Color color) const;

    ImageDef def;
    mutable Sprite sprite;
    mutable bool isSpriteResolved = false;
};

}  // namespace engine
