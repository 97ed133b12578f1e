/*
 * Turns prefab text into shared assets and builds live objects from them. Load answers from a
 * static cache or reads and checks the file, and is re-entered through the loader for nested
 * prefabs. Instantiate works in two passes: it creates the objects and components first, then
 * writes the queued field values, so a reference may point at something built later.
 */
#include "engine/assets/Prefab.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/PrefabAsset.h"
#include "engine/assets/detail/FieldCodec.h"
#include "engine/assets/detail/PrefabLoader.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

struct PrefabCache {
    std::unordered_map<std::string, std::shared_ptr<const PrefabAsset>> assets;
    // Paths are pushed and popped like a call stack, so the last entry is the prefab whose loading
    // asked for the next one.
    std::vector<std::string> loading;  // the nested chain being loaded, to refuse cycles
};

PrefabCache& Cache() {
    static PrefabCache cache;
    return cache;
}

// One Instantiate call: what it built so far, in the asset's numbering.
class PrefabBuild {
public:
    explicit PrefabBuild(Scene& s) : scene(s) {}

    // The queued entries point into the asset, so it must stay alive for the whole call. Reference
    // numbers count from the start of the prefab that wrote them. If a nested prefab begins at
    // object 3, its own object 1 is objects[4], which the span starting at 3 yields as element 1.
    GameObject* Run(const PrefabAsset& asset, GameObject* parent) {
        objects.reserve(asset.ObjectCount());
        components.reserve(asset.ComponentCount());
        pending.reserve(asset.ComponentCount());
        GameObject* root = BuildAsset(asset, parent);
        for (const Pending& p : pending) {
            auto objectsFrom = std::span(objects).subspan(p.objectBase);
            auto componentsFrom = std::span(components).subspan(p.componentBase);
            for (const auto& binding : *p.fields)
                WriteField(p.type->Fields().At(binding.field), binding.value, *p.component,
                           objectsFrom, componentsFrom);
        }
        // Comes last, so the tree is switched on with its field values already written.
        root->SetActive(isRootActive);
        return root;
    }

private:
    struct Pending {
        Component* component;
        const ComponentType* type;
        const std::vector<PrefabAsset::Binding>* fields;
        size_t objectBase;
        size_t componentBase;
    };

    GameObject* BuildAsset(const PrefabAsset& asset, GameObject* parent) {
        // The current sizes become the bases of this asset, so they are taken before any of its
        // objects is created.
        return BuildNode(asset.root, parent, objects.size(), components.size());
    }

    GameObject* BuildNode(const PrefabAsset::Node& node, GameObject* parent, size_t objectBase,
                          size_t componentBase) {
        // The bases pass down unchanged to children of the same file; a nested prefab starts its
        // own in BuildAsset.
        if (node.nested) return BuildNested(node, parent, objectBase, componentBase);
        GameObject* object = scene.CreateObject(node.name, parent);
        objects.push_back(object);
        // Nothing may wake before its fields are set: the root stays off until the end.
        if (objects.size() == 1) {
            object->SetActive(false);
            isRootActive = node.isActive;
        } else {
            object->SetActive(node.isActive);
        }
        if (node.given & PrefabAsset::kGivenTag) object->SetTag(node.tag);
        object->SetLayer(node.layer);
        Transform& t = object->GetTransform();
        t.SetLocalPosition(node.position);
        t.SetLocalRotation(node.rotation);
        t.SetLocalScale(node.scale);
        for (const auto& def : node.components) {
            Component* c = object->AddComponent(def.type->Create());
            if (!def.isEnabled) c->SetEnabled(false);
            // Components without fields are recorded too, because reference and override numbers
            // count them.
            components.push_back(c);
            if (!def.fields.empty())
                pending.push_back({c, def.type.get(), &def.fields, objectBase, componentBase});
        }
        for (const auto& child : node.children)
            BuildNode(child, object, objectBase, componentBase);
        return object;
    }

