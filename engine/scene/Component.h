#pragma once
// Behaviour attached to a GameObject. The scene calls the hooks below in this order:
//
//   Awake          once, when the component exists on an object that is active in the hierarchy
//                  (at AddComponent, or at the first activation of an inactive object)
//   OnEnable       after Awake and whenever the component or its object is switched on again
//   Start          once, before the first FixedUpdate/Update after it was enabled
//   FixedUpdate    every fixed step (0.02 s of game time), before the physics step
//   Update         every frame
//   LateUpdate     every frame, after Update, routines and tweens
//   OnDisable      when the component or its object is switched off, and before OnDestroy;
//                  the component's routines stop here
//   OnDestroy      at the end of the frame in which Destroy was called
//   OnApplicationQuit  once, when the game closes, before everything is destroyed
//
// Physics callbacks arrive after the physics step, never inside it. Children are destroyed
// before their parent; objects created during a frame get Start on the next frame.

#include <cstdint>

#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Scene;
class Collider2D;
class Joint2D;
struct Collision2D;

class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject& GetGameObject() const { return *owner; }
    Transform& GetTransform() const;
    Scene& GetScene() const;

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Routines owned by this component; they stop when it is switched off or destroyed.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    // The window gained or lost the input focus (another window came over it).
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}

    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
    virtual void OnJointBreak2D(Joint2D& /*joint*/) {}

    // Whether the scene should call Update/FixedUpdate/LateUpdate at all; components that only
    // react to events return false to stay off the per-frame lists.
    virtual bool WantsUpdates() const { return true; }

private:
    friend class GameObject;
    friend class Scene;

    GameObject* owner = nullptr;
    bool isEnabled = true;
    bool hasAwoken = false;
    bool hasStarted = false;
    bool isStartQueued = false;
    bool isLive = false;  // OnEnable delivered, OnDisable not yet
};

}  // namespace engine
