/*
 * Turns prefab JSON into a PrefabAsset, or logs the first problem and gives up on the whole file.
 * ReadNode walks the tree depth first, filling nodes, numbering objects and components and
 * collecting ids, and queues a job for each set of field values. ReadFields then decodes those
 * jobs, passing the loader as the FieldContext that turns references into numbers. Jobs hold raw
 * pointers into the JSON document and the node tree, so neither may move before the second phase
 * ends.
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

constexpr const char* kNodeKeys[] = {"name",     "id",       "tag",   "layer",      "active",
                                     "position", "rotation", "scale", "components", "children"};
// A nested placement has prefab and fields instead of components and children: its tree comes from
// the other file, and this one can change values but not structure.
constexpr const char* kNestedKeys[] = {"prefab", "name",     "id",       "tag",   "layer",
                                       "active", "position", "rotation", "scale", "fields"};
constexpr const char* kComponentKeys[] = {"type", "enabled", "fields"};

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
    const ComponentType* type;
    // Points into the document local to Load, so a job is valid only during that call.
    const json* fields;
    // Points into a component or override inside the node tree. If a vector holding it
    // reallocated, this would dangle, which is why those vectors are reserved before they are
    // filled.
    std::vector<PrefabAsset::Binding>* out;
    std::string object;
};

class PrefabLoader final : public FieldContext {
public:
    explicit PrefabLoader(std::string assetPath)
        : path(std::move(assetPath)), asset(std::make_shared<PrefabAsset>()) {
        asset->path = path;
    }

    std::shared_ptr<const PrefabAsset> Load(std::string_view text) {
        json document;
        try {
            document = json::parse(text);
        } catch (const json::parse_error& e) {
            Refuse({"malformed JSON", ""}, ParseMessage(e.what()));
            return nullptr;
        }
        if (!document.is_object() || !document.contains("root")) {
            Refuse({"root", ""}, "expected an object with a \"root\" node");
            return nullptr;
        }
        // The parent -1 marks the file's root; ReadNested looks for it when this asset is placed
        // inside another.
        if (!ReadNode(document["root"], asset->root, -1, "", true)) return nullptr;
        for (const FieldJob& job : jobs)
            if (!ReadFields(job)) return nullptr;
        return asset;
    }

    // "#id" is a lookup in this file's ids; other text is a path of child names below the root.
    // For "Body/Head" the first slash is at 4, giving "Body" and start 5; no slash follows, so the
    // end is 9, giving "Head" and start 10, which ends the loop. A trailing slash makes one more
    // round that looks for a child with an empty name.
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

    // Works because an object's components are numbered in one unbroken run. The first fitting one
    // in listed order wins, and the result is its number in the whole file, not within the object.
    int FindComponent(int object, bool (*accepts)(const Component&)) override {
        const auto& o = asset->objects[static_cast<size_t>(object)];
        for (int i = o.firstComponent; i < o.firstComponent + o.componentCount; ++i)
            if (asset->components[static_cast<size_t>(i)]->Satisfies(accepts)) return i;
        return -1;
    }

    // A missing asset is a warning and does not refuse the file. The message takes its place from
    // current, which ReadFields sets before it decodes a value.
    void NoteAssetPath(const std::string& assetPath) override {
        if (!Assets::Exists(assetPath))
            LogWarning(Line(current, "no asset at '" + assetPath + "'"));
    }

private:
    static std::string ParseMessage(std::string what) {
        // "[json.exception.parse_error.101] parse error at line 1, column 5: ..."
        if (auto end = what.find("] "); what.starts_with("[json.") && end != std::string::npos)
            what.erase(0, end + 2);
        return what;
    }

    // For path "Traps/Saw" this gives, for example, "Traps/Saw: Trap.timeOn: unknown field (at
    // Saw/Blade)".
    std::string Line(const Place& place, const std::string& problem) const {
        std::string line = path + ": " + place.label + ": " + problem;
        if (!place.object.empty()) line += " (at " + place.object + ")";
        return line;
    }

    // The constant false lets a check log and fail in one return statement.
    bool Refuse(const Place& place, const std::string& problem) const {
        LogError(Line(place, problem));
        return false;
    }

    // Children are numbered after their parent, so the scan can start just past it. It runs over
    // later subtrees too, and the parent test filters those out. Among siblings of the same name
    // the first one wins.
    int FindChild(int parent, std::string_view childName) const {
        for (size_t i = static_cast<size_t>(parent) + 1; i < asset->objects.size(); ++i)
            if (asset->objects[i].parent == parent && asset->objects[i].name == childName)
                return static_cast<int>(i);
        return -1;
    }

    bool ReadNode(const json& j, Node& node, int parent, const std::string& parentPlace,
                  bool isRoot) {
        if (!j.is_object()) return Refuse({"node", parentPlace}, "expected an object");
        const bool isNested = j.contains("prefab");
        // The root is named after the file: "Traps/Saw" gives "Saw". Without a slash, rfind
        // returns npos, and adding 1 wraps to 0, so the whole path is the name.
        node.name = isRoot ? path.substr(path.rfind('/') + 1) : "GameObject";
        if (j.contains("name")) {
            if (!j["name"].is_string()) return Refuse({"name", parentPlace}, "expected a string");
            node.name = j["name"].get<std::string>();
            node.given |= PrefabAsset::kGivenName;
        }
        if (isNested) {
            // Loaded before the remaining checks because an unnamed placement takes the nested
            // root's name, which the error places below and name paths both need.
            if (!LoadNested(j["prefab"], node, parentPlace)) return false;
            if (!(node.given & PrefabAsset::kGivenName)) node.name = node.nested->root.name;
        }
        // Error places begin with the root's name, while reference paths begin below the root.
        const std::string place = parentPlace.empty() ? node.name : parentPlace + "/" + node.name;
        auto at = [&](const std::string& key) { return Place{node.name + "." + key, place}; };

        for (const auto& [key, value] : j.items()) {
            // On a nested node, "children" is reported as not allowed, while a misspelt key is
            // reported as unknown.
            if (!(isNested ? IsOneOf(key, kNestedKeys) : IsOneOf(key, kNodeKeys)))
                return Refuse(at(key), isNested && IsOneOf(key, kNodeKeys)
                                           ? "not allowed on a nested prefab"
                                           : "unknown key");
        }
        if (!ReadNodeValues(j, node, at)) return false;

        // The number this node is about to get. For a nested prefab, ReadNested puts the nested
        // root at exactly this index, so an id on the placement refers to that root.
        const int index = static_cast<int>(asset->objects.size());
        if (j.contains("id")) {
            const json& id = j["id"];
            if (!id.is_string() || id.get_ref<const std::string&>().empty())
                return Refuse(at("id"), "expected a non-empty string");
            // The ids of a nested file are not copied here, so "#id" cannot reach into it. A name
            // path can, because its objects join the flat list.
            if (!ids.emplace(id.get<std::string>(), index).second)
                return Refuse(at("id"), "duplicate id '" + id.get<std::string>() + "'");
        }
        if (isNested) return ReadNested(j, node, parent, place, at);

        // The count starts at 0 and grows in ReadComponents. Components must be read before
        // children, or a child's components would land inside this object's run.
        asset->objects.push_back(
            {node.name, parent, static_cast<int>(asset->components.size()), 0});
        if (j.contains("components") && !ReadComponents(j["components"], node, index, place, at))
            return false;
        if (j.contains("children")) {
            const json& children = j["children"];
            if (!children.is_array()) return Refuse(at("children"), "expected a list of nodes");
            node.children.reserve(children.size());  // jobs keep pointers into the tree
            for (const json& child : children) {
                node.children.emplace_back();
                if (!ReadNode(child, node.children.back(), index, place, false)) return false;
            }
        }
        return true;
    }

    // A given bit is set once its value has passed the check. Prefab::Instantiate relies on these
    // bits to tell which values replace those of a nested prefab, so a value read without its bit
    // would be ignored there.
    template <class At>
    bool ReadNodeValues(const json& j, Node& node, const At& at) {
        if (j.contains("tag")) {
            if (!j["tag"].is_string()) return Refuse(at("tag"), "expected a string");
            node.tag = j["tag"].get<std::string>();
            node.given |= PrefabAsset::kGivenTag;
        }
        if (j.contains("layer")) {
            // A layer written as 2.0 is refused, because the JSON library stores it as a
            // floating-point number.
            if (!j["layer"].is_number_integer()) return Refuse(at("layer"), "expected an integer");
            node.layer = j["layer"].get<int>();
            node.given |= PrefabAsset::kGivenLayer;
        }
        if (j.contains("active")) {
            if (!j["active"].is_boolean()) return Refuse(at("active"), "expected true or false");
            node.isActive = j["active"].get<bool>();
            node.given |= PrefabAsset::kGivenActive;
        }
        if (j.contains("position")) {
            const json& p = j["position"];
            if (!IsNumbers(p, 2, 3)) return Refuse(at("position"), "expected [x, y] or [x, y, z]");
            // With two numbers z becomes 0, also on a nested prefab, where the whole position is
            // replaced.
            node.position = {p[0].get<float>(), p[1].get<float>(),
                             p.size() > 2 ? p[2].get<float>() : 0.0f};
            node.given |= PrefabAsset::kGivenPosition;
        }
        if (j.contains("rotation")) {
            if (!j["rotation"].is_number()) return Refuse(at("rotation"), "expected a number");
            node.rotation = j["rotation"].get<float>();
            node.given |= PrefabAsset::kGivenRotation;
        }
        if (j.contains("scale")) {
            const json& s = j["scale"];
            if (s.is_number()) {
                node.scale = {s.get<float>(), s.get<float>()};
            } else if (IsNumbers(s, 2, 2)) {
                node.scale = {s[0].get<float>(), s[1].get<float>()};
            } else {
                return Refuse(at("scale"), "expected [x, y] or a number");
            }
            node.given |= PrefabAsset::kGivenScale;
        }
        return true;
    }

    static bool IsNumbers(const json& j, size_t minCount, size_t maxCount) {
        // The size is checked first, so callers can index up to minCount without a further test.
        if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return false;
        for (const json& n : j)
            if (!n.is_number()) return false;
        return true;
    }

    template <class At>
    bool ReadComponents(const json& list, Node& node, int object, const std::string& place,
                        const At& at) {
        if (!list.is_array()) return Refuse(at("components"), "expected a list of components");
        // Keeps earlier components in place while later ones are added, since queued jobs point at
        // their field lists.
        node.components.reserve(list.size());
        for (const json& c : list) {
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                return Refuse(at("components"), "expected {\"type\": name, \"fields\": {...}}");
            const std::string typeName = c["type"].get<std::string>();
            auto type = ComponentRegistry::Find(typeName);
            if (!type) return Refuse({typeName, place}, "unknown component type");
            for (const auto& [key, value] : c.items())
                if (!IsOneOf(key, kComponentKeys))
                    return Refuse({typeName + "." + key, place}, "unknown key");
            auto& def = node.components.emplace_back();
            def.type = type;
            if (c.contains("enabled")) {
                if (!c["enabled"].is_boolean())
                    return Refuse({typeName + ".enabled", place}, "expected true or false");
                def.isEnabled = c["enabled"].get<bool>();
            }
            if (c.contains("fields")) {
                if (!c["fields"].is_object())
                    return Refuse({typeName + ".fields", place}, "expected an object");
                // The values are only queued here: a reference in them may name an object that has
                // not been numbered yet.
                jobs.push_back({type.get(), &c["fields"], &def.fields, place});
            }
            // Appended in the order of node.components, the order in which an instance creates
            // them, so a number means the same component in both. The raw pointer stays valid
            // because def.type shares ownership of the type.
            asset->components.push_back(type.get());
            ++asset->objects[static_cast<size_t>(object)].componentCount;
        }
        return true;
    }

    // Goes through the cached Prefab::Load, which also refuses cycles. The nested file logs its
    // own error first, and the line here adds which node asked for it. An unnamed node still has
    // its default name at this point, so that is what the label shows.
    bool LoadNested(const json& prefab, Node& node, const std::string& parentPlace) {
        const Place at{node.name + ".prefab", parentPlace};
        if (!prefab.is_string()) return Refuse(at, "expected a resource path");
        node.nested = Prefab::Load(prefab.get<std::string>());
        if (!node.nested) return Refuse(at, "cannot load '" + prefab.get<std::string>() + "'");
        return true;
    }

    // Copies the nested prefab's flat lists into this file's numbering. With 4 objects and 6
    // components already present, the nested root becomes object 4 under parent, a child whose
    // parent was 0 now has parent 4, and a first component of 1 becomes 7.
    template <class At>
    bool ReadNested(const json& j, Node& node, int parent, const std::string& place, const At& at) {
        const std::string& nestedPath = node.nested->path;
        const int objectBase = static_cast<int>(asset->objects.size());
        const int componentBase = static_cast<int>(asset->components.size());
        for (const auto& o : node.nested->objects) {
            asset->objects.push_back({o.name, o.parent < 0 ? parent : o.parent + objectBase,
                                      o.firstComponent + componentBase, o.componentCount});
        }
        // Name paths in this file must find the placed name, not the one the nested file uses.
        asset->objects[static_cast<size_t>(objectBase)].name = node.name;
        asset->components.insert(asset->components.end(), node.nested->components.begin(),
                                 node.nested->components.end());

        if (!j.contains("fields")) return true;
        const json& fields = j["fields"];
        if (!fields.is_object()) return Refuse(at("fields"), "expected {type: {field: value}}");
        node.overrides.reserve(fields.size());
        // Taken from the nested asset, not from the copy above, so override numbers stay relative
        // to the nested prefab; the build adds the base of the instance.
        const auto& nestedRoot = node.nested->objects.front();
        for (const auto& [typeName, values] : fields.items()) {
            int found = -1;
            // If the root has two components of the same type, the first one gets the values.
            for (int i = nestedRoot.firstComponent;
                 found < 0 && i < nestedRoot.firstComponent + nestedRoot.componentCount; ++i)
                if (node.nested->components[static_cast<size_t>(i)]->Name() == typeName) found = i;
            if (found < 0)
                return Refuse(at("fields." + typeName),
                              "'" + nestedPath + "' has no " + typeName + " on its root");
            if (!values.is_object())
                return Refuse(at("fields." + typeName), "expected {field: value}");
            auto& override = node.overrides.emplace_back();
            override.component = static_cast<size_t>(found);
            override.type = node.nested->components[static_cast<size_t>(found)];
            // Decoded by this loader, so a reference in an override names an object of this file,
            // not of the nested one.
            jobs.push_back({override.type, &values, &override.fields, place});
        }
        return true;
    }

    // Fields the file leaves out get no binding, so they keep the value the component was created
    // with or, for an override, the nested prefab's value.
    bool ReadFields(const FieldJob& job) {
        const FieldSet& fields = job.type->Fields();
        for (const auto& [key, value] : job.fields->items()) {
            current = {job.type->Name() + "." + key, job.object};
            const int field = fields.Find(key);
            if (field < 0) return Refuse(current, "unknown field");
            PrefabAsset::Binding binding{static_cast<size_t>(field), {}};
            std::string error;
            if (!ReadField(fields.At(binding.field), value, *this, binding.value, error)) {
                // With label "Level.traps" and error "[2]: expected an object", the colon is at 3:
                // "[2]" moves to the label, and erasing 5 characters leaves "expected an object".
                if (error.starts_with("[") || error.starts_with(".")) {  // "Level.traps[2]: ..."
                    const size_t colon = error.find(": ");
                    current.label += error.substr(0, colon);
                    error.erase(0, colon + 2);
                }
                return Refuse(current, error);
            }
            job.out->push_back(std::move(binding));
        }
        return true;
    }

    std::string path;
    std::shared_ptr<PrefabAsset> asset;
    std::map<std::string, int> ids;
    std::vector<FieldJob> jobs;
    Place current;
};

}  // namespace

// Each call has its own loader, so the ids and jobs of a nested file, which arrives here again
// through Prefab::Load, do not mix with those of the outer one.
std::shared_ptr<const PrefabAsset> LoadPrefabText(const std::string& path, std::string_view text) {
    try {
        return PrefabLoader(path).Load(text);
    } catch (const std::exception& e) {  // a check missed above; still only a refused file
        LogError(path + ": " + e.what());
        return nullptr;
    }
}

}  // namespace engine
