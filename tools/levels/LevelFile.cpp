/*
 * Edits level prefabs as JSON while leaving everything else in them as it was read. FromText or
 * Load parses the text into a Doc, the Set methods find nodes with Walk and change them in place,
 * and Text or Save writes the tree back through Write. Changes stay in memory until Save. Failures
 * return an empty optional or false with a message in `error`.
 */
#include "tools/levels/LevelFile.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

using Json = nlohmann::ordered_json;

// ordered_json keeps the keys in file order, so a saved level differs from its source mainly where
// it was edited.
struct LevelFile::Doc {
    Json root;
};

namespace {

// Rounds to three decimals as a double: 1.23456f becomes 1.235. Widening without rounding would
// print the float's noise, such as 0.10000000149 for 0.1f.
double Rounded(float value) {
    return std::round(static_cast<double>(value) * 1000.0) / 1000.0;
}

// True for an empty array too, so Write prints that as "[]".
bool IsFlat(const Json& array) {
    for (const Json& item : array)
        if (item.is_structured()) return false;
    return true;
}

// Indents by one space per level and keeps arrays of plain values on one line. A list of points
// thus takes one line per point, such as "[0.5, 1.235, 0]". Empty objects fall through to dump and
// print as "{}".
void Write(const Json& value, int indent, std::string& out) {
    const std::string pad(indent, ' ');
    const std::string inner(indent + 1, ' ');
    if (value.is_object() && !value.empty()) {
        out += "{\n";
        size_t i = 0;
        for (const auto& [key, item] : value.items()) {
            // Json(key).dump() adds the quotes and escapes.
            out += inner + Json(key).dump() + ": ";
            Write(item, indent + 1, out);
            out += ++i < value.size() ? ",\n" : "\n";
        }
        out += pad + "}";
    } else if (value.is_array() && !value.empty() && !IsFlat(value)) {
        out += "[\n";
        for (size_t i = 0; i < value.size(); ++i) {
            out += inner;
            Write(value[i], indent + 1, out);
            out += i + 1 < value.size() ? ",\n" : "\n";
        }
        out += pad + "]";
    } else if (value.is_array()) {
        out += "[";
        for (size_t i = 0; i < value.size(); ++i)
            out += (i ? ", " : "") + value[i].dump();
        out += "]";
    } else {
        out += value.dump();
    }
}

// Depth-first over the prefab's nodes, with the summed authored position of the node's parents.
// Stops when `visit` returns true.
bool Walk(Json& node, engine::Vec2 parentOffset,
          const std::function<bool(Json&, engine::Vec2)>& visit) {
    // The node's own position isn't in the offset it is visited with. If a root at [1, 2] has a
    // child at [3, 4], the child is visited with (1, 2) and its children with (4, 6).
    if (visit(node, parentOffset)) return true;
    engine::Vec2 offset = parentOffset;
    // contains comes first because [] on a mutable Json inserts a missing key as null, which would
    // then be saved.
    if (node.contains("position") && node["position"].is_array() && node["position"].size() >= 2)
        offset += engine::Vec2{node["position"][0].get<float>(), node["position"][1].get<float>()};
    if (!node.contains("children") || !node["children"].is_array()) return false;
    for (Json& child : node["children"])
        if (Walk(child, offset, visit)) return true;
    return false;
}

// Points into the tree, so writing through it edits the document. The first component of the type
// wins.
Json* ComponentOf(Json& node, std::string_view type) {
    if (!node.contains("components") || !node["components"].is_array()) return nullptr;
    for (Json& component : node["components"])
        if (component.value("type", std::string()) == type) return &component;
    return nullptr;
}

// Creates the object when it is missing or of another type, so callers can write fields straight
// away.
Json& FieldsOf(Json& component) {
    if (!component.contains("fields") || !component["fields"].is_object())
        component["fields"] = Json::object();
    return component["fields"];
}

// `parentOffset` may be null, and is left alone when no node has the id.
Json* NodeWithId(Json& root, const std::string& id, engine::Vec2* parentOffset) {
    Json* found = nullptr;
    Walk(root, {}, [&](Json& node, engine::Vec2 offset) {
        if (node.value("id", std::string()) != id) return false;
        found = &node;
        if (parentOffset) *parentOffset = offset;
        return true;
    });
    return found;
}

// The node a "#id" reference field points at.
Json* Referenced(Json& root, Json& fields, const char* field, engine::Vec2* parentOffset) {
    if (!fields.contains(field) || !fields[field].is_string()) return nullptr;
    const std::string ref = fields[field].get<std::string>();
    // "#12" refers to id "12". A bare "#" is refused, since an empty id would match the first node
    // that has none.
    if (ref.size() < 2 || ref[0] != '#') return nullptr;
    return NodeWithId(root, ref.substr(1), parentOffset);
}

// Replaces the whole point list, and checks everything before that, so on failure the old points
// remain.
bool SetLinePositions(Json& node, const std::vector<engine::Vec2>& points, const char* owner,
                      std::string& error) {
    Json* line = ComponentOf(node, "LineRenderer");
    if (!line) {
        error = std::string("the ") + owner + "'s object has no LineRenderer";
        return false;
    }
    Json& fields = FieldsOf(*line);
    // The points are written as world positions; with useWorldSpace off they would be read
    // relative to the object. A missing field counts as on.
    if (!fields.value("useWorldSpace", true)) {
        error = std::string("the ") + owner + "'s LineRenderer must keep useWorldSpace on";
        return false;
    }
    Json positions = Json::array();
    for (engine::Vec2 p : points)
        positions.push_back({Rounded(p.x), Rounded(p.y), 0});
    fields["positions"] = std::move(positions);
    return true;
}

}  // namespace

