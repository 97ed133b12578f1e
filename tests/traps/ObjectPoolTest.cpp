// The name-keyed object pool, with the power effect as its template.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "gameplay/ObjectPoolManager.h"
#include "tests/traps/TrapsTestSupport.h"

using namespace engine;
using ObjectPooling::ObjectPoolManager;
using trapstest::TrapsTest;

namespace {

const AssetPath kPowerFx{"Effects/PowerFx"};

// Records what the pool tells a pooled object.
class PoolProbe : public Component,
                  public ObjectPooling::IRetrievedPoolObject,
                  public ObjectPooling::IDespawnedPoolObject {
public:
    // Keeps the full path, which lets a test tell it from the short name the pool uses as its key.
    void RetrievedFromPool(const AssetPath& from) override { retrievedFrom.push_back(from.path); }
    void ReturnedToPool() override {
        ++returns;
        // Read inside the callback, because only there can a test see whether the object was
        // switched off before or after the call.
        wasActiveWhenReturned = GetGameObject().ActiveSelf();
    }
    bool WantsUpdates() const override { return false; }

    std::vector<std::string> retrievedFrom;
    int returns = 0;
    // Starts as true, so a false result can only come from a ReturnedToPool call.
    bool wasActiveWhenReturned = true;
};

class ObjectPoolTest : public TrapsTest {
protected:
    void SetUp() override {
        TrapsTest::SetUp();
        pool = scene.CreateObject("Pool")->AddComponent<ObjectPoolManager>();
    }
    ObjectPoolManager* pool = nullptr;
};

}  // namespace

// The text after the last slash becomes the key, a path without a slash is its own key, and an
// empty path gives an empty name. Two templates in different folders with the same last part
// therefore share a key.
TEST(ObjectPoolTemplateName, IsTheLastPartOfThePath) {
    EXPECT_EQ(ObjectPoolManager::TemplateName({"Effects/PowerFx"}), "PowerFx");
    EXPECT_EQ(ObjectPoolManager::TemplateName({"Endless/Obstacles/Bird"}), "Bird");
    EXPECT_EQ(ObjectPoolManager::TemplateName({"Cloud"}), "Cloud");
    EXPECT_EQ(ObjectPoolManager::TemplateName({}), "");
}

// The queue is first in, first out: b goes back before a, so b comes out first. A spawned object
// is active, persistent and without a parent. The unchanged object count proves that both later
// spawns reused what was there.
TEST_F(ObjectPoolTest, ReusesReturnedObjectsInTheOrderTheyCameBack) {
    GameObject* a = pool->SpawnObject(kPowerFx);
    GameObject* b = pool->SpawnObject(kPowerFx);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    for (GameObject* o : {a, b}) {
        EXPECT_EQ(o->Name(), "PowerFx");
        EXPECT_TRUE(o->ActiveSelf());
        EXPECT_TRUE(o->IsPersistent());
        EXPECT_EQ(o->Parent(), nullptr);
    }

    pool->DespawnObject(b);
    pool->DespawnObject(a);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_FALSE(b->ActiveSelf());
    const size_t objects = scene.ObjectCount();
    EXPECT_EQ(pool->SpawnObject(kPowerFx), b);
    // The second argument is the wanted active state, so a leaves the queue but stays switched
    // off.
    EXPECT_EQ(pool->SpawnObject(kPowerFx, false), a);
    EXPECT_TRUE(b->ActiveSelf());
    EXPECT_FALSE(a->ActiveSelf()) << "the active state is the one asked for";
    EXPECT_EQ(scene.ObjectCount(), objects) << "nothing new was made";
}

// The probe is added after the first spawn, so it can't have seen that one; retrievedFrom must
// still be empty after the return. The second spawn hands out the same object and reports the full
// path, not just "PowerFx".
TEST_F(ObjectPoolTest, TheCallbacksSeeTheTemplateAndTheObjectSwitchedOff) {
    GameObject* fx = pool->SpawnObject(kPowerFx);
    auto* probe = fx->AddComponent<PoolProbe>();
    pool->DespawnObject(fx);
    EXPECT_EQ(probe->returns, 1);
    EXPECT_FALSE(probe->wasActiveWhenReturned);
    EXPECT_TRUE(probe->retrievedFrom.empty());

    EXPECT_EQ(pool->SpawnObject(kPowerFx), fx);
    EXPECT_EQ(probe->retrievedFrom, std::vector<std::string>{"Effects/PowerFx"});
}

// The second spawn gets the same object back with other values, and rotation 0 is passed on
// purpose: if reuse skipped the placement, the old 30 degrees would remain.
TEST_F(ObjectPoolTest, ThePlacedSpawnSetsPositionAndRotationOnNewAndReusedObjects) {
    GameObject* fx = pool->SpawnObject(kPowerFx, Vec2{2.0f, -1.0f}, 30.0f);
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->GetTransform().Position().xy(), (Vec2{2.0f, -1.0f}));
    EXPECT_FLOAT_EQ(fx->GetTransform().Rotation(), 30.0f);
    pool->DespawnObject(fx);
    EXPECT_EQ(pool->SpawnObject(kPowerFx, Vec2{-3.0f, 4.0f}, 0.0f), fx);
    EXPECT_EQ(fx->GetTransform().Position().xy(), (Vec2{-3.0f, 4.0f}));
    EXPECT_FLOAT_EQ(fx->GetTransform().Rotation(), 0.0f);
}

