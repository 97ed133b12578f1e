/*
 * Turns a touch by a collider tagged Player or Towel into a rewarded-ad request, and pays out in
 * that request's callback. The flag is set before the request, so further contacts ask for
 * nothing.
 */
#include "gameplay/ItemBonusReward.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scenerender/ParticleSystem.h"
#include "gameplay/Level.h"
#include "gameplay/Views.h"
#include "services/Bridge.h"

void ItemBonusReward::OnTriggerEnter2D(engine::Collider2D& other) {
    if (isCollected || !(other.CompareTag("Player") || other.CompareTag("Towel"))) return;
    isCollected = true;
    Collect();
}

void ItemBonusReward::Collect() {
    Bridge* bridge = Bridge::Instance();
    if (!bridge) return;
    // The callback can run after the pickup is destroyed, so it tests a Ref.
    engine::Ref<ItemBonusReward> self(this);
    bridge->ShowRewardedAd([self] {
        if (!self) return;
        if (self->effect) self->effect->Play(true);
        Level* level = CurrentLevel();
        // A total of 12 with multifly 2 sends 24 coins.
        const int coins = (level ? level->TotalBonusCoinEarned() : 0) * self->multifly;
        const engine::Vec3 position = self->GetTransform().Position();
        if (IScreens* screens = Screens())
            screens->StartFlyViewCoin(engine::Vec2{position.x, position.y}, coins, nullptr);
        self->GetGameObject().SetActive(false);
    });
}
