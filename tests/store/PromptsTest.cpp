// The coin shop, the rate and gift prompts, the free-skin popup and the bonus-level button in
// the real game scene.

#include <string>
#include <vector>

#include "core/LocalStorage.h"
#include "engine/log/Log.h"
#include "engine/net/OpenURL.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "gameplay/GameController.h"
#include "gameplay/Level.h"
#include "meta/GiftPopup.h"
#include "meta/UnlockRandomPopup.h"
#include "meta/UnlockRandomSkin.h"
#include "services/Bridge.h"
#include "tests/store/StoreFixture.h"
#include "ui/BtnLevelBonus.h"
#include "ui/GamePlay.h"
#include "ui/RatePopup.h"
#include "ui/ShopCoinPopup.h"
#include "ui/UIController.h"
#include "ui/UIWiring.h"

// Drives the popups and buttons that pay out for a video by calling their click handlers directly,
// with Run letting delays and growing buttons finish in between. Saved flags and levels are
// prepared before StartOnMainMenu, and results are read back from LocalStorage, the items and the
// popups' own fields. Bridge's isLocalRewardGrantedAtOnce decides whether a video pays, so several
// tests press the same button once unpaid and once paid.
class PromptsTest : public StoreTest {
protected:
    template <typename T>
    T& Get(const char* name) const {
        // The name must belong to an existing T, since the result is dereferenced straight away.
        return *UI().Find<T>(name);
    }
    // Every reward-video item owned: the free-skin pool is empty.
    static void OwnEveryVideoItem() {
        // Writes 75 flags, ShopHat_0_isUnlock through ShopItem_24_isUnlock, without checking that
        // each key has an item. Both callers do this before the scene starts.
        for (const char* kind : {"ShopHat", "ShopSkin", "ShopItem"})
            for (int i = 0; i < 25; ++i)
                engine::Prefs::SetInt(std::string(kind) + "_" + std::to_string(i) + "_isUnlock", 1);
    }
};

// --- Coin shop ---

TEST_F(PromptsTest, CoinShopFliesFiftyCoinsPerVideoAndWaitsForThemToClose) {
    StartOnMainMenu();
    auto& shop = Get<ShopCoinPopup>("ShopCoinPopup");
    UI().OnClickCoin();
    Run(0.5f);
    EXPECT_TRUE(shop.isActive);
    const int coins = LocalStorage::NumberOfCoin();
    shop.OnClickFreeAds();
    EXPECT_EQ(LocalStorage::NumberOfCoin(), coins + 50);
    EXPECT_TRUE(UI().isFlyingCoin);
    // A close pressed during the coin flight has no effect: 0.3 s later the shop is still open,
    // although the same wait is enough for the close at the end.
    shop.OnClickClose();
    Run(0.3f);
    EXPECT_TRUE(shop.isActive);
    Run(3.0f);
    // The second video is pressed only after the first flight has landed, so the two rewards add
    // up to 2 x 50 = 100 coins.
    ASSERT_FALSE(UI().isFlyingCoin);
    shop.OnClickFreeAds();
    Run(3.0f);
    EXPECT_EQ(LocalStorage::NumberOfCoin(), coins + 100);
    shop.OnClickClose();
    Run(0.3f);
    EXPECT_FALSE(shop.isActive);
}

TEST_F(PromptsTest, CoinShopVideoThatDoesNotPayChangesNothing) {
    StartOnMainMenu();
    auto& shop = Get<ShopCoinPopup>("ShopCoinPopup");
    shop.OnOpen();
    Run(0.5f);
    Bridge::Instance()->isLocalRewardGrantedAtOnce = false;
    const int coins = LocalStorage::NumberOfCoin();
    shop.OnClickFreeAds();
    Run(1.0f);
    EXPECT_EQ(LocalStorage::NumberOfCoin(), coins);
    EXPECT_TRUE(shop.isActive);
}

// --- Rate popup ---

TEST_F(PromptsTest, RateCloseWorksOnlyOnceItsButtonHasGrown) {
    StartOnMainMenu();
    auto& rate = Get<RatePopup>("RatePopup");
    rate.OnOpen();
    // The close button still ignores a press at 0.8 s and accepts one at 0.9 s, so the two waits
    // bracket the moment it starts to work.
    Run(0.8f);
    rate.OnClickClose();
    EXPECT_FALSE(rate.isClosing);
    Run(0.1f);
    rate.OnClickClose();
    EXPECT_TRUE(rate.isClosing);
}

// Expected outcome for one star count. One or two stars close the popup at once and record
// nothing; three or four keep it open until OnClickRate, which records the rating and opens one
// page.
struct StarCase {
    int stars;
    bool isClosedAtOnce;
    bool isRated;
};

