#pragma once
// A registered component type: its name in prefab files, how to make one, and its authored fields.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/FieldSet.h"

namespace engine {

class Component;

class ComponentType {
public:
    using Factory = std::unique_ptr<Component> (*)();

    ComponentType(std::string name, Factory factory);
    ~ComponentType();

    const std::string& Name() const { return name; }
    std::unique_ptr<Component> Create() const;
    const FieldSet& Fields() const { return fields; }
    FieldSet& Fields() { return fields; }

    // Whether components of this type pass `accepts` (a reference field's type test); asked of a
    // throwaway instance once per test, so registered types must construct without side effects.
    bool Satisfies(bool (*accepts)(const Component&)) const;

private:
    std::string name;
    Factory factory;
    FieldSet fields;
    mutable std::vector<std::pair<bool (*)(const Component&), bool>> satisfied;
};

}  // namespace engine
