#pragma once
// One authored field value, read and checked when the prefab loads and copied into each instance.

#include <string>
#include <vector>

namespace engine {

struct FieldValue {
    int integer = 0;                // Int, Bool (0/1), Enum index, reference number (-1 = null)
    float numbers[4] = {};          // Float, Vec2, Vec3, Color
    std::string text;               // String, AssetPath
    std::vector<FieldValue> items;  // List elements, Struct members
    int field = -1;                 // a Struct member: its index in the struct's fields
};

}  // namespace engine
