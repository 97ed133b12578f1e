/*
 * Checks how typed words become levels, screen sizes and options, and how the level files on disk
 * are listed. LevelRef turns a word into a kind and number, from which it derives the asset path
 * and a printable name. CommandArgs first sorts words into positionals, options with values and
 * flags; Levels, Sizes and Int interpret them later. Because of these two stages, a badly written
 * value passes Parse and is refused only when it is asked for.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "tests/support/TestSupport.h"
#include "tools/levels/CommandArgs.h"
#include "tools/levels/LevelRef.h"

namespace {

// For refused words only the first two members are given, which leaves the asset pointer null and
// the other values at zero.
struct ParseCase {
    const char* text;
    bool isValid;
    LevelKind kind;
    int number;
    const char* asset;
};

class LevelRefParse : public testing::TestWithParam<ParseCase> {};

TEST_P(LevelRefParse, NamesTheAssetOrNothing) {
    const ParseCase& c = GetParam();
    std::optional<LevelRef> level = LevelRef::Parse(c.text);
    ASSERT_EQ(level.has_value(), c.isValid) << c.text;
    // Refused words end here, before the expectations that they leave unfilled are read.
    if (!level) return;
    EXPECT_EQ(level->kind, c.kind);
    EXPECT_EQ(level->number, c.number);
    EXPECT_EQ(level->AssetPath(), c.asset);
    // The name a report prints is read back as the same level.
    EXPECT_EQ(LevelRef::Parse(level->Name()), level);
}

// A bare "bonus" means number 1, but a bare "challenge" is refused. Numbers start at 1, and
// trailing letters as in "3a" spoil the whole word.
INSTANTIATE_TEST_SUITE_P(
    Words, LevelRefParse,
    testing::Values(ParseCase{"3", true, LevelKind::Normal, 3, "Levels/Level_3"},
                    ParseCase{"80", true, LevelKind::Normal, 80, "Levels/Level_80"},
                    ParseCase{"bonus", true, LevelKind::Bonus, 1, "LevelsBonus/LevelBonus_1"},
                    ParseCase{"bonus:2", true, LevelKind::Bonus, 2, "LevelsBonus/LevelBonus_2"},
                    ParseCase{"challenge:1", true, LevelKind::Challenge, 1,
                              "LevelsChallenge/LevelChallenge_1"},
                    ParseCase{"0", false}, ParseCase{"-2", false}, ParseCase{"3a", false},
                    ParseCase{"", false}, ParseCase{"challenge", false},
                    ParseCase{"challenge:", false}, ParseCase{"challenge:x", false},
                    ParseCase{"bonus:0", false}, ParseCase{"level3", false}));

// Sorting by text would put 10 before 2, so the order must come from the parsed number. Level_x
// has no number and Notes does not fit the pattern, so neither is listed.
TEST(LevelRefListAll, NormalLevelsByNumberThenBonusThenChallenges) {
    testsupport::TempDir dir;
    for (const char* file :
         {"Levels/Level_10.json", "Levels/Level_2.json", "Levels/Level_x.json", "Levels/Notes.json",
          "LevelsBonus/LevelBonus_1.json", "LevelsChallenge/LevelChallenge_3.json",
          "LevelsChallenge/LevelChallenge_1.json"})
        testsupport::WriteFile(dir / file, "{}");
    // The asset root is shared state. It is reset before the expectation, so later tests do not
    // look in this test's directory.
    engine::Assets::SetRoot(dir.Path());
    std::vector<std::string> names;
    for (const LevelRef& level : LevelRef::ListAll())
        names.push_back(level.Name());
    engine::Assets::SetRoot({});
    EXPECT_EQ(names, (std::vector<std::string>{"2", "10", "bonus", "challenge:1", "challenge:3"}));
}

TEST(CommandArgs, OptionsTakeTheirValuesAndMayRepeat) {
    std::string error;
    // The two lists say which options take the next word as their value and which stand alone.
    // That is why "540x960" does not end up among the positionals, while "bonus" does.
    std::optional<CommandArgs> args = CommandArgs::Parse(
        {"3", "--size", "540x960", "bonus", "--robust", "--size", "1080x2340", "--size", "540x960"},
        {"--size"}, {"--robust"}, error);
    ASSERT_TRUE(args) << error;
    EXPECT_EQ(args->Positional(), (std::vector<std::string>{"3", "bonus"}));
    EXPECT_TRUE(args->Has("--robust"));
    std::optional<std::vector<ScreenSize>> sizes = args->Sizes(error);
    ASSERT_TRUE(sizes) << error;
    // The size 540x960 is given twice but returned once, in the place where it first appeared.
    EXPECT_EQ(*sizes, (std::vector<ScreenSize>{{540, 960}, {1080, 2340}}));
    std::optional<std::vector<LevelRef>> levels = args->Levels(error);
    ASSERT_TRUE(levels) << error;
    EXPECT_EQ(levels->size(), 2u);
}

TEST(CommandArgs, BadWordsAreRefusedInPlainWords) {
    std::string error;
    EXPECT_FALSE(CommandArgs::Parse({"--fast"}, {"--size"}, {}, error));
    EXPECT_EQ(error, "unknown option --fast");
    // The option is the last word, so nothing is left to serve as its value.
    EXPECT_FALSE(CommandArgs::Parse({"1", "--size"}, {"--size"}, {}, error));
    EXPECT_EQ(error, "--size needs a value");

    // Parse succeeds although all three values are nonsense, because it only pairs words with
    // options. Each getter then refuses its own.
    std::optional<CommandArgs> args = CommandArgs::Parse(
        {"seven", "--size", "540by960", "--jobs", "two"}, {"--size", "--jobs"}, {}, error);
    ASSERT_TRUE(args);
    EXPECT_FALSE(args->Levels(error));
    EXPECT_FALSE(args->Sizes(error));
    EXPECT_FALSE(args->Int("--jobs", 0, error));
}

TEST(CommandArgs, NoSizeMeansThePhoneDefault) {
    std::string error;
    std::optional<CommandArgs> args = CommandArgs::Parse({}, {"--size"}, {}, error);
    ASSERT_TRUE(args);
    EXPECT_EQ(*args->Sizes(error), (std::vector<ScreenSize>{{540, 960}}));
    // The option was not given, so the fallback passed by the caller comes back.
    EXPECT_EQ(*args->Int("--jobs", 4, error), 4);
}

}  // namespace
