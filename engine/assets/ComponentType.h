#pragma once
// A registered component type: its name in prefab files, how to make one, and its authored fields.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Component;
struct FieldType;

class ComponentType {
public:
    using Factory = std::unique_ptr<Component> (*)();

    struct Field {
        std::string name;
        const FieldType* type = nullptr;
        std::vector<std::string> enumNames;       // enum fields: the value names, index = value
        std::function<void*(Component&)> access;  // the member inside a component of this type
    };

    ComponentType(std::string name, Factory factory);
    ~ComponentType();

    const std::string& Name() const { return name; }
    std::unique_ptr<Component> Create() const;

    size_t FieldCount() const { return fields.size(); }
    const Field& FieldAt(size_t index) const { return fields[index]; }
    // Index of the field called `fieldName`, or -1.
    int FindField(std::string_view fieldName) const;
    // A second field of the same name replaces the first.
    void AddField(Field field);

    // Whether components of this type pass `accepts` (a reference field's type test); asked of a
    // throwaway instance once per test, so registered types must construct without side effects.
    bool Satisfies(bool (*accepts)(const Component&)) const;

private:
    std::string name;
    Factory factory;
    std::vector<Field> fields;
    mutable std::vector<std::pair<bool (*)(const Component&), bool>> satisfied;
};

}  // namespace engine
