/*
 * Keeps a scene node's parent links, cached active state and component list in step. SetActive,
 * SetParent and the scene's creation and destruction all go through RefreshActive, which compares
 * the cached state with the new one, delivers Awake, OnEnable or OnDisable, and then descends to
 * the children. Those callbacks may change the same object again, so state is written before they
 * run and checked again after.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/scene/LiveObjects.h"
#include "engine/scene/Scene.h"

namespace engine {

GameObject::GameObject(Scene& s, std::string n, uint64_t objectId)
    : scene(s), id(objectId), name(std::move(n)), transform(*this) {
    detail::TrackLive(this);
}

GameObject::~GameObject() {
    detail::UntrackLive(this);
}

void GameObject::SetActive(bool active) {
    if (active == isActiveSelf) return;
    isActiveSelf = active;
    RefreshActive(parent ? parent->isActiveInHierarchy : true);
}

void GameObject::RefreshActive(bool parentActive) {
    const bool nowActive = parentActive && isActiveSelf && !isPendingDestroy;
    if (nowActive == isActiveInHierarchy) return;
    isActiveInHierarchy = nowActive;
    // The count is fixed here: a component added by a callback gets its Awake from Attach, which
    // already sees the new flag. Indexing survives the vector growing.
    const size_t count = components.size();
    for (size_t i = 0; i < count && isActiveInHierarchy == nowActive; ++i) {
        Component* c = components[i].get();
        if (components[i].isPendingRemoval) continue;
        if (nowActive) {
            if (!c->hasAwoken) {
                c->hasAwoken = true;
                c->Awake();
            }
            // Awake may have switched the object off, or already made this component live, so both
            // are checked again.
            if (c->isEnabled && !c->isLive && isActiveInHierarchy) scene.EnableComponent(c);
        } else if (c->isLive) {
            scene.DisableComponent(c);
        }
    }
    if (isActiveInHierarchy != nowActive) return;  // a callback flipped us back
    // Works on a copy because callbacks below may move or add children.
    auto kids = children;
    for (GameObject* child : kids)
        child->RefreshActive(isActiveInHierarchy);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->owner = this;
    components.push_back({std::move(component), false});
    // WantsUpdates is asked only at this point, so a later change of its answer has no effect.
    scene.Register(c);
    if (!isActiveInHierarchy) return;
    c->hasAwoken = true;
    c->Awake();
    if (c->isEnabled && !c->isLive && isActiveInHierarchy) scene.EnableComponent(c);
}

std::vector<Component*> GameObject::Components() const {
    std::vector<Component*> out;
    for (const auto& c : components)
        if (!c.isPendingRemoval) out.push_back(c.get());
    return out;
}

void GameObject::SetParent(GameObject* newParent, bool keepWorldPosition) {
    if (newParent == parent || newParent == this) return;
    if (newParent && newParent->IsDescendantOf(this)) return;  // would make a cycle
    Vec3 worldPos = transform.Position();
    float worldRot = transform.Rotation();
    scene.Detach(this);
    parent = newParent;
    if (newParent) {
        newParent->children.push_back(this);
    } else {
        scene.AttachRoot(this);
    }
    transform.MarkDirty();
    if (keepWorldPosition) {
        transform.SetPosition(worldPos);
        transform.SetRotation(worldRot);
    }
    RefreshActive(parent ? parent->isActiveInHierarchy : true);
}

int GameObject::SiblingIndex() const {
    const auto& list = parent ? parent->children : scene.Roots();
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = parent ? parent->children : scene.roots;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    // Clamped against the list without this object: moving A to 5 in A, B, C leaves two entries,
    // so the index becomes 2 and the order B, C, A.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

GameObject* GameObject::FindChild(std::string_view childName) const {
    for (GameObject* child : children)
        if (child->name == childName) return child;
    return nullptr;
}

// An empty path gives this object itself. For "Panel/btnPlay" the first turn looks up "Panel" and
// keeps "btnPlay"; the second finds no slash and empties the path. A missing name ends the loop
// with null.
GameObject* GameObject::FindByPath(std::string_view path) const {
    const GameObject* node = this;
    while (!path.empty() && node) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        node = node->FindChild(part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(node);
}

std::string GameObject::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

bool GameObject::IsDescendantOf(const GameObject* ancestor) const {
    for (const GameObject* o = parent; o; o = o->parent)
        if (o == ancestor) return true;
    return false;
}

}  // namespace engine
