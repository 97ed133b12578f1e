/*
 * Gives tests a set of component types whose fields cover scalars, strings, enums, vectors, asset
 * paths, pointers, Refs and nested structs, and tells the component registry the name and location
 * of each. RegisterTestComponents is the entry point: it registers Pair, then TestCase, which
 * holds Pairs, then the components. The Awake and OnEnable hooks copy field values into members
 * that are not registered, so a test can tell which fields had been filled in by the time each
 * hook ran.
 */
#pragma once
// Components with one authored field of every kind, registered under "Probe" and "Marker",
// and the structs they hold.

#include <string>
#include <vector>

#include "engine/assets/AssetPath.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

// The registrations below name these values by position in a plain list (Idle 0, Spin 1, Swing 2),
// so a new or moved enumerator needs the same change in each of the four lists.
enum class Mode { Idle, Spin, Swing };

struct Pair {
    int firstID = 0;
    int secondID = 0;
};

struct TestCase {
    std::string testCaseID;
    std::vector<Pair> pairs;
    engine::GameObject* where = nullptr;
    Mode mode = Mode::Idle;
};

// Keeps its settings in a definition struct it only reads when switched on, like the physics
// components do.
struct BodySettings {
    float mass = 1.0f;
    Mode mode = Mode::Idle;
};
class Body : public engine::Component {
public:
    // Starts at 0 while the settings default to a mass of 1, so an untouched 0 is distinct from a
    // default mass copied by OnEnable.
    float massAtEnable = 0.0f;
    Mode modeAtEnable = Mode::Idle;
    void OnEnable() override {
        massAtEnable = settings.mass;
        modeAtEnable = settings.mode;
    }
    // Has to be a member because settings is private and &Body::settings can only be named from
    // inside the class. Each field is reached by two member pointers, first to the struct and then
    // to the value in it.
    static void Register() {
        engine::ComponentRegistry::Register<Body>("Body")
            .Field("mass", &Body::settings, &BodySettings::mass)
            .Field("mode", &Body::settings, &BodySettings::mode, {"Idle", "Spin", "Swing"});
    }

private:
    BodySettings settings;
};

class Marker : public engine::Component {
public:
    int value = 0;
};

class Probe : public engine::Component {
public:
    int count = 0;
    float speed = 0.0f;
    bool isOn = false;
    std::string label;
    engine::Vec2 offset;
    engine::Vec3 point;
    engine::Color tint;
    Mode mode = Mode::Idle;
    engine::AssetPath sprite;
    std::vector<int> counts;
    std::vector<float> speeds;
    std::vector<std::string> labels;
    std::vector<engine::Vec2> path;
    std::vector<engine::Vec3> points;
    std::vector<engine::Color> colors;
    std::vector<Mode> modes;
    std::vector<engine::AssetPath> sprites;
    engine::GameObject* target = nullptr;
    engine::Ref<engine::GameObject> targetRef;
    engine::Transform* focus = nullptr;
    Probe* partner = nullptr;
    engine::Ref<Probe> partnerRef;
    Marker* marker = nullptr;
    std::vector<engine::GameObject*> targets;
    std::vector<engine::Ref<Probe>> partners;
    // Starts non-null so that a load which writes null can be told from one that skips the field.
    // The address belongs to count, not to a GameObject, so it may be compared but not
    // dereferenced.
    engine::GameObject* none = reinterpret_cast<engine::GameObject*>(&count);  // null in files
    Pair pair;
    std::vector<TestCase> cases;

    // What the lifecycle hooks saw.
    int awakeCount = 0;
    // Still -1 if Awake has not run; 0 if Awake ran while count held its default.
    int countAtAwake = -1;
    Probe* partnerAtAwake = nullptr;
    float speedAtEnable = -1.0f;

    void Awake() override {
        ++awakeCount;
        countAtAwake = count;
        partnerAtAwake = partner;
    }
    void OnEnable() override { speedAtEnable = speed; }
};

inline void RegisterTestComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::RegisterStruct<Pair>()
        .Field("firstID", &Pair::firstID)
        .Field("secondID", &Pair::secondID);
    ComponentRegistry::RegisterStruct<TestCase>()
        .Field("testCaseID", &TestCase::testCaseID)
        .Field("pairs", &TestCase::pairs)
        .Field("where", &TestCase::where)
        .Field("mode", &TestCase::mode, {"Idle", "Spin", "Swing"});
    ComponentRegistry::Register<Marker>("Marker").Field("value", &Marker::value);
    Body::Register();
    ComponentRegistry::Register<Probe>("Probe")
        .Field("count", &Probe::count)
        .Field("speed", &Probe::speed)
        .Field("isOn", &Probe::isOn)
        .Field("label", &Probe::label)
        .Field("offset", &Probe::offset)
        .Field("point", &Probe::point)
        .Field("tint", &Probe::tint)
        .Field("mode", &Probe::mode, {"Idle", "Spin", "Swing"})
        .Field("sprite", &Probe::sprite)
        .Field("counts", &Probe::counts)
        .Field("speeds", &Probe::speeds)
        .Field("labels", &Probe::labels)
        .Field("path", &Probe::path)
        .Field("points", &Probe::points)
        .Field("colors", &Probe::colors)
        .Field("modes", &Probe::modes, {"Idle", "Spin", "Swing"})
        .Field("sprites", &Probe::sprites)
        .Field("target", &Probe::target)
        .Field("targetRef", &Probe::targetRef)
        .Field("focus", &Probe::focus)
        .Field("partner", &Probe::partner)
        .Field("partnerRef", &Probe::partnerRef)
        .Field("marker", &Probe::marker)
        .Field("targets", &Probe::targets)
        .Field("partners", &Probe::partners)
        .Field("none", &Probe::none)
        .Field("pair", &Probe::pair)
        .Field("cases", &Probe::cases);
}
