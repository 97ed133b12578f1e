/*
 * Turns authored JSON into FieldValues when a prefab is read, and FieldValues into C++ members
 * when a component is filled. ReadField walks the JSON by its FieldType, checks it and gathers
 * error texts, asking the FieldContext to resolve references into numbers. WriteField walks the
 * same FieldType over the stored value and makes no checks of its own, so it must only get values
 * that ReadField accepted for that same field. Reference numbers become pointers only at that
 * point, by indexing the spans the caller passes in.
 */
#include "engine/assets/detail/FieldCodec.h"

#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetPath.h"
#include "engine/assets/FieldType.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

// Compares as double, before a caller narrows to float, so an accepted number always fits in one.
// Both signs are bounded, and a string or bool fails the type test before it is converted.
bool IsAuthoredNumber(const nlohmann::json& j) {
    return j.is_number() && std::fabs(j.get<double>()) <= kMaxAuthoredNumber;
}

namespace {

using nlohmann::json;

// Slots beyond the array's length keep what they held, which callers use for defaults: [1, 2] read
// as a Vec3 leaves z at 0. `maxCount` may not exceed 4, the size of `numbers`. A failure partway
// leaves the earlier slots written.
bool ReadNumbers(const json& j, size_t minCount, size_t maxCount, FieldValue& out) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return false;
    for (size_t i = 0; i < j.size(); ++i) {
        if (!IsAuthoredNumber(j[i])) return false;
        out.numbers[i] = j[i].get<float>();
    }
    return true;
}

// Accepts a hex string or an array of three or four numbers. The array goes through a temporary
// whose alpha is preset to 1, so [1, 0, 0] comes out as 1, 0, 0, 1, and `out` is untouched when
// the read fails.
bool ReadColor(const json& j, FieldValue& out) {
    Color c;
    if (j.is_string()) {
        if (!Color::FromHex(j.get_ref<const std::string&>().c_str(), c)) return false;
    } else {
        FieldValue rgba;
        rgba.numbers[3] = 1.0f;
        if (!ReadNumbers(j, 3, 4, rgba)) return false;
        c = {rgba.numbers[0], rgba.numbers[1], rgba.numbers[2], rgba.numbers[3]};
    }
    out.numbers[0] = c.r;
    out.numbers[1] = c.g;
    out.numbers[2] = c.b;
    out.numbers[3] = c.a;
    return true;
}

// Joins the names for an error text: "Red" and "Blue" give "Red, Blue".
std::string NameList(const std::vector<std::string>& names) {
    std::string list;
    for (const auto& name : names)
        list += (list.empty() ? "" : ", ") + name;
    return list;
}

// Success does not mean that an object was found: null and "" return true with `object` at -1, the
// stored form of a null reference. Callers have to test the number before they index with it.
bool ReadReference(const json& j, FieldContext& context, int& object, std::string& error) {
    object = -1;
    if (j.is_null() || (j.is_string() && j.get_ref<const std::string&>().empty())) return true;
    if (!j.is_string()) {
        error = "expected \"#id\", an object path or null";
        return false;
    }
    return context.FindObject(j.get<std::string>(), object, error);
}

// "[2]" + "expected an integer" gives "[2]: expected an integer"; deeper errors are prefixed.
std::string Below(const std::string& step, const std::string& error) {
    // A step in front of a deeper error is joined without a colon: ".waves" and "[2]: expected a
    // number" give ".waves[2]: expected a number". This works because leaf messages start with a
    // letter or a quote; a new one must not begin with "[" or ".".
    return step + (error.starts_with("[") || error.starts_with(".") ? error : ": " + error);
}

