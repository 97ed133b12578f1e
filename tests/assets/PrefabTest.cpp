/*
 * Checks how prefab text becomes live objects: parsing, the shared asset cache, instantiation into
 * a scene, and refusal of bad files. The good cases load prefabs from the project's assets folder
 * or from inline text, build them in a fresh scene and compare the result with the authored
 * values, references and flags. The refusal cases write one faulty file each under a temporary
 * root and look for the exact field path in the captured log. The assets root, the prefab cache
 * and the component registry are reached through static calls and so outlive a single test. Types
 * must be registered and the root set before anything is loaded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/PrefabAsset.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "tests/assets/TestComponents.h"
#include "tests/support/TestSupport.h"

using namespace engine;

namespace {

class PrefabTest : public ::testing::Test {
protected:
    // Component types are looked up by name while a prefab is parsed, so they must be known before
    // the first test. PrefabRefusalTest makes the same call, so registration has to bear being
    // repeated in one process.
    static void SetUpTestSuite() { RegisterTestComponents(); }
    void SetUp() override { Assets::SetRoot(testsupport::SourceDir() / "assets"); }
    // The root is global state. Clearing it keeps one test's folder from serving the next test.
    void TearDown() override { Assets::SetRoot({}); }

    // The loaded asset goes straight into Instantiate without a check, so for a bad path
    // Instantiate receives null and must answer null, which AMissingPathLogsAndGivesNull relies
    // on. With no parent given, the new object is created at the top of the scene.
    GameObject* Spawn(std::string_view path, GameObject* parent = nullptr) {
        return Prefab::Instantiate(Prefab::Load(path), scene, parent);
    }

    // gtest builds a new fixture object for each test, so objects spawned in one test never show
    // up in another.
    Scene scene;
};

}  // namespace

TEST_F(PrefabTest, EveryFieldKindRoundTrips) {
    GameObject* root = Spawn("Test/AllFields");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "AllFields");
    EXPECT_EQ(root->Tag(), "Player");
    EXPECT_EQ(root->Layer(), 3);
    EXPECT_EQ(root->GetTransform().LocalPosition(), (Vec3{1, 2, -1}));
    EXPECT_FLOAT_EQ(root->GetTransform().LocalRotation(), 45.0f);
    EXPECT_EQ(root->GetTransform().LocalScale(), (Vec2{2, 0.5f}));

    // From here on each check covers one kind of field: scalars, vectors, colour, enum, asset
    // path, lists of these, and structs that hold further structs and references.
    const Probe* p = root->GetComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->count, 7);
    EXPECT_FLOAT_EQ(p->speed, 2.5f);
    EXPECT_TRUE(p->isOn);
    EXPECT_EQ(p->label, "saw");
    EXPECT_EQ(p->offset, (Vec2{1.5f, -2}));
    EXPECT_EQ(p->point, (Vec3{1, 2, 3}));
    // Alpha is one byte in the authored colour, so it is expected as 128 / 255, about 0.502, and
    // not as a rounded 0.5.
    EXPECT_EQ(p->tint, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(p->mode, Mode::Swing);
    EXPECT_EQ(p->sprite.path, "Test/Sprites/Dot");
    EXPECT_EQ(p->counts, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(p->speeds, (std::vector<float>{0.5f, 4}));
    EXPECT_EQ(p->labels, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(p->path, (std::vector<Vec2>{{0, 0}, {1, 1}}));
    EXPECT_EQ(p->points, (std::vector<Vec3>{{1, 2, 0}, {3, 4, 5}}));
    EXPECT_EQ(p->colors, (std::vector<Color>{{0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 0.25f}}));
    EXPECT_EQ(p->modes, (std::vector<Mode>{Mode::Spin, Mode::Idle}));
    // The empty second entry must stay in the list, since dropping it would shift the indexes of
    // whatever follows.
    EXPECT_EQ(p->sprites, (std::vector<AssetPath>{{"Test/Sprites/Dot"}, {}}));
    EXPECT_EQ(p->none, nullptr);
    EXPECT_EQ(p->pair.firstID, 0) << "unset struct fields keep their defaults";
    EXPECT_EQ(p->pair.secondID, 5);
    // A fatal check, because the lines below index into the list and would read past its end if it
    // were short.
    ASSERT_EQ(p->cases.size(), 2u);
    EXPECT_EQ(p->cases[0].testCaseID, "a");
    ASSERT_EQ(p->cases[0].pairs.size(), 1u);
    EXPECT_EQ(p->cases[0].pairs[0].firstID, 1);
    EXPECT_EQ(p->cases[0].pairs[0].secondID, 2);
    // A reference nested in a struct inside a list is resolved too, and to this copy's own child.
    EXPECT_EQ(p->cases[0].where, root->FindChild("Arm"));
    EXPECT_EQ(p->cases[0].mode, Mode::Spin);
    EXPECT_TRUE(p->cases[1].pairs.empty());
}

TEST_F(PrefabTest, DefinitionStructMembersAreAuthoredFields) {
    // Parse takes the text itself. Its first argument plays the part of the path, which log
    // messages use as their prefix.
    auto asset = Prefab::Parse("Test/Inline", R"({"root": {"name": "b", "components": [
        {"type": "Body", "fields": {"mass": 4.5, "mode": "Spin"}}]}})");
    GameObject* root = Prefab::Instantiate(asset, scene);
    ASSERT_NE(root, nullptr);
    EXPECT_FLOAT_EQ(root->GetComponent<Body>()->massAtEnable, 4.5f);
    EXPECT_EQ(root->GetComponent<Body>()->modeAtEnable, Mode::Spin);
}

// Spawns the same prefab twice, because a reference resolved once per asset and not once per copy
// would pass with a single instance. With two, the second root would point into the first, and the
// comparison with its own Arm and Hand would fail.
TEST_F(PrefabTest, ReferencesResolveToTheNewInstances) {
    GameObject* first = Spawn("Test/AllFields");
    GameObject* second = Spawn("Test/AllFields");
    ASSERT_TRUE(first && second);
    for (GameObject* root : {first, second}) {
        GameObject* arm = root->FindChild("Arm");
        GameObject* hand = root->FindByPath("Arm/Hand");
        ASSERT_TRUE(arm && hand);
        Probe* handProbe = hand->GetComponent<Probe>();
        const Probe* p = root->GetComponent<Probe>();
        EXPECT_EQ(p->target, arm);
        // The same object can be authored into a plain pointer field or into a reference wrapper
        // read through Get(). Both forms must land on this copy.
        EXPECT_EQ(p->targetRef.Get(), hand);
        EXPECT_EQ(p->focus, &root->GetTransform());
        EXPECT_EQ(p->partner, handProbe);
        EXPECT_EQ(p->partnerRef.Get(), handProbe);
        EXPECT_EQ(p->marker, arm->GetComponent<Marker>());
        // The null entry keeps its place, so the list still has three items.
        EXPECT_EQ(p->targets, (std::vector<GameObject*>{arm, hand, nullptr}));
        ASSERT_EQ(p->partners.size(), 2u);
        EXPECT_EQ(p->partners[0].Get(), handProbe);
        // An object may refer to a component on itself: the second partner is the very probe that
        // holds the list.
        EXPECT_EQ(p->partners[1].Get(), p);
    }
}

// Fixes the order of instantiation: fields are filled and references resolved first, and only then
// do Awake and OnEnable run. If Awake ran earlier, countAtAwake would not be the authored 7 and
// partnerAtAwake would not yet be the probe on Hand.
TEST_F(PrefabTest, AwakeAndOnEnableSeeAuthoredValues) {
    GameObject* root = Spawn("Test/AllFields");
    ASSERT_NE(root, nullptr);
    const Probe* p = root->GetComponent<Probe>();
    EXPECT_EQ(p->awakeCount, 1);
    EXPECT_EQ(p->countAtAwake, 7);
    // Hand sits under the inactive Arm and has not woken at this point, yet the reference to its
    // probe is already set.
    EXPECT_EQ(p->partnerAtAwake, root->FindByPath("Arm/Hand")->GetComponent<Probe>());
    EXPECT_FLOAT_EQ(p->speedAtEnable, 2.5f);
}

// Follows a disabled component below an inactive object. Awake waits until the whole chain of
// parents is active and then runs even though the component is disabled, while OnEnable needs the
// component to be enabled as well.
TEST_F(PrefabTest, AuthoredActiveAndEnabledFlagsHold) {
    GameObject* root = Spawn("Test/AllFields");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->ActiveInHierarchy());
    GameObject* arm = root->FindChild("Arm");
    EXPECT_FALSE(arm->ActiveSelf());
    Probe* hand = root->FindByPath("Arm/Hand")->GetComponent<Probe>();
    EXPECT_EQ(hand->awakeCount, 0) << "inside an inactive object";
    arm->SetActive(true);
    EXPECT_EQ(hand->awakeCount, 1);
    // The authored count of 1 has survived the wait and is there when the late Awake runs.
    EXPECT_EQ(hand->countAtAwake, 1);
    EXPECT_FALSE(hand->IsEnabled());
    // A value below zero marks that OnEnable has not stored a speed.
    EXPECT_LT(hand->speedAtEnable, 0.0f) << "a disabled component gets no OnEnable";
}

TEST_F(PrefabTest, InstantiatesUnderAParent) {
    GameObject* holder = scene.CreateObject("Holder");
    // The parent is switched off before the spawn, so the new object is active by its own flag but
    // not in the hierarchy. Its Awake must wait until the parent is switched on, and must then
    // still find the authored count of 7.
    holder->SetActive(false);
    GameObject* root = Spawn("Test/AllFields", holder);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Parent(), holder);
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_EQ(root->GetComponent<Probe>()->awakeCount, 0);
    holder->SetActive(true);
    EXPECT_EQ(root->GetComponent<Probe>()->countAtAwake, 7);
}

// One level holds two copies of the same nested prefab with different overrides. An override
// applied to the shared asset and not to the copy would leak from one saw into the other.
TEST_F(PrefabTest, NestedPrefabsTakeOverridesAndResolveReferencesIntoThem) {
    GameObject* level = Spawn("Test/Nested");
    ASSERT_NE(level, nullptr);
    GameObject* saw1 = level->FindChild("Saw_1");
    GameObject* saw2 = level->FindChild("Saw_2");
    ASSERT_TRUE(saw1 && saw2);

    // The nested prefab's own values, with the node's overrides on top.
    EXPECT_EQ(saw1->Tag(), "Trap");
    EXPECT_EQ(saw1->GetTransform().LocalPosition(), (Vec3{3, 0, 0}));
    EXPECT_FLOAT_EQ(saw1->GetTransform().LocalRotation(), 10.0f);
    EXPECT_TRUE(saw1->ActiveSelf());
    EXPECT_FALSE(saw2->ActiveSelf());
    const Probe* p1 = saw1->GetComponent<Probe>();
    const Probe* p2 = saw2->GetComponent<Probe>();
    EXPECT_EQ(p1->count, 1);
    EXPECT_FLOAT_EQ(p1->speed, 3.0f);
    // Only the speed differs between the two saws. The count of 1 comes from the nested prefab in
    // both, so an override replaces single fields and leaves the rest of the component alone.
    EXPECT_EQ(p2->count, 1);
    EXPECT_FLOAT_EQ(p2->speed, 9.0f);

    // The nested prefab's references stay inside its own copy; the override's point outside.
    EXPECT_EQ(p1->target, saw1->FindChild("Blade"));
    // The override is written in the level, so its reference is resolved there and can reach the
    // sibling saw. The nested prefab's own target, checked above, resolves within its own copy.
    EXPECT_EQ(p2->target, saw1);
    EXPECT_EQ(saw1->FindChild("Blade")->GetComponent<Marker>()->value, 5);

    const Probe* lp = level->GetComponent<Probe>();
    // References also work in the other direction: the level's own probe points at a nested root
    // and at a child deep inside the other copy.
    EXPECT_EQ(lp->targets, (std::vector<GameObject*>{saw1, saw2->FindChild("Blade")}));
    EXPECT_EQ(lp->partner, p2);
    // An ordinary child next to the nested copies keeps its own authored value.
    EXPECT_EQ(level->FindChild("After")->GetComponent<Marker>()->value, 2);
}

// The file's root node is itself a nested prefab. Name, scale and the inactive flag differ from
// what the plain saw gives, while the tag and the inner reference to Blade come through from it.
TEST_F(PrefabTest, ARootCanBeANestedPrefab) {
    GameObject* saw = Spawn("Test/SawVariant");
    ASSERT_NE(saw, nullptr);
    EXPECT_EQ(saw->Name(), "BigSaw");
    EXPECT_EQ(saw->Tag(), "Trap");
    EXPECT_EQ(saw->GetTransform().LocalScale(), (Vec2{2, 2}));
    EXPECT_FALSE(saw->ActiveSelf());
    const Probe* p = saw->GetComponent<Probe>();
    EXPECT_EQ(p->awakeCount, 0) << "an authored inactive root stays asleep";
    EXPECT_EQ(p->target, saw->FindChild("Blade"));
}

TEST_F(PrefabTest, TheCacheReturnsTheSameAsset) {
    auto first = Prefab::Load("Test/Saw");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Prefab::Load("Test/Saw"), first);
    // A nested prefab goes through the same cache, so the level's asset points at the very Saw
    // asset loaded above and keeps it alive.
    EXPECT_EQ(Prefab::Load("Test/Nested")->root.children[0].nested, first);

    // Load returns a shared pointer that dies at the end of this statement, so after it only the
    // cache holds the level. The weak pointer watches the asset without keeping it.
    std::weak_ptr<const PrefabAsset> nested = Prefab::Load("Test/Nested");
    // Drops the test's own hold on Saw, which leaves the cache and the level's asset as its
    // holders before the release.
    first.reset();
    Prefab::ReleaseUnused();
    EXPECT_TRUE(nested.expired()) << "nothing held the level";
    // Whatever the release dropped, the path can be loaded again.
    EXPECT_NE(Prefab::Load("Test/Saw"), nullptr);
}

// Contrasts the two ways to empty the cache. ReleaseUnused spares an asset that someone still
// holds, so a new Load returns the same one; ClearCache forgets it regardless, so the next Load
// builds another.
TEST_F(PrefabTest, ReleaseUnusedKeepsHeldAssets) {
    auto held = Prefab::Load("Test/Saw");
    Prefab::ReleaseUnused();
    EXPECT_EQ(Prefab::Load("Test/Saw"), held);
    Prefab::ClearCache();
    // The old asset is still held here, so its address cannot be reused and the inequality really
    // shows a second object.
    EXPECT_NE(Prefab::Load("Test/Saw"), held);
}

TEST_F(PrefabTest, AMissingPathLogsAndGivesNull) {
    // The capture must exist before the load, since it is what the later checks search.
    LogCapture log;
    const size_t before = scene.ObjectCount();
    EXPECT_EQ(Prefab::Load("Test/NoSuchPrefab"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Test/NoSuchPrefab"));
    EXPECT_EQ(Spawn("Test/NoSuchPrefab"), nullptr);
    EXPECT_EQ(scene.ObjectCount(), before);
}

// A sprite path that leads nowhere is not a mistake in the prefab's structure: the asset is still
// returned, with a warning that names file, component, field and path, and no error.
TEST_F(PrefabTest, AMissingResourceOnlyWarns) {
    LogCapture log;
    auto asset = Prefab::Parse("Inline/Sprite", R"({"root": {"components": [
        {"type": "Probe", "fields": {"sprite": "Test/Sprites/Missing"}}]}})");
    ASSERT_NE(asset, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Inline/Sprite: Probe.sprite: no asset at "
                             "'Test/Sprites/Missing'"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

// Refusals: each case is written under a temporary root as Bad/<name>.json.
struct RefusalCase {
    // Serves as the file name and as the test's name in gtest, so it must be unique and made of
    // letters and digits.
    const char* name;
    // A bare pointer, so the text must live until the test runs: either a literal or one of the
    // namespace-level strings below.
    const char* json;
    const char* expected;  // in an error line, after "Bad/<name>: "
    // When true, exactly one error may be logged. It is false where the failure of a nested file
    // can add lines of its own, and then the count is not checked.
    bool isOneLine = true;
};

// Points the assets root at a temporary folder created for each case, so only files written by the
// test can be found.
class PrefabRefusalTest : public ::testing::TestWithParam<RefusalCase> {
protected:
    static void SetUpTestSuite() { RegisterTestComponents(); }
    void SetUp() override { Assets::SetRoot(dir.Path()); }
    void TearDown() override { Assets::SetRoot({}); }

    testsupport::TempDir dir;
    Scene scene;
};

// An object with an id but no components, so a reference to "#plain" finds the object and then
// fails for want of a fitting component.
constexpr const char* kPlainNode = R"({"name": "Plain", "id": "plain"})";

// Each case must be refused as a whole: Load gives null, Instantiate passes the null on, the scene
// keeps its object count, and the error names the file and field.
TEST_P(PrefabRefusalTest, RefusesTheWholePrefabNamingFileAndField) {
    const RefusalCase& c = GetParam();
    const std::string path = std::string("Bad/") + c.name;
    testsupport::WriteFile(dir / (path + ".json"), c.json);
    // The helper files are written for every case. CycleB leads back to CycleA, which closes the
    // loop only when that case has written its own file; Good/Saw has a Marker but no Probe on its
    // root.
    testsupport::WriteFile(dir / "Bad/CycleB.json",
                           R"({"root": {"children": [{"prefab": "Bad/CycleA"}]}})");
    testsupport::WriteFile(dir / "Good/Saw.json",
                           R"({"root": {"components": [{"type": "Marker"}]}})");
    // With one object already present, the count check can catch a scene emptied by the failure as
    // well as half-built objects left behind.
    scene.CreateObject("Bystander");
    const size_t before = scene.ObjectCount();

    LogCapture log;
    auto asset = Prefab::Load(path);
    EXPECT_EQ(asset, nullptr);
    EXPECT_EQ(Prefab::Instantiate(asset, scene), nullptr);
    EXPECT_EQ(scene.ObjectCount(), before);
    EXPECT_TRUE(log.Contains(LogLevel::Error, path + ": " + c.expected))
        << (log.Records().empty() ? "nothing logged" : log.Records().back().message);
    if (c.isOneLine) {
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    }
}

// Wraps a fields object in a complete prefab: a nameless root with one Probe, and the children
// Arm, with Hand below it, and Plain. References in the fields can therefore aim at "Arm/Hand",
// "#plain" or "." and resolve, which leaves the one fault under test.
std::string Node(const std::string& fields) {
    return R"({"root": {"components": [{"type": "Probe", "fields": )" + fields +
           R"(}], "children": [{"name": "Arm", "children": [{"name": "Hand"}]}, )" + kPlainNode +
           "]}}";
}

// These strings live at namespace level because RefusalCase keeps only their c_str(). The result
// of calling Node inside the case list would be gone before the test reads it.
const std::string kWrongNumber = Node(R"({"speed": "fast"})");
const std::string kWrongInt = Node(R"({"count": 1.5})");
const std::string kWrongListItem = Node(R"({"counts": [1, "x"]})");
const std::string kWrongEnum = Node(R"({"mode": "Fly"})");
const std::string kWrongColor = Node(R"({"tint": "red"})");
const std::string kWrongVec = Node(R"({"offset": [1]})");
// The misspelling is the test: spelt correctly this would be a valid field. The same goes for
// "postion" and "feilds" in the cases below.
const std::string kUnknownField = Node(R"({"speeed": 1})");
const std::string kDanglingId = Node(R"({"target": "#ghost"})");
// Arm exists and Foot does not, so the lookup fails on the second step of the path.
const std::string kDanglingPath = Node(R"({"targetRef": "Arm/Foot"})");
// The first entry, ".", resolves to the object itself, so the error has to carry index 1 and not
// 0.
const std::string kDanglingInList = Node(R"({"partners": [".", "#ghost"]})");
const std::string kNoFittingComponent = Node(R"({"partner": "#plain"})");
const std::string kWrongStruct = Node(R"({"pair": 3})");
const std::string kUnknownStructField = Node(R"({"pair": {"third": 1}})");
// The first case is empty and valid. The fault lies in the second one, so the reported path must
// be built up through both lists as cases[1].pairs[0].firstID.
const std::string kWrongDeepValue = Node(R"({"cases": [{}, {"pairs": [{"firstID": "x"}]}]})");

// Each expected text is the part after the file name. UnknownType shows that a nameless root is
// reported by the last part of its path, and DuplicateId that the later of two equal ids is
// blamed. CycleA and NestedMissing pass false because more than one error may appear. The function
// at the end turns each case's name into its test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrefabRefusalTest,
    ::testing::Values(
        RefusalCase{"Malformed", R"({"root": {"name": "x",}})",
                    "malformed JSON: parse error at line 1"},
        RefusalCase{"NoRoot", R"({"children": []})", "root: expected an object"},
        RefusalCase{"UnknownType", R"({"root": {"components": [{"type": "Nope"}]}})",
                    "Nope: unknown component type (at UnknownType)"},
        RefusalCase{"UnknownField", kUnknownField.c_str(), "Probe.speeed: unknown field"},
        RefusalCase{"WrongNumber", kWrongNumber.c_str(), "Probe.speed: expected a number"},
        RefusalCase{"WrongInt", kWrongInt.c_str(), "Probe.count: expected an integer"},
        RefusalCase{"WrongListItem", kWrongListItem.c_str(),
                    "Probe.counts[1]: expected an integer"},
        RefusalCase{"WrongEnum", kWrongEnum.c_str(),
                    "Probe.mode: expected one of Idle, Spin, Swing"},
        RefusalCase{"WrongColor", kWrongColor.c_str(), "Probe.tint: expected \"#RRGGBB\""},
        RefusalCase{"WrongVec", kWrongVec.c_str(), "Probe.offset: expected [x, y]"},
        RefusalCase{"DanglingId", kDanglingId.c_str(), "Probe.target: no object with id 'ghost'"},
        RefusalCase{"DanglingPath", kDanglingPath.c_str(),
                    "Probe.targetRef: no object at 'Arm/Foot'"},
        RefusalCase{"DanglingInList", kDanglingInList.c_str(),
                    "Probe.partners[1]: no object with id 'ghost'"},
        RefusalCase{"NoFittingComponent", kNoFittingComponent.c_str(),
                    "Probe.partner: '#plain' has no component of the field's type"},
        RefusalCase{"WrongStruct", kWrongStruct.c_str(), "Probe.pair: expected an object"},
        RefusalCase{"UnknownStructField", kUnknownStructField.c_str(),
                    "Probe.pair.third: unknown field"},
        RefusalCase{"WrongDeepValue", kWrongDeepValue.c_str(),
                    "Probe.cases[1].pairs[0].firstID: expected an integer"},
        RefusalCase{"UnknownKey", R"({"root": {"name": "R", "postion": [0, 0]}})",
                    "R.postion: unknown key"},
        RefusalCase{"BadPosition", R"({"root": {"name": "R", "position": [0]}})",
                    "R.position: expected [x, y] or [x, y, z]"},
        RefusalCase{"DuplicateId",
                    R"({"root": {"id": "a", "children": [{"name": "C", "id": "a"}]}})",
                    "C.id: duplicate id 'a'"},
        RefusalCase{"ComponentKey",
                    R"({"root": {"components": [{"type": "Marker", "feilds": {}}]}})",
                    "Marker.feilds: unknown key"},
        RefusalCase{
            "NestedChildren",
            R"({"root": {"children": [{"prefab": "Good/Saw", "name": "S", "children": []}]}})",
            "S.children: not allowed on a nested prefab"},
        RefusalCase{
            "NestedOverride",
            R"({"root": {"children": [{"prefab": "Good/Saw", "name": "S", "fields": {"Probe": {}}}]}})",
            "S.fields.Probe: 'Good/Saw' has no Probe on its root"},
        RefusalCase{
            "NestedOverrideField",
            R"({"root": {"children": [{"prefab": "Good/Saw", "fields": {"Marker": {"value": "x"}}}]}})",
            "Marker.value: expected an integer"},
        RefusalCase{"NestedMissing",
                    R"({"root": {"children": [{"prefab": "Bad/Missing", "name": "S"}]}})",
                    "S.prefab: cannot load 'Bad/Missing'", false},
        RefusalCase{"CycleA", R"({"root": {"children": [{"prefab": "Bad/CycleB", "name": "B"}]}})",
                    "the prefab contains itself", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Every mistake of a file is reported before it is refused, each with the file and the field, so
// an author fixes them in one go. The rows are written into one file, good values between them.
// Loading, placing and destroying walk the object tree, so a file nested without end is refused
// before it can exhaust the stack.
TEST_F(PrefabTest, NestingPastAnyScreenIsRefused) {
    // Far above the limit of 64 objects named in the expected message.
    const int depth = 20000;
    std::string file = R"({"root": )";
    // Opens one object per level, and the second loop closes them again, so the text is well
    // formed and only its depth can be refused. With a depth of 2 it would read {"root": {"name":
    // "n", "children": [{"name": "n", "children": [{}]}]}}.
    for (int i = 0; i < depth; ++i)
        file += R"({"name": "n", "children": [)";
    file += "{}";
    for (int i = 0; i < depth; ++i)
        file += "]}";
    file += "}";
    LogCapture log;
    EXPECT_EQ(Prefab::Parse("Inline/Deep", file), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "nested deeper than 64 objects"));
}

TEST_F(PrefabTest, EveryBadFieldOfAFileIsReported) {
    // Says into which part of the generated file an entry is pasted: keys of the root, of the
    // child Arm, of the Probe's fields or of the nested Saw node, or, for Components, a whole
    // element of the root's component list.
    enum Where { Root, Child, ProbeFields, Components, Nested };
    struct BadField {
        Where where;
        const char* entry;
        const char* expected;  // in an error line, after "Inline/Many: "
    };
    // One row stands for one expected error line. A value with two mistakes therefore takes two
    // rows with the same entry: in [1, "x", 2.5] both index 1 and index 2 are wrong. Different
    // entries for the same place must use different keys, as they end up in one JSON object.
    const BadField rows[] = {
        {Root, R"("tag": 5)", "Many.tag: expected a string"},
        {Root, R"("layer": "front")", "Many.layer: expected an integer"},
        {Root, R"("postion": [0, 0])", "Many.postion: unknown key"},
        {Root, R"("rotation": 1e30)", "Many.rotation: expected a number from -1000000 to 1000000"},
        {Child, R"("rotation": "left")", "Arm.rotation: expected a number (at Many/Arm)"},
        {Child, R"("scale": [1])", "Arm.scale: expected [x, y] or a number"},
        {Child, R"("id": "many")", "Arm.id: duplicate id 'many'"},
        {ProbeFields, R"("speed": "fast")", "Probe.speed: expected a number (at Many)"},
        {ProbeFields, R"("counts": [1, "x", 2.5])", "Probe.counts[1]: expected an integer"},
        {ProbeFields, R"("counts": [1, "x", 2.5])", "Probe.counts[2]: expected an integer"},
        {ProbeFields, R"("speeed": 1)", "Probe.speeed: unknown field"},
        {ProbeFields, R"("speeds": [1, 1e30])",
         "Probe.speeds[1]: expected a number from -1000000 to 1000000"},
        {ProbeFields, R"("pair": {"third": 1, "firstID": "x"})", "Probe.pair.third: unknown field"},
        {ProbeFields, R"("pair": {"third": 1, "firstID": "x"})",
         "Probe.pair.firstID: expected an integer"},
        {ProbeFields, R"("target": "#ghost")", "Probe.target: no object with id 'ghost'"},
        {Components, R"({"type": "Nope"})", "Nope: unknown component type"},
        {Components, R"({"type": "Marker", "enabled": 1})",
         "Marker.enabled: expected true or false"},
        {Components, R"({"type": "Marker", "feilds": {}})", "Marker.feilds: unknown key"},
        {Nested, R"("fields": {"Marker": {}, "Probe": {"speed": "x"}})",
         "Saw.fields.Marker: 'Test/Saw' has no Marker on its root"},
        {Nested, R"("fields": {"Marker": {}, "Probe": {"speed": "x"}})",
         "Probe.speed: expected a number (at Many/Saw)"},
    };
    // Rows that share an entry (two mistakes in one value) write it once.
    std::map<Where, std::vector<std::string>> entries;
    for (const BadField& row : rows) {
        auto& list = entries[row.where];
        // Compares the text and not the pointer. Without this check the shared "counts" and "pair"
        // entries would put the same key into one object twice.
        if (std::find(list.begin(), list.end(), row.entry) == list.end()) list.push_back(row.entry);
    }
    // The good value comes first, so each bad entry can simply be added with a comma in front. For
    // ProbeFields the result begins "label": "fine", "speed": "fast", "counts": [1, "x", 2.5].
    auto joined = [&](Where where, const std::string& good) {
        std::string text = good;
        for (const std::string& entry : entries[where])
            text += ", " + entry;
        return text;
    };
    // The root has the id "many", which is what makes the same id on Arm a duplicate. Test/Saw is
    // loaded from the real assets folder, so its overrides are checked against an existing Probe.
    const std::string file =
        R"({"root": {"name": "Many", "id": "many", )" + joined(Root, R"("active": true)") +
        R"(, "components": [{"type": "Probe", "fields": {)" +
        joined(ProbeFields, R"("label": "fine")") + "}}, " +
        joined(Components, R"({"type": "Marker"})") + R"(], "children": [{"name": "Arm", )" +
        joined(Child, R"("position": [1, 2])") + R"(}, {"prefab": "Test/Saw", "name": "Saw", )" +
        joined(Nested, R"("layer": 2)") + "}]}}";

    LogCapture log;
    EXPECT_EQ(Prefab::Parse("Inline/Many", file), nullptr);
    for (const BadField& row : rows)
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("Inline/Many: ") + row.expected))
            << row.expected;
    // Together with the loop above this demands one error per row and nothing further, so a
    // mistake that sets off follow-up errors would fail here.
    EXPECT_EQ(log.Count(LogLevel::Error), std::size(rows)) << "the good values are not reported";
}