    GameObject* BuildNested(const PrefabAsset::Node& node, GameObject* parent, size_t objectBase,
                            size_t componentBase) {
        // Override numbers count within the nested prefab: if it starts at component 5, override
        // component 1 is components[6]. References inside the override values were written by the
        // outer file, so those entries are queued with the outer bases instead.
        const size_t nestedComponents = components.size();
        GameObject* root = BuildAsset(*node.nested, parent);
        const unsigned given = node.given;
        if (given & PrefabAsset::kGivenName) root->SetName(node.name);
        if (given & PrefabAsset::kGivenTag) root->SetTag(node.tag);
        if (given & PrefabAsset::kGivenLayer) root->SetLayer(node.layer);
        if (given & PrefabAsset::kGivenActive) {
            // When the outermost root is itself a nested prefab, its object must stay off until
            // Run ends, so the value replaces the remembered one instead of being applied here.
            if (root == objects.front()) {
                isRootActive = node.isActive;
            } else {
                root->SetActive(node.isActive);
            }
        }
        Transform& t = root->GetTransform();
        if (given & PrefabAsset::kGivenPosition) t.SetLocalPosition(node.position);
        if (given & PrefabAsset::kGivenRotation) t.SetLocalRotation(node.rotation);
        if (given & PrefabAsset::kGivenScale) t.SetLocalScale(node.scale);
        // After the nested prefab's own values, which were queued first.
        for (const auto& o : node.overrides)
            pending.push_back({components[nestedComponents + o.component], o.type, &o.fields,
                               objectBase, componentBase});
        return root;
    }

    Scene& scene;
    std::vector<GameObject*> objects;
    std::vector<Component*> components;
    std::vector<Pending> pending;
    bool isRootActive = true;
};

}  // namespace

std::shared_ptr<const PrefabAsset> Prefab::Load(std::string_view path) {
    PrefabCache& cache = Cache();
    const std::string key(path);
    if (auto it = cache.assets.find(key); it != cache.assets.end()) return it->second;
    // If A nests B and B nests A, the chain is A, B when A is asked for again. The load is refused
    // and the message names B.
    if (std::find(cache.loading.begin(), cache.loading.end(), key) != cache.loading.end()) {
        LogError(key + ": the prefab contains itself (through " + cache.loading.back() + ")");
        return nullptr;
    }
    std::optional<std::string> text = Assets::ReadText(path, ".json");
    if (!text) return nullptr;
    cache.loading.push_back(key);
    // Standard exceptions come back from here as null, so the pop below still runs and a refused
    // file does not stay on the chain.
    auto asset = LoadPrefabText(key, *text);
    cache.loading.pop_back();
    // A refused file is not cached, so a later Load reads it again.
    if (asset) cache.assets.emplace(key, asset);
    return asset;
}

std::shared_ptr<const PrefabAsset> Prefab::Parse(std::string_view path, std::string_view text) {
    return LoadPrefabText(std::string(path), text);
}

GameObject* Prefab::Instantiate(const std::shared_ptr<const PrefabAsset>& asset, Scene& scene,
                                GameObject* parent) {
    if (!asset) return nullptr;
    if (parent && (&parent->GetScene() != &scene || parent->IsPendingDestroy())) {
        LogError(asset->path + ": not instantiated under " + parent->Name() +
                 ", which is being destroyed or in another scene");
        return nullptr;
    }
    return PrefabBuild(scene).Run(*asset, parent);
}

void Prefab::ReleaseUnused() {
    // A released prefab may have held the last reference to a nested one: repeat until stable.
    auto& assets = Cache().assets;
    // A count of 1 means the cache is the sole owner. If B is nested in A and is visited first,
    // its count is 2 and it survives that pass; A goes, and the next pass drops B. The loop ends
    // after a pass that removes nothing, and does not start on an empty cache.
    for (size_t before = 0; before != assets.size();) {
        before = assets.size();
        std::erase_if(assets, [](const auto& entry) { return entry.second.use_count() == 1; });
    }
}

void Prefab::ClearCache() {
    // Assets held elsewhere live on through their shared pointers, but the next Load of the same
    // path reads the file again and yields a separate asset.
    Cache().assets.clear();
}

}  // namespace engine
