/*
 * Declares the scene node that other code holds by plain pointer while the scene keeps the owning
 * one. Components enter through AddComponent, which passes them to Attach. Lookups test the
 * component list by type, on one object or up and down the tree, and pass over components marked
 * for removal. Scene is a friend because it sets links and flags directly.
 */
#pragma once
// A node of the scene: name, tag, active flag, parent and children, components and a transform.
// Created and destroyed only through its Scene; destruction takes effect at the end of the frame.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
public:
    GameObject(Scene& scene, std::string name, uint64_t id);
    ~GameObject() override;

    Scene& GetScene() const { return scene; }
    uint64_t Id() const { return id; }
    const std::string& Name() const { return name; }
    void SetName(std::string n) { name = std::move(n); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string t) { tag = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag == t; }
    int Layer() const { return layer; }
    void SetLayer(int l) { layer = l; }

    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }

    bool ActiveSelf() const { return isActiveSelf; }
    bool ActiveInHierarchy() const { return isActiveInHierarchy; }
    void SetActive(bool active);

    // Destroy was called; the object still exists until the end of the frame.
    bool IsPendingDestroy() const { return isPendingDestroy; }

    GameObject* Parent() const { return parent; }
    const std::vector<GameObject*>& Children() const { return children; }
    // Moves this object under `newParent` (nullptr = root), keeping its local values unless
    // `keepWorldPosition` is set.
    void SetParent(GameObject* newParent, bool keepWorldPosition = false);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    GameObject* FindChild(std::string_view childName) const;
    // Slash-separated path below this object: "Panel/btnPlay".
    GameObject* FindByPath(std::string_view path) const;
    std::string Path() const;
    bool IsDescendantOf(const GameObject* ancestor) const;

    // Survives the scene's clear of its level and screen objects (root objects only).
    void SetPersistent(bool p) { isPersistent = p; }
    bool IsPersistent() const { return isPersistent; }

    // On an active object Awake, and OnEnable if enabled, run before this returns, so values they
    // need must go in through the constructor arguments.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> component) {
        Component* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    // The first match in attach order wins, and T may be a base class or interface, because the
    // test is a dynamic_cast.
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c.isPendingRemoval) return t;
        return nullptr;
    }
    // Looks at this object first, then depth-first. An inactive object hides its whole branch
    // unless asked otherwise; a disabled component is still returned.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !isActiveInHierarchy) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (GameObject* child : children)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    // Appends to `out` without clearing it, parents before children.
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !isActiveInHierarchy) return;
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c.isPendingRemoval) out.push_back(t);
        for (GameObject* child : children)
            child->GetComponentsInChildren(out, includeInactive);
    }
    // Starts at this object and ignores active state.
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    std::vector<Component*> Components() const;

private:
    friend class Scene;
    friend class Component;

    void Attach(std::unique_ptr<Component> component);
    void RefreshActive(bool parentActive);

    Scene& scene;
    uint64_t id;
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    // Built before the members below it, so its constructor can keep the reference it is given but
    // must not read parent or children.
    Transform transform;
    bool isActiveSelf = true;
    // Cached by RefreshActive from the parent's value, isActiveSelf and isPendingDestroy. It
    // starts false, and CreateObject brings it up to date.
    bool isActiveInHierarchy = false;
    // Set by DestroyTree; from then on RefreshActive can only compute false.
    bool isPendingDestroy = false;
    bool isPersistent = false;
    // Neither this link nor the child list owns anything; the scene's object map does.
    GameObject* parent = nullptr;
    std::vector<GameObject*> children;

    // Removal takes two steps: the flag hides a component from lookups at once, and the
    // end-of-frame flush frees it.
    struct Owned {
        std::unique_ptr<Component> ptr;
        bool isPendingRemoval = false;
        Component* get() const { return ptr.get(); }
        Component* operator->() const { return ptr.get(); }
    };
    std::vector<Owned> components;
};

}  // namespace engine
