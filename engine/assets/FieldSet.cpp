/*
 * Names stay unique because adding goes through the linear lookup first, and replacing in place
 * leaves the indexes of the other fields unchanged.
 */
#include "engine/assets/FieldSet.h"

namespace engine {

int FieldSet::Find(std::string_view name) const {
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name == name) return static_cast<int>(i);
    return -1;
}

void FieldSet::Add(Field field) {
    if (int existing = Find(field.name); existing >= 0) {
        fields[static_cast<size_t>(existing)] = std::move(field);
    } else {
        fields.push_back(std::move(field));
    }
}

}  // namespace engine
