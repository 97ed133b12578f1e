/*
 * Turns prefab text into a checked PrefabAsset in two passes. The first walks the node tree, fills
 * the nodes, numbers objects and components in build order and queues each block of field values
 * as a job. The second reads those jobs through ReadField, which calls back into the loader to
 * resolve references against the finished numbering. Jobs point into the parsed JSON and the node
 * tree, so neither may move until the second pass ends. A mistake is logged and marks the file
 * refused while reading goes on, and the asset is handed out only if that mark is still clear.
 */
#include "engine/assets/detail/PrefabLoader.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/PrefabAsset.h"
#include "engine/assets/detail/FieldCodec.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

using nlohmann::json;
using Node = PrefabAsset::Node;

// The keys ReadNode accepts; others are reported, so a new node key has to be listed here as well
// as read. Nested nodes have their own list below, with "prefab" and "fields" in place of
// "components" and "children".
constexpr const char* kNodeKeys[] = {"name",     "id",       "tag",   "layer",      "active",
                                     "position", "rotation", "scale", "components", "children"};
constexpr const char* kNestedKeys[] = {"prefab", "name",     "id",       "tag",   "layer",
                                       "active", "position", "rotation", "scale", "fields"};
constexpr const char* kComponentKeys[] = {"type", "enabled", "fields"};
// Far deeper than any screen or level; the tree is walked recursively to load, place and destroy.
constexpr int kMaxDepth = 64;
// The bounds are spelled out in the text, so it has to change along with kMaxAuthoredNumber.
constexpr const char* kOutOfRange = "expected a number from -1000000 to 1000000";

// The array's length is deduced from the argument, so the key lists can grow without a count to
// maintain.
template <size_t N>
bool IsOneOf(const std::string& key, const char* const (&keys)[N]) {
    for (const char* k : keys)
        if (key == k) return true;
    return false;
}

// Where a check failed: "Trap.timeOn" and the object it sits on.
struct Place {
    std::string label;
    std::string object;
};

// Field values are read once the whole tree is known, so references may point forward.
struct FieldJob {
    // These are borrowed pointers. The type is kept alive by a component definition or a nested
    // asset, the JSON by the document in Load, and `out` lies in a vector that was reserved so
    // that it does not move.
    const ComponentType* type;
    const json* fields;
    std::vector<PrefabAsset::Binding>* out;
    std::string object;
};

// Reads a whole file even after a mistake, reporting each one with the file and the field, and
// refuses the file at the end if there was any: an author fixes them all in one go.
class PrefabLoader final : public FieldContext {
public:
    explicit PrefabLoader(std::string assetPath)
        : path(std::move(assetPath)), asset(std::make_shared<PrefabAsset>()) {
        // Reads the member, as the parameter has been moved from by now.
        asset->path = path;
    }

    // Gives up at once only when there is no root to walk. Later mistakes are collected, and the
    // result is decided after both passes.
    std::shared_ptr<const PrefabAsset> Load(std::string_view text) {
        json document;
        try {
            document = json::parse(text);
        } catch (const json::parse_error& e) {
            Report({"malformed JSON", ""}, ParseMessage(e.what()));
            return nullptr;
        }
        if (!document.is_object() || !document.contains("root")) {
            Report({"root", ""}, "expected an object with a \"root\" node");
            return nullptr;
        }
        // A parent of -1 marks the root, and the depth count starts at 1 for it.
        ReadNode(document["root"], asset->root, -1, "", true, 1);
        // Runs after the whole tree is read because a field may name an object further down: a
        // component on the root can hold "#man" although the child with that id comes later in the
        // file.
        for (const FieldJob& job : jobs)
            ReadFields(job);
        return isRefused ? nullptr : asset;
    }

