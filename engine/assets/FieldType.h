#pragma once
// What an authored field holds, deduced from the C++ type of the member it fills:
//
//   int, float, bool, std::string      a JSON number (an integer for int), bool or string
//   Vec2, Vec3                         [x, y] / [x, y] or [x, y, z]
//   Color                              "#RRGGBB", "#RRGGBBAA", [r, g, b] or [r, g, b, a] in 0..1
//   an enum                            one of the names given at registration, by name
//   AssetPath                          a resource path, kept as text
//   GameObject*, Transform*, Ref<GameObject>
//                                      an object of the same prefab: "#id" or a name path
//                                      from the prefab's root ("Body/Head", "." for the root)
//   T*, Ref<T> (T polymorphic)         the first component on such an object that is a T
//   std::vector of any of these        a JSON array
//   a struct registered with ComponentRegistry::RegisterStruct
//                                      a JSON object of its fields; missing ones keep defaults
//
// References may be null (JSON null or ""). The JSON side lives in the loader; this header only
// gives the loader typed hooks into the member.

#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets/AssetPath.h"
#include "engine/assets/FieldSet.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"

namespace engine {

class Component;
class GameObject;
class Transform;

enum class FieldKind : unsigned char {
    Int,
    Float,
    Bool,
    String,
    Vec2,
    Vec3,
    Color,
    Enum,
    AssetPath,
    ObjectRef,
    ComponentRef,
    List,
    Struct,
};

struct FieldType {
    FieldKind kind = FieldKind::Int;
    // Enum: stores the index of the value among the field's names.
    void (*setEnum)(void* member, int index) = nullptr;
    // ObjectRef: stores the object (or clears the member on null).
    void (*setObject)(void* member, GameObject* target) = nullptr;
    // ComponentRef: whether `candidate` can be the target, and storing it (null clears).
    bool (*accepts)(const Component& candidate) = nullptr;
    void (*setComponent)(void* member, Component* target) = nullptr;
    // List: the element type and the vector's size and elements.
    const FieldType* element = nullptr;
    void (*resize)(void* list, size_t count) = nullptr;
    void* (*at)(void* list, size_t index) = nullptr;
    // Struct: its fields.
    const FieldSet* fields = nullptr;
};

// The fields of struct S, filled by ComponentRegistry::RegisterStruct<S>.
template <class S>
FieldSet& StructFields() {
    static FieldSet fields;
    return fields;
}

// The shared descriptions of the kinds that need no hooks.
const FieldType& BasicFieldType(FieldKind kind);
// Out of line so that this header needs no complete GameObject.
void SetObjectRefField(void* member, GameObject* target);  // Ref<GameObject>
void SetTransformField(void* member, GameObject* target);  // Transform*

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};
template <class>
inline constexpr bool kAlwaysFalse = false;

template <class T>
bool Accepts(const Component& c) {
    return dynamic_cast<const T*>(&c) != nullptr;
}
}  // namespace detail

// Whether a field of type M needs enum names at registration (an enum or a list of them).
template <class M>
constexpr bool FieldNeedsNames() {
    if constexpr (detail::IsVector<M>::value) {
        return std::is_enum_v<typename M::value_type>;
    } else {
        return std::is_enum_v<M>;
    }
}

template <class M>
const FieldType& FieldTypeOf() {
    if constexpr (std::is_same_v<M, int>) {
        return BasicFieldType(FieldKind::Int);
    } else if constexpr (std::is_same_v<M, float>) {
        return BasicFieldType(FieldKind::Float);
    } else if constexpr (std::is_same_v<M, bool>) {
        return BasicFieldType(FieldKind::Bool);
    } else if constexpr (std::is_same_v<M, std::string>) {
        return BasicFieldType(FieldKind::String);
    } else if constexpr (std::is_same_v<M, Vec2>) {
        return BasicFieldType(FieldKind::Vec2);
    } else if constexpr (std::is_same_v<M, Vec3>) {
        return BasicFieldType(FieldKind::Vec3);
    } else if constexpr (std::is_same_v<M, Color>) {
        return BasicFieldType(FieldKind::Color);
    } else if constexpr (std::is_same_v<M, AssetPath>) {
        return BasicFieldType(FieldKind::AssetPath);
    } else if constexpr (std::is_enum_v<M>) {
        static const FieldType type{.kind = FieldKind::Enum, .setEnum = [](void* m, int i) {
                                        *static_cast<M*>(m) = static_cast<M>(i);
                                    }};
        return type;
    } else if constexpr (std::is_same_v<M, GameObject*>) {
        static const FieldType type{
            .kind = FieldKind::ObjectRef,
            .setObject = [](void* m, GameObject* o) { *static_cast<GameObject**>(m) = o; }};
        return type;
    } else if constexpr (std::is_same_v<M, Ref<GameObject>>) {
        static const FieldType type{.kind = FieldKind::ObjectRef, .setObject = &SetObjectRefField};
        return type;
    } else if constexpr (std::is_same_v<M, Transform*>) {
        static const FieldType type{.kind = FieldKind::ObjectRef, .setObject = &SetTransformField};
        return type;
    } else if constexpr (std::is_pointer_v<M> && std::is_polymorphic_v<std::remove_pointer_t<M>>) {
        using T = std::remove_pointer_t<M>;
        static const FieldType type{.kind = FieldKind::ComponentRef,
                                    .accepts = &detail::Accepts<T>,
                                    .setComponent = [](void* m, Component* c) {
                                        *static_cast<T**>(m) = c ? dynamic_cast<T*>(c) : nullptr;
                                    }};
        return type;
    } else if constexpr (detail::IsRef<M>::value) {
        using T = typename detail::IsRef<M>::Target;
        static const FieldType type{.kind = FieldKind::ComponentRef,
                                    .accepts = &detail::Accepts<T>,
                                    .setComponent = [](void* m, Component* c) {
                                        *static_cast<Ref<T>*>(m) =
                                            Ref<T>(c ? dynamic_cast<T*>(c) : nullptr);
                                    }};
        return type;
    } else if constexpr (detail::IsVector<M>::value) {
        using E = typename M::value_type;
        static_assert(!std::is_same_v<E, bool>, "std::vector<bool> cannot be an authored field");
        static const FieldType type{
            .kind = FieldKind::List,
            .element = &FieldTypeOf<E>(),
            .resize = [](void* m, size_t n) { static_cast<M*>(m)->resize(n); },
            .at = [](void* m, size_t i) -> void* { return &(*static_cast<M*>(m))[i]; }};
        return type;
    } else if constexpr (std::is_class_v<M> && std::is_default_constructible_v<M>) {
        static const FieldType type{.kind = FieldKind::Struct, .fields = &StructFields<M>()};
        return type;
    } else {
        static_assert(detail::kAlwaysFalse<M>, "this member type cannot be an authored field");
    }
}

}  // namespace engine
