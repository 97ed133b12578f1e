#pragma once
// Prefab files: authored object trees with components and their field values.
//
//   {
//     "root": {
//       "name": "Level_3", "id": "level", "tag": "Untagged", "layer": 0, "active": true,
//       "position": [0, 1.5], "rotation": 90, "scale": [1, 1],
//       "components": [{"type": "Level", "enabled": true, "fields": {"stickman": "#man"}}],
//       "children": [
//         {"name": "Ragdoll", "id": "man", "components": [{"type": "Stickman"}]},
//         {"prefab": "Traps/Saw", "name": "Saw_1", "position": [3, 0],
//          "fields": {"Trap": {"timeOn": 2.0}}}
//       ]
//     }
//   }
//
// Every node key is optional (position may be [x, y, z]; scale may be one number). A node with
// "prefab" places that prefab's root, with its own values unless the node overrides name, tag,
// layer, active or the transform; its "fields" set fields of components on that root. Ids are
// local to one file. Other top-level keys are left to other readers (a level's solution).
//
// Loading checks everything: malformed JSON, an unknown key, component type or field, a value of
// the wrong type, a reference to no object or to an object without a fitting component, or a
// nested prefab that fails refuses the whole file with one error line naming it and the field.

#include <memory>
#include <string_view>

namespace engine {

class GameObject;
class PrefabAsset;
class Scene;

class Prefab {
public:
    // Loads "<root>/<path>.json" once and caches it by path; null (logged) when it is missing or
    // refused.
    static std::shared_ptr<const PrefabAsset> Load(std::string_view path);
    // Reads prefab text without the cache (tools, tests); `path` names it in log lines.
    static std::shared_ptr<const PrefabAsset> Parse(std::string_view path, std::string_view text);

    // Builds a copy under `parent` (or as a root). Fields and references are set before the copy
    // is switched on, so Awake and OnEnable see the authored values. Null for a null asset.
    static GameObject* Instantiate(const std::shared_ptr<const PrefabAsset>& asset, Scene& scene,
                                   GameObject* parent = nullptr);

    // Forgets cached prefabs that nobody else holds.
    static void ReleaseUnused();
    static void ClearCache();
};

}  // namespace engine
