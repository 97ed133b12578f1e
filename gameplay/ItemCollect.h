#pragma once
// An item the ragdoll must touch before reaching the goal. Once collected its picture flies to
// the item's indicator on the play screen, which then lights up. On the bonus level the same
// item is a coin: it adds one to the level's bonus total and nothing flies.

#include "engine/assets/AssetPath.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine
class ItemCollectSuggest;
class Level;

class ItemCollect : public engine::Component {
public:
    // Authored.
    engine::GameObject* item = nullptr;        // the visible item, scaled to zero when collected
    engine::ParticleSystem* effect = nullptr;  // played when collected
    int orderSorting = 20;                     // drawing order of the flying picture
    float ratioScale = 1.0f;                   // scale the flying picture grows or shrinks to
    engine::AssetPath sprite;                  // flying picture and lit indicator
    engine::AssetPath spriteCollectSuggest;    // indicator before collection

    // Runtime.
    bool isCollected = false;
    engine::Ref<ItemCollectSuggest> targetCollectSuggest;  // set by the play screen

    // Collects without testing isCollected (contact and magnet test it first).
    void HandleCollectItem();
    void Collected();
    void CollectedBonusCoin();

    // Seconds the picture takes to fly `distance` world units to its indicator.
    static float FlyDuration(float distance) { return distance * 0.15f; }

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    bool WantsUpdates() const override { return false; }

private:
    Level* OwnerLevel() const;
    void CollectCommon();
    void FlyToIndicator();
};
