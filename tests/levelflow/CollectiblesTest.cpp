// Items to collect: the flying picture, single collection, the magnet snapshot, the bonus
// level's coins and double-coins pickup, the indicator and the layout helper.

#include <cmath>

#include "core/LocalStorage.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/BodyPart.h"
#include "gameplay/GameController.h"
#include "gameplay/ItemBonusContainer.h"
#include "gameplay/ItemBonusReward.h"
#include "gameplay/ItemCollect.h"
#include "gameplay/ItemCollectSuggest.h"
#include "gameplay/Level.h"
#include "gameplay/Stickman.h"
#include "services/Bridge.h"
#include "tests/levelflow/LevelFlowScene.h"
#include "ui/GamePlay.h"
#include "ui/UIController.h"
#include "ui/Win.h"

class CollectiblesTest : public LevelFlowTest {
protected:
    // Looks the picture up among the item's direct children by name. Null means that no picture is
    // flying, which the bonus level test relies on.
    engine::GameObject* FlyingPicture(ItemCollect& item) const {
        for (engine::GameObject* child : item.GetGameObject().Children())
            if (child->Name() == "item_fly") return child;
        return nullptr;
    }
    // Goes through the current level on each call, so a level with a stickman must be loaded
    // first, and the reference must not be kept across a reload.
    engine::GameObject& Body() const { return CurrentLevel().stickman->body->GetGameObject(); }
};

TEST(ItemFlyTime, IsDistanceTimesPointOneFive) {
    struct Case {
        float distance;
        float seconds;
    };
    // 10 units take 10 x 0.15 = 1.5 s and 2 units take 0.3 s. A zero distance gives zero seconds,
    // with no minimum flight time.
    for (const Case c : {Case{10.0f, 1.5f}, Case{2.0f, 0.3f}, Case{0.0f, 0.0f}})
        EXPECT_FLOAT_EQ(ItemCollect::FlyDuration(c.distance), c.seconds) << c.distance;
}

TEST_F(CollectiblesTest, CollectedItemFliesToItsIndicatorWhichLightsUp) {
    UseLevel(5, "Full");
    StartOnMainMenu();
    PlayLevel(5);
    Frame();
    ItemCollect& item = *CurrentLevel().listItemCollect[0];
    ASSERT_TRUE(item.targetCollectSuggest);
    ItemCollectSuggest& indicator = *item.targetCollectSuggest;
    EXPECT_EQ(indicator.image->SpritePath(), item.spriteCollectSuggest);
    const engine::Vec2 size = indicator.image->GetRectTransform()->SizeDelta();
    // The longer side alone is pinned to the limit, so a wide or a tall sprite passes as long as
    // it is scaled to fit.
    EXPECT_FLOAT_EQ(std::max(size.x, size.y), ItemCollectSuggest::kMaxSide);

    const engine::Vec3 from = item.GetTransform().Position();
    const engine::Vec3 to = indicator.WorldPosition();
    // Worked out before collecting, from the item's starting place, and measured in x and y
    // without z. The two sampling times below depend on it.
    const float seconds = ItemCollect::FlyDuration(std::hypot(to.x - from.x, to.y - from.y));
    item.HandleCollectItem();
    EXPECT_TRUE(item.isCollected);
    // The item in the level shrinks to nothing at once, and the flying picture takes its place.
    EXPECT_EQ(item.item->GetTransform().LocalScale().x, 0.0f);
    engine::GameObject* picture = FlyingPicture(item);
    ASSERT_NE(picture, nullptr);
    // The first sample is 0.1 s before landing and the next is 0.05 s after it, so the indicator
    // must change its sprite on arrival and not when the item is touched.
    Run(seconds - 0.1f);
    EXPECT_EQ(indicator.image->SpritePath(), item.spriteCollectSuggest);
    Run(0.15f);
    EXPECT_EQ(indicator.image->SpritePath(), item.sprite);
    EXPECT_NEAR(picture->GetTransform().Position().x, to.x, 1e-3);
    EXPECT_NEAR(picture->GetTransform().Position().y, to.y, 1e-3);
    // The indicator's fade gets until about 0.35 s after landing to reach full alpha.
    Run(0.3f);
    EXPECT_FLOAT_EQ(indicator.image->GetAlpha(), 1.0f);
}

TEST_F(CollectiblesTest, TouchingAnItemTwiceCollectsItOnce) {
    UseBonusLevel(1, "Bonus");
    StartOnMainMenu();
    UI().SwitchScreen(&Screen());
    Controller().LoadLevelBonus();
    Frame();
    ItemCollect& coin = *CurrentLevel().listItemCollect[0];
    const engine::Vec3 away = coin.GetTransform().Position();
    // The coin is brought to the body and taken away again, so the second pass is a new contact
    // and not the first one continuing. A collection without a guard would count 2.
    for (int touch = 0; touch < 2; ++touch) {
        coin.GetTransform().SetPosition(Body().GetTransform().Position());
        Run(0.1f);
        coin.GetTransform().SetPosition(away);
        Run(0.1f);
    }
    EXPECT_TRUE(coin.isCollected);
    EXPECT_EQ(CurrentLevel().TotalBonusCoinEarned(), 1);
}

