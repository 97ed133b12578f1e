/*
 * Drives the frame loop and the life cycle of objects and components. Activation changes arrive
 * from GameObject and Component through EnableComponent and DisableComponent, which set isLive;
 * enabling also queues Start, and ForEachLive then calls only started, live components. Destroy
 * merely queues, and FlushDestroyed detaches and tears down each tree at the end of Tick, so hooks
 * can request destruction while lists are being walked. The queues hold Refs, so an entry whose
 * target is gone reads as empty.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/log/Assert.h"

namespace engine {
namespace {
Scene* currentScene = nullptr;
}  // namespace

Scene::Scene() : previousCurrent(currentScene) {
    currentScene = this;
    Clock::SetMain(&clock);
}

Scene::~Scene() {
    // Components may still talk to the systems while they go, so objects die first.
    auto rootsCopy = roots;
    for (GameObject* root : rootsCopy) {
        Detach(root);
        DestroyTree(root);
    }
    // With scene A created before B, deleting B makes A and its clock current again.
    if (currentScene == this) {
        currentScene = previousCurrent;
        Clock::SetMain(previousCurrent ? &previousCurrent->clock : nullptr);
    }
}

Scene* Scene::Current() {
    return currentScene;
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
    SF_ASSERT(!parent || &parent->GetScene() == this,
              "an object's parent belongs to the scene that creates it");
    auto owned = std::make_unique<GameObject>(*this, std::move(name), nextObjectId++);
    GameObject* object = owned.get();
    objects.emplace(object, std::move(owned));
    if (parent) {
        object->parent = parent;
        parent->children.push_back(object);
    } else {
        roots.push_back(object);
    }
    object->RefreshActive(parent ? parent->ActiveInHierarchy() : true);
    return object;
}

void Scene::Destroy(GameObject* object, float delay) {
    if (!object || object->isPendingDestroy) return;
    if (delay > 0.0f) {
        delayedDestroys.push_back({object, clock.Time() + delay});
        return;
    }
    // A second request in the same frame queues the object again, but that Ref is empty once the
    // first has run.
    destroyQueue.push_back(object);
}

void Scene::Destroy(Component* component) {
    if (!component || !component->owner) return;
    for (auto& slot : component->owner->components) {
        if (slot.get() == component && !slot.isPendingRemoval) {
            // Hidden from lookups from now on, yet still live: destroyed in Update, it can still
            // get LateUpdate this frame.
            slot.isPendingRemoval = true;
            componentDestroyQueue.push_back(component);
        }
    }
}

void Scene::ClearSceneObjects() {
    for (GameObject* root : roots)
        if (!root->isPersistent) Destroy(root);
}

void Scene::Register(Component* c) {
    if (c->WantsUpdates()) updatables.push_back(c);
}

// Leaves a null instead of shifting the entries behind it; ForEachLive skips it and FlushDestroyed
// compacts later.
void Scene::Unregister(Component* c) {
    auto it = std::find(updatables.begin(), updatables.end(), c);
    if (it != updatables.end()) {
        *it = nullptr;
        ++updatableHoles;
    }
}

void Scene::EnableComponent(Component* c) {
    // Set before the hook, so an OnEnable that switches itself off clears it again and no Start is
    // queued.
    c->isLive = true;
    c->OnEnable();
    if (c->isLive) QueueStart(c);
}

void Scene::DisableComponent(Component* c) {
    c->isLive = false;
    routines.StopAll(c);
    c->OnDisable();
}

void Scene::QueueStart(Component* c) {
    // hasStarted makes Start happen once; isStartQueued stops an off-and-on toggle from queueing
    // it twice.
    if (c->hasStarted || c->isStartQueued) return;
    c->isStartQueued = true;
    pendingStarts.push_back(c);
}

// Each batch is moved out because Start may queue more. The loop runs until nothing is queued, so
// a component added to an active object in Start is started in this same call.
void Scene::RunPendingStarts() {
    while (!pendingStarts.empty()) {
        auto batch = std::move(pendingStarts);
        pendingStarts.clear();
        for (auto& ref : batch) {
            Component* c = ref.Get();
            if (!c) continue;
            c->isStartQueued = false;
            if (c->hasStarted || !c->isLive) continue;  // queued again at its next OnEnable
            c->hasStarted = true;
            c->Start();
        }
    }
}

void Scene::ForEachLive(void (Component::*hook)()) {
    // Fixed count: components added by a hook wait for the next pass, and indexing survives a
    // reallocation.
    const size_t count = updatables.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = updatables[i];
        if (c && c->hasStarted && c->isLive && !c->owner->isPendingDestroy) (c->*hook)();
    }
}

void Scene::Tick(float realDelta) {
    if (hasQuit) return;
    clock.BeginFrame(realDelta);
    RunPendingStarts();

    fixedAccumulator += clock.DeltaTime();
    const float step = clock.fixedDeltaTime;
    // With a step of 0.02 and 0.05 accumulated, two steps run and 0.01 carries over. The tolerance
    // lets 0.0199995 count as a full step; the tiny negative rest is cleared after the loop.
    while (fixedAccumulator >= step - 1e-6f) {
        fixedAccumulator -= step;
        ForEachLive(&Component::FixedUpdate);
        for (size_t i = 0; i < systems.size(); ++i)
            systems[i]->FixedStep(step);
        // Objects created in this step are started before the next one.
        RunPendingStarts();
    }
    if (fixedAccumulator < 0.0f) fixedAccumulator = 0.0f;

    RunPendingStarts();
    ForEachLive(&Component::Update);
    routines.Tick();
    // By index: a system may be added lazily from inside another one's step.
    for (size_t i = 0; i < systems.size(); ++i)
        systems[i]->Update(clock.DeltaTime(), clock.UnscaledDeltaTime());
    ForEachLive(&Component::LateUpdate);
    for (size_t i = 0; i < systems.size(); ++i)
        systems[i]->LateUpdate();
    FlushDestroyed();
}

void Scene::FlushDestroyed() {
    for (auto it = delayedDestroys.begin(); it != delayedDestroys.end();) {
        if (!it->object) {
            it = delayedDestroys.erase(it);
        } else if (clock.Time() + 1e-6 >= it->at) {
            destroyQueue.push_back(it->object);
            it = delayedDestroys.erase(it);
        } else {
            ++it;
        }
    }
    // OnDestroy may destroy more; keep going until the queues are empty.
    while (!destroyQueue.empty() || !componentDestroyQueue.empty()) {
        auto components = std::move(componentDestroyQueue);
        componentDestroyQueue.clear();
        for (auto& ref : components) {
            Component* c = ref.Get();
            if (!c) continue;
            GameObject* owner = c->owner;
            if (c->isLive) DisableComponent(c);
            if (c->hasAwoken) c->OnDestroy();
            // Must come before the erase, which frees c; the update list would otherwise hold a
            // dangling pointer.
            Unregister(c);
            std::erase_if(owner->components, [c](const auto& slot) { return slot.get() == c; });
        }
        auto batch = std::move(destroyQueue);
        destroyQueue.clear();
        for (auto& ref : batch) {
            GameObject* object = ref.Get();
            if (!object || object->isPendingDestroy) continue;
            // Unlinked first, so the parent's or root list keeps no pointer to the freed object.
            Detach(object);
            DestroyTree(object);
        }
    }
    // Holes must be many in both number and share: 70 among 200 entries qualify (280 > 200), 70
    // among 400 do not.
    if (updatableHoles > 64 && updatableHoles * 4 > updatables.size()) {
        std::erase(updatables, nullptr);
        updatableHoles = 0;
    }
}

// Order matters: the whole branch is switched off first, children go last to first, this object's
// own OnDestroy calls run, and then it is freed. A component that never awoke gets no OnDestroy.
// The caller has to detach the top object beforehand.
void Scene::DestroyTree(GameObject* object) {
    object->isPendingDestroy = true;
    object->RefreshActive(false);  // OnDisable for every live component below
    auto kids = object->children;
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        DestroyTree(*it);
    object->children.clear();
    for (auto& slot : object->components) {
        Component* c = slot.get();
        routines.StopAll(c);
        if (c->hasAwoken) c->OnDestroy();
        Unregister(c);
    }
    auto it = objects.find(object);
    if (it != objects.end()) objects.erase(it);  // frees components, Refs go empty
}

// Leaves the object in neither a parent's list nor the roots; the caller must relink or destroy
// it.
void Scene::Detach(GameObject* object) {
    if (object->parent) {
        std::erase(object->parent->children, object);
        object->parent = nullptr;
    } else {
        std::erase(roots, object);
    }
}

void Scene::AttachRoot(GameObject* object) {
    roots.push_back(object);
}

void Scene::Quit() {
    if (hasQuit) return;
    std::vector<Component*> all;
    for (GameObject* root : roots)
        root->GetComponentsInChildren(all, true);
    std::vector<Ref<Component>> refs(all.begin(), all.end());
    for (auto& ref : refs)
        if (Component* c = ref.Get(); c && c->hasAwoken) c->OnApplicationQuit();
    for (size_t i = 0; i < systems.size(); ++i)
        systems[i]->OnQuit();
    // Set before the teardown, so OnDisable and OnDestroy see HasQuit as true.
    hasQuit = true;
    auto rootsCopy = roots;
    for (GameObject* root : rootsCopy) {
        Detach(root);
        DestroyTree(root);
    }
    // Requests made during the teardown are dropped, as Tick no longer runs to flush them.
    destroyQueue.clear();
    componentDestroyQueue.clear();
    delayedDestroys.clear();
}

// Reaches disabled components on active objects too, since the lookup checks only the object's
// state.
void Scene::SendToAll(void (Component::*hook)(bool), bool value) {
    std::vector<Component*> all;
    for (GameObject* root : roots)
        root->GetComponentsInChildren(all, false);
    std::vector<Ref<Component>> refs(all.begin(), all.end());
    for (auto& ref : refs)
        if (Component* c = ref.Get()) (c->*hook)(value);
}

void Scene::SendApplicationPause(bool paused) {
    SendToAll(&Component::OnApplicationPause, paused);
}

void Scene::SendApplicationFocus(bool hasFocus) {
    SendToAll(&Component::OnApplicationFocus, hasFocus);
}

GameObject* Scene::FindByNamePath(std::string_view namePath) const {
    std::vector<std::string_view> parts;
    for (size_t start = 0; start <= namePath.size();) {
        size_t slash = namePath.find('/', start);
        if (slash == std::string_view::npos) slash = namePath.size();
        // Skips empty parts, so leading, trailing and doubled slashes do not matter.
        if (slash > start) parts.push_back(namePath.substr(start, slash - start));
        start = slash + 1;
    }
    if (parts.empty()) return nullptr;

    // Levels may be left out of the path: "Win/btnNextLevel" matches Win/Panel/btnNextLevel,
    // because Panel is passed over and Win brings want from 1 to 0.
    auto matches = [&](const GameObject* o) {
        if (o->Name() != parts.back()) return false;
        size_t want = parts.size() - 1;
        for (const GameObject* a = o->Parent(); a && want > 0; a = a->Parent())
            if (a->Name() == parts[want - 1]) --want;
        return want == 0;
    };
    GameObject* firstInactive = nullptr;
    // Pushed in reverse, so objects are visited depth-first in sibling order.
    std::vector<GameObject*> stack(roots.rbegin(), roots.rend());
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (!o->isPendingDestroy && matches(o)) {
            if (o->ActiveInHierarchy()) return o;
            if (!firstInactive) firstInactive = o;
        }
        for (auto it = o->children.rbegin(); it != o->children.rend(); ++it)
            stack.push_back(*it);
    }
    return firstInactive;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    std::vector<GameObject*> stack(roots.rbegin(), roots.rend());
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (o->ActiveInHierarchy() && o->Tag() == tag) return o;
        for (auto it = o->children.rbegin(); it != o->children.rend(); ++it)
            stack.push_back(*it);
    }
    return nullptr;
}

}  // namespace engine
