#pragma once
// Where the persistent service singletons of one game run are recorded: a scene system, so that
// a run (a scene, from creation to Quit) has its own instances and its own quitting flags, and a
// test process that runs many scenes starts each one clean. SingletonServices<T> is the typed
// front; nothing else calls this.

#include <functional>
#include <mutex>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/SceneSystem.h"

namespace engine {
class Component;
class GameObject;
class Scene;
}  // namespace engine

class SingletonRegistry final : public engine::SceneSystem {
public:
    // Creates the T component on a fresh object, or finds one under a root object.
    using Create = std::function<engine::Component*(engine::GameObject& object)>;
    using Find = std::function<engine::Component*(engine::GameObject& root)>;

    struct Kind {
        std::type_index type;
        // The object's name and the name in log lines.
        std::string_view name;
        // Bridge reports a lookup after shutdown as an error, the other services as a warning.
        bool isQuitLookupAnError = false;
    };

    static SingletonRegistry& Of(engine::Scene& scene);

    // The recorded instance of the running scene; looked up or created on first use. Null after
    // the instance was destroyed at shutdown (logged), or when no scene runs.
    static engine::Component* Instance(const Kind& kind, const Create& create, const Find& find);
    // Awake of a new instance: true when it is now the recorded one (its root object survives
    // scene changes), false for a duplicate, whose object is destroyed.
    static bool Register(const Kind& kind, engine::Component& component);
    // OnDestroy: the recorded instance going sets the quitting flag; a duplicate changes nothing.
    static void Unregister(const Kind& kind, engine::Component& component);
    // Sets or clears the quitting flag of the running scene.
    static void SetQuitting(const Kind& kind, bool isQuitting);

private:
    struct Entry {
        engine::Component* instance = nullptr;
        bool isApplicationQuitting = false;
    };

    static SingletonRegistry* Running();

    std::unordered_map<std::type_index, Entry> entries;
    std::mutex lock;
};
