/*
 * Carries out the collection of one item. A contact or an outside caller such as the level's
 * magnet reaches HandleCollectItem, which picks the coin path or the normal path by the owning
 * level's isLevelBonus. Both go through CollectCommon, but only the normal path creates a flying
 * picture, whose arrival lights the indicator.
 */
#include "gameplay/ItemCollect.h"

#include "audio/SoundController.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scenerender/ParticleSystem.h"
#include "engine/scenerender/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "gameplay/GameController.h"
#include "gameplay/ItemCollectSuggest.h"
#include "gameplay/Level.h"

void ItemCollect::OnTriggerEnter2D(engine::Collider2D& other) {
    if (isCollected || !(other.CompareTag("Player") || other.CompareTag("Towel"))) return;
    HandleCollectItem();
}

Level* ItemCollect::OwnerLevel() const {
    // The level above the item in the hierarchy comes first; the controller's current level serves
    // only an item outside any level.
    if (Level* level = GetGameObject().GetComponentInParent<Level>()) return level;
    return GameController::instance ? GameController::instance->currentLevel : nullptr;
}

void ItemCollect::HandleCollectItem() {
    Level* level = OwnerLevel();
    if (level && level->isLevelBonus) {
        CollectedBonusCoin();
    } else {
        Collected();
    }
}

void ItemCollect::CollectCommon() {
    // Level::Update reads this flag to decide when the magnet buttons can go.
    isCollected = true;
    if (item) item->GetTransform().SetLocalScale(0.0f);
    if (effect) effect->Play(true);
    if (SoundController::instance)
        SoundController::instance->PlayAudioClip(SoundController::instance->earnItem);
}

void ItemCollect::Collected() {
    CollectCommon();
    FlyToIndicator();
}

void ItemCollect::CollectedBonusCoin() {
    CollectCommon();
    if (Level* level = OwnerLevel())
        level->SetTotalBonusCoinEarned(level->TotalBonusCoinEarned() + 1);
}

void ItemCollect::FlyToIndicator() {
    engine::GameObject* fly = GetScene().CreateObject("item_fly", &GetGameObject());
    fly->GetTransform().SetLocalScale(1.0f);
    // The picture is a child of the item, so its world position is set explicitly to start where
    // the item stands.
    fly->GetTransform().SetPosition(GetTransform().Position());
    auto* renderer = fly->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetSortingOrder(orderSorting);

    if (!targetCollectSuggest) {
        engine::LogWarning("ItemCollect '" + GetGameObject().Path() +
                           "': no indicator on the play screen; the picture stays put");
        return;
    }
    const engine::Vec3 from = fly->GetTransform().Position();
    const engine::Vec3 to = targetCollectSuggest->WorldPosition();
    // Depth is left out because the move below keeps from.z. A distance of 4 takes 4 * 0.15 = 0.6
    // s, and with linear easing the speed is the same for near and far indicators.
    const float distance = (engine::Vec2{to.x, to.y} - engine::Vec2{from.x, from.y}).Length();

    auto& tweens = engine::TweenManager::Main();
    tweens.Scale(fly->GetTransform(), ratioScale * fly->GetTransform().LocalScale().x, 0.25f);
    engine::Ref<ItemCollectSuggest> target = targetCollectSuggest;
    engine::Ref<engine::SpriteRenderer> flyRenderer(renderer);
    tweens.Move(fly->GetTransform(), engine::Vec3{to.x, to.y, from.z}, FlyDuration(distance))
        .SetEase(engine::Ease::Linear)
        .OnComplete([target, flyRenderer] {
            // Indicator and picture may each be destroyed during the flight, so both are tested on
            // arrival.
            if (target) target->EnableImage();
            if (flyRenderer) engine::TweenManager::Main().Fade(*flyRenderer, 0.0f, 0.25f);
        });
}
