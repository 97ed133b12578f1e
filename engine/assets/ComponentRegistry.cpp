/*
 * Keeps one process-wide table from type names to shared component types. Add fills or replaces an
 * entry, Find looks one up and Unregister drops it; a type that Find has handed out lives on while
 * its holder keeps the pointer.
 */
#include "engine/assets/ComponentRegistry.h"

#include <map>

namespace engine {
namespace {

using TypeTable = std::map<std::string, std::shared_ptr<ComponentType>, std::less<>>;

TypeTable& Types() {
    static TypeTable types;
    return types;
}

}  // namespace

ComponentType& ComponentRegistry::Add(std::string typeName, ComponentType::Factory factory) {
    auto type = std::make_shared<ComponentType>(typeName, factory);
    // Taken before `type` is moved into the table; it stays valid while the entry or another owner
    // keeps the type alive.
    ComponentType& raw = *type;
    Types()[std::move(typeName)] = std::move(type);
    return raw;
}

std::shared_ptr<const ComponentType> ComponentRegistry::Find(std::string_view typeName) {
    auto& types = Types();
    auto it = types.find(typeName);
    return it == types.end() ? nullptr : it->second;
}

void ComponentRegistry::Unregister(std::string_view typeName) {
    auto& types = Types();
    if (auto it = types.find(typeName); it != types.end()) types.erase(it);
}

}  // namespace engine
