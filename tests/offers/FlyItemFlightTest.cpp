// Each shipped fly item flies the ragdoll its own way: the same swipe, held with the item and
// with a plain item that authors no flight (the same holder, collider and push), must end
// somewhere else, the way the item is meant to differ.

#include "engine/log/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "gameplay/BodyPart.h"
#include "gameplay/FlyItemFlight.h"
#include "gameplay/Level.h"
#include "gameplay/Stickman.h"
#include "tests/levelflow/LevelFlowScene.h"
#include "ui/FlyItemPopup.h"
#include "ui/UIController.h"

class FlyItemFlightTest : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        UseLevel(5, "FlyItem");
        StartOnMainMenu();
    }

    // Where the body is `seconds` after a swipe of `dir` with `item` in hand.
    engine::Vec2 FlyWith(const std::string& item, engine::Vec2 dir, float seconds) {
        PlayLevel(5);
        auto& popup = *UI().Find<FlyItemPopup>("FlyItemPopup");
        popup.flyItems = {engine::AssetPath{item}};
        popup.UseFlyItem(0);
        Run(0.6f);  // settled on the ground, the item's forces running
        Stickman& man = *CurrentLevel().stickman;
        EXPECT_TRUE(man.hasFlyItem) << item;
        man.Move(dir);
        Run(seconds);
        return man.body->rb->Position();
    }
};

TEST_F(FlyItemFlightTest, EachItemChangesTheFlightItsOwnWay) {
    struct Case {
        const char* item;
        engine::Vec2 swipe;
        float seconds;
        bool (*differs)(engine::Vec2 with, engine::Vec2 plain);
    };
    const auto higher = [](engine::Vec2 with, engine::Vec2 plain) {
        return with.y > plain.y + 0.3f;
    };
    const auto farther = [](engine::Vec2 with, engine::Vec2 plain) {
        return with.x > plain.x + 0.3f;
    };
    const Case cases[] = {
        {"FlyItems/Balloon", {0.0f, 8.0f}, 1.5f, higher},   // carried up: it hangs in the air
        {"FlyItems/Umbrella", {0.0f, 8.0f}, 1.5f, higher},  // the open canopy slows the fall
        {"FlyItems/Kite", {3.5f, 3.5f}, 1.0f, higher},      // lifted by its sideways speed
        {"FlyItems/Jetpack", {3.5f, 2.0f}, 1.0f, farther},  // pushed on along the swipe
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const engine::Vec2 plain = FlyWith("Test/FlyItems/Plain", c.swipe, c.seconds);
        const engine::Vec2 with = FlyWith(c.item, c.swipe, c.seconds);
        EXPECT_TRUE(c.differs(with, plain)) << "with (" << with.x << ", " << with.y << "), plain ("
                                            << plain.x << ", " << plain.y << ")";
    }
}

TEST_F(FlyItemFlightTest, OutOfRangeAuthoredValuesAreSaidAndMadeSound) {
    engine::LogCapture log;
    FlyWith("Test/FlyItems/Hostile", {0.0f, 0.0f}, 0.1f);
    auto* flight = CurrentLevel()
                       .stickman->itemFlyRoot->GetGameObject()
                       .GetComponentInChildren<FlyItemFlight>();
    ASSERT_NE(flight, nullptr);
    EXPECT_EQ(flight->lift, FlyItemFlight::kMaxLift);
    EXPECT_EQ(flight->push, 0.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "field lift must be 0 to"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "field push must be 0 to"));
}
