#pragma once
// A loaded and checked prefab file; shared through Prefab::Load's cache, never changed after.
//
// Objects and components are numbered in build order: a node, then its components, then its
// children in order. A nested prefab's objects and components take their place in that order,
// so a reference is a number that is valid in every instance.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ComponentType.h"
#include "engine/assets/FieldValue.h"
#include "engine/math/Vector.h"

namespace engine {

class PrefabAsset {
public:
    struct Binding {
        size_t field = 0;  // index in the component type's fields
        FieldValue value;
    };
    struct ComponentDef {
        std::shared_ptr<const ComponentType> type;
        bool isEnabled = true;
        std::vector<Binding> fields;
    };
    // Field values for a component on a nested prefab's root, set after the nested ones.
    struct Override {
        size_t component = 0;  // number in the nested prefab
        const ComponentType* type = nullptr;
        std::vector<Binding> fields;
    };
    // Which transform and identity values a node sets; a nested prefab keeps its own others.
    enum Given : unsigned {
        kGivenName = 1,
        kGivenTag = 2,
        kGivenLayer = 4,
        kGivenActive = 8,
        kGivenPosition = 16,
        kGivenRotation = 32,
        kGivenScale = 64,
    };
    struct Node {
        std::string name = "GameObject";
        std::string tag = "Untagged";
        int layer = 0;
        bool isActive = true;
        Vec3 position;
        float rotation = 0.0f;  // degrees, counter-clockwise
        Vec2 scale{1.0f, 1.0f};
        unsigned given = 0;
        std::vector<ComponentDef> components;
        std::vector<Node> children;
        std::shared_ptr<const PrefabAsset> nested;  // set: this node is that prefab's root
        std::vector<Override> overrides;
    };
    struct FlatObject {
        std::string name;
        int parent = -1;
        int firstComponent = 0;
        int componentCount = 0;
    };

    const std::string& Path() const { return path; }
    size_t ObjectCount() const { return objects.size(); }
    size_t ComponentCount() const { return components.size(); }

    std::string path;
    Node root;
    std::vector<FlatObject> objects;               // every object, in build order
    std::vector<const ComponentType*> components;  // every component's type, in build order
};

}  // namespace engine
