/*
 * Keeps the colour an image had at construction, so its alpha can be zeroed and later tweened back
 * to that value.
 */
#include "ui/DimFade.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"

DimFade::DimFade(engine::Image* image)
    : image(image), authored(image ? image->GetColor() : engine::Color{}) {}

void DimFade::Clear() const {
    if (image) image->SetColor(authored.WithAlpha(0.0f));
}

engine::Tween DimFade::FadeIn(float duration) const {
    if (!image) return {};
    return engine::TweenManager::Main().Fade(*image, authored.a, duration);
}
