/*
 * Finds, creates and records one component per service type for each scene. Instance returns the
 * recorded component, else searches the root objects, else creates a new object, whose Awake comes
 * back through Register. Unregister clears the record and raises the quitting flag, which makes
 * later Instance calls return null instead of building the service again.
 */
#include "services/SingletonRegistry.h"

#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {

// Persistence is set on the topmost parent, so a service nested under other objects is kept
// together with its whole tree.
void SurviveSceneChanges(engine::GameObject& object) {
    engine::GameObject* root = &object;
    while (root->Parent())
        root = root->Parent();
    root->SetPersistent(true);
}

}  // namespace

SingletonRegistry& SingletonRegistry::Of(engine::Scene& scene) {
    if (SingletonRegistry* registry = scene.GetSystem<SingletonRegistry>()) return *registry;
    // The scene owns the registry, so the returned reference is good only as long as the scene is.
    return *scene.AddSystem(std::make_unique<SingletonRegistry>());
}

SingletonRegistry* SingletonRegistry::Running() {
    engine::Scene* scene = engine::Scene::Current();
    return scene ? &Of(*scene) : nullptr;
}

engine::Component* SingletonRegistry::Instance(const Kind& kind, const Create& create,
                                               const Find& find) {
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return nullptr;
    SingletonRegistry& registry = Of(*scene);
    // References into an unordered_map stay valid when other entries are added, so this one still
    // holds if creating the component registers further types.
    Entry& entry = registry.entries[kind.type];
    // After the scene has quit, an instance that is still recorded is returned as usual; only a
    // new lookup or creation is refused.
    if (entry.isApplicationQuitting || (scene->HasQuit() && !entry.instance)) {
        const std::string message = "[Singleton] Instance '" + std::string(kind.name) +
                                    "' already destroyed on application quit. Won't create "
                                    "again - returning null.";
        if (kind.isQuitLookupAnError)
            engine::LogError(message);
        else
            engine::LogWarning(message);
        return nullptr;
    }
    if (entry.instance) return entry.instance;
    std::lock_guard guard(registry.lock);
    if (entry.instance) return entry.instance;
    for (engine::GameObject* root : scene->Roots()) {
        // An object about to be destroyed must not be recorded, or the entry would soon refer to a
        // dead component.
        if (root->IsPendingDestroy()) continue;
        if (engine::Component* found = find(*root)) {
            entry.instance = found;
            SurviveSceneChanges(found->GetGameObject());
            return found;
        }
    }
    // Awake of the new component records it.
    engine::GameObject* object = scene->CreateObject(std::string(kind.name));
    engine::Component* created = create(*object);
    // Covers the case where Awake has not recorded the component by now; an instance that is
    // already recorded is kept.
    if (!entry.instance) entry.instance = created;
    SurviveSceneChanges(*object);
    return entry.instance;
}

bool SingletonRegistry::Register(const Kind& kind, engine::Component& component) {
    Entry& entry = Of(component.GetScene()).entries[kind.type];
    // Instance may have recorded this very component before its Awake ran, so only a different one
    // counts as a duplicate. The duplicate's whole object goes, not just the component.
    if (entry.instance && entry.instance != &component) {
        component.GetScene().Destroy(&component.GetGameObject());
        return false;
    }
    entry.instance = &component;
    SurviveSceneChanges(component.GetGameObject());
    return true;
}

void SingletonRegistry::Unregister(const Kind& kind, engine::Component& component) {
    Entry& entry = Of(component.GetScene()).entries[kind.type];
    if (entry.instance != &component) return;
    entry.instance = nullptr;
    entry.isApplicationQuitting = true;
}

void SingletonRegistry::SetQuitting(const Kind& kind, bool isQuitting) {
    if (SingletonRegistry* registry = Running())
        registry->entries[kind.type].isApplicationQuitting = isQuitting;
}
