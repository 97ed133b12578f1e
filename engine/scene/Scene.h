#pragma once
// The running world: owns every GameObject, the clock, the routine scheduler and the scene
// systems, and runs one frame at a time:
//
//   1. clock.BeginFrame(real delta)
//   2. pending Start calls
//   3. while a fixed step is due: FixedUpdate on components, then each system's FixedStep
//      (physics steps and delivers its contacts here)
//   4. pending Start calls (objects created during the fixed steps)
//   5. Update on components
//   6. routines resume
//   7. each system's Update (tweens and delayed calls)
//   8. LateUpdate on components, then each system's LateUpdate
//   9. destruction queue flushed: OnDisable, OnDestroy, memory freed, Refs go empty
//
// Objects and components created during a frame take part from the next frame's Start on.

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/log/Assert.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/time/Clock.h"
#include "engine/time/Routine.h"

namespace engine {

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene of the running game (the most recently created one still alive).
    static Scene* Current();

    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // Deferred to the end of the frame (or `delay` seconds of game time later).
    void Destroy(GameObject* object, float delay = 0.0f);
    void Destroy(Component* component);
    // Destroys every root object that is not persistent (a scene change).
    void ClearSceneObjects();

    void Tick(float realDelta);
    // Sends OnApplicationQuit to every component, then destroys everything.
    void Quit();
    bool HasQuit() const { return hasQuit; }
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool hasFocus);

    const std::vector<GameObject*>& Roots() const { return roots; }
    // Finds an object by a name path such as "Win/btnNextLevel": the last name is the object's,
    // the earlier ones name its ancestors in order. Active objects win over inactive ones.
    GameObject* FindByNamePath(std::string_view namePath) const;
    GameObject* FindWithTag(std::string_view tag) const;
    size_t ObjectCount() const { return objects.size(); }

    Clock& GetClock() { return clock; }
    RoutineScheduler& Routines() { return routines; }

    template <typename T>
    T* AddSystem(std::unique_ptr<T> system) {
        T* raw = system.get();
        SF_ASSERT(!GetSystem<T>(), "a scene has one system of each type; use the one it has");
        systemIndex[std::type_index(typeid(T))] = raw;
        systems.push_back(std::move(system));
        return raw;
    }
    template <typename T>
    T* GetSystem() const {
        auto it = systemIndex.find(std::type_index(typeid(T)));
        return it == systemIndex.end() ? nullptr : static_cast<T*>(it->second);
    }

private:
    friend class GameObject;
    friend class Component;

    void Register(Component* c);
    void Unregister(Component* c);
    void EnableComponent(Component* c);
    void DisableComponent(Component* c);
    void QueueStart(Component* c);
    void RunPendingStarts();
    void FlushDestroyed();
    void DestroyTree(GameObject* object);
    void Detach(GameObject* object);
    void AttachRoot(GameObject* object);
    void ForEachLive(void (Component::*hook)());
    // Every component of the active tree, whether or not it takes updates.
    void SendToAll(void (Component::*hook)(bool), bool value);

    Clock clock;
    RoutineScheduler routines{clock};
    std::unordered_map<GameObject*, std::unique_ptr<GameObject>> objects;
    std::vector<GameObject*> roots;
    std::vector<Component*> updatables;  // nulls are holes left by destroyed components
    size_t updatableHoles = 0;
    std::vector<Ref<Component>> pendingStarts;
    std::vector<Ref<GameObject>> destroyQueue;
    std::vector<Ref<Component>> componentDestroyQueue;
    struct DelayedDestroy {
        Ref<GameObject> object;
        double at;
    };
    std::vector<DelayedDestroy> delayedDestroys;
    std::vector<std::unique_ptr<SceneSystem>> systems;
    std::unordered_map<std::type_index, SceneSystem*> systemIndex;
    float fixedAccumulator = 0.0f;
    uint64_t nextObjectId = 1;
    bool hasQuit = false;
    Scene* previousCurrent = nullptr;
};

}  // namespace engine
