#pragma once
// Name-keyed pools of reusable scene objects made from templates: an object returns to the pool
// named after it, and every instance a pool creates takes its template's name. Only idle objects
// are held; objects in use are not tracked. A template is a prefab asset ("Effects/PowerFx");
// its name is the last part of its path ("PowerFx").

#include <deque>
#include <map>
#include <string>

#include "engine/assets/AssetPath.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

namespace ObjectPooling {

// Implemented by a component of a pooled object that wants to know when it is reused.
class IRetrievedPoolObject {
public:
    virtual ~IRetrievedPoolObject() = default;
    virtual void RetrievedFromPool(const engine::AssetPath& from) = 0;
};

class IDespawnedPoolObject {
public:
    virtual ~IDespawnedPoolObject() = default;
    virtual void ReturnedToPool() = 0;
};

class ObjectPoolManager : public engine::Component {
public:
    int _initialCapacity = 32;

    void SetInitialCapacity(int initialCapacity);
    engine::GameObject* SpawnObject(const engine::AssetPath& templatePath, bool setActive = true);
    engine::GameObject* SpawnObject(const engine::AssetPath& templatePath, engine::Vec2 position,
                                    float rotation, bool setActive = true);
    void DespawnObject(engine::GameObject* object);
    void PermanentlyDestroyObjectsOfType(const engine::AssetPath& templatePath);
    // An empty path empties and removes every queue.
    void EmptyPool(const engine::AssetPath& templatePath = {});
    static std::string TemplateName(const engine::AssetPath& templatePath);

    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

private:
    using Queue = std::deque<engine::Ref<engine::GameObject>>;
    Queue& GetPool(const std::string& name);
    engine::GameObject* TakeIdle(const engine::AssetPath& templatePath);
    engine::GameObject* CreateInstance(const engine::AssetPath& templatePath);
    static void DestroyIdle(Queue& queue);

    std::map<std::string, Queue> _pool;
    bool isDestroyed = false;
};

}  // namespace ObjectPooling
