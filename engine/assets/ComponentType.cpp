/*
 * Makes components through a stored factory function and remembers, for each test function,
 * whether a component made this way passes it.
 */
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

bool ComponentType::Satisfies(bool (*accepts)(const Component&)) const {
    // The function pointer itself is the cache key, so repeating a test constructs nothing.
    auto it = std::find_if(satisfied.begin(), satisfied.end(),
                           [accepts](const auto& entry) { return entry.first == accepts; });
    if (it != satisfied.end()) return it->second;
    const bool result = accepts(*factory());
    satisfied.emplace_back(accepts, result);
    return result;
}

}  // namespace engine
