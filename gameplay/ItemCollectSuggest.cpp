/*
 * Switches one indicator between two pictures and gives flying items a world point to aim at.
 * InitData stores both paths and shows the disabled picture, so it has to run before EnableImage,
 * which shows the stored enabled one.
 */
#include "gameplay/ItemCollectSuggest.h"

#include "core/TaskUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scenerender/Camera.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr float kLightUpTime = 0.25f;

}  // namespace

void ItemCollectSuggest::Awake() {
    if (!image) image = GetGameObject().GetComponent<engine::Image>();
}

void ItemCollectSuggest::InitData(const engine::AssetPath& sEnable,
                                  const engine::AssetPath& sDisable) {
    spriteEnable = sEnable;
    spriteDisable = sDisable;
    // The paths are kept even without an image.
    if (!image) return;
    image->SetSprite(spriteDisable);
    ResizeItemCollectSuggest(*image);
}

void ItemCollectSuggest::EnableImage() {
    if (!image) return;
    image->SetSprite(spriteEnable);
    // Starts fully transparent so that the fade to alpha 1 is seen.
    image->SetColor(engine::Color{1, 1, 1, 0});
    engine::TweenManager::Main().Fade(*image, 1.0f, kLightUpTime);
}

void ItemCollectSuggest::ResizeItemCollectSuggest(engine::Image& target) {
    TaskUtil::ResizeImage(target, kMaxSide);
}

float ItemCollectSuggest::CaculateRatioImageContent(engine::Vec2 rect) {
    return TaskUtil::CaculateRatioImageContent(rect, kMaxSide);
}

engine::Vec3 ItemCollectSuggest::WorldPosition() const {
    const engine::Vec3 own = GetTransform().Position();
    const engine::RectTransform* rect = GetGameObject().GetComponent<engine::RectTransform>();
    const engine::Camera* camera = engine::Camera::Main();
    // A canvas element's transform need not lie where the main camera shows it, so its screen
    // centre is converted when a canvas and camera exist.
    if (!rect || !camera || !rect->RootCanvas()) return own;
    const engine::Vec2 world = camera->ScreenToWorld(rect->ScreenCenter());
    return engine::Vec3{world.x, world.y, 0.0f};
}
