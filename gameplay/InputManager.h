#pragma once
// A general touch component (the room screen's): raises quick-swipe events for movements made
// within timeThreshold seconds of wall-clock time after the press, raises press / held / release
// events, and finds the object under the finger.

#include <vector>

#include "core/Callback.h"
#include "core/DateTime.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

using InputEvent = std::vector<Callback<>>;

class InputManager : public engine::Component {
public:
    static constexpr float kWorldDepth = 80.0f;

    // Authored.
    float swipeThreshold = 10.0f;  // screen pixels between two checks
    float timeThreshold = 0.3f;    // seconds after the press during which movements are swipes

    // Wired by the screen that uses it.
    InputEvent OnSwipeLeft, OnSwipeRight, OnSwipeUp, OnSwipeDown;
    InputEvent OnMouseDown, OnMouseEnter, OnMouseUp;

    // Runtime.
    engine::Vec3 fingerDown;  // screen
    DateTime fingerDownTime;
    engine::Vec2 fingerUp;  // screen
    DateTime fingerUpTime;
    engine::Vec3 initialWorldFingerDown;
    engine::Vec3 runtimeWorldFingerDown;

    // The pointer's world point at z = 80.
    static engine::Vec3 MousePosToWorld();

    template <class T>
    static T* GetTouchObject() {
        return GetTouchObject<T>(MousePosToWorld().xy());
    }
    template <class T>
    static T* GetTouchObject(engine::Vec2 worldPos) {
        for (engine::GameObject* object : ObjectsAt(worldPos))
            if (T* found = object->GetComponent<T>()) return found;
        return nullptr;
    }

    void Update() override;

private:
    // Objects of the colliders containing `worldPos`, in the physics engine's order.
    static std::vector<engine::GameObject*> ObjectsAt(engine::Vec2 worldPos);
    static void Raise(const InputEvent& event);
    void CheckSwipe();
};
