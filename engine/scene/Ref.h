#pragma once
// Weak handles to scene objects. Every GameObject and Component carries a life token; a Ref
// reads as empty once its target has been destroyed, so a late timer or callback cannot touch it.

#include <memory>
#include <type_traits>

#include "engine/log/Assert.h"

namespace engine {

struct LifeToken {
    bool alive = true;
};

// Base of everything a Ref can point at.
class Object {
public:
    Object() : life(std::make_shared<LifeToken>()) {}
    virtual ~Object() { life->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<LifeToken>& Life() const { return life; }

protected:
    void MarkDead() { life->alive = false; }

private:
    std::shared_ptr<LifeToken> life;
};

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr(target), life(target ? target->Life() : nullptr) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return life && life->alive ? ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const {
        SF_ASSERT(Get(), "a Ref is checked before it is dereferenced; its target may be gone");
        return *Get();
    }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() {
        ptr = nullptr;
        life.reset();
    }

private:
    T* ptr = nullptr;
    std::shared_ptr<LifeToken> life;
};

}  // namespace engine