// The move operations and the destructor are defined here, where Doc is complete, because
// unique_ptr needs the full type to delete it. A moved-from LevelFile has no Doc and must not be
// used until it is assigned again.
LevelFile::LevelFile(std::unique_ptr<Doc> doc) : doc(std::move(doc)) {}
LevelFile::LevelFile(LevelFile&&) noexcept = default;
LevelFile& LevelFile::operator=(LevelFile&&) noexcept = default;
LevelFile::~LevelFile() = default;

std::optional<LevelFile> LevelFile::FromText(const std::string& text, std::string& error) {
    auto doc = std::make_unique<Doc>();
    // With exceptions off, bad JSON comes back as a discarded value, which the next check turns
    // into an error. That check also guarantees the "root" object the other methods index without
    // looking.
    doc->root = Json::parse(text, nullptr, false);
    if (doc->root.is_discarded() || !doc->root.is_object() || !doc->root.contains("root") ||
        !doc->root["root"].is_object()) {
        error = "not a prefab with a \"root\" object";
        return std::nullopt;
    }
    return LevelFile(std::move(doc));
}

std::optional<LevelFile> LevelFile::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::optional<LevelFile> level = FromText(text.str(), error);
    if (!level) error = file.string() + ": " + error;
    return level;
}

std::string LevelFile::Text() const {
    std::string out;
    Write(doc->root, 0, out);
    return out + "\n";
}

bool LevelFile::Save(const std::filesystem::path& file, std::string& error) const {
    std::ofstream out(file, std::ios::trunc | std::ios::binary);
    out << Text();
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

bool LevelFile::SetHintLine(const std::vector<engine::Vec2>& points, std::string& error) {
    Json* hintNode = nullptr;
    Walk(doc->root["root"], {}, [&](Json& node, engine::Vec2) {
        // Stops at the first node with a Hint; its LineRenderer has to sit on that same node.
        if (!ComponentOf(node, "Hint")) return false;
        hintNode = &node;
        return true;
    });
    if (!hintNode) {
        error = "the level has no object with a Hint";
        return false;
    }
    return SetLinePositions(*hintNode, points, "Hint", error);
}

bool LevelFile::HasTutorial() const {
    bool found = false;
    // Walk can take a mutable node here because const doesn't reach through the unique_ptr. The
    // visitor just looks, so the document stays unchanged.
    Walk(doc->root["root"], {}, [&](Json& node, engine::Vec2) {
        found = ComponentOf(node, "Tutorial") != nullptr;
        return found;
    });
    return found;
}

// Writes the path to the line object the Tutorial refers to, then moves its start point to the
// path's first point.
bool LevelFile::SetTutorialPath(const std::vector<engine::Vec2>& points, std::string& error) {
    Json& root = doc->root["root"];
    Json* tutorial = nullptr;
    Walk(root, {}, [&](Json& node, engine::Vec2) {
        tutorial = ComponentOf(node, "Tutorial");
        return tutorial != nullptr;
    });
    if (!tutorial) {
        error = "the level has no Tutorial";
        return false;
    }
    // points.front() below needs at least one point, so this is checked before the line is
    // changed.
    if (points.empty()) {
        error = "the tutorial path has no points";
        return false;
    }
    Json& fields = FieldsOf(*tutorial);
    Json* line = Referenced(root, fields, "lineRenderer", nullptr);
    if (!line) {
        error = "the Tutorial's lineRenderer names no object of the level";
        return false;
    }
    if (!SetLinePositions(*line, points, "Tutorial path", error)) return false;
    engine::Vec2 offset;
    // The start point is optional; without a valid reference the path alone is set.
    if (Json* start = Referenced(root, fields, "startPoint", &offset)) {
        // Node positions are relative to the parents: with parents summing to (2, 1), a first
        // point at (5, 3) is stored as (3, 2). The offset adds positions only, so it holds for
        // parents without rotation or scale.
        const engine::Vec2 local = points.front() - offset;
        (*start)["position"] = {Rounded(local.x), Rounded(local.y)};
    }
    return true;
}