// A value of one of the leaf kinds; false with `error` set when it does not fit.
bool ReadLeaf(const FieldType& type, const std::vector<std::string>& enumNames, const json& j,
              FieldContext& context, FieldValue& out, std::string& error) {
    switch (type.kind) {
        case FieldKind::Int: {
            // The unsigned case is tested apart because a value above the int64_t range would wrap
            // if read as signed and could pass the check. 4294967296 is refused here, and so is
            // 2.0, which JSON parsing stores as a float.
            if (!j.is_number_integer() ||
                (j.is_number_unsigned()
                     ? j.get<uint64_t>() > INT_MAX
                     : j.get<int64_t>() < INT_MIN || j.get<int64_t>() > INT_MAX)) {
                error = "expected an integer";
                return false;
            }
            out.integer = j.get<int>();
            return true;
        }
        case FieldKind::Float:
            if (!IsAuthoredNumber(j)) {
                error = j.is_number() ? "expected a number from -1000000 to 1000000"
                                      : "expected a number";
                return false;
            }
            out.numbers[0] = j.get<float>();
            return true;
        case FieldKind::Bool:
            if (!j.is_boolean()) {
                error = "expected true or false";
                return false;
            }
            out.integer = j.get<bool>() ? 1 : 0;
            return true;
        case FieldKind::String:
            if (!j.is_string()) {
                error = "expected a string";
                return false;
            }
            out.text = j.get<std::string>();
            return true;
        case FieldKind::Vec2:
            if (!ReadNumbers(j, 2, 2, out)) {
                error = "expected [x, y] within 1000000";
                return false;
            }
            return true;
        case FieldKind::Vec3:
            if (!ReadNumbers(j, 2, 3, out)) {
                error = "expected [x, y] or [x, y, z] within 1000000";
                return false;
            }
            return true;
        case FieldKind::Color:
            if (!ReadColor(j, out)) {
                error = "expected \"#RRGGBB\", \"#RRGGBBAA\", [r, g, b] or [r, g, b, a]";
                return false;
            }
            return true;
        case FieldKind::Enum: {
            if (j.is_string()) {
                const auto& name = j.get_ref<const std::string&>();
                // The position in the list is what gets stored, and setEnum later casts it to the
                // enum, so the names must stand in the order of the enum's values, counted from 0.
                // The match is exact, including case.
                for (size_t i = 0; i < enumNames.size(); ++i) {
                    if (enumNames[i] == name) {
                        out.integer = static_cast<int>(i);
                        return true;
                    }
                }
            }
            error = "expected one of " + NameList(enumNames);
            return false;
        }
        case FieldKind::AssetPath:
            if (!j.is_string()) {
                error = "expected a resource path";
                return false;
            }
            out.text = j.get<std::string>();
            // Only a notice: the context has no way to fail the read from here. An empty path is
            // valid and is not looked up.
            if (!out.text.empty()) context.NoteAssetPath(out.text);
            return true;
        case FieldKind::ObjectRef:
            return ReadReference(j, context, out.integer, error);
        case FieldKind::ComponentRef: {
            int object = -1;
            if (!ReadReference(j, context, object, error)) return false;
            // FindComponent needs a real object number, so a null reference skips it and stays -1.
            out.integer = object < 0 ? -1 : context.FindComponent(object, type.accepts);
            // Separates the two ways to reach -1: a null reference is fine, while an object that
            // was found but lacks a fitting component is an error. A found object also means that
            // `j` is a string, so quoting it below cannot throw.
            if (object >= 0 && out.integer < 0) {
                error = "'" + j.get<std::string>() + "' has no component of the field's type";
                return false;
            }
            return true;
        }
        // ReadValue handles these two itself before it calls this function.
        case FieldKind::List:
        case FieldKind::Struct:
            break;
    }
    error = "unsupported field";
    return false;
}

// Appends one error per bad value: every item of a list and every member of a struct is read,
// so a file's author sees all its mistakes at once.
void ReadValue(const FieldType& type, const std::vector<std::string>& enumNames, const json& j,
               FieldContext& context, FieldValue& out, std::vector<std::string>& errors) {
    // Collects the errors of one child in a list of its own, so only those get this step in front.
    // A bad `timeOn` in item 2 of a list comes back from the leaf as "expected a number", becomes
    // ".timeOn: expected a number" in the struct and "[2].timeOn: expected a number" in the list.
    auto readBelow = [&](const std::string& step, const FieldType& itemType,
                         const std::vector<std::string>& itemNames, const json& item,
                         FieldValue& itemOut) {
        std::vector<std::string> itemErrors;
        ReadValue(itemType, itemNames, item, context, itemOut, itemErrors);
        for (const std::string& e : itemErrors)
            errors.push_back(Below(step, e));
    };
    if (type.kind == FieldKind::List) {
        if (!j.is_array()) {
            errors.push_back("expected a list");
            return;
        }
        // Sized once up front, so item i of the JSON lands in item i of the value. An empty array
        // is valid and later empties the member.
        out.items.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i)
            readBelow("[" + std::to_string(i) + "]", *type.element, enumNames, j[i], out.items[i]);
        return;
    }
    if (type.kind == FieldKind::Struct) {
        if (!j.is_object()) {
            errors.push_back("expected an object");
            return;
        }
        // Only keys present in the JSON get an item, tagged with its field index. A member left
        // out has no item, so WriteValue leaves its default alone.
        for (const auto& [key, value] : j.items()) {
            const int index = type.fields->Find(key);
            if (index < 0) {
                errors.push_back(Below("." + key, "unknown field"));
                continue;
            }
            const FieldSet::Field& member = type.fields->At(static_cast<size_t>(index));
            FieldValue& item = out.items.emplace_back();
            item.field = index;
            readBelow("." + key, *member.type, member.enumNames, value, item);
        }
        return;
    }
    std::string error;
    if (!ReadLeaf(type, enumNames, j, context, out, error)) errors.push_back(std::move(error));
}

