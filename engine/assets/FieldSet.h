#pragma once
// The authored fields of a component type or of a plain struct used as a field.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct FieldType;

class FieldSet {
public:
    struct Field {
        std::string name;
        const FieldType* type = nullptr;
        std::vector<std::string> enumNames;  // enum fields: the value names, index = value
        // The member inside an owner: a Component* for components, the struct itself otherwise.
        std::function<void*(void*)> access;
    };

    size_t Count() const { return fields.size(); }
    const Field& At(size_t index) const { return fields[index]; }
    // Index of the field called `name`, or -1.
    int Find(std::string_view name) const;
    // A second field of the same name replaces the first.
    void Add(Field field);

private:
    std::vector<Field> fields;
};

}  // namespace engine
