/*
 * Exercises the scene's frame loop and object tree: when component hooks run, when destruction
 * takes effect, how time is scaled, how objects are found by path and how transforms combine.
 * Hooks are observed through a log that Recorder components append to, and time moves only when a
 * test calls Tick or steps a Clock itself. Creation and activation call their hooks immediately,
 * whereas Destroy waits for the end of the frame, so a test has to tick before it sees the effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Records every hook it receives, prefixed with its tag.
class Recorder : public Component {
public:
    // Keeps a reference to the log, so the log must outlive the component and its OnDestroy.
    Recorder(std::vector<std::string>& log, std::string tag) : log(log), tag(std::move(tag)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const char* hook) { log.push_back(tag + ":" + hook); }
    std::vector<std::string>& log;
    std::string tag;
};

class SceneTest : public ::testing::Test {
protected:
    std::vector<std::string> log;  // outlives the scene, whose teardown still logs
    Scene scene;
    void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i)
            scene.Tick(dt);
    }
};

}  // namespace

TEST_F(SceneTest, LifecycleRunsInTheWrittenOrder) {
    GameObject* o = scene.CreateObject("o");
    o->AddComponent<Recorder>(log, "a");
    EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
    log.clear();
    scene.Tick(0.02f);  // exactly one fixed step
    EXPECT_EQ(log,
              (std::vector<std::string>{"a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
    log.clear();
    scene.Destroy(o);
    EXPECT_TRUE(log.empty()) << "destruction waits for the end of the frame";
    // A tick of zero length still runs Update and LateUpdate before the destruction, but no fixed
    // step.
    scene.Tick(0.0f);
    EXPECT_EQ(log,
              (std::vector<std::string>{"a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"}));
}

TEST_F(SceneTest, InactiveObjectDefersAwakeUntilActivated) {
    GameObject* o = scene.CreateObject("o");
    // Switched off before the component is added; otherwise Awake and OnEnable would run inside
    // AddComponent.
    o->SetActive(false);
    o->AddComponent<Recorder>(log, "a");
    Frames(3);
    EXPECT_TRUE(log.empty());
    o->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
    // A second round of switching repeats OnEnable but not Awake, which runs once in a component's
    // life.
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_EQ(log.back(), "a:OnEnable");
    EXPECT_EQ(std::count(log.begin(), log.end(), "a:Awake"), 1);
}

TEST_F(SceneTest, DeactivatingAParentSwitchesOffItsChildren) {
    GameObject* parent = scene.CreateObject("parent");
    GameObject* child = scene.CreateObject("child", parent);
    child->AddComponent<Recorder>(log, "c");
    parent->SetActive(false);
    // The child's own flag stays true, which is how it comes back on when the parent does.
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_EQ(log.back(), "c:OnDisable");
    Frames(2);
    EXPECT_EQ(log.back(), "c:OnDisable") << "no updates while switched off";
    parent->SetActive(true);
    EXPECT_EQ(log.back(), "c:OnEnable");
}

TEST_F(SceneTest, RefsGoEmptyOnlyAfterTheFrameEnds) {
    GameObject* parent = scene.CreateObject("parent");
    GameObject* child = scene.CreateObject("child", parent);
    auto* comp = child->AddComponent<Recorder>(log, "c");
    Ref<GameObject> parentRef = parent;
    Ref<Recorder> compRef = comp;
    // Destroying the parent reaches the child and its component as well; the refs still hold until
    // the tick ends.
    scene.Destroy(parent);
    EXPECT_TRUE(parentRef);
    scene.Tick(kFrame);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(compRef);
    EXPECT_EQ(compRef.Get(), nullptr);
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(SceneTest, DestroyDuringUpdateAndCreateDuringUpdateAreSafe) {
    struct Spawner : Component {
        int updates = 0;
        void Update() override {
            ++updates;
            // Each object makes its successor and destroys itself in the same Update. The count
            // can stay at 1 only if the new object waits for the next frame; updated at once, it
            // would spawn yet another.
            GetScene().CreateObject("spawned")->AddComponent<Spawner>();
            GetScene().Destroy(&GetGameObject());
        }
    };
    scene.CreateObject("first")->AddComponent<Spawner>();
    for (int i = 0; i < 5; ++i) {
        scene.Tick(kFrame);
        EXPECT_EQ(scene.ObjectCount(), 1u);
    }
}

TEST_F(SceneTest, ComponentDestroyedAloneLeavesItsObject) {
    GameObject* o = scene.CreateObject("o");
    auto* a = o->AddComponent<Recorder>(log, "a");
    o->AddComponent<Recorder>(log, "b");
    scene.Destroy(a);
    EXPECT_EQ(o->GetComponent<Recorder>()->IsEnabled(), true);
    scene.Tick(kFrame);
    EXPECT_EQ(o->Components().size(), 1u);
    EXPECT_NE(std::find(log.begin(), log.end(), "a:OnDestroy"), log.end());
    EXPECT_EQ(std::find(log.begin(), log.end(), "b:OnDestroy"), log.end());
}

TEST_F(SceneTest, PersistentObjectsSurviveASceneClear) {
    GameObject* keep = scene.CreateObject("keep");
    keep->SetPersistent(true);
    Ref<GameObject> gone = scene.CreateObject("level");
    // The tick completes the clearing; keep is spared by its persistent mark.
    scene.ClearSceneObjects();
    scene.Tick(kFrame);
    EXPECT_FALSE(gone);
    ASSERT_EQ(scene.Roots().size(), 1u);
    EXPECT_EQ(scene.Roots()[0], keep);
}

TEST_F(SceneTest, QuitCallsEveryComponentThenDestroysEverything) {
    scene.CreateObject("a")->AddComponent<Recorder>(log, "a");
    GameObject* off = scene.CreateObject("b");
    off->AddComponent<Recorder>(log, "b");
    off->SetActive(false);
    log.clear();
    scene.Quit();
    // The quit call reaches both components, the inactive one too, before any teardown starts. b
    // has no OnDisable here because it was already disabled by SetActive.
    EXPECT_EQ(log, (std::vector<std::string>{"a:Quit", "b:Quit", "a:OnDisable", "a:OnDestroy",
                                             "b:OnDestroy"}));
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(SceneTest, DelayedDestroyUsesGameTime) {
    Ref<GameObject> o = scene.CreateObject("o");
    scene.Destroy(o.Get(), 0.5f);
    // 0.5 seconds are 30 frames, so 29 leave the object alive and one more removes it.
    Frames(29);
    EXPECT_TRUE(o);
    Frames(1);
    EXPECT_FALSE(o);
}

TEST_F(SceneTest, FixedStepsFollowScaledTime) {
    struct Counter : Component {
        int fixed = 0;
        void FixedUpdate() override { ++fixed; }
    };
    auto* c = scene.CreateObject("o")->AddComponent<Counter>();
    // A fixed step is 0.02 seconds: 60 frames give 50 steps, the same at half speed 25 more, and
    // at scale zero none.
    Frames(60);  // one second
    EXPECT_EQ(c->fixed, 50);
    scene.GetClock().timeScale = 0.5f;
    Frames(60);
    EXPECT_EQ(c->fixed, 75);
    scene.GetClock().timeScale = 0.0f;
    Frames(60);
    EXPECT_EQ(c->fixed, 75);
}

TEST(Clock, CapsScaledStepButNotUnscaled) {
    Clock clock;
    clock.BeginFrame(2.0f);
    // A long frame is cut for game time only. Below the cap the scale simply multiplies: 0.1 at
    // scale 2 is 0.2.
    EXPECT_FLOAT_EQ(clock.DeltaTime(), clock.maximumDeltaTime);
    EXPECT_FLOAT_EQ(clock.UnscaledDeltaTime(), 2.0f);
    clock.timeScale = 2.0f;
    clock.BeginFrame(0.1f);
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.2f);
    EXPECT_EQ(clock.FrameCount(), 2);
}

TEST_F(SceneTest, FindByNamePathMatchesTheEndOfThePath) {
    GameObject* canvas = scene.CreateObject("Canvas");
    GameObject* win = scene.CreateObject("Win", canvas);
    GameObject* panel = scene.CreateObject("Panel", win);
    GameObject* next = scene.CreateObject("btnNextLevel", panel);
    GameObject* other = scene.CreateObject("btnNextLevel", canvas);
    // A path may skip levels: Win/btnNextLevel matches although Panel lies between. The last part
    // must be the object's own name.
    EXPECT_EQ(scene.FindByNamePath("Win/btnNextLevel"), next);
    EXPECT_EQ(scene.FindByNamePath("Win/Panel/btnNextLevel"), next);
    EXPECT_EQ(scene.FindByNamePath("Canvas/btnNextLevel"), next) << "depth-first, first wins";
    win->SetActive(false);
    // Switching off Win makes next inactive through its parent, so the active button wins although
    // it comes later in the tree.
    EXPECT_EQ(scene.FindByNamePath("btnNextLevel"), other) << "active objects first";
    EXPECT_EQ(scene.FindByNamePath("Win/btnNextLevel"), next) << "inactive when nothing else";
    EXPECT_EQ(scene.FindByNamePath("Lose/btnNextLevel"), nullptr);
}

TEST_F(SceneTest, TransformsComposeThroughTheHierarchy) {
    GameObject* parent = scene.CreateObject("p");
    GameObject* child = scene.CreateObject("c", parent);
    parent->GetTransform().SetLocalPosition(Vec3{10, 0, 0});
    parent->GetTransform().SetLocalRotation(90);
    parent->GetTransform().SetLocalScale(Vec2{2, 2});
    child->GetTransform().SetLocalPosition(Vec3{1, 0, 0});
    // Scale, then rotation, then offset: (1, 0) doubled is (2, 0), turned by 90 degrees (0, 2),
    // moved by 10 gives (10, 2).
    Vec3 p = child->GetTransform().Position();
    EXPECT_NEAR(p.x, 10, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);
    EXPECT_NEAR(child->GetTransform().Rotation(), 90, 1e-5);
    parent->GetTransform().SetLocalPosition(Vec3{0, 0, 0});
    EXPECT_NEAR(child->GetTransform().Position().x, 0, 1e-5) << "cache refreshed after move";

    // Passing true keeps the world position: without a parent the local position must become the
    // same (0, 2).
    child->SetParent(nullptr, true);
    EXPECT_NEAR(child->GetTransform().Position().y, 2, 1e-5);
    EXPECT_NEAR(child->GetTransform().LocalPosition().y, 2, 1e-5);

    GameObject* mirrored = scene.CreateObject("m");
    mirrored->GetTransform().SetLocalScale(Vec2{-1, 1});
    EXPECT_LT(mirrored->GetTransform().LossyScale().x, 0);
}