    // "#man" is looked up among this file's ids. Other text is a path of child names walked down
    // from the root, which is object 0 because it is the first one numbered.
    bool FindObject(const std::string& ref, int& object, std::string& error) override {
        if (ref.starts_with("#")) {
            auto it = ids.find(ref.substr(1));
            if (it == ids.end()) {
                error = "no object with id '" + ref.substr(1) + "'";
                return false;
            }
            object = it->second;
            return true;
        }
        object = 0;
        if (ref == ".") return true;
        // For "Body/Head", nine characters long, the steps start at 0 and 5 and the loop ends when
        // start reaches 10. The `<=` lets a trailing slash run one more step with an empty name,
        // so "Body/" does not pass as "Body".
        for (size_t start = 0; start <= ref.size();) {
            size_t slash = std::min(ref.find('/', start), ref.size());
            object = FindChild(object, std::string_view(ref).substr(start, slash - start));
            if (object < 0) {
                error = "no object at '" + ref + "'";
                return false;
            }
            start = slash + 1;
        }
        return true;
    }

    // An object's components are numbered in one unbroken run, so a range is enough to find them
    // and the lowest number that fits wins. `object` must be a valid number; null references are
    // filtered out by the codec.
    int FindComponent(int object, bool (*accepts)(const Component&)) override {
        const auto& o = asset->objects[static_cast<size_t>(object)];
        for (int i = o.firstComponent; i < o.firstComponent + o.componentCount; ++i)
            if (asset->components[static_cast<size_t>(i)]->Satisfies(accepts)) return i;
        return -1;
    }

    // Logs without going through Report, so a missing asset does not refuse the prefab. The place
    // comes from `current`, which ReadFields sets before each field.
    void NoteAssetPath(const std::string& assetPath) override {
        if (!Assets::Exists(assetPath))
            LogWarning(Line(current, "no asset at '" + assetPath + "'"));
    }

private:
    // Text without the library's prefix is returned unchanged.
    static std::string ParseMessage(std::string what) {
        // "[json.exception.parse_error.101] parse error at line 1, column 5: ..."
        if (auto end = what.find("] "); what.starts_with("[json.") && end != std::string::npos)
            what.erase(0, end + 2);
        return what;
    }

    // Gives lines such as "Levels/Level_3: Trap.timeOn: expected a number (at Level_3/Saw_1)". The
    // last part is dropped when there is no object to name.
    std::string Line(const Place& place, const std::string& problem) const {
        std::string line = path + ": " + place.label + ": " + problem;
        if (!place.object.empty()) line += " (at " + place.object + ")";
        return line;
    }

    // Does not stop the reading. Callers that cannot go on write `return Report(...)`.
    void Report(const Place& place, const std::string& problem) {
        LogError(Line(place, problem));
        isRefused = true;
    }

    // A child is numbered after its parent, so the search starts just past it. It runs to the end
    // of the list because the descendants of earlier siblings lie between children. Among siblings
    // with the same name, the first in build order is found.
    int FindChild(int parent, std::string_view childName) const {
        for (size_t i = static_cast<size_t>(parent) + 1; i < asset->objects.size(); ++i)
            if (asset->objects[i].parent == parent && asset->objects[i].name == childName)
                return static_cast<int>(i);
        return -1;
    }