// The queue is chosen by the object's name at the moment of its return, not by the template it was
// made from. After the rename the "PowerFx" queue is empty, so the next spawn builds a new object,
// while a path ending in "Sparkle" finds the old one.
TEST_F(ObjectPoolTest, ARenamedObjectReturnsToTheQueueOfItsNewName) {
    GameObject* fx = pool->SpawnObject(kPowerFx);
    fx->SetName("Sparkle");
    pool->DespawnObject(fx);
    GameObject* fresh = pool->SpawnObject(kPowerFx);
    EXPECT_NE(fresh, fx);
    EXPECT_EQ(pool->SpawnObject({"Effects/Sparkle"}), fx) << "taken from the 'Sparkle' queue";
}

// The queue still holds an entry for the destroyed object. The spawn must drop that entry, log the
// warning and go on to deliver a usable object instead of returning null.
TEST_F(ObjectPoolTest, AnIdleObjectDestroyedElsewhereIsSkippedWithAWarning) {
    GameObject* fx = pool->SpawnObject(kPowerFx);
    pool->DespawnObject(fx);
    scene.Destroy(fx);
    // The tick lets the destruction finish before the pool is asked again.
    scene.Tick(trapstest::kFrame);

    LogCapture log;
    GameObject* fresh = pool->SpawnObject(kPowerFx);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->Name(), "PowerFx");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Dequeued null gameObject (PowerFx) from pool."));
}

// Only objects waiting in the queue are destroyed. One in use is not in the queue, so it stays
// active, and the next spawn must not hand it out a second time.
TEST_F(ObjectPoolTest, DestroyingIdleObjectsLeavesThoseInUse) {
    GameObject* inUse = pool->SpawnObject(kPowerFx);
    // A Ref can be tested after the destruction, when it reads as false; a raw pointer could not.
    Ref<GameObject> idle = pool->SpawnObject(kPowerFx);
    pool->DespawnObject(idle.Get());
    pool->PermanentlyDestroyObjectsOfType(kPowerFx);
    scene.Tick(trapstest::kFrame);
    EXPECT_FALSE(idle);
    EXPECT_TRUE(inUse->ActiveSelf());
    EXPECT_NE(pool->SpawnObject(kPowerFx), inUse);
}

// The rename puts the second object in a queue of its own, which emptying "PowerFx" must not
// touch. It is then found through "Anything/Other", as only the last part of the path counts for
// the lookup.
TEST_F(ObjectPoolTest, EmptyPoolOfOneTemplateKeepsTheOthers) {
    Ref<GameObject> fx = pool->SpawnObject(kPowerFx);
    Ref<GameObject> other = pool->SpawnObject(kPowerFx);
    other->SetName("Other");
    pool->DespawnObject(fx.Get());
    pool->DespawnObject(other.Get());
    pool->EmptyPool(kPowerFx);
    scene.Tick(trapstest::kFrame);
    EXPECT_FALSE(fx);
    ASSERT_TRUE(other);
    EXPECT_EQ(pool->SpawnObject({"Anything/Other"}), other.Get());
}

// Both queues hold one object, and the call without a template must destroy both. The return and
// spawn that follow show that the pool still works after its queues are gone.
TEST_F(ObjectPoolTest, EmptyPoolWithoutATemplateEmptiesEveryQueue) {
    Ref<GameObject> fx = pool->SpawnObject(kPowerFx);
    Ref<GameObject> other = pool->SpawnObject(kPowerFx);
    other->SetName("Other");
    pool->DespawnObject(fx.Get());
    pool->DespawnObject(other.Get());
    pool->EmptyPool();
    scene.Tick(trapstest::kFrame);
    EXPECT_FALSE(fx);
    EXPECT_FALSE(other);

    GameObject* fresh = pool->SpawnObject(kPowerFx);
    ASSERT_NE(fresh, nullptr);
    pool->DespawnObject(fresh);
    EXPECT_EQ(pool->SpawnObject(kPowerFx), fresh) << "spawning afterwards builds new queues";
}

// A path without a template gives null and an error that names the path, so callers have to check
// the result. Returning null is allowed and leaves the object count unchanged.
TEST_F(ObjectPoolTest, MissingTemplatesAndEmptyReturnsAreHarmless) {
    LogCapture log;
    EXPECT_EQ(pool->SpawnObject({"Effects/NoSuchEffect"}), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Effects/NoSuchEffect"));
    const size_t objects = scene.ObjectCount();
    pool->DespawnObject(nullptr);
    EXPECT_EQ(scene.ObjectCount(), objects);
}

// Pooled objects are persistent and not children of the manager, so neither destroying the
// manager's object nor clearing the scene takes them along. Whoever holds one can go on using it.
TEST_F(ObjectPoolTest, ObjectsOutliveTheManagerAndASceneClear) {
    Ref<GameObject> fx = pool->SpawnObject(kPowerFx);
    scene.Destroy(&pool->GetGameObject());
    scene.Tick(trapstest::kFrame);
    scene.ClearSceneObjects();
    scene.Tick(trapstest::kFrame);
    EXPECT_TRUE(fx);
}
