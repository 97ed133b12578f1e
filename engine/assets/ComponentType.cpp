#include "engine/assets/ComponentType.h"

#include <algorithm>

#include "engine/scene/Component.h"

namespace engine {

ComponentType::ComponentType(std::string typeName, Factory makeComponent)
    : name(std::move(typeName)), factory(makeComponent) {}

ComponentType::~ComponentType() = default;

std::unique_ptr<Component> ComponentType::Create() const {
    return factory();
}

int ComponentType::FindField(std::string_view fieldName) const {
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name == fieldName) return static_cast<int>(i);
    return -1;
}

void ComponentType::AddField(Field field) {
    if (int existing = FindField(field.name); existing >= 0) {
        fields[static_cast<size_t>(existing)] = std::move(field);
    } else {
        fields.push_back(std::move(field));
    }
}

bool ComponentType::Satisfies(bool (*accepts)(const Component&)) const {
    auto it = std::find_if(satisfied.begin(), satisfied.end(),
                           [accepts](const auto& entry) { return entry.first == accepts; });
    if (it != satisfied.end()) return it->second;
    const bool result = accepts(*factory());
    satisfied.emplace_back(accepts, result);
    return result;
}

}  // namespace engine
