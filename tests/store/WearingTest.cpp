// What the stickman wears: the ragdoll's head and body skeletons in a level and the store's
// preview follow the worn hat and body skin.

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scenerender/SkeletonAnimation.h"
#include "engine/scenerender/SpriteRenderer.h"
#include "gameplay/Level.h"
#include "gameplay/Stickman.h"
#include "meta/ShopEventListener.h"
#include "tests/store/StoreFixture.h"
#include "ui/SkeletonGraphic.h"

namespace {

// Checks what the skeletons really show after an item is worn, on the level's ragdoll, in the
// store's preview and on a display added late. SetUp starts a level with a dressed ragdoll, the
// tests wear items through Grant or OnInUse, and the helpers find each skeleton by its scene path.
// Hat returns the attachment in the "hat" slot, which is empty for a bare head.
std::string Hat(engine::Skeleton& skeleton) {
    return skeleton.Attachment(skeleton.Data().FindSlot("hat"));
}

}  // namespace

class WearingTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        UseLevel(1, "Dressed");  // a level with the game's own ragdoll
        StartOnMainMenu();
        PlayLevel(1);
        Run(0.1f);
    }
    engine::Skeleton& LevelHead() const {
        return Find("Stickman/Head/HeadSkeleton")
            ->GetComponent<engine::SkeletonAnimation>()
            ->GetSkeleton();
    }
    engine::Skeleton& LevelBody() const {
        return Find("Stickman/Body/BodySkeleton")
            ->GetComponent<engine::SkeletonAnimation>()
            ->GetSkeleton();
    }
    engine::Skeleton& PreviewHead() const {
        return Find("Preview/Stickman/HeadSkeleton")->GetComponent<SkeletonGraphic>()->Skeleton();
    }
};

TEST_F(WearingTest, HatGoesOnEveryHeadAtOnceAndZeroTakesItOff) {
    Popup().OnOpen(false);  // its preview is up
    Run(0.1f);
    EXPECT_EQ(Hat(LevelHead()), "");
    // No frame runs before the checks, so both heads must change within the Grant call itself.
    Item("ShopHat_7").Grant();
    EXPECT_EQ(Hat(LevelHead()), "hat/7");
    EXPECT_EQ(Hat(PreviewHead()), "hat/7");
    Item("ShopHat_0").OnInUse(false);  // the "no hat" cell
    EXPECT_EQ(Hat(LevelHead()), "");
    EXPECT_EQ(Hat(PreviewHead()), "");
}

TEST_F(WearingTest, BodySkinTintsThePartsAndSwitchesTheSkeletonSkin) {
    ItemSkin& skin = Item("ShopSkin_12");
    skin.Grant();
    // Exactly one name is expected: the new body skin replaces the earlier one and is not added to
    // it.
    EXPECT_EQ(LevelBody().SkinNames(), std::vector<std::string>{skin.SkinName});
    auto* shin = Find("Stickman/ShinL")->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(shin->GetColor(), skin.SkinColor);
    EXPECT_EQ(Hat(LevelHead()), "");  // a body skin leaves the hat alone
}

TEST_F(WearingTest, DisplaySwitchedOnLaterDressesItselfAMomentLater) {
    Item("ShopHat_3").Grant();
    engine::GameObject* head = scene->CreateObject("LateHead");
    // Kept inactive while its components are added, so isHead is set before the display is
    // switched on.
    head->SetActive(false);
    auto* skeleton = head->AddComponent<engine::SkeletonAnimation>(
        engine::SkeletonAnimationDef{.skeletonDataAsset = {"Ragdoll/Skeletons/HeadMale"}});
    head->AddComponent<ShopEventListener>()->isHead = true;
    head->SetActive(true);
    // The hat was put on before this head existed, so it missed that change and is still bare
    // until its own delayed dressing runs.
    EXPECT_EQ(Hat(skeleton->GetSkeleton()), "");
    Frame();  // 1/60 s: past the 0.01 s
    EXPECT_EQ(Hat(skeleton->GetSkeleton()), "hat/3");
}

TEST_F(WearingTest, HatTheSkeletonLacksIsLoggedOnceAndLeftOff) {
    ItemSkin& hat = Item("ShopHat_6");
    // Makes the item ask for "hat/99", an attachment the skeleton does not have.
    hat.HatID = 99;
    engine::LogCapture log;
    hat.Grant();
    Item("ShopHat_0").OnInUse(false);
    // Wearing the same hat a second time repeats the failed lookup, which must not add another log
    // line.
    hat.OnInUse(false);
    EXPECT_EQ(Hat(LevelHead()), "");
    size_t lines = 0;
    // Each matching record adds one. The path in the text limits the count to the level's head,
    // leaving out messages from other displays.
    for (const auto& record : log.Records())
        lines += record.message.find("Stickman/Head/HeadSkeleton has no attachment 'hat/99'") !=
                 std::string::npos;
    EXPECT_EQ(lines, 1u);
}