class RateStarsTest : public PromptsTest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(RateStarsTest, FewStarsCloseManyLeadToTheStorePage) {
    const StarCase& c = GetParam();
    std::vector<std::string> opened;
    // Collects the addresses instead of opening them. The lambda refers to the local vector, so
    // the opener is reset before this test returns.
    engine::SetUrlOpener([&](std::string_view url) {
        opened.emplace_back(url);
        return true;
    });
    StartOnMainMenu();
    auto& rate = Get<RatePopup>("RatePopup");
    rate.OnOpen();
    Run(1.0f);
    rate.OnClickStar(c.stars);
    // The press lights every star up to the chosen one: with 3 stars, indexes 0 to 2 show
    // starEnable and indexes 3 and 4 show starDisable.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(rate.listStar[i]->SpritePath().path,
                  i < c.stars ? rate.starEnable.path : rate.starDisable.path);
    EXPECT_EQ(rate.isClosing, c.isClosedAtOnce);
    if (!c.isClosedAtOnce) {
        // Gives the rate button time to grow to full size before it is pressed.
        Run(0.4f);
        EXPECT_FLOAT_EQ(rate.btnRate->GetTransform().LocalScale().x, 1.0f);
        rate.OnClickRate();
        EXPECT_TRUE(rate.isClosing);
    }
    EXPECT_EQ(LocalStorage::IsRated(), c.isRated);
    EXPECT_EQ(opened.size(), c.isRated ? 1u : 0u);
    engine::SetUrlOpener(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Stars, RateStarsTest,
                         ::testing::Values(StarCase{1, true, false}, StarCase{2, true, false},
                                           StarCase{3, false, true}, StarCase{4, false, true}));

// --- Gift and free-skin popups ---

TEST_F(PromptsTest, GiftOffersAPoolSkinAndWearsItForAVideo) {
    StartOnMainMenu();
    auto& gift = Get<GiftPopup>("GiftPopup");
    gift.OnOpen();
    ASSERT_NE(gift.giftItemSkin, nullptr);
    EXPECT_EQ(gift.giftItemSkin->unlockType, ItemSkin::UnlockType::RewardVideo);
    EXPECT_EQ(gift.imageNewSkin->SpritePath().path, gift.giftItemSkin->avt.path);
    Run(2.5f);
    EXPECT_FLOAT_EQ(gift.btnNoThanks->GetTransform().LocalScale().x, 1.0f);
    // The unpaid press must leave both the skin locked and the popup open, so that the paid press
    // after it can still win the same skin.
    Bridge::Instance()->isLocalRewardGrantedAtOnce = false;
    gift.OnClickGetSkin();
    EXPECT_FALSE(gift.giftItemSkin->IsUnlock());
    EXPECT_FALSE(gift.isClosing);
    Bridge::Instance()->isLocalRewardGrantedAtOnce = true;
    gift.OnClickGetSkin();
    EXPECT_TRUE(gift.giftItemSkin->IsUnlock());
    EXPECT_TRUE(gift.giftItemSkin->IsInUse());
    EXPECT_TRUE(gift.isClosing);
}

TEST_F(PromptsTest, EmptyPoolOpensNoGiftAndNoFreeSkinPopup) {
    OwnEveryVideoItem();
    StartOnMainMenu();
    // The capture has to exist before OnOpen, which logs the error while it runs.
    engine::LogCapture log;
    Get<GiftPopup>("GiftPopup").OnOpen();
    EXPECT_FALSE(Get<GiftPopup>("GiftPopup").isActive);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No Item"));
    EXPECT_FALSE(Get<UnlockRandomPopup>("UnlockRandomPopup").CanOpen());
    EXPECT_TRUE(Store().GetAllItemAvailableForRandom().empty());
    EXPECT_EQ(Store().RandomItemAvailableForRandom(), nullptr);
}

TEST_F(PromptsTest, LastPoolSkinIsOfferedThenGoneEverywhere) {
    OwnEveryVideoItem();
    // Locks one skin again in a pool that is otherwise fully owned, so the random pick has a
    // single possible result and its key can be checked.
    engine::Prefs::SetInt("ShopSkin_12_isUnlock", 0);
    UseLevel(13, "Plain");
    StartOnMainMenu();
    auto& popup = Get<UnlockRandomPopup>("UnlockRandomPopup");
    EXPECT_TRUE(popup.CanOpen());
    PlayLevel(13);  // above 10 and (13 - 3) % 5 == 0: the offer opens 0.5 s later
    Run(0.7f);
    ASSERT_TRUE(popup.isActive);
    EXPECT_EQ(popup.currentSkin->key, "ShopSkin_12");
    // The button that declines the offer starts at scale zero and is at full size 2.7 s after the
    // level starts.
    EXPECT_FLOAT_EQ(popup.btnLoseIt->GetTransform().LocalScale().x, 0.0f);
    Run(2.0f);
    EXPECT_FLOAT_EQ(popup.btnLoseIt->GetTransform().LocalScale().x, 1.0f);
    popup.OnGetIt();
    EXPECT_TRUE(IsWorn("ShopSkin_12"));
    EXPECT_FALSE(popup.CanOpen());
    // Winning the last skin through the popup must also clear the offer on the play screen, which
    // draws from the same pool.
    EXPECT_EQ(popup.gameplayUnlockRandomItem->currentSkin, nullptr);
    EXPECT_FALSE(popup.gameplayUnlockRandomItem->view->ActiveSelf());
}

