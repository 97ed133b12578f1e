/*
 * Hooks a button up to a prefab: Start adds a click listener, and each click builds one ball and
 * places it.
 */
#include "app/sandbox/DemoSpawner.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

using namespace engine;

void DemoSpawner::Start() {
    // The lambda holds a bare this, so the button must not call it once this component is gone.
    if (button) button->OnClick().AddListener([this] { Spawn(); });
}

void DemoSpawner::Spawn() {
    GameObject* made = Prefab::Instantiate(Prefab::Load(ball.path), GetScene());
    if (!made) return;
    // Alternate sides so the drops pile up instead of stacking on one spot.
    float x = (spawned % 2 == 0) ? 0.8f : -0.6f;
    made->GetTransform().SetPosition(Vec2{x, 7.0f});
    // Counted only after a successful build, so a failed one does not switch sides.
    ++spawned;
}

void DemoSpawner::Register() {
    ComponentRegistry::Register<DemoSpawner>("DemoSpawner")
        .Field("button", &DemoSpawner::button)
        .Field("ball", &DemoSpawner::ball);
}
