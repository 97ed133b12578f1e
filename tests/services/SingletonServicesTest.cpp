// The persistent singleton base, through Bridge and AdsManager: one instance per run that
// survives scene changes, duplicates that destroy themselves, nothing after shutdown.

#include "engine/scene/GameObject.h"
#include "services/AdsManager.h"
#include "services/Bridge.h"
#include "tests/services/ServicesScene.h"

using SingletonTest = ServicesTest;

TEST_F(SingletonTest, FirstLookupCreatesAPersistentObjectNamedAfterTheClass) {
    Bridge* bridge = Bridge::Instance();
    ASSERT_NE(bridge, nullptr);
    EXPECT_EQ(bridge->GetGameObject().Name(), "Bridge");
    EXPECT_TRUE(bridge->GetGameObject().IsPersistent());
    EXPECT_EQ(Bridge::Instance(), bridge);
    // Clearing stands in for a scene change. The same pointer afterwards shows that the object
    // survived and was not made again.
    scene->ClearSceneObjects();
    Frame();
    EXPECT_EQ(Bridge::Instance(), bridge);
}

TEST_F(SingletonTest, LookupFindsAnInstancePlacedInTheScene) {
    engine::GameObject* holder = scene->CreateObject("Services");
    engine::GameObject* child = scene->CreateObject("Ads", holder);
    auto* placed = child->AddComponent<AdsManager>();
    EXPECT_EQ(AdsManager::Instance(), placed);
    // The component sits on a child, yet it is the root above it that becomes persistent, so the
    // whole branch outlives the scene.
    EXPECT_TRUE(holder->IsPersistent());
}

TEST_F(SingletonTest, ALaterDuplicateDestroysItselfAndTheFirstKeepsWorking) {
    Bridge* first = Bridge::Instance();
    scene->ClearSceneObjects();
    engine::GameObject* later = scene->CreateObject("Bridge (later scene)");
    auto* duplicate = later->AddComponent<Bridge>();
    EXPECT_TRUE(duplicate->IsDuplicate());
    // The Ref is taken before the tick, because it can still be asked about the object after its
    // destruction, unlike the raw pointer.
    engine::Ref<engine::GameObject> laterRef(later);
    Frame();
    EXPECT_FALSE(laterRef);
    EXPECT_EQ(Bridge::Instance(), first);
    // The event is sent before the dependency check has been answered. It has to wait and then
    // arrive exactly once.
    first->SendEventToFirebase("Use_Fly_Item");
    StartAnalytics();
    Frame();
    EXPECT_EQ(Analytics().EventNames(), std::vector<std::string>{"Use_Fly_Item"});
}

TEST_F(SingletonTest, AfterShutdownLookupYieldsNothing) {
    ASSERT_NE(Bridge::Instance(), nullptr);
    ASSERT_NE(AdsManager::Instance(), nullptr);
    scene->Quit();
    // After Quit a lookup gives null instead of creating a new object in a scene that is ending.
    EXPECT_EQ(Bridge::Instance(), nullptr);
    EXPECT_EQ(AdsManager::Instance(), nullptr);
}

TEST_F(SingletonTest, ADuplicateGoingLeavesLookupWorking) {
    Bridge* first = Bridge::Instance();
    scene->CreateObject("Second")->AddComponent<Bridge>();
    Frame();
    EXPECT_EQ(Bridge::Instance(), first);
}

TEST_F(SingletonTest, ANewRunStartsClean) {
    Bridge::Instance();
    // The old scene is quit and released before the next one exists. The lookup must then work
    // again and create its object in the new scene.
    scene->Quit();
    scene.reset();
    scene = std::make_unique<engine::Scene>();
    Bridge* fresh = Bridge::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(&fresh->GetScene(), scene.get());
}