TEST_F(PromptsTest, DecliningTheFreeSkinKeepsItLocked) {
    // Level 18 meets the popup's rule as well: it is above 10 and (18 - 3) % 5 == 0.
    UseLevel(18, "Plain");
    StartOnMainMenu();
    PlayLevel(18);
    Run(0.7f);
    auto& popup = Get<UnlockRandomPopup>("UnlockRandomPopup");
    ASSERT_TRUE(popup.isActive);
    // Kept from before the close, so the lock check below is about the skin that was really
    // offered.
    ItemSkin* offer = popup.currentSkin;
    ASSERT_NE(offer, nullptr);
    popup.OnLoseIt();
    Run(0.3f);
    EXPECT_FALSE(popup.isActive);
    EXPECT_FALSE(offer->IsUnlock());
    EXPECT_FALSE(popup.fadeInPanel->ActiveSelf());
}

TEST_F(PromptsTest, PlayScreenOfferWearsItsSkinOnlyForAPaidVideo) {
    UseLevel(1, "Plain");
    StartOnMainMenu();
    PlayLevel(1);
    auto* offer = Screen().GetGameObject().GetComponentInChildren<UnlockRandomSkin>(true);
    ASSERT_NE(offer, nullptr);
    ASSERT_NE(offer->currentSkin, nullptr);  // picked as the screen opened
    EXPECT_TRUE(offer->view->ActiveSelf());
    EXPECT_EQ(offer->icon->SpritePath().path, offer->currentSkin->avt.path);
    // Kept aside because currentSkin may change once the paid press has put the skin on.
    ItemSkin* skin = offer->currentSkin;
    Bridge::Instance()->isLocalRewardGrantedAtOnce = false;
    offer->OnClickItem();
    EXPECT_FALSE(skin->IsUnlock());
    EXPECT_EQ(offer->currentSkin, skin);
    Bridge::Instance()->isLocalRewardGrantedAtOnce = true;
    offer->OnClickItem();
    EXPECT_TRUE(skin->IsInUse());
    EXPECT_FALSE(offer->view->ActiveSelf());
}

// --- Bonus-level button ---

struct BonusCase {
    int level;
    // When true, the level is already in the saved PositionShowLevelBonus list, which keeps the
    // button hidden: level 8 slides in the first time but not when it is listed.
    bool isEnteredBefore;
    bool slides;
};

class BonusButtonTest : public PromptsTest, public ::testing::WithParamInterface<BonusCase> {
protected:
    float X(engine::GameObject* object) const { return LocalX(*object); }
};

TEST_P(BonusButtonTest, SlidesInTwoSecondsAfterLoadAndOutSevenAfterArriving) {
    const BonusCase& c = GetParam();
    if (c.isEnteredBefore) LocalStorage::SetPositionShowLevelBonus({c.level});
    UseLevel(c.level, "Plain");
    StartOnMainMenu();
    PlayLevel(c.level);
    BtnLevelBonus& button = *Screen().btnLevelBonus;
    engine::GameObject* self = &button.GetGameObject();
    const float hidden = X(button.hidePos);
    const float shown = X(button.showPos);
    // The checks fall at 1.9, 2.25, 9.05 and 9.55 s after the level starts: just before the slide
    // in, after arrival, still within the seven-second stay, and after the slide out.
    Run(1.9f);
    EXPECT_FLOAT_EQ(X(self), hidden);
    Run(0.35f);
    EXPECT_FLOAT_EQ(X(self), c.slides ? shown : hidden);
    Run(6.8f);
    EXPECT_FLOAT_EQ(X(self), c.slides ? shown : hidden);
    Run(0.5f);
    EXPECT_FLOAT_EQ(X(self), hidden);
}

INSTANTIATE_TEST_SUITE_P(Levels, BonusButtonTest,
                         ::testing::Values(BonusCase{8, false, true}, BonusCase{9, false, false},
                                           BonusCase{8, true, false}));

TEST_F(PromptsTest, BonusButtonStartsTheBonusLevelForAVideo) {
    UseLevel(8, "Plain");
    UseBonusLevel(1, "Bonus");
    StartOnMainMenu();
    PlayLevel(8);
    // At 2.5 s the button has arrived and its seven-second stay is not over, so the press lands
    // while it is showing.
    Run(2.5f);
    Screen().btnLevelBonus->OnClick();
    Run(0.1f);
    ASSERT_NE(Controller().currentLevel, nullptr);
    EXPECT_TRUE(CurrentLevel().isLevelBonus);
    // The list stores the level the button appeared on, 8, and not the bonus level's own number,
    // 1. This entry is what keeps the button hidden on a later visit to level 8.
    EXPECT_EQ(LocalStorage::PositionShowLevelBonus(), std::vector<int>{8});
    EXPECT_FALSE(Screen().btnLevelBonus->IsShowing());
}
