#pragma once
// Completion callbacks: Callback<> takes no value, Callback<T> one, Callback<T1, T2> two.
//
// A callback has an identity besides its code, so that a listener can be removed with a callback
// made anew: Bind(obj, &Type::Method) is identified by the object and the method, so two binds of
// the same pair are equal; a plain function by its address; any other callable (a lambda) only
// by itself, so it equals its copies and nothing else. An empty callback does nothing when
// called and equals other empty ones.

#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

template <typename... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    Callback(void (*function)(Args...)) {
        if (!function) return;
        fn = function;
        SetIdentity(IdentityKind::Function, nullptr, function);
    }

    template <typename F>
    requires(!std::is_same_v<std::decay_t<F>, Callback> &&
             !std::is_same_v<std::decay_t<F>, void (*)(Args...)> &&
             std::is_invocable_v<std::decay_t<F>&, Args...>) Callback(F&& callable)
        : fn(std::forward<F>(callable)) {
        SetIdentity(IdentityKind::Callable, nullptr, NextCallableId());
    }

    // `target` must outlive the callback, or the callback must not be called after it is gone.
    template <typename T, typename Base>
    requires std::is_base_of_v<Base, T>
    static Callback Bind(T* target, void (Base::*method)(Args...)) {
        return BindMember(target, method);
    }
    template <typename T, typename Base>
    requires std::is_base_of_v<Base, T>
    static Callback Bind(const T* target, void (Base::*method)(Args...) const) {
        return BindMember(target, method);
    }

    explicit operator bool() const { return static_cast<bool>(fn); }

    void operator()(Args... args) const {
        if (fn) fn(std::forward<Args>(args)...);
    }

    // The object a bound callback calls, else nullptr; lets owners of timers check it still lives.
    const void* Target() const { return target; }

    friend bool operator==(const Callback& a, const Callback& b) {
        return a.identityKind == b.identityKind && a.target == b.target &&
               std::memcmp(a.code, b.code, sizeof a.code) == 0;
    }

private:
    enum class IdentityKind : uint8_t { Empty, Member, Function, Callable };
    // Member-function pointers are two words on the Itanium ABI.
    static constexpr size_t CodeSize = 2 * sizeof(void*);

    template <typename T, typename Method>
    static Callback BindMember(T* object, Method method) {
        Callback callback;
        if (!object || !method) return callback;
        callback.fn = [object, method](Args... args) {
            (object->*method)(std::forward<Args>(args)...);
        };
        callback.SetIdentity(IdentityKind::Member, object, method);
        return callback;
    }

    template <typename Code>
    void SetIdentity(IdentityKind kind, const void* object, const Code& code) {
        static_assert(sizeof(Code) <= CodeSize && std::is_trivially_copyable_v<Code>);
        identityKind = kind;
        target = object;
        std::memcpy(this->code, &code, sizeof(Code));
    }

    static uint64_t NextCallableId() {
        static std::atomic<uint64_t> next{0};
        return ++next;
    }

    std::function<void(Args...)> fn;
    const void* target = nullptr;
    unsigned char code[CodeSize] = {};
    IdentityKind identityKind = IdentityKind::Empty;
};