TEST_F(CollectiblesTest, BonusCoinsAndTheDoubleCoinsPickup) {
    UseBonusLevel(1, "Bonus");
    StartOnMainMenu();
    LocalStorage::SetNumberOfCoin(100);
    UI().SwitchScreen(&Screen());
    Controller().LoadLevelBonus();
    Frame();
    ASSERT_EQ(CurrentLevel().listItemCollect.size(), 7u);
    // Collecting directly, without contacts, makes the count exact before the pickup is touched.
    for (ItemCollect* coin : CurrentLevel().listItemCollect)
        coin->HandleCollectItem();
    EXPECT_EQ(CurrentLevel().TotalBonusCoinEarned(), 7);
    // Unlike an item on a normal level, a bonus coin sends no picture to an indicator.
    EXPECT_EQ(FlyingPicture(*CurrentLevel().listItemCollect[0]), nullptr);

    engine::GameObject* pickup = Find("BonusReward");
    ASSERT_NE(pickup, nullptr);
    pickup->GetTransform().SetPosition(Body().GetTransform().Position());
    Run(0.1f);
    EXPECT_TRUE(pickup->GetComponent<ItemBonusReward>()->isCollected);
    EXPECT_FALSE(pickup->ActiveSelf());
    // The balance goes from 100 to 114. The pickup pays 14, twice the seven coins collected, while
    // the level's own total stays at 7.
    EXPECT_EQ(LocalStorage::NumberOfCoin(), 114);
    EXPECT_TRUE(UI().isFlyingCoin);
    EXPECT_EQ(CurrentLevel().TotalBonusCoinEarned(), 7);

    Controller().DOWin(false);
    Run(4.0f);
    ASSERT_EQ(UI().CurrentScreenName(), "Win");
    // The win screen reports the level's own 7 coins, not the 14 that the pickup has already paid.
    EXPECT_EQ(UI().Find<Win>("Win")->coinEarned, 7);
    EXPECT_FALSE(UI().isFlyingCoin);
}

TEST_F(CollectiblesTest, UnwatchedVideoLeavesThePickupCollectedButGivesNothing) {
    UseBonusLevel(1, "Bonus");
    StartOnMainMenu();
    LocalStorage::SetNumberOfCoin(100);
    UI().SwitchScreen(&Screen());
    Controller().LoadLevelBonus();
    Frame();
    // With one coin collected, a granted reward would have something to double, so an unchanged
    // balance of 100 shows that nothing was paid.
    CurrentLevel().listItemCollect[0]->HandleCollectItem();
    // Must be set before the touch, because the touch is what asks for the reward. With it off,
    // the reward is not granted during this test.
    Bridge::Instance()->isLocalRewardGrantedAtOnce = false;
    engine::GameObject* pickup = Find("BonusReward");
    pickup->GetTransform().SetPosition(Body().GetTransform().Position());
    Run(0.1f);
    // The pickup is marked as collected on touch, whatever becomes of the reward. It is hidden in
    // the test where the reward is paid, but here it stays active.
    EXPECT_TRUE(pickup->GetComponent<ItemBonusReward>()->isCollected);
    EXPECT_TRUE(pickup->ActiveSelf());
    EXPECT_EQ(LocalStorage::NumberOfCoin(), 100);
}

TEST_F(CollectiblesTest, AllItemsCollectedBeforeTheGoalWins) {
    UseLevel(5, "Full");
    StartOnMainMenu();
    PlayLevel(5);
    // One item at a time is moved onto the body and given 0.1 s for the contact to be noticed. The
    // goal is signalled after the last one, since reaching it with an item left loses the level.
    for (ItemCollect* item : CurrentLevel().listItemCollect) {
        item->GetTransform().SetPosition(Body().GetTransform().Position());
        Run(0.1f);
    }
    for (ItemCollect* item : CurrentLevel().listItemCollect)
        EXPECT_TRUE(item->isCollected);
    ReachGoal();
    EXPECT_TRUE(CurrentLevel().isWin);
}

TEST(ItemBonusContainerLayout, PlacesItemsInRowsCirclesAndEllipses) {
    engine::Scene scene;
    engine::GameObject* root = scene.CreateObject("Container");
    auto* container = root->AddComponent<ItemBonusContainer>();
    for (int i = 0; i < 4; ++i)
        container->items.push_back(&scene.CreateObject("Coin", root)->GetTransform());
    // The row layout starts from where the first item stands, so this position decides all the
    // expected row places.
    container->items[0]->SetPosition(engine::Vec2{1, 2});
    container->columnCount = 3;
    container->columnSpacing = 2;
    container->rowSpacing = 1.5f;
    container->circleRadius = 2;
    container->semiMajorAxis = 5;
    container->semiMinorAxis = 3;

    // Rows and circle are compared in world positions, the ellipse in positions local to the
    // parent.
    auto expectAt = [&](const char* layout, const std::vector<engine::Vec2>& expected,
                        bool isLocal) {
        for (size_t i = 0; i < expected.size(); ++i) {
            const engine::Vec3 p =
                isLocal ? container->items[i]->LocalPosition() : container->items[i]->Position();
            EXPECT_NEAR(p.x, expected[i].x, 1e-4) << layout << " " << i;
            EXPECT_NEAR(p.y, expected[i].y, 1e-4) << layout << " " << i;
        }
    };
    // Three columns 2 apart give x = 1, 3 and 5. The fourth item wraps to the first column, one
    // row lower at 2 - 1.5 = 0.5.
    container->SortRetangle();
    expectAt("rows", {{1, 2}, {3, 2}, {5, 2}, {1, 0.5f}}, false);
    // Four items stand 90 degrees apart around (0, 0), starting at the top and going clockwise.
    // The first item's earlier place no longer matters.
    container->SortCircle();
    expectAt("circle", {{0, 2}, {2, 0}, {0, -2}, {-2, 0}}, false);
    // The ellipse starts on the right instead and goes counterclockwise, 5 out along x and 3 along
    // y.
    container->SortInEllipse();
    expectAt("ellipse", {{5, 0}, {0, 3}, {-5, 0}, {0, -3}}, true);

    container->items.clear();
    container->SortInEllipse();  // nothing to place, nothing happens
}
