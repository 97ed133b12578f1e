/*
 * Checks the count of live scene objects, their descriptions, and that a process ending with some
 * left over exits with a failure.
 */
#include "engine/scene/LiveObjects.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/scene/Scene.h"

using namespace engine;

namespace {

class Marker : public Component {};

class LiveObjectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!liveobjects::kIsCounted) GTEST_SKIP() << "release builds keep no count";
    }
};

TEST_F(LiveObjectsTest, CountsWhatIsAliveAndNamesIt) {
    const size_t before = liveobjects::Count();
    {
        Scene scene;
        GameObject* level = scene.CreateObject("Level");
        scene.CreateObject("Ball", level)->AddComponent<Marker>();
        auto loose = std::make_unique<Marker>();
        // Two objects and two markers, the loose one included.
        EXPECT_EQ(liveobjects::Count(), before + 4);
        // A component on an object is named in its object's line, so four live things make three
        // lines.
        EXPECT_EQ(liveobjects::Describe(),
                  (std::vector<std::string>{"GameObject \"Level\"",
                                            "GameObject \"Level/Ball\" with (anonymous "
                                            "namespace)::Marker",
                                            "(anonymous namespace)::Marker on no object"}));

        scene.Destroy(level);
        scene.Tick(1.0f / 60.0f);
        // Level takes Ball and its marker with it; the loose one stays.
        EXPECT_EQ(liveobjects::Count(), before + 1) << "destroyed at the end of the frame";
    }
    EXPECT_EQ(liveobjects::Count(), before);
}

// The process of a test that leaves a scene behind fails, naming what was left.
TEST_F(LiveObjectsTest, ProcessThatLeavesObjectsAliveFails) {
    // The statement asks for exit code 0, so the expected 1 has to come from the check made at
    // process exit. Both the object and its marker are counted.
    EXPECT_EXIT(
        {
            auto* forgotten = new Scene;  // still reachable: it is the current scene
            forgotten->CreateObject("Forgotten")->AddComponent<Marker>();
            std::exit(0);
        },
        ::testing::ExitedWithCode(1),
        R"(2 scene objects were never destroyed:.*GameObject "Forgotten" with)");
}

}  // namespace
