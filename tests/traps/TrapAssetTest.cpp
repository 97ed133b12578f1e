// The shipped trap, obstacle and effect assets load cleanly, carry their lethal tags and the
// animation names their components play, and run for a while without a logged problem.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/scenerender/Camera.h"
#include "engine/scenerender/SkeletonAnimation.h"
#include "gameplay/Trap.h"
#include "tests/traps/TrapsTestSupport.h"

using namespace engine;
using trapstest::TrapsTest;

namespace {

// One prefab with what must hold once it is placed. An empty skeleton list skips the animation
// checks, so such a row still covers loading, the lethal parts and the quiet run.
struct AssetCase {
    const char* prefab;
    // Skeletons of the prefab, by object path, with the animations the code asks of them.
    std::vector<std::pair<const char*, std::vector<const char*>>> skeletons;
    // Checked in both directions: false demands that the prefab has no collider tagged "Trap" at
    // all, the root included.
    bool hasLethalPart;
};

class TrapAssetTest : public TrapsTest, public ::testing::WithParamInterface<AssetCase> {};

// Every collider tagged "Trap" below `object`, and whether each carries a Trap.
void CollectLethal(GameObject& object, std::vector<GameObject*>& out) {
    // The tag alone is not enough: a tagged object without a collider on that same object is
    // passed over. The walk goes on below a match, so nested lethal parts are collected too.
    if (object.CompareTag("Trap") && object.GetComponent<Collider2D>()) out.push_back(&object);
    for (GameObject* child : object.Children())
        CollectLethal(*child, out);
}

}  // namespace

TEST_P(TrapAssetTest, LoadsAndRunsCleanly) {
    const AssetCase& c = GetParam();
    GameObject* camera = scene.CreateObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Camera>();
    // Capture begins before the prefab is placed, so the level check at the end covers loading and
    // instantiating as well as the frames that follow.
    LogCapture log;
    GameObject* root = Place(c.prefab);
    ASSERT_NE(root, nullptr);

    for (const auto& [path, animations] : c.skeletons) {
        GameObject* object = root->FindByPath(path);
        // Fatal, because the lines below dereference the object and then its skeleton. A missing
        // animation is not fatal, so one run reports each missing name.
        ASSERT_NE(object, nullptr) << path;
        auto* skeleton = object->GetComponent<SkeletonAnimation>();
        ASSERT_NE(skeleton, nullptr) << path;
        for (const char* name : animations)
            EXPECT_NE(skeleton->Data()->FindAnimation(name), nullptr) << path << " " << name;
    }

    std::vector<GameObject*> lethal;
    CollectLethal(*root, lethal);
    EXPECT_EQ(!lethal.empty(), c.hasLethalPart);
    for (GameObject* part : lethal) {
        auto* trap = part->GetComponent<Trap>();
        ASSERT_NE(trap, nullptr) << part->Path() << " would log \"Please Add Trap(Script)\"";
        EXPECT_TRUE(trap->impactEffect) << part->Path();
    }

    // Eight seconds are 480 ticks, long enough for the cycles that TrapCycleTest follows on
    // TrapFire119, TrapFire, TrapDragon and TrapWater88 to begin a second time, as those restart
    // before 7.5 s.
    RunFor(8.0);
    for (const LogRecord& record : log.Records())
        EXPECT_LT(record.level, LogLevel::Warning) << record.message;
}

INSTANTIATE_TEST_SUITE_P(
    Assets, TrapAssetTest,
    ::testing::Values(
        AssetCase{"Traps/Spikes", {{"Impact", {"hit"}}}, true},
        AssetCase{"Traps/TrapFire", {{"Anim", {"fire-on", "fire-off"}}}, true},
        AssetCase{"Traps/TrapDragon", {{"Anim", {"fire-on", "fire-off"}}}, true},
        AssetCase{"Traps/TrapWater88", {{"Anim", {"water-1"}}, {"Impact", {"hit"}}}, true},
        AssetCase{"Traps/TrapFire119", {{"Anim", {"fire-on", "fire-off"}}}, true},
        AssetCase{"Traps/TrapElectric", {{"Anim", {"animation", "empty"}}}, true},
        AssetCase{"Traps/TrapFire75", {{"Anim", {"fire-on", "fire-off"}}}, true},
        AssetCase{"Traps/TrapIce135", {{"Impact", {"hit"}}}, true},
        AssetCase{"Traps/TrapDoorSpecialLevel1", {}, false},
        AssetCase{"Obstacles/Platform", {}, false}, AssetCase{"Obstacles/TweenBox", {}, false},
        AssetCase{"Obstacles/SwingSaw", {{"Impact", {"hit"}}}, true},
        AssetCase{"Obstacles/Cannon", {{"Anim", {"atk", "idle"}}}, true},
        AssetCase{"Obstacles/Walls", {}, false}, AssetCase{"Obstacles/Ground", {}, false},
        AssetCase{"Effects/PowerFx", {}, false}),
    [](const auto& info) {
        // gtest accepts letters, digits and underscores in a parameter name, so the slash has to
        // go: "Traps/Spikes" becomes "Traps_Spikes".
        std::string name = info.param.prefab;
        for (char& ch : name)
            if (ch == '/') ch = '_';
        return name;
    });

TEST_F(TrapsTest, TheCannonAnimationSaysWhenTheBallLeaves) {
    auto data = SkeletonData::Load(Assets::Root() / "Obstacles/Skeletons/Cannon.json");
    const Animation* attack = data->FindAnimation("atk");
    ASSERT_NE(attack, nullptr);
    // Exactly one event, so one attack cannot announce two balls. Being fatal, it also guards the
    // Events[0] reads below.
    ASSERT_EQ(attack->Events.size(), 1u);
    EXPECT_EQ(attack->Events[0].Name, "bullet-out");
    // Strictly before the end, so the event falls inside the animation and not on its last
    // instant.
    EXPECT_LT(attack->Events[0].Time, attack->Duration);
}