    // The order matters: the name is settled first because error places are built from it, then
    // keys and values are checked, and the object is numbered before its components and children,
    // which refer to that number.
    void ReadNode(const json& j, Node& node, int parent, const std::string& parentPlace,
                  bool isRoot, int depth) {
        if (!j.is_object()) return Report({"node", parentPlace}, "expected an object");
        const bool isNested = j.contains("prefab");
        // The root defaults to the last part of the path: "Levels/Level_3" gives "Level_3".
        // Without a slash, npos + 1 wraps to 0 and the whole path is used.
        node.name = isRoot ? path.substr(path.rfind('/') + 1) : "GameObject";
        if (j.contains("name")) {
            if (j["name"].is_string()) {
                node.name = j["name"].get<std::string>();
                node.given |= PrefabAsset::kGivenName;
            } else {
                Report({"name", parentPlace}, "expected a string");
            }
        }
        // A node that gives no name takes the one of the nested prefab's root, so paths and error
        // places use the name the placed object will have.
        const bool hasNested = isNested && LoadNested(j["prefab"], node, parentPlace);
        if (hasNested && !(node.given & PrefabAsset::kGivenName))
            node.name = node.nested->root.name;
        const std::string place = parentPlace.empty() ? node.name : parentPlace + "/" + node.name;
        auto at = [&](const std::string& key) { return Place{node.name + "." + key, place}; };

        for (const auto& [key, value] : j.items()) {
            // A key that is valid on plain nodes, such as "children", gets its own message on a
            // nested one instead of being called unknown.
            if (!(isNested ? IsOneOf(key, kNestedKeys) : IsOneOf(key, kNodeKeys)))
                Report(at(key), isNested && IsOneOf(key, kNodeKeys)
                                    ? "not allowed on a nested prefab"
                                    : "unknown key");
        }
        ReadNodeValues(j, node, at);

        // The number this node is about to get. It also holds for a nested prefab, whose root is
        // the first object ReadNested appends.
        const int index = static_cast<int>(asset->objects.size());
        // A nested prefab that did not load stands for no object, so its id names none.
        if (j.contains("id")) ReadId(j["id"], !isNested || hasNested ? index : -1, at("id"));
        if (isNested) {
            if (hasNested) ReadNested(j, node, parent, place, at);
            return;
        }

        // Added with no components yet: firstComponent is the current end of the list, and
        // ReadComponents raises the count for each one it accepts. Children are read afterwards,
        // so their components cannot fall inside this run.
        asset->objects.push_back(
            {node.name, parent, static_cast<int>(asset->components.size()), 0});
        if (j.contains("components")) ReadComponents(j["components"], node, index, place, at);
        if (j.contains("children")) {
            const json& children = j["children"];
            if (!children.is_array()) return Report(at("children"), "expected a list of nodes");
            // Loading, placing and destroying all walk the tree, so its depth is bounded.
            if (depth >= kMaxDepth && !children.empty())
                return Report(at("children"),
                              "nested deeper than " + std::to_string(kMaxDepth) + " objects");
            node.children.reserve(children.size());  // jobs keep pointers into the tree
            for (const json& child : children)
                ReadNode(child, node.children.emplace_back(), index, place, false, depth + 1);
        }
    }

    // An `object` of -1 checks only the form of the id and records nothing.
    void ReadId(const json& id, int object, const Place& at) {
        if (!id.is_string() || id.get_ref<const std::string&>().empty())
            return Report(at, "expected a non-empty string");
        // emplace leaves an existing entry alone, so the first node with an id keeps it and the
        // later one is reported.
        if (object >= 0 && !ids.emplace(id.get<std::string>(), object).second)
            Report(at, "duplicate id '" + id.get<std::string>() + "'");
    }

    // Reads the optional values except the name, which ReadNode needs earlier. Each accepted value
    // also sets its bit in `given`, which tells a value the node set from a default and so decides
    // what a nested prefab keeps.
    template <class At>
    void ReadNodeValues(const json& j, Node& node, const At& at) {
        // Reads one optional value; a present but bad one is reported and the default kept.
        // `problem` names what is wrong with a value, or is null when it is fine.
        auto read = [&](const char* key, PrefabAsset::Given given, auto problem, auto take) {
            if (!j.contains(key)) return;
            if (const char* wrong = problem(j[key])) return Report(at(key), wrong);
            take(j[key]);
            node.given |= given;
        };
        // Gives `read` the form it wants from a check: null for a good value, otherwise the
        // message.
        auto expect = [](bool isValid, const char* expected) -> const char* {
            return isValid ? nullptr : expected;
        };
        read(
            "tag", PrefabAsset::kGivenTag,
            [&](const json& v) { return expect(v.is_string(), "expected a string"); },
            [&](const json& v) { node.tag = v.get<std::string>(); });
        read(
            "layer", PrefabAsset::kGivenLayer,
            [&](const json& v) { return expect(v.is_number_integer(), "expected an integer"); },
            [&](const json& v) { node.layer = v.get<int>(); });
        read(
            "active", PrefabAsset::kGivenActive,
            [&](const json& v) { return expect(v.is_boolean(), "expected true or false"); },
            [&](const json& v) { node.isActive = v.get<bool>(); });
        // The check has to pass before the values are taken, since indexing a const array beyond
        // its end is undefined. With only two numbers, z is 0.
        read(
            "position", PrefabAsset::kGivenPosition,
            [&](const json& v) {
                return expect(IsNumbers(v, 2, 3), "expected [x, y] or [x, y, z] within 1000000");
            },
            [&](const json& v) {
                node.position = {v[0].get<float>(), v[1].get<float>(),
                                 v.size() > 2 ? v[2].get<float>() : 0.0f};
            });
        // Two messages, so a number beyond the bounds is not reported as something other than a
        // number.
        read(
            "rotation", PrefabAsset::kGivenRotation,
            [&](const json& v) {
                return !v.is_number() ? "expected a number"
                                      : expect(IsAuthoredNumber(v), kOutOfRange);
            },
            [&](const json& v) { node.rotation = v.get<float>(); });
        read(
            "scale", PrefabAsset::kGivenScale,
            [&](const json& v) {
                return expect(IsAuthoredNumber(v) || IsNumbers(v, 2, 2),
                              "expected [x, y] or a number within 1000000");
            },
            [&](const json& v) {
                // One number scales both axes: 2 gives (2, 2).
                node.scale = v.is_number() ? Vec2{v.get<float>(), v.get<float>()}
                                           : Vec2{v[0].get<float>(), v[1].get<float>()};
            });
    }

