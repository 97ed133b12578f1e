/*
 * Checks how service settings are read from a JSON file laid over a set of base values, which are
 * the built-in ones unless the caller passes others. Fields named in the file replace the base and
 * the rest stay. A bad value is logged as an error under its dotted path and an unknown name as a
 * warning, and loading still returns usable settings. Since a result can itself be the base of the
 * next load, files can be stacked.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "sdk/ServiceSettings.h"
#include "tests/support/TestSupport.h"

using sdk::ServiceSettings;

namespace {

class ServiceSettingsTest : public ::testing::Test {
protected:
    // Rewrites the same file each time, so a loop can load one text after another. No base is
    // passed, so the text goes over the built-in values.
    ServiceSettings LoadText(const std::string& text) {
        testsupport::WriteFile(file, text);
        return ServiceSettings::Load(file);
    }
    testsupport::TempDir dir;
    // Initialised from `dir`, which therefore has to be declared first.
    std::filesystem::path file = dir / "services.json";
    engine::LogCapture log;
};

TEST_F(ServiceSettingsTest, BuiltInValuesRunThreeDifferentNetworks) {
    ServiceSettings s = ServiceSettings::Load(dir / "absent.json");
    // A file that does not exist is a normal case and logs nothing, unlike one that exists but
    // cannot be read as an object.
    EXPECT_TRUE(log.Records().empty());
    EXPECT_EQ(s.implementation, ServiceSettings::Implementation::Local);
    ASSERT_EQ(s.rewardedNetworks.size(), 3u);
    // Only the order of the numbers is fixed: `ironSource` can pay more than `max` but fills less
    // often than `backup`. The values can be tuned as long as this holds.
    EXPECT_GT(s.rewardedNetworks["ironSource"].revenueMax, s.rewardedNetworks["max"].revenueMax);
    EXPECT_LT(s.rewardedNetworks["ironSource"].fillRate, s.rewardedNetworks["backup"].fillRate);
    EXPECT_TRUE(s.remoteConfig.url.empty());
}

TEST_F(ServiceSettingsTest, FileChangesWhatItNames) {
    ServiceSettings s = LoadText(R"({
        "implementation": "fake",
        "seed": 42,
        "rewardedNetworks": {"max": {"fillRate": 0.5, "loadSeconds": 3, "failFirstLoads": 2},
                             "pangle": {"networkName": "Local C"}},
        "analytics": {"dependencyStatus": "UnavailableUpdateRequired"},
        "remoteConfig": {"url": "https://cfg.example.com/a.json", "timeoutSeconds": 4},
        "audioAds": {"adSeconds": 12}
    })");
    EXPECT_TRUE(log.Records().empty());
    EXPECT_EQ(s.implementation, ServiceSettings::Implementation::Fake);
    EXPECT_EQ(s.seed, 42u);
    EXPECT_DOUBLE_EQ(s.rewardedNetworks["max"].fillRate, 0.5);
    EXPECT_DOUBLE_EQ(s.rewardedNetworks["max"].loadSeconds, 3.0);
    EXPECT_EQ(s.rewardedNetworks["max"].failFirstLoads, 2);
    EXPECT_EQ(s.rewardedNetworks["max"].networkName, "Local Mediation A") << "unnamed fields stay";
    EXPECT_EQ(s.rewardedNetworks["pangle"].networkName, "Local C");
    // Three built-in networks plus `pangle`: a name that is not built in adds a network instead of
    // being refused.
    EXPECT_EQ(s.rewardedNetworks.size(), 4u);
    EXPECT_EQ(s.analytics.dependencyStatus, sdk::DependencyStatus::UnavailableUpdateRequired);
    EXPECT_EQ(s.remoteConfig.url, "https://cfg.example.com/a.json");
    EXPECT_DOUBLE_EQ(s.audioAds.adSeconds, 12.0);
}

TEST_F(ServiceSettingsTest, BadFieldsAreLoggedAndKeepTheirValue) {
    struct Case {
        const char* text;
        const char* field;
    };
    // Each text holds one bad value. In the `revenueMin` case the error names `revenueMax`,
    // because the two are checked as a pair after merging: 0.5 is above the built-in maximum. A
    // `timeoutSeconds` of 0 is refused, and `fileName` must be a plain name, with no separators
    // and not "..".
    const Case cases[] = {
        {R"({"rewardedNetworks": {"max": {"fillRate": 1.5}}})", "rewardedNetworks.max.fillRate"},
        {R"({"rewardedNetworks": {"max": {"fillRate": "high"}}})", "rewardedNetworks.max.fillRate"},
        {R"({"rewardedNetworks": {"max": {"loadSeconds": -1}}})",
         "rewardedNetworks.max.loadSeconds"},
        {R"({"rewardedNetworks": {"max": {"failFirstLoads": 1.5}}})",
         "rewardedNetworks.max.failFirstLoads"},
        {R"({"rewardedNetworks": {"max": {"revenueMin": 0.5}}})",
         "rewardedNetworks.max.revenueMax"},
        {R"({"rewardedNetworks": {"max": 3}})", "rewardedNetworks.max"},
        {R"({"rewardedNetworks": []})", "rewardedNetworks"},
        {R"({"implementation": "cloud"})", "implementation"},
        {R"({"seed": -4})", "seed"},
        {R"({"analytics": {"dependencyStatus": "Fine"}})", "analytics.dependencyStatus"},
        {R"({"remoteConfig": {"url": 5}})", "remoteConfig.url"},
        {R"({"remoteConfig": {"timeoutSeconds": 0}})", "remoteConfig.timeoutSeconds"},
        {R"({"analytics": {"fileName": "../../x"}})", "analytics.fileName"},
        {R"({"analytics": {"fileName": "/tmp/x.jsonl"}})", "analytics.fileName"},
        {R"({"analytics": {"fileName": ".."}})", "analytics.fileName"},
        {R"({"analytics": {"fileName": "a\\b"}})", "analytics.fileName"},
    };
    const ServiceSettings builtIn;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        log.Clear();
        ServiceSettings s = LoadText(c.text);
        // Exactly one error per text, so a rejected value is neither passed over nor reported
        // twice.
        ASSERT_EQ(log.Count(engine::LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, file.string()));
        // The text " must be" right after the path pins its end: an error about
        // `rewardedNetworks.max` would not satisfy the case that expects `rewardedNetworks`.
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string(c.field) + " must be"));
        EXPECT_DOUBLE_EQ(s.rewardedNetworks["max"].fillRate,
                         builtIn.rewardedNetworks.at("max").fillRate);
        // Matters for the lone `revenueMin`: after the rejection the range must still not be
        // inverted.
        EXPECT_LE(s.rewardedNetworks["max"].revenueMin, s.rewardedNetworks["max"].revenueMax);
        EXPECT_EQ(s.implementation, ServiceSettings::Implementation::Local);
        EXPECT_EQ(s.analytics.fileName, builtIn.analytics.fileName);
    }
}

TEST_F(ServiceSettingsTest, FileThatIsNotAnObjectGivesTheBase) {
    for (const char* text : {"", "{broken", "[1, 2]", "\"local\""}) {
        SCOPED_TRACE(text);
        log.Clear();
        ServiceSettings base;
        // Differs from the built-in seed of 1, so a result of 9 can only have come from the base
        // passed in.
        base.seed = 9;
        testsupport::WriteFile(file, text);
        ServiceSettings s = ServiceSettings::Load(file, base);
        EXPECT_EQ(s.seed, 9u);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, file.string()));
    }
}

TEST_F(ServiceSettingsTest, UnknownFieldsAreWarnedAbout) {
    // Both names are near misses, and `fillrate` differs from the real field only in case, so
    // names are matched case-sensitively.
    ServiceSettings s = LoadText(R"({"sede": 3, "rewardedNetworks": {"max": {"fillrate": 0.1}}})");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "unknown field sede"));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "unknown field rewardedNetworks.max.fillrate"));
    EXPECT_EQ(s.seed, 1u);
}

TEST_F(ServiceSettingsTest, LaterFileGoesOverAnEarlierOne) {
    testsupport::WriteFile(dir / "game.json", R"({"seed": 5, "social": {"initSeconds": 2}})");
    testsupport::WriteFile(dir / "player.json", R"({"seed": 6})");
    // The inner load runs first and becomes the base. The seed goes from 5 to 6, while
    // `initSeconds` keeps the 2 from the first file because the second does not name it.
    ServiceSettings s =
        ServiceSettings::Load(dir / "player.json", ServiceSettings::Load(dir / "game.json"));
    EXPECT_EQ(s.seed, 6u);
    EXPECT_DOUBLE_EQ(s.social.initSeconds, 2.0);
}

}  // namespace
