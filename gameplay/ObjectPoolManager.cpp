/*
 * Spawning first takes an idle object from the queue named after the template and builds a new
 * instance if that yields none. Despawning switches the object off, notifies it and queues it
 * under its current name. That name is the only link between an object and its pool, so it must
 * not change while the object is in use. Once the manager is destroyed, spawning returns null and
 * the purging methods do nothing.
 */
#include "gameplay/ObjectPoolManager.h"

#include "engine/assets/Prefab.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace ObjectPooling {

namespace {

// Looks only at the object's own components, not its children's, and the first match wins; further
// components with the same interface are not told.
template <typename Interface>
Interface* FindCallback(const engine::GameObject& object) {
    for (engine::Component* c : object.Components())
        if (auto* found = dynamic_cast<Interface*>(c)) return found;
    return nullptr;
}

}  // namespace

// Folders do not count: "UI/Coin" and "Effects/Coin" both give "Coin" and so share one pool. A
// path without a slash is its own name.
std::string ObjectPoolManager::TemplateName(const engine::AssetPath& templatePath) {
    const std::string& path = templatePath.path;
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void ObjectPoolManager::SetInitialCapacity(int initialCapacity) {
    _initialCapacity = initialCapacity;
}

ObjectPoolManager::Queue& ObjectPoolManager::GetPool(const std::string& name) {
    auto it = _pool.find(name);
    if (it != _pool.end()) return it->second;
    // A deque grows in blocks, so the capacity stays a hint; nothing is created in advance.
    return _pool.emplace(name, Queue{}).first->second;
}

engine::GameObject* ObjectPoolManager::TakeIdle(const engine::AssetPath& templatePath) {
    const std::string name = TemplateName(templatePath);
    auto it = _pool.find(name);
    if (it == _pool.end() || it->second.empty()) return nullptr;
    // Entries are Refs because an idle object can be destroyed while it waits here. A dead entry
    // is dropped and null returned without trying the next one, so the caller builds a new
    // instance.
    engine::Ref<engine::GameObject> entry = it->second.front();
    it->second.pop_front();
    engine::GameObject* object = entry.Get();
    if (!object || object->IsPendingDestroy()) {
        engine::LogWarning("Dequeued null gameObject (" + name + ") from pool.");
        return nullptr;
    }
    // The callback runs before the caller places or activates the object, so it must not rely on
    // the new position.
    if (auto* retrieved = FindCallback<IRetrievedPoolObject>(*object))
        retrieved->RetrievedFromPool(templatePath);
    return object;
}

engine::GameObject* ObjectPoolManager::CreateInstance(const engine::AssetPath& templatePath) {
    auto asset = engine::Prefab::Load(templatePath.path);
    if (!asset) {
        engine::LogError("ObjectPoolManager: template '" + templatePath.path +
                         "' could not be loaded");
        return nullptr;
    }
    engine::GameObject* object = engine::Prefab::Instantiate(asset, GetScene());
    if (!object) return nullptr;
    object->SetPersistent(true);
    // DespawnObject finds the pool by this name.
    object->SetName(TemplateName(templatePath));
    return object;
}

engine::GameObject* ObjectPoolManager::SpawnObject(const engine::AssetPath& templatePath,
                                                   bool setActive) {
    if (isDestroyed) return nullptr;
    if (engine::GameObject* idle = TakeIdle(templatePath)) {
        idle->SetActive(setActive);
        return idle;
    }
    GetPool(TemplateName(templatePath));
    engine::GameObject* created = CreateInstance(templatePath);
    if (created) created->SetActive(setActive);
    return created;
}

engine::GameObject* ObjectPoolManager::SpawnObject(const engine::AssetPath& templatePath,
                                                   engine::Vec2 position, float rotation,
                                                   bool setActive) {
    if (isDestroyed) return nullptr;
    engine::GameObject* object = TakeIdle(templatePath);
    if (!object) object = CreateInstance(templatePath);
    if (!object) return nullptr;
    // Placed before activation, so a reused object does not wake at its old position.
    object->GetTransform().SetPosition(position);
    object->GetTransform().SetRotation(rotation);
    object->SetActive(setActive);
    return object;
}

// Hand an object back once per spawn, as its presence in the queue is not checked. The callback
// runs when the object is already inactive and not yet queued.
void ObjectPoolManager::DespawnObject(engine::GameObject* object) {
    if (!object) return;
    object->SetActive(false);
    if (auto* despawned = FindCallback<IDespawnedPoolObject>(*object)) despawned->ReturnedToPool();
    GetPool(object->Name()).push_back(object);
}

void ObjectPoolManager::DestroyIdle(Queue& queue) {
    while (!queue.empty()) {
        engine::GameObject* object = queue.front().Get();
        // Popped before the destroy, so the queue no longer holds the object when its teardown
        // runs.
        queue.pop_front();
        if (!object) continue;
        if (object->ActiveSelf()) object->SetActive(false);
        object->GetScene().Destroy(object);
    }
}

void ObjectPoolManager::PermanentlyDestroyObjectsOfType(const engine::AssetPath& templatePath) {
    if (isDestroyed) return;
    auto it = _pool.find(TemplateName(templatePath));
    if (it != _pool.end()) DestroyIdle(it->second);
}

void ObjectPoolManager::EmptyPool(const engine::AssetPath& templatePath) {
    if (isDestroyed) return;
    if (!templatePath.IsEmpty()) {
        auto it = _pool.find(TemplateName(templatePath));
        // A named pool keeps its empty queue for later use.
        if (it != _pool.end()) DestroyIdle(it->second);
        return;
    }
    for (auto& [name, queue] : _pool)
        DestroyIdle(queue);
    _pool.clear();
}

void ObjectPoolManager::OnDestroy() {
    isDestroyed = true;
}

}  // namespace ObjectPooling
