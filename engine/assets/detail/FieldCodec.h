#pragma once
// Between JSON, checked field values and component members. Only the assets module includes this.

#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/FieldSet.h"
#include "engine/assets/FieldValue.h"

namespace engine {

class Component;
class GameObject;

// Authored numbers reach physics, drawing and sound: one past this (or past a float, which would
// read as infinity) is a broken asset, not a value to pass on.
constexpr double kMaxAuthoredNumber = 1e6;
bool IsAuthoredNumber(const nlohmann::json& j);

// What reading a value needs from the prefab being loaded.
class FieldContext {
public:
    virtual ~FieldContext() = default;
    // "#id" or a name path to an object number; false with `error` set when there is none.
    virtual bool FindObject(const std::string& ref, int& object, std::string& error) = 0;
    // Number of the first component on `object` that passes `accepts`, or -1.
    virtual int FindComponent(int object, bool (*accepts)(const Component&)) = 0;
    // A resource path was read; a missing asset is only warned about.
    virtual void NoteAssetPath(const std::string& path) = 0;
};

// False on a bad value, with one line appended to `errors` for each bad part of it: "expected a
// number", or below the field "[2].target: no object with id 'x'".
bool ReadField(const FieldSet::Field& field, const nlohmann::json& json, FieldContext& context,
               FieldValue& out, std::vector<std::string>& errors);

// `objects` and `components` are the instance's, numbered as in its asset.
void WriteField(const FieldSet::Field& field, const FieldValue& value, Component& component,
                std::span<GameObject* const> objects, std::span<Component* const> components);

}  // namespace engine
