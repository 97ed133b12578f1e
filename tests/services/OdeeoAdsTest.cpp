// Audio ads: the SDK start, the icon placement once it is ready, and the spacing of tries
// between gameplay openings, on the game clock.

#include "engine/scene/GameObject.h"
#include "sdk/FakeAudioAds.h"
#include "services/OdeeoAds.h"
#include "tests/services/ServicesScene.h"

// Takes the part of the audio ad SDK and drives OdeeoAds on the game clock. SetUp follows the
// order a start needs: create the service, step a frame, finish the SDK's initialization, step
// another frame, and only then mark the icon placement as available. The tests move the clock with
// RunTo, ask for an ad with Opening, and report its start and end with PlayAndClose.
class OdeeoAdsTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // Raises the cap on a frame's length, so that the one-second steps of RunTo count in full.
        scene->GetClock().maximumDeltaTime = 10.0f;
        ads = OdeeoAds::Instance();
        Frame();
        Sdk().FinishInitialize();
        Frame();
        Sdk().SetAvailable(ads->ICON_PLACEMENT_ID, true);
    }
    sdk::FakeAudioAds& Sdk() const { return static_cast<sdk::FakeAudioAds&>(Hub().AudioAds()); }
    double Now() const { return scene->GetClock().Time(); }
    void RunTo(double seconds) {
        // Steps of at most a second, the last one cut to fit: from 100 to 159.5 that is 59 whole
        // steps and a half. The small tolerance stops rounding from adding a sliver of a frame.
        while (Now() < seconds - 1e-9)
            Frame(static_cast<float>(std::min(1.0, seconds - Now())));
    }
    // One opening of the play screen; whether it asked the SDK to play.
    bool Opening() {
        const size_t before = Sdk().ShownPlacements().size();
        ads->ShowAd();
        // A frame of zero length lets the request through without moving the clock, so the tested
        // times stay exact.
        Frame(0.0f);
        return Sdk().ShownPlacements().size() > before;
    }
    // The SDK plays and ends an ad now.
    void PlayAndClose() {
        // Start and end are reported at the same clock time, so the wait is counted from this
        // moment.
        const sdk::AudioAdEvents* events = Sdk().EventsOf(ads->ICON_PLACEMENT_ID);
        events->onShow();
        events->onClose("AdCompleted");
        Frame(0.0f);
    }

    OdeeoAds* ads = nullptr;
};

TEST_F(OdeeoAdsTest, StartsTheSdkAndPlacesTheIconOnceItIsReady) {
    EXPECT_EQ(Sdk().InitializeCalls(), 1);
    EXPECT_EQ(Sdk().GetLogLevel(), sdk::IAudioAds::LogLevel::None);
    EXPECT_EQ(ads->ICON_PLACEMENT_ID, "417093852") << "from AdsSettings/OdeeoSettings";
    EXPECT_EQ(Sdk().CreatedPlacements(), std::vector<std::string>{ads->ICON_PLACEMENT_ID});
    // The initialization listeners are removed once they have served.
    EXPECT_FALSE(Sdk().HasInitializationListeners());
    engine::GameObject* canvas = scene->CreateObject("Canvas");
    engine::GameObject* rect = scene->CreateObject("audioAdIcon", canvas);
    ads->AttachIcon(*rect, *canvas);
    EXPECT_EQ(Sdk().IconPosition(ads->ICON_PLACEMENT_ID), sdk::AudioIconPosition::TopCenter);
    EXPECT_EQ(Sdk().IconSize(ads->ICON_PLACEMENT_ID), OdeeoAds::IconSize);
}

TEST_F(OdeeoAdsTest, TriesAreSpacedFromTheLastCloseByTheAdDuration) {
    struct Case {
        float adDuration;
        double closeAt;
        std::vector<std::pair<double, bool>> opensAt;  // time, whether it plays
    };
    // With 60 s after a close at 100, the tries at 130 and 159.5 are too early and 160 is just
    // allowed. A duration of 0 allows another try at the very time of the close.
    const Case cases[] = {
        {60, 100, {{130, false}, {159.5, false}, {160, true}}},
        {0, 100, {{100, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.adDuration);
        // Rebuilds the fixture inside the test, so that no close time is carried from one case to
        // the next.
        TearDown();
        SetUp();
        ads->SetAdDuration(c.adDuration);
        RunTo(c.closeAt);
        ASSERT_TRUE(Opening()) << "the first try never waits";
        PlayAndClose();
        for (const auto& [at, plays] : c.opensAt) {
            RunTo(at);
            EXPECT_EQ(Opening(), plays) << "opening at " << at;
        }
    }
}

TEST_F(OdeeoAdsTest, UntilAnAdHasStartedEveryOpeningTries) {
    Sdk().SetAvailable(ads->ICON_PLACEMENT_ID, false);
    for (int i = 0; i < 3; ++i) {
        RunTo(i + 1.0);
        EXPECT_FALSE(Opening()) << "no ad available";
    }
    Sdk().SetAvailable(ads->ICON_PLACEMENT_ID, true);
    // Comes at the same clock time as the last failed try, which shows that tries without an ad
    // start no waiting time.
    EXPECT_TRUE(Opening());
    // Asking the SDK to play is not enough; the flag waits for its start event, which is not sent
    // here.
    EXPECT_TRUE(ads->isFirstTime) << "until the SDK says it started";
}
