/*
 * Checks how the solution stored in a level's JSON becomes playable steps, and how those steps are
 * varied. Small JSON pieces are spliced into a minimal level and parsed by FromLevelText, which
 * returns either a script or an error text. The tests then look at the steps, the written script
 * lines, the choice between solutions and the exact refusals. The later tests apply SwipeVariant
 * to single steps and compare random plans made from equal seeds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "engine/math/Random.h"
#include "tools/levels/RandomPlan.h"
#include "tools/levels/SolutionScript.h"
#include "tools/levels/SwipeVariant.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The outer object is still open where `extra` goes in, so it must be empty or begin with a comma.
// The empty string gives a valid level without a solution.
std::string Level(const std::string& extra) {
    return R"({"root": {"name": "L"})" + extra + "}";
}

const std::string kSolution =
    R"(, "solution": [{"wait": 0.8}, {"swipe": [[0, 0], [1.5, 0]], "hold": 0.2, "world": true}])";

TEST(SolutionScript, ReadsPausesAndWorldSwipes) {
    std::string error;
    std::optional<SolutionScript> s = SolutionScript::FromLevelText(Level(kSolution), false, error);
    ASSERT_TRUE(s) << error;
    ASSERT_EQ(s->Steps().size(), 2u);
    EXPECT_EQ(s->Steps()[0].kind, ScriptStep::Kind::Wait);
    EXPECT_DOUBLE_EQ(s->Steps()[0].seconds, 0.8);
    EXPECT_EQ(s->Steps()[1].kind, ScriptStep::Kind::Swipe);
    EXPECT_FLOAT_EQ(s->Steps()[1].to.x, 1.5f);
    // The pause and the hold both count: 0.8 + 0.2 = 1.0 seconds.
    EXPECT_NEAR(s->Duration(), 1.0, 1e-9);
    // The lines are what the game's --script reads back.
    const nlohmann::json line = nlohmann::json::parse(s->ScriptLines()[1]);
    EXPECT_TRUE(line["world"].get<bool>());
    EXPECT_DOUBLE_EQ(line["hold"].get<double>(), 0.2);
}

TEST(SolutionScript, TallScreensUseTheirOwnSolutionWhenThereIsOne) {
    const std::string tall =
        R"(, "solutionTall": [{"swipe": [[0, 0], [0, 2]], "hold": 0.3, "world": true}])";
    std::string error;
    // The three parses cover the choice: tall with its own solution takes that one (1 step), a
    // phone ignores it (2 steps), and tall without one falls back to the common solution (2
    // steps).
    auto onTall = SolutionScript::FromLevelText(Level(kSolution + tall), true, error);
    auto onPhone = SolutionScript::FromLevelText(Level(kSolution + tall), false, error);
    auto withoutTall = SolutionScript::FromLevelText(Level(kSolution), true, error);
    ASSERT_TRUE(onTall && onPhone && withoutTall);
    EXPECT_EQ(onTall->Steps().size(), 1u);
    EXPECT_EQ(onPhone->Steps().size(), 2u);
    EXPECT_EQ(withoutTall->Steps().size(), 2u);

    // Proportion decides, not pixel count: 2340 / 1080 is about 2.17, while 1920 / 1080 and 960 /
    // 540 are both about 1.78.
    EXPECT_TRUE(Game::IsTallScreen(1080, 2340));
    EXPECT_FALSE(Game::IsTallScreen(1080, 1920));
    EXPECT_FALSE(Game::IsTallScreen(540, 960));
}

struct BadCase {
    const char* extra;
    const char* error;
};

class SolutionScriptRefuses : public testing::TestWithParam<BadCase> {};

// The message is compared whole, so any rewording in the parser has to be repeated in the table
// below. Steps are numbered from 1 in it.
TEST_P(SolutionScriptRefuses, WhatNoFingerCouldPlay) {
    std::string error;
    EXPECT_FALSE(SolutionScript::FromLevelText(Level(GetParam().extra), false, error));
    EXPECT_EQ(error, GetParam().error);
}

// Each case has one thing wrong. An empty list gets the same message as a value that is not a
// list, and the empty tap is followed by a valid swipe so that the missing-swipe message cannot
// take its place.
INSTANTIATE_TEST_SUITE_P(
    Solutions, SolutionScriptRefuses,
    testing::Values(
        BadCase{"", "no \"solution\""},
        BadCase{R"(, "solution": {"wait": 1})", "\"solution\" is not a list of steps"},
        BadCase{R"(, "solution": [])", "\"solution\" is not a list of steps"},
        BadCase{R"(, "solution": [{"wait": 1}])", "\"solution\" has no swipe"},
        BadCase{R"(, "solution": [{"wait": -1}])",
                "\"solution\" step 1 \"wait\" needs one number of seconds, 0 or more, and "
                "nothing else"},
        BadCase{R"(, "solution": [{"swipe": [[0, 0], [1, 1]]}])",
                "\"solution\" step 1 a swipe must say \"world\": true (screen pixels differ "
                "between phones)"},
        BadCase{R"(, "solution": [{"swipe": [[0, 0]], "world": true}])",
                "\"solution\" step 1 \"swipe\" needs [[x0, y0], [x1, y1]]"},
        BadCase{R"(, "solution": [{"swipe": [[0, 0], [1, 1]], "world": true, "hold": 0}])",
                "\"solution\" step 1 \"hold\" needs a number of seconds above 0"},
        BadCase{R"(, "solution": [{"swipe": [[0, 0], [1, 1]], "world": true, "speed": 2}])",
                "\"solution\" step 1 a swipe has no field \"speed\""},
        BadCase{R"(, "solution": [{"tap": ""}, {"swipe": [[0, 0], [1, 1]], "world": true}])",
                "\"solution\" step 1 \"tap\" needs the name path of a button, and nothing else"},
        BadCase{R"(, "solution": [{"key": "back"}])",
                "\"solution\" step 1 is neither a wait, a swipe nor a tap"}));

// A hard level's suggestion is closed first, and a fly-item level has a second way that picks
// the item: taps are played as written, the variants leave them, and the way is chosen by key.
TEST(SolutionScript, TapsOpenTheWayAndTheFlyRouteIsItsOwnKey) {
    const std::string fly =
        R"(, "solutionFly": [{"wait": 3.3}, {"tap": "SuggestionPopup/btnClose"}, {"wait": 0.6},)"
        R"( {"tap": "FlyItemPopup/btnItem2"}, {"wait": 0.8},)"
        R"( {"swipe": [[0, 0], [1, 1]], "hold": 0.2, "world": true}, {"wait": 1}])";
    std::string error;
    // The route needs its own key; an ordinary solution does not stand in for it.
    EXPECT_FALSE(SolutionScript::HasRoute(Level(kSolution), SolutionRoute::FlyItem));
    ASSERT_TRUE(SolutionScript::HasRoute(Level(kSolution + fly), SolutionRoute::FlyItem));
    auto s =
        SolutionScript::FromLevelText(Level(kSolution + fly), false, error, SolutionRoute::FlyItem);
    ASSERT_TRUE(s) << error;
    const SolutionScript turned = s->Varied(SwipeVariant::Robust().front());
    // Index 3 is the fourth step, the second tap, which a variant must pass through unchanged.
    // Both sides are parsed so that spacing and key order do not matter.
    EXPECT_EQ(nlohmann::json::parse(turned.ScriptLines()[3]),
              nlohmann::json::parse(R"({"tap": "FlyItemPopup/btnItem2"})"));
    EXPECT_EQ(s->Opening().size(), 4u);  // up to the last tap before the swipe
    auto plain = SolutionScript::FromLevelText(Level(kSolution), false, error);
    ASSERT_TRUE(plain);
    // This solution starts with a pause but has no tap, so there is no opening at all.
    EXPECT_TRUE(plain->Opening().empty());
}

// Text that is not JSON comes back as an empty result with a message, so a caller needs no
// exception handling for it.
TEST(SolutionScript, MalformedLevelTextIsRefused) {
    std::string error;
    EXPECT_FALSE(SolutionScript::FromLevelText("{not json", false, error));
    EXPECT_EQ(error, "the level is not a JSON object");
}

// Degrees from the positive x axis, counted positive towards positive y.
float AngleOf(engine::Vec2 v) {
    return std::atan2(v.y, v.x) * 180.0f / 3.14159265f;
}

TEST(SwipeVariant, TurnsTheDragAroundItsStartAndKeepsItsLength) {
    // The drag points along x with length 2, so its angle is 0 and the angle after the turn is the
    // turn itself. Turned by 3° the end moves from (3, 2) to about (2.997, 2.105), while the start
    // stays put.
    const ScriptStep swipe = ScriptStep::Swipe({1, 2}, {3, 2}, 0.2);
    const SwipeVariant left{3.0f, 0}, right{-3.0f, 0};
    const ScriptStep turned = left.Apply(swipe);
    EXPECT_EQ(turned.from, swipe.from);
    EXPECT_NEAR(AngleOf(turned.to - turned.from), 3.0f, 1e-4f);
    EXPECT_NEAR((turned.to - turned.from).Length(), 2.0f, 1e-5f);
    EXPECT_NEAR(AngleOf(right.Apply(swipe).to - swipe.from), -3.0f, 1e-4f);
    EXPECT_DOUBLE_EQ(turned.seconds, 0.2);
}

TEST(SwipeVariant, MovesTheReleaseByWholeFramesButNeverBeforeTheNextFrame) {
    const ScriptStep swipe = ScriptStep::Swipe({0, 0}, {1, 1}, 0.2);
    // A hold of 0.2 s is 12 frames, so the variants give 14 and 10. Thirty frames early would be
    // -18, which is raised to a single frame so that the release still follows the press.
    const SwipeVariant late{0.0f, 2}, early{0.0f, -2}, wayEarly{0.0f, -30}, both{3.0f, 2};
    EXPECT_NEAR(late.Apply(swipe).seconds, 0.2 + 2 * kFrame, 1e-9);
    EXPECT_NEAR(early.Apply(swipe).seconds, 0.2 - 2 * kFrame, 1e-9);
    EXPECT_NEAR(wayEarly.Apply(swipe).seconds, kFrame, 1e-9);
    // Pauses are the player's own timing and stay.
    EXPECT_DOUBLE_EQ(both.Apply(ScriptStep::Wait(0.5)).seconds, 0.5);
}

TEST(SwipeVariant, TheRobustSetIsBothTurnsAndBothReleases) {
    std::vector<std::string> names;
    for (const SwipeVariant& v : SwipeVariant::Robust())
        names.push_back(v.Name());
    // The order is checked as well as the content; the fly-route test takes the first entry as its
    // turned variant.
    EXPECT_EQ(names,
              (std::vector<std::string>{"turned +3°", "turned -3°", "released 2 frames early",
                                        "released 2 frames late"}));
    EXPECT_TRUE(SwipeVariant{}.IsNone());
    EXPECT_EQ(SwipeVariant{}.Name(), "as stored");
}

TEST(RandomPlan, TheSameSeedPlaysTheSamePlan) {
    // Two generators with the same seed are advanced side by side. If Make drew from any other
    // source of chance, or a different number of values, the plans would drift apart within the 20
    // rounds.
    engine::Random a(7), b(7);
    for (int i = 0; i < 20; ++i) {
        const auto plan = RandomPlan::Make(a);
        const auto again = RandomPlan::Make(b);
        ASSERT_EQ(SolutionScript(plan).ScriptLines(), SolutionScript(again).ScriptLines());
        int swipes = 0;
        for (const ScriptStep& step : plan) {
            if (step.kind != ScriptStep::Kind::Swipe) continue;
            ++swipes;
            EXPECT_GT(step.seconds, 0.0);  // a real press and release
        }
        EXPECT_GE(swipes, 1);
        EXPECT_LE(swipes, 4);
    }
}

}  // namespace
