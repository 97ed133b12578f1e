// The ad policy: which network shows a rewarded request and which one is reloaded, from the
// revenue map, the networks' readiness and the ad time-out.

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "services/AdsManager.h"
#include "services/RewardedAdAdapter.h"
#include "tests/services/ServicesScene.h"

namespace {

// Only counts calls. The call-back given to ShowRewardedAd is dropped and no load ever reports
// back, so a test sets isReady and the revenue entries by hand.
class RecordingAdapter final : public RewardedAdAdapter {
public:
    bool isReady = false;
    int shows = 0;
    int loads = 0;
    int settingsLoads = 0;
    int initializations = 0;
    int testSuites = 0;

    void LoadAdsSettings() override { ++settingsLoads; }
    void Initialize() override { ++initializations; }
    bool IsRewardedAdReady() const override { return isReady; }
    void ShowRewardedAd(Callback<>) override { ++shows; }
    void LoadRewardedAd() override { ++loads; }
    void EnableTestSuite() override { ++testSuites; }
};

struct PolicyCase {
    const char* name;
    // Each Load is a revenue and the game time in seconds at which the ad came. A list rather than
    // a map, because the order decides ties and one case sets the same key twice.
    std::vector<std::pair<std::string, RevenueMap::Load>> loads;  // in the order they came
    bool isMaxReady;
    bool isIronSourceReady;
    // "max", "ironSource", "backup" or "" for nothing shown.
    std::string shows;
    std::string reloads;
};

}  // namespace

class AdsManagerTest : public ServicesTest {
protected:
    // Wires everything under an inactive manager, so that the adapters and testMode are in place
    // before anything starts. The test itself must call SetActive(true) afterwards.
    void Build() {
        manager = scene->CreateObject("AdsManager");
        manager->SetActive(false);
        ads = manager->AddComponent<AdsManager>();
        for (const char* key : {"max", "ironSource", "backup"})
            adapters[key] = scene->CreateObject(key, manager)->AddComponent<RecordingAdapter>();
        ads->max = adapters["max"];
        ads->ironSource = adapters["ironSource"];
        ads->backupAdNetwork = adapters["backup"];
    }
    // Whole seconds of game time so that load ages are exact.
    void RunTo(double seconds) {
        // Raises the limit on a single step to one second; with a lower limit Frame(1.0f) could
        // advance the clock by less than it asks for.
        scene->GetClock().maximumDeltaTime = 1.0f;
        while (scene->GetClock().Time() < seconds)
            Frame(1.0f);
    }

    engine::GameObject* manager = nullptr;
    AdsManager* ads = nullptr;
    // The objects belong to the scene, so these pointers hold only until TearDown; Build fills the
    // same three keys again for the next scene.
    std::map<std::string, RecordingAdapter*> adapters;
};

TEST_F(AdsManagerTest, EachRequestGoesWhereThePolicySays) {
    const PolicyCase cases[] = {
        {"no ad ever loaded", {}, true, true, "backup", ""},
        {"second pays more",
         {{"max", {0.02, 99}}, {"ironSource", {0.05, 99}}},
         true,
         true,
         "ironSource",
         ""},
        {"equal revenue: the later entry",
         {{"ironSource", {0.03, 99}}, {"max", {0.03, 99}}},
         true,
         true,
         "max",
         ""},
        {"a replaced entry keeps its place",
         {{"max", {0.01, 99}}, {"ironSource", {0.03, 99}}, {"max", {0.03, 99}}},
         true,
         true,
         "ironSource",
         ""},
        {"best not ready, other ready",
         {{"max", {0.05, 99}}, {"ironSource", {0.01, 50}}},
         false,
         true,
         "ironSource",
         ""},
        {"neither ready",
         {{"max", {0.05, 99}}, {"ironSource", {0.01, 99}}},
         false,
         false,
         "backup",
         ""},
        {"other loaded 30.5 s ago is reloaded",
         {{"max", {0.05, 99}}, {"ironSource", {0.01, 69.5}}},
         true,
         true,
         "max",
         "ironSource"},
        {"other loaded exactly 30 s ago is not",
         {{"max", {0.05, 99}}, {"ironSource", {0.01, 70}}},
         true,
         true,
         "max",
         ""},
        {"roles exchanged",
         {{"ironSource", {0.05, 99}}, {"max", {0.01, 60}}},
         true,
         true,
         "ironSource",
         "max"},
        {"an unknown best key shows nothing",
         {{"max", {0.01, 99}}, {"other", {0.05, 99}}},
         true,
         true,
         "",
         ""},
    };
    for (const PolicyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp once, and each case needs its own scene: revenue
        // entries, call counts and the clock must not carry over from the case before.
        TearDown();
        SetUp();
        Build();
        manager->SetActive(true);
        // The request is made at 99 s and served in the one frame that brings the clock to 100 s.
        // Load ages count from there: an ad loaded at 69.5 is 30.5 s old and is reloaded, one
        // loaded at 70 is exactly 30 s old and is not.
        RunTo(99);
        // The order of the Set calls is part of the case. At an equal 0.03 the later entry wins;
        // when max is set again it keeps its first place, so ironSource is still the later one and
        // is chosen.
        for (const auto& [key, load] : c.loads)
            ads->RewardedAdCollection.Set(key, load);
        adapters["max"]->isReady = c.isMaxReady;
        adapters["ironSource"]->isReady = c.isIronSourceReady;
        // The backup is ready in all cases, so when it stays unused that is the policy's choice
        // and not a lack of ads.
        adapters["backup"]->isReady = true;
        ads->ShowRewardedAd([] {});
        EXPECT_EQ(adapters["max"]->shows + adapters["ironSource"]->shows, 0)
            << "the request waits for the frame step";
        RunTo(100);
        // All three adapters are checked, so a second network shown or reloaded beside the
        // expected one fails too. The counts include the 99 s before the request, in which no
        // adapter may have been asked to load.
        for (const char* key : {"max", "ironSource", "backup"}) {
            SCOPED_TRACE(key);
            EXPECT_EQ(adapters[key]->shows, c.shows == key ? 1 : 0);
            EXPECT_EQ(adapters[key]->loads, c.reloads == key ? 1 : 0);
        }
    }
}

// Start-up has two steps: activation alone loads the settings of all three adapters, and the first
// frame initializes them.
TEST_F(AdsManagerTest, StartsTheAdaptersInOrderAndTestModeEnablesTheSuite) {
    for (bool testMode : {false, true}) {
        SCOPED_TRACE(testMode);
        TearDown();
        SetUp();
        Build();
        // Must be set while the manager is still inactive, so that start-up already sees the mode.
        ads->testMode = testMode;
        manager->SetActive(true);
        for (const char* key : {"max", "ironSource", "backup"})
            EXPECT_EQ(adapters[key]->settingsLoads, 1) << key;
        // No frame has run since activation, so initialization must still be waiting here.
        EXPECT_EQ(adapters["max"]->initializations, 0);
        Frame();
        for (const char* key : {"max", "ironSource", "backup"})
            EXPECT_EQ(adapters[key]->initializations, 1) << key;
        // The test suite belongs to ironSource alone; max must not open one even in test mode.
        EXPECT_EQ(adapters["ironSource"]->testSuites, testMode ? 1 : 0);
        EXPECT_EQ(adapters["max"]->testSuites, 0);
        // The TestMode child can be found under the manager in test mode and must be missing
        // otherwise.
        EXPECT_EQ(scene->FindByNamePath("AdsManager/TestMode") != nullptr, testMode);
    }
}
