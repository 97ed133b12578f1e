/*
 * Checks how asset paths are resolved, read and listed, using a temporary folder tree. The root is
 * state shared by the whole process: the fixture points it at its own folder before each test and
 * clears it afterwards. Lookups take a path relative to that root, with the extension passed
 * separately, written in the path or left out. Some tests add or remove files between calls to
 * check that results follow the disk.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "tests/support/TestSupport.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each file contains its own path, so reading one shows which file was picked.
        for (const char* file : {"Levels/Level_3.json", "Sprites/Coin.svg", "Sprites/Coin.png",
                                 "AdsSettings/MAXSettings.json",
                                 "AdsSettings/IronSourceSettings.json", "AdsSettings/notes.txt"})
            testsupport::WriteFile(dir / file, file);
        // A subfolder, which must not turn up when the files of AdsSettings are listed.
        fs::create_directories(dir / "AdsSettings/Old");
        Assets::SetRoot(dir.Path());
    }
    void TearDown() override { Assets::SetRoot({}); }

    testsupport::TempDir dir;
};

}  // namespace

TEST_F(AssetsTest, RootComesFromTheEnvironmentThenTheSourceTree) {
    setenv("SF_ASSETS_DIR", dir.Path().c_str(), 1);
    // An empty path drops the current root, and the next lookup works it out again. The result is
    // then kept, which is why unsetting the variable has no effect until the root is dropped once
    // more.
    Assets::SetRoot({});
    EXPECT_EQ(Assets::Root(), dir.Path());
    unsetenv("SF_ASSETS_DIR");
    EXPECT_EQ(Assets::Root(), dir.Path()) << "found once";
    Assets::SetRoot({});
    EXPECT_EQ(Assets::Root(), testsupport::SourceDir() / "assets");
}

TEST_F(AssetsTest, ResolvesResourcePaths) {
    struct Case {
        const char* path;
        const char* ext;
        const char* file;  // relative to the root; nullptr = not found
    };
    // Names must match whole: Level_3.json answers neither to Level_30 nor to Level_. A trailing
    // slash asks for a folder.
    const Case cases[] = {
        {"Levels/Level_3", ".json", "Levels/Level_3.json"},
        {"Levels/Level_3", "", "Levels/Level_3.json"},
        {"Levels/Level_3", ".svg", nullptr},
        {"Levels/Level_30", "", nullptr},
        {"Levels/Level_", "", nullptr},
        {"Sprites/Coin", "", "Sprites/Coin.png"},  // first by name when several match
        {"Sprites/Coin.svg", "", "Sprites/Coin.svg"},
        {"AdsSettings/", "", "AdsSettings/"},
        {"Missing/", "", nullptr},
        {"Nowhere/Level_3", "", nullptr},
    };
    for (const Case& c : cases) {
        auto found = Assets::Resolve(c.path, c.ext);
        if (c.file) {
            ASSERT_TRUE(found.has_value()) << c.path << c.ext;
            EXPECT_EQ(*found, dir.Path() / c.file) << c.path << c.ext;
        } else {
            EXPECT_FALSE(found.has_value()) << c.path << c.ext;
        }
        EXPECT_EQ(Assets::Exists(c.path, c.ext), c.file != nullptr) << c.path << c.ext;
    }
}

TEST_F(AssetsTest, FilesAddedOrRemovedAfterALookupAreSeenByTheNext) {
    // The failed lookup has to come first, since a remembered miss would then hide the new file.
    ASSERT_FALSE(Assets::Resolve("Sprites/Star", "").has_value());
    testsupport::WriteFile(dir / "Sprites/Star.svg", "<svg/>");
    EXPECT_EQ(Assets::Resolve("Sprites/Star", ""), dir.Path() / "Sprites/Star.svg");
    fs::remove(dir / "Sprites/Coin.png");
    EXPECT_EQ(Assets::Resolve("Sprites/Coin", ""), dir.Path() / "Sprites/Coin.svg");
}

TEST_F(AssetsTest, PathsOutsideTheRootAreRefused) {
    // This file really exists just above the root, so the refusals of the paths leading to it
    // can't be mistaken for a plain miss.
    testsupport::WriteFile(dir / "../outside.json", "{}");
    for (const char* path :
         {"../outside", "Levels/../../outside", "/etc/passwd", "C:\\x", "a\\b"}) {
        LogCapture log;
        EXPECT_FALSE(Assets::Exists(path, ".json")) << path;
        EXPECT_TRUE(log.Contains(LogLevel::Error, path)) << path;
    }
    fs::remove(dir.Path() / "../outside.json");
}

TEST_F(AssetsTest, ReadsTextAndLogsWhatIsMissing) {
    EXPECT_EQ(Assets::ReadText("Levels/Level_3"), "Levels/Level_3.json");
    EXPECT_EQ(Assets::ReadText("Sprites/Coin", ".svg"), "Sprites/Coin.svg");
    LogCapture log;
    EXPECT_FALSE(Assets::ReadText("Levels/Level_99").has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Levels/Level_99"));
}

TEST_F(AssetsTest, ListsTheFilesOfAFolder) {
    const std::vector<std::string> all = {"AdsSettings/IronSourceSettings",
                                          "AdsSettings/MAXSettings", "AdsSettings/notes"};
    EXPECT_EQ(Assets::List("AdsSettings/"), all);
    EXPECT_EQ(Assets::List("AdsSettings"), all);
    EXPECT_EQ(
        Assets::List("AdsSettings/", ".json"),
        (std::vector<std::string>{"AdsSettings/IronSourceSettings", "AdsSettings/MAXSettings"}));
    // Coin.svg and Coin.png share a name once the extension is dropped, and give one entry.
    EXPECT_EQ(Assets::List("Sprites/"), (std::vector<std::string>{"Sprites/Coin"}));
    EXPECT_TRUE(Assets::List("Nope/").empty());
}