// `member` must point at the C++ type that `type` was deduced from, as the casts below are
// unchecked. The spans must follow the prefab's build order, since the stored reference numbers
// index them directly.
void WriteValue(const FieldType& type, const FieldValue& value, void* member,
                std::span<GameObject* const> objects, std::span<Component* const> components) {
    const float* n = value.numbers;
    switch (type.kind) {
        case FieldKind::Int:
            *static_cast<int*>(member) = value.integer;
            break;
        case FieldKind::Float:
            *static_cast<float*>(member) = n[0];
            break;
        case FieldKind::Bool:
            *static_cast<bool*>(member) = value.integer != 0;
            break;
        case FieldKind::String:
            *static_cast<std::string*>(member) = value.text;
            break;
        case FieldKind::Vec2:
            *static_cast<Vec2*>(member) = {n[0], n[1]};
            break;
        case FieldKind::Vec3:
            *static_cast<Vec3*>(member) = {n[0], n[1], n[2]};
            break;
        case FieldKind::Color:
            *static_cast<Color*>(member) = {n[0], n[1], n[2], n[3]};
            break;
        case FieldKind::Enum:
            // Goes through a hook because the enum's own type, and so its size, is known only
            // where the FieldType was made.
            type.setEnum(member, value.integer);
            break;
        case FieldKind::AssetPath:
            static_cast<AssetPath*>(member)->path = value.text;
            break;
        case FieldKind::ObjectRef:
            type.setObject(member, value.integer < 0 ? nullptr : objects[value.integer]);
            break;
        case FieldKind::ComponentRef:
            type.setComponent(member, value.integer < 0 ? nullptr : components[value.integer]);
            break;
        case FieldKind::List:
            // Must come before `at`, which indexes the vector. Resizing keeps elements the member
            // already had, so a struct element's unwritten fields keep what the constructor put
            // there.
            type.resize(member, value.items.size());
            for (size_t i = 0; i < value.items.size(); ++i)
                WriteValue(*type.element, value.items[i], type.at(member, i), objects, components);
            break;
        case FieldKind::Struct:
            for (const FieldValue& item : value.items) {
                // `access` takes the struct itself here, not the component that holds it.
                const FieldSet::Field& f = type.fields->At(static_cast<size_t>(item.field));
                WriteValue(*f.type, item, f.access(member), objects, components);
            }
            break;
    }
}

}  // namespace

// Compares counts instead of testing for empty, so a caller may pass a list that already has
// errors in it. After false, `out` may be partly filled and should be dropped.
bool ReadField(const FieldSet::Field& field, const json& j, FieldContext& context, FieldValue& out,
               std::vector<std::string>& errors) {
    const size_t before = errors.size();
    ReadValue(*field.type, field.enumNames, j, context, out, errors);
    return errors.size() == before;
}

void WriteField(const FieldSet::Field& field, const FieldValue& value, Component& component,
                std::span<GameObject* const> objects, std::span<Component* const> components) {
    // The pointer must be made from a Component, not from a derived class, because `access`
    // expects a Component* behind the void* and a derived address may differ.
    WriteValue(*field.type, value, field.access(static_cast<void*>(&component)), objects,
               components);
}

}  // namespace engine
