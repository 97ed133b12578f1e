/*
 * Turns the pointer state into events each frame: Update records points and times, raises the
 * matching list and, while the pointer is held, runs CheckSwipe. There fingerDown is the current
 * point and fingerUp the point of the previous check, so a swipe is measured between checks, not
 * over the whole gesture. The object lookup is static and asks the current scene's physics world.
 */
#include "gameplay/InputManager.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scenerender/Camera.h"

engine::Vec3 InputManager::MousePosToWorld() {
    engine::Vec2 screen = engine::Input::PointerPosition();
    engine::Camera* camera = engine::Camera::Main();
    // Without a main camera the screen point itself is returned.
    return engine::Vec3{camera ? camera->ScreenToWorld(screen) : screen, kWorldDepth};
}

std::vector<engine::GameObject*> InputManager::ObjectsAt(engine::Vec2 worldPos) {
    std::vector<engine::GameObject*> objects;
    engine::Scene* scene = engine::Scene::Current();
    auto* world = scene ? scene->GetSystem<engine::PhysicsWorld>() : nullptr;
    if (!world) return objects;
    std::vector<engine::Collider2D*> hits;
    world->OverlapPointAll(worldPos, hits);
    objects.reserve(hits.size());
    for (engine::Collider2D* hit : hits)
        objects.push_back(&hit->GetGameObject());
    return objects;
}

void InputManager::Raise(const InputEvent& event) {
    // A listener may rewire the list it is called from.
    InputEvent listeners = event;
    for (const Callback<>& listener : listeners)
        listener();
}

void InputManager::Update() {
    engine::Vec2 pointer = engine::Input::PointerPosition();
    if (engine::Input::GetPointerDown()) {
        initialWorldFingerDown = MousePosToWorld();
        fingerDown = engine::Vec3{pointer};
        fingerUp = pointer;
        fingerDownTime = DateTime::Now();
        Raise(OnMouseDown);
    } else if (engine::Input::GetPointer()) {
        runtimeWorldFingerDown = MousePosToWorld();
        fingerDown = engine::Vec3{pointer};
        fingerUpTime = DateTime::Now();
        Raise(OnMouseEnter);
        CheckSwipe();
    } else if (engine::Input::GetPointerUp()) {
        Raise(OnMouseUp);
    }
}

void InputManager::CheckSwipe() {
    if (fingerUpTime.TotalSecondsSince(fingerDownTime) > timeThreshold) return;
    float dx = fingerDown.x - fingerUp.x;
    // From x = 100 to 115 dx is 15, above the default threshold of 10, so OnSwipeRight is raised.
    // The axes are tested separately, so one diagonal move can raise two events.
    if (std::fabs(dx) > swipeThreshold) Raise(dx > 0.0f ? OnSwipeRight : OnSwipeLeft);
    // Screen y grows downwards; a finger moving up the screen is an upward swipe.
    float dy = fingerUp.y - fingerDown.y;
    if (std::fabs(dy) > swipeThreshold) Raise(dy > 0.0f ? OnSwipeUp : OnSwipeDown);
    // Moves the baseline along, so a slow drag of 5 pixels per check never adds up to a swipe.
    fingerUp = engine::Vec2{fingerDown.x, fingerDown.y};
}