    // Checks without storing anything, so it must succeed before elements are picked out by index.
    static bool IsNumbers(const json& j, size_t minCount, size_t maxCount) {
        if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return false;
        for (const json& n : j)
            if (!IsAuthoredNumber(n)) return false;
        return true;
    }

    // Fills two lists in step: the definitions on the node, which hold the settings, and the
    // asset's flat list of types, whose positions are the component numbers. An entry without a
    // usable type is left out of both.
    template <class At>
    void ReadComponents(const json& list, Node& node, int object, const std::string& place,
                        const At& at) {
        if (!list.is_array()) return Report(at("components"), "expected a list of components");
        node.components.reserve(list.size());  // jobs keep pointers into the definitions
        for (const json& c : list) {
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
                Report(at("components"), "expected {\"type\": name, \"fields\": {...}}");
                continue;
            }
            const std::string typeName = c["type"].get<std::string>();
            for (const auto& [key, value] : c.items())
                if (!IsOneOf(key, kComponentKeys))
                    Report({typeName + "." + key, place}, "unknown key");
            auto type = ComponentRegistry::Find(typeName);
            if (!type) {
                Report({typeName, place}, "unknown component type");
                continue;
            }
            auto& def = node.components.emplace_back();
            // Holding the shared pointer here keeps the type alive for the raw pointers stored in
            // the job and in the flat list.
            def.type = type;
            if (c.contains("enabled")) {
                if (c["enabled"].is_boolean())
                    def.isEnabled = c["enabled"].get<bool>();
                else
                    Report({typeName + ".enabled", place}, "expected true or false");
            }
            if (c.contains("fields")) {
                if (c["fields"].is_object())
                    jobs.push_back({type.get(), &c["fields"], &def.fields, place});
                else
                    Report({typeName + ".fields", place}, "expected an object");
            }
            // Also reached when "enabled" or "fields" was bad, so references to this component
            // still resolve and cause no further errors.
            asset->components.push_back(type.get());
            ++asset->objects[static_cast<size_t>(object)].componentCount;
        }
    }

    // On failure `nested` is null, and ReadNode then adds no object for the node. The error names
    // the parent's place because this node's own is not settled yet.
    bool LoadNested(const json& prefab, Node& node, const std::string& parentPlace) {
        const Place at{node.name + ".prefab", parentPlace};
        if (!prefab.is_string()) {
            Report(at, "expected a resource path");
            return false;
        }
        node.nested = Prefab::Load(prefab.get<std::string>());
        if (!node.nested) Report(at, "cannot load '" + prefab.get<std::string>() + "'");
        return node.nested != nullptr;
    }

    // Copies the nested prefab's flat lists to the end of this asset's, shifting the numbers. With
    // 5 objects and 7 components already present, a nested object with parent 0 and firstComponent
    // 2 gets parent 5 and firstComponent 9. The nested root, whose parent is -1, is hung under
    // this node's parent.
    template <class At>
    void ReadNested(const json& j, Node& node, int parent, const std::string& place, const At& at) {
        const std::string& nestedPath = node.nested->path;
        const int objectBase = static_cast<int>(asset->objects.size());
        const int componentBase = static_cast<int>(asset->components.size());
        for (const auto& o : node.nested->objects) {
            asset->objects.push_back({o.name, o.parent < 0 ? parent : o.parent + objectBase,
                                      o.firstComponent + componentBase, o.componentCount});
        }
        // Paths in this file find the nested root by the name it was placed under, not by the one
        // in its own file.
        asset->objects[static_cast<size_t>(objectBase)].name = node.name;
        asset->components.insert(asset->components.end(), node.nested->components.begin(),
                                 node.nested->components.end());

        if (!j.contains("fields")) return;
        const json& fields = j["fields"];
        if (!fields.is_object()) return Report(at("fields"), "expected {type: {field: value}}");
        node.overrides.reserve(fields.size());  // jobs keep pointers into the overrides
        // Build order puts the root first, and an asset that loaded has at least that object.
        const auto& nestedRoot = node.nested->objects.front();
        for (const auto& [typeName, values] : fields.items()) {
            int found = -1;
            // Stops at the first component of that type, so when the root has two alike, the
            // override goes to the earlier one.
            for (int i = nestedRoot.firstComponent;
                 found < 0 && i < nestedRoot.firstComponent + nestedRoot.componentCount; ++i)
                if (node.nested->components[static_cast<size_t>(i)]->Name() == typeName) found = i;
            if (found < 0) {
                Report(at("fields." + typeName),
                       "'" + nestedPath + "' has no " + typeName + " on its root");
                continue;
            }
            if (!values.is_object()) {
                Report(at("fields." + typeName), "expected {field: value}");
                continue;
            }
            auto& override = node.overrides.emplace_back();
            // Numbered within the nested prefab, so componentBase is not added.
            override.component = static_cast<size_t>(found);
            override.type = node.nested->components[static_cast<size_t>(found)];
            // Queued like ordinary fields, so a reference in an override is resolved in this
            // file's objects and ids, not in the nested prefab's.
            jobs.push_back({override.type, &values, &override.fields, place});
        }
    }

    // Reads one block of fields. Accepted values are appended as bindings, while a bad one is
    // reported and skipped so the rest still get checked.
    void ReadFields(const FieldJob& job) {
        const FieldSet& fields = job.type->Fields();
        for (const auto& [key, value] : job.fields->items()) {
            // Set before the value is read because NoteAssetPath uses it for its warning during
            // ReadField.
            current = {job.type->Name() + "." + key, job.object};
            const int field = fields.Find(key);
            if (field < 0) {
                Report(current, "unknown field");
                continue;
            }
            PrefabAsset::Binding binding{static_cast<size_t>(field), {}};
            std::vector<std::string> errors;
            // Passes the loader itself as the context, which is how the codec reaches FindObject,
            // FindComponent and NoteAssetPath.
            if (ReadField(fields.At(binding.field), value, *this, binding.value, errors)) {
                job.out->push_back(std::move(binding));
                continue;
            }
            for (std::string& error : errors) {
                Place place = current;
                if (error.starts_with("[") || error.starts_with(".")) {  // "[2].timeOn: ..."
                    // Moves the path inside the value over to the label: "[2].timeOn: expected a
                    // number" under "Spawner.waves" is reported as "Spawner.waves[2].timeOn" with
                    // the problem "expected a number".
                    const size_t colon = error.find(": ");
                    place.label += error.substr(0, colon);
                    error.erase(0, colon + 2);
                }
                Report(place, error);
            }
        }
    }

    std::string path;
    std::shared_ptr<PrefabAsset> asset;
    // Holds ids from this file alone. Those of nested prefabs are not added, so both files may use
    // the same one.
    std::map<std::string, int> ids;
    std::vector<FieldJob> jobs;
    Place current;
    // Once set it stays set, and Load then returns null.
    bool isRefused = false;
};

}  // namespace

// Makes a new loader for each text, so ids, jobs and the refused mark do not carry over between
// files. Load itself catches only parse_error; other exceptions, such as the one for a number too
// large for a double, end up here and also give null.
std::shared_ptr<const PrefabAsset> LoadPrefabText(const std::string& path, std::string_view text) {
    try {
        return PrefabLoader(path).Load(text);
    } catch (const std::exception& e) {  // a check missed above; still only a refused file
        LogError(path + ": " + e.what());
        return nullptr;
    }
}

}  // namespace engine
