#pragma once
// Maps the component type names used in prefab files to component types and their authored fields:
//
//   ComponentRegistry::Register<Trap>("Trap")
//       .Field("timeOn", &Trap::timeOn)
//       .Field("mode", &Trap::mode, {"Always", "Timed"})   // enums: names in value order from 0
//       .Field("target", &Trap::target);                    // GameObject*, T*, Ref<T>, lists, ...
//
//   ComponentRegistry::RegisterStruct<SortLevelData>()   // a struct held as a field or in a list
//       .Field("firstID", &SortLevelData::firstID);
//
// FieldType.h lists the member types a field may have. Each module registers its components
// from a function the app calls at start-up, before any prefab loads. Registering a name again
// replaces the type for later loads; prefabs already loaded keep the type they were built with.

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/ComponentType.h"
#include "engine/assets/FieldType.h"
#include "engine/scene/Component.h"

namespace engine {

class ComponentRegistry {
public:
    // Adds the fields of T: a component type, or a struct used as a field.
    template <class T>
    class Builder {
    public:
        explicit Builder(FieldSet& fields) : fields(fields) {}

        template <class C, class M>
        Builder& Field(std::string fieldName, M C::*member) {
            static_assert(!FieldNeedsNames<M>(),
                          "an enum field needs its names: Field(name, &T::member, {\"A\", \"B\"})");
            return Add(std::move(fieldName), member, {});
        }
        template <class C, class M>
        Builder& Field(std::string fieldName, M C::*member,
                       std::initializer_list<const char*> enumNames) {
            static_assert(FieldNeedsNames<M>(), "value names are only for enum fields");
            return Add(std::move(fieldName), member, {enumNames.begin(), enumNames.end()});
        }

        // A member of a definition struct the component keeps: Field("mass", &Body::def,
        // &BodyDef::mass). Components that build their engine object on enable read it there.
        template <class C, class D, class M>
        Builder& Field(std::string fieldName, D C::*outer, M D::*inner) {
            static_assert(!FieldNeedsNames<M>(), "an enum field needs its names");
            static_assert(std::is_base_of_v<C, T>, "the member must belong to the registered type");
            fields.Add(
                {std::move(fieldName), &FieldTypeOf<M>(), {}, [outer, inner](void* owner) -> void* {
                     return &((Owner(owner)->*outer).*inner);
                 }});
            return *this;
        }
        template <class C, class D, class M>
        Builder& Field(std::string fieldName, D C::*outer, M D::*inner,
                       std::initializer_list<const char*> enumNames) {
            static_assert(FieldNeedsNames<M>(), "value names are only for enum fields");
            static_assert(std::is_base_of_v<C, T>, "the member must belong to the registered type");
            fields.Add({std::move(fieldName), &FieldTypeOf<M>(),
                        std::vector<std::string>(enumNames.begin(), enumNames.end()),
                        [outer, inner](void* owner) -> void* {
                            return &((Owner(owner)->*outer).*inner);
                        }});
            return *this;
        }

    private:
        template <class C, class M>
        Builder& Add(std::string fieldName, M C::*member, std::vector<std::string> enumNames) {
            static_assert(std::is_base_of_v<C, T>,
                          "the member must belong to the registered type or one of its bases");
            fields.Add({std::move(fieldName), &FieldTypeOf<M>(), std::move(enumNames),
                        [member](void* owner) -> void* { return &(Owner(owner)->*member); }});
            return *this;
        }
        static T* Owner(void* owner) {
            if constexpr (std::is_base_of_v<Component, T>) {
                return static_cast<T*>(static_cast<Component*>(owner));
            } else {
                return static_cast<T*>(owner);
            }
        }

        FieldSet& fields;
    };

    template <class T>
    static Builder<T> Register(std::string typeName) {
        static_assert(std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>,
                      "registered components derive from Component and default-construct");
        return Builder<T>(Add(std::move(typeName), []() -> std::unique_ptr<Component> {
                              return std::make_unique<T>();
                          }).Fields());
    }

    // A plain struct that components hold as a field or in a list, authored as a JSON object.
    template <class S>
    static Builder<S> RegisterStruct() {
        static_assert(!std::is_base_of_v<Component, S>, "components are registered with Register");
        return Builder<S>(StructFields<S>());
    }

    static std::shared_ptr<const ComponentType> Find(std::string_view typeName);
    static void Unregister(std::string_view typeName);

private:
    static ComponentType& Add(std::string typeName, ComponentType::Factory factory);
};

}  // namespace engine
