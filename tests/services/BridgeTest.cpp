// The services facade: event names, the analytics queue held until the service is ready, the
// rewarded-ready question, the cross-promotion frame and the outside links.

#include <string>
#include <vector>

#include "engine/net/OpenURL.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/AdsManager.h"
#include "services/Bridge.h"
#include "services/CrossAdsFrame.h"
#include "services/CrossAdsManager.h"
#include "services/RegisterServices.h"
#include "services/ServicesManager.h"
#include "tests/services/ServicesScene.h"

// Calls the Bridge facade as the game would and checks what arrives at the analytics service, the
// ad networks, the cross-promotion view and the URL opener. SetUp creates the services manager and
// steps a frame, but leaves the analytics dependency check unanswered. Events therefore collect in
// Bridge's queue until a test finishes the check and steps another frame, and both steps are
// needed before sent names can be compared.
class BridgeTest : public ServicesTest {
protected:
    Bridge& Facade() const { return *Bridge::Instance(); }
    void MakeAnalyticsReady() { Analytics().FinishDependencyCheck(); }
    void SetUp() override {
        ServicesTest::SetUp();
        ServicesManager::Instance();
        Frame();
    }
};

TEST_F(BridgeTest, EventNamesCarryTwoDigitLevelNumbers) {
    MakeAnalyticsReady();
    Facade().SendEventLoadLevel(9);
    Facade().SendEventLoadLevel(10);
    // Two digits are a minimum width: 9 becomes "09", while 123 keeps its three digits.
    Facade().SendEventLoadLevel(123);
    Facade().SendEventShowHint(0);
    Facade().SendEventUnlockLevelByAd(7);
    // Sends nothing to analytics: six calls are made and five names are expected.
    Facade().SendEventLoadLevelAdjust(7);
    Frame();
    const std::vector<std::string> expected{"LevelLoaded_09", "LevelLoaded_10", "LevelLoaded_123",
                                            "Hint_00", "UnlockLevelByAd_07"};
    EXPECT_EQ(Analytics().EventNames(), expected);
    for (const auto& event : Analytics().Events())
        EXPECT_TRUE(event.parameters.empty()) << event.name;
}

TEST_F(BridgeTest, EventsWaitUntilAnalyticsIsReadyAndKeepTheirOrder) {
    for (const char* name : {"Lucky_Spin", "Get_50_Coin", "Hard_Level_Popup_Show"})
        Facade().SendEventToFirebase(name);
    // Frames alone must not empty the queue while the check is unanswered.
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_TRUE(Analytics().EventNames().empty());
    EXPECT_EQ(Facade().LogEventFirebaseOnMainThread.size(), 3u);
    MakeAnalyticsReady();
    // A single frame sends all three waiting events, in the order they were queued.
    Frame();
    const std::vector<std::string> expected{"Lucky_Spin", "Get_50_Coin", "Hard_Level_Popup_Show"};
    EXPECT_EQ(Analytics().EventNames(), expected);
    EXPECT_TRUE(Facade().LogEventFirebaseOnMainThread.empty());
}

TEST_F(BridgeTest, EventsStayQueuedWhenAnalyticsNeverBecomesReady) {
    Facade().SendEventToFirebase("Use_Fly_Item");
    // The check does finish, but with a status other than available. The event is then neither
    // sent nor dropped.
    Analytics().FinishDependencyCheck(sdk::DependencyStatus::UnavailableOther);
    Frame();
    EXPECT_TRUE(Analytics().EventNames().empty());
    EXPECT_EQ(Facade().LogEventFirebaseOnMainThread.size(), 1u);
}

TEST_F(BridgeTest, RewardedReadyAsksTheMediationNetworksOnly) {
    AddAdsManager(*scene);
    struct Case {
        bool max, ironSource, backup, expected;
    };
    // The last case is the telling one: the backup network alone being ready still answers false.
    // Each case sets all three flags, so nothing carries over from the one before.
    for (const Case c : {Case{false, false, false, false}, Case{true, false, false, true},
                         Case{false, true, false, true}, Case{false, false, true, false}}) {
        Network("max").SetReady(c.max);
        Network("ironSource").SetReady(c.ironSource);
        Network("backup").SetReady(c.backup);
        EXPECT_EQ(Facade().IsRewardedAdReady(), c.expected) << c.max << c.ironSource << c.backup;
    }
}

TEST_F(BridgeTest, CrossAdsRescaleTheContainerDropItsPlaceholderAndForward) {
    CrossAdsManager* crossAds = CrossAdsManager::Instance();
    Frame();
    ASSERT_TRUE(crossAds->crossAdsFrame);
    engine::GameObject& view = crossAds->crossAdsFrame->GetGameObject();
    for (bool hasImage : {false, true}) {
        SCOPED_TRACE(hasImage);
        // Each round makes a new container, so the second round also moves the view out of the
        // first one.
        engine::GameObject* frame = scene->CreateObject("CrossAdsFrame");
        auto* rect = frame->AddComponent<engine::RectTransform>();
        if (hasImage) frame->AddComponent<engine::Image>();
        Facade().ShowCrossAds(*rect, 0.8f, 1.5f);
        EXPECT_FLOAT_EQ(frame->GetTransform().LocalScale().x, 0.8f);
        EXPECT_FLOAT_EQ(frame->GetTransform().LocalScale().y, 0.8f);
        // The placeholder is gone as soon as the call returns; no frame has run in between.
        EXPECT_EQ(frame->GetComponent<engine::Image>(), nullptr);
        EXPECT_EQ(view.Parent(), frame) << "the view moved into the container";
        EXPECT_TRUE(view.ActiveSelf());
        // Hiding switches the view off at once and needs no frame either.
        Facade().HideCrossAds(rect);
        EXPECT_FALSE(view.ActiveSelf());
    }
}

TEST_F(BridgeTest, OutsideLinksOpenTheirAddresses) {
    std::vector<std::string> opened;
    // The opener refers to the local vector, so it is replaced by an empty one before the test
    // ends. Returning true reports the address as opened, and no browser is involved.
    engine::SetUrlOpener([&](std::string_view url) {
        opened.emplace_back(url);
        return true;
    });
    Facade().OpenRate();
    Facade().PrivacyPolicy();
    Facade().TermsOfService();
    engine::SetUrlOpener({});
    EXPECT_EQ(opened,
              (std::vector<std::string>{Bridge::StorePageAddress, Bridge::PrivacyPolicyAddress,
                                        Bridge::TermsOfServiceAddress}));
}
