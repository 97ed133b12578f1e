/*
 * Serves shared field descriptions by kind, and writes object and transform references through
 * untyped member pointers.
 */
#include "engine/assets/FieldType.h"

#include "engine/scene/GameObject.h"

namespace engine {

const FieldType& BasicFieldType(FieldKind kind) {
    // Entries follow the order of FieldKind because the kind is the index. ObjectRef is 9, past
    // these nine entries, so it gets the Int entry.
    static const FieldType types[] = {
        {.kind = FieldKind::Int},    {.kind = FieldKind::Float}, {.kind = FieldKind::Bool},
        {.kind = FieldKind::String}, {.kind = FieldKind::Vec2},  {.kind = FieldKind::Vec3},
        {.kind = FieldKind::Color},  {.kind = FieldKind::Enum},  {.kind = FieldKind::AssetPath},
    };
    const auto index = static_cast<size_t>(kind);
    return index < std::size(types) ? types[index] : types[0];
}

void SetObjectRefField(void* member, GameObject* target) {
    *static_cast<Ref<GameObject>*>(member) = Ref<GameObject>(target);
}

void SetTransformField(void* member, GameObject* target) {
    *static_cast<Transform**>(member) = target ? &target->GetTransform() : nullptr;
}

}  // namespace engine
